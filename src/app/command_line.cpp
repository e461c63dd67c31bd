/*
 * Steps through a program's arguments, splitting "--name=value" as next() reaches it, so that
 * value() hands out the inline part or else consumes the argument after.
 */
#include "app/command_line.h"

#include "common/text.h"

namespace kv {

bool CommandLine::next() {
    if (position_ >= args_.size()) return false;
    argument_ = args_[position_++];
    inlineValue_.reset();
    if (argument_.rfind("--", 0) == 0) {
        if (const auto eq = argument_.find('='); eq != std::string::npos) {
            inlineValue_ = argument_.substr(eq + 1);
            argument_.resize(eq);
        }
    }
    return true;
}

// Without an inline value each call uses up one more argument, so call it once for an option.
// "--name=" counts as having a value, the empty text.
std::string CommandLine::value() {
    if (inlineValue_) return *inlineValue_;
    if (position_ >= args_.size()) throw UsageError(argument_ + " needs a value");
    return args_[position_++];
}

Date dateArgument(std::string_view option, const std::string& text) {
    if (text.size() != 10 || text[2] != '-' || text[5] != '-' || !allDigits(text.substr(0, 2)) ||
        !allDigits(text.substr(3, 2)) || !allDigits(text.substr(6, 4))) {
        throw UsageError(std::string(option) + " wants MM-DD-YYYY, not \"" + text + "\"");
    }
    // The digit checks above keep std::stoi from throwing here.
    const Date date{std::stoi(text.substr(0, 2)), std::stoi(text.substr(3, 2)),
                    std::stoi(text.substr(6, 4))};
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) {
        throw UsageError(std::string(option) + " " + text + " is not a date");
    }
    return date;
}

}  // namespace kv
