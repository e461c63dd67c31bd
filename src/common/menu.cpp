/*
 * Reduces a yes/no key choice to a bool, true for Y.
 */
#include "common/menu.h"

namespace kv {

bool answeredYes(Keyboard& keyboard) {
    return keyboard.choice("YN") == 'Y';
}

}  // namespace kv
