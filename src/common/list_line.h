#pragma once

#include <string>
#include <string_view>

namespace kv {

// Texts placed at their columns (counted from 1) of one line of a list, later ones over
// earlier; blanks between them, none after the last.
class ListLine {
  public:
    ListLine& at(int column, std::string_view text) {
        const auto from = static_cast<std::size_t>(column - 1);
        if (text_.size() < from + text.size()) text_.resize(from + text.size(), ' ');
        text_.replace(from, text.size(), text);
        return *this;
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace kv
