#include "entry/edit_field.h"

namespace kv {

std::string editField(Context&, std::string_view defaultAnswer, int, int, int, F10) {
    return std::string(defaultAnswer);
}

}  // namespace kv
