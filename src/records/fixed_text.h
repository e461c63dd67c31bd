#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

// A fixed-width text field of a record: exactly N single-byte characters, no terminator.
template <std::size_t N>
class FixedText {
  public:
    static constexpr std::size_t width = N;

    // All N bytes, trailing blanks included.
    std::string str() const { return std::string(bytes_.data(), N); }
    // The same without a copy, valid as long as the field.
    std::string_view view() const { return std::string_view(bytes_.data(), N); }
    // Without trailing blanks.
    std::string trimmed() const { return std::string(trimmedView()); }
    std::string_view trimmedView() const {
        std::size_t n = N;
        while (n > 0 && bytes_[n - 1] == ' ') --n;
        return std::string_view(bytes_.data(), n);
    }
    char front() const { return bytes_[0]; }

    // Left-justified, filled with blanks, cut at the width.
    void set(std::string_view value) {
        bytes_.fill(' ');
        std::copy_n(value.begin(), std::min(value.size(), N), bytes_.begin());
    }
    // Right-justified, filled with blanks on the left; a longer value keeps its first N bytes.
    void setRight(std::string_view value) {
        value = value.substr(0, N);
        bytes_.fill(' ');
        std::copy(value.begin(), value.end(), bytes_.end() - static_cast<long>(value.size()));
    }
    void fill(char ch) { bytes_.fill(ch); }

  private:
    std::array<char, N> bytes_{};
};

}  // namespace kv
