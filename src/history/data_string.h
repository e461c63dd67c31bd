#pragma once

#include <string>
#include <string_view>
#include <vector>

// The 19-character data string of an inspection report, as the inspector fills the boxes of the
// field form, and the texts of its codes. Pure.
//
//   positions 1-5 permit number, 6-11 mmddyy, 12 purpose, 13 second purpose, 14 violations,
//   15 corrections, 16 correction notice, 17 action on the permit, 18-19 inspector number
namespace kv {

inline constexpr std::size_t kDataStringLength = 19;

// The characters of a data string by position; a string cut short reads blanks past its end.
class DataString {
  public:
    explicit DataString(std::string_view text) : text_(text) {}

    std::string permit() const { return part(1, 5); }
    char purpose() const { return at(12); }
    char secondPurpose() const { return at(13); }
    char violations() const { return at(14); }
    char corrections() const { return at(15); }
    char notice() const { return at(16); }
    char action() const { return at(17); }
    std::string inspector() const { return part(18, 2); }

  private:
    char at(std::size_t position) const {
        return position <= text_.size() ? text_[position - 1] : ' ';
    }
    std::string part(std::size_t position, std::size_t length) const;

    std::string_view text_;
};

// The date of a key (an entryKey or a data string): characters 6-7, 8-9 and 10-11 as mm-dd-yy.
std::string keyDate(std::string_view key);
// The same as mm-dd-yyyy: the two-digit year in the 1900s from 40 on, in the 2000s below.
std::string keyDateWithCentury(std::string_view key);

// The value of a code digit; any other character counts as 0.
int codeValue(char code);

// "SITE INSP.", "FDN. INSP.", "ROUGH INSP", "FINAL INSP", "SEE NOTES" for 1 to 5; the same
// texts stand for the second purpose on page 2.
std::string_view purposeText(char code);
// The second purpose in the decoded report and in print: ", SITE INSP." ... ", SEE NOTES".
std::string_view listedPurposeText(char code);
// The correction notice in the decoded report ("VERBAL CORRECTION NOTICE GIVEN ." ...).
std::string_view reportNoticeText(char code);
// The correction notice on page 2 and in print ("VERBAL CORRECTION NOTICE GIVEN.  " ...).
std::string_view historyNoticeText(char code);
// The action in the decoded report: "PERMIT OPEN", "CLOSE PERMIT", "ISSUE C OF O", else "NONE".
std::string_view reportActionText(char code);
// The action on page 2: "PERMIT CLOSED.  " for 2 and "C OF O ISSUED.  " for 3, else nothing.
std::string_view historyActionText(char code);
// The action in print: "PERMIT CLOSED.  " for 2 only.
std::string_view printedActionText(char code);

// The inspector at the position that the two digits name in the inspector list; empty when the
// list has no name there.
std::string inspectorName(const std::vector<std::string>& inspectors, std::string_view number);

}  // namespace kv
