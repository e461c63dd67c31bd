#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

// What the companion programs share in reading their command lines.
namespace kv {

// A mistake in how a program was called; it exits with status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Walks a command line (without the program name). An option is an argument beginning "--";
// its value is the text after "=" in the same argument, or else the next argument.
class CommandLine {
  public:
    explicit CommandLine(std::vector<std::string> args) : args_(std::move(args)) {}

    // Moves to the next argument; false when there is none.
    bool next();
    // The current argument, without any "=value".
    const std::string& argument() const { return argument_; }
    // The argument as given, "=value" included.
    const std::string& given() const { return args_[position_ - 1]; }
    bool hasInlineValue() const { return inlineValue_.has_value(); }
    // The value of the current option; UsageError when there is none.
    std::string value();

  private:
    std::vector<std::string> args_;
    std::size_t position_ = 0;  // the argument after the current one
    std::string argument_;
    std::optional<std::string> inlineValue_;
};

// A date given as MM-DD-YYYY; UsageError naming option when text is not one.
Date dateArgument(std::string_view option, const std::string& text);

}  // namespace kv
