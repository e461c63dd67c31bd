#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/steps.h"
#include "runtime/context.h"

namespace kv {

// A notice file supplied with the installation is printed up to its 20th line.
inline constexpr std::size_t kNoticeLineLimit = 20;

// The first lines (at most 20) of a text file of the data directory, read as step through the
// recovery routine in force, made printable: bpermit.txt for the permit, C-OF-O.txt for the
// certificate.
std::vector<std::string> readNoticeLines(Context& ctx, std::string_view fileName, Step step);

}  // namespace kv
