#pragma once

#include <cstdint>
#include <optional>

// The colour roles of the screens by the letters an expected screen writes them in.
namespace kv::test {

// The attribute byte a role letter stands for in the colour or the monochrome scheme; none for
// a letter that names no role.
std::optional<std::uint8_t> roleAttribute(char letter, bool monochrome);

// The letter of a role drawn in the attribute, preferring the given one where several roles
// share the attribute; '?' where no role is drawn in it.
char roleLetter(std::uint8_t attribute, char preferred, bool monochrome);

}  // namespace kv::test
