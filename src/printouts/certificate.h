#pragma once

#include <string_view>

#include "runtime/context.h"

namespace kv {

// "PRINT C OF O ?": on Y prints the certificate of occupancy for the permit in the record
// buffer (the permit body, the certificate heading and C-OF-O.txt) on one page.
void printCertificate(Context& ctx, std::string_view margin);

}  // namespace kv
