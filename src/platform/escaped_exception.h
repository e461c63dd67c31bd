#pragma once

#include <string>

namespace kv {

// What the exception being handled says about itself, for a message on standard error: the
// type and text of a std::exception, the code of a Failure, else the name of its type.
// Pre: called inside a catch block.
std::string escapedException();

}  // namespace kv
