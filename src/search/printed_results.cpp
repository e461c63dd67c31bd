/*
 * Builds the printed hit list as plain strings: a heading, a line for each hit and a closing
 * count. The heading and the hit lines each carry their own column widths, so a change to one
 * needs the same thought in the other.
 */
#include "search/printed_results.h"

#include <string_view>

#include "common/numeric.h"
#include "common/text.h"
#include "printouts/print_layout.h"
#include "search/result_screen.h"

namespace kv {
namespace {

constexpr std::size_t kIndent = 8;

// Blanks up to a column when the text before it has the length it was laid out for; none when
// it is longer.
std::string blanksUntil(std::size_t room, std::size_t used) {
    // The comparison also keeps the unsigned subtraction from wrapping when the text is longer
    // than its room.
    return used < room ? repeat(' ', room - used) : std::string();
}

}  // namespace

std::string printedResultsHeading() {
    return repeat(' ', kIndent) + "PERMIT" + repeat(' ', 6) + "OWNERS NAME" + repeat(' ', 16) +
           "JOB ADDRESS" + repeat(' ', 24) + "TYPE" + std::string(kLineEnd);
}

std::string printedResultLine(std::int32_t permitNumber, const PermitRecord& stored) {
    const PermitRecord permit = stored.printable();
    const std::string number = std::to_string(permitNumber);
    const std::string first = permit.owner.firstName.trimmed();
    const std::string last = permit.owner.lastName.trimmed();
    const std::string streetNumber = permit.streetNumber.trimmed();
    const std::string streetName = permit.streetName.trimmed();
    // The room for the names leaves out the blank between them: JOHN SMITH counts 9 letters, gets
    // 28 - 9 = 19 blanks and fills 29 columns in all.
    return repeat(' ', kIndent) + numberText(permitNumber) + blanksUntil(8, number.size()) + first +
           " " + last + blanksUntil(28, first.size() + last.size()) + streetNumber + " " +
           streetName + blanksUntil(35, streetName.size() + streetNumber.size()) +
           permit.improvementType.str() + std::string(kLineEnd);
}

std::string printedResultsEnd(std::int32_t hits) {
    return std::string(kLineEnd) + repeat(' ', kIndent) + searchCompletedLine(hits) +
           std::string(kLineEnd) + std::string(kFormFeed);
}

}  // namespace kv
