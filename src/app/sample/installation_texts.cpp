/*
 * Pairs each built-in text with a file name, as views without copying.
 */
#include "app/sample/installation_texts.h"

namespace kv::sample {

std::array<InstallationText, 3> installationTexts() {
    return {{{"info.txt", aboutText()},
             {"bpermit.txt", permitNoticeText()},
             {"C-OF-O.txt", certificateText()}}};
}

}  // namespace kv::sample
