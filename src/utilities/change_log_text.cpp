/*
 * Turns journal entries into text lines, and those lines into one print job. changesOfPermit picks
 * the entries, changeLogLines formats them through addEntry and addValue, and printedChangeLog
 * takes the finished lines, the first of which has to be the title. Nothing is kept between calls,
 * but the picked entries are pointers into the journal, which must therefore outlive them. Names
 * and values from the journal pass through shownValue before they are measured or cut, so widths
 * count the characters as shown.
 */
#include "utilities/change_log_text.h"

#include <algorithm>

#include "common/numeric.h"
#include "common/permit_numbers.h"
#include "common/text.h"
#include "journal/stored_text.h"
#include "printouts/print_layout.h"
#include "printouts/printer_lines.h"

namespace kv {
namespace {

constexpr std::size_t kLineWidth = 78;
constexpr std::string_view kIndent = "   ";
constexpr std::size_t kFieldWidth = 20;
constexpr std::string_view kDelete = "delete";

// The value of a field in code page 437, each control byte a "?".
std::string shownValue(std::string_view text) {
    return printableText(codePageText(text));
}

// lead, then the value in pieces of what is left of the line, each piece after the first under
// the first: broken at the last blank that lets a piece fit, cut where a piece has none.
void addValue(std::vector<std::string>& lines, const std::string& lead, std::string_view value) {
    // The lead has to be shorter than kLineWidth, since the subtraction is unsigned. With a field
    // name padded to 20 characters, a deleted value gets 78 - 23 = 55 characters a line, a WAS or
    // NOW value 78 - 27 = 51.
    const std::size_t width = kLineWidth - lead.size();
    std::string line = lead;
    for (;;) {
        std::size_t cut = value.size();
        std::size_t next = cut;
        if (value.size() > width) {
            // The search begins at index width, one past the piece, so words that exactly fill the
            // line stay whole. A blank at index 0 would give an empty piece, so it counts as none.
            const std::size_t blank = value.rfind(' ', width);
            cut = blank == std::string_view::npos || blank == 0 ? width : blank;
            // The blank at a break is dropped; a cut inside a word drops nothing. Either way next
            // is at least 1, so the loop ends.
            next = cut < value.size() && value[cut] == ' ' ? cut + 1 : cut;
        }
        line += value.substr(0, cut);
        lines.push_back(trimRight(line));
        value.remove_prefix(next);
        // Tested after the line is added, so that an empty value still gets one line with its
        // lead.
        if (value.empty()) return;
        line = std::string(lead.size(), ' ');
    }
}

void addEntry(std::vector<std::string>& lines, const LoggedChange& logged) {
    const JournalEntry& entry = logged.entry;
    std::string head = shownTime(entry.time) + "  " + upper(shownValue(entry.action)) + "  BY " +
                       shownValue(entry.user) + " AT " + shownValue(entry.terminal);
    if (!logged.done) head += "  (NOT FINISHED)";
    // The head is cut at the width, not continued below as values are.
    lines.push_back(head.substr(0, kLineWidth));
    const bool whole = entry.action == kDelete;
    for (const FieldChange& change : entry.changes) {
        const std::string field =
            std::string(kIndent) + padRight(shownValue(change.field), kFieldWidth);
        if (whole) {
            addValue(lines, field, shownValue(change.before));
            continue;
        }
        addValue(lines, field + "WAS ", shownValue(change.before));
        addValue(lines, std::string(field.size(), ' ') + "NOW ", shownValue(change.after));
    }
}

}  // namespace

std::vector<const LoggedChange*> changesOfPermit(const JournalContents& journal,
                                                 std::int32_t permit) {
    std::vector<const LoggedChange*> changes;
    for (const LoggedChange& logged : journal.entries) {
        if (logged.entry.permit == permit) changes.push_back(&logged);
    }
    // The order is the journal's own, reversed; times are not compared.
    std::reverse(changes.begin(), changes.end());
    return changes;
}

std::string shownTime(std::string_view time) {
    // YYYY-MM-DDTHH:MM:SS and the zone
    if (time.size() < 19 || time[4] != '-' || time[7] != '-' || time[10] != 'T') {
        return std::string(time);
    }
    // Month, day, year, then the time of day; what follows the 19th character, the zone, is
    // dropped.
    return std::string(time.substr(5, 2)) + "-" + std::string(time.substr(8, 2)) + "-" +
           std::string(time.substr(0, 4)) + " " + std::string(time.substr(11, 8));
}

std::vector<std::string> changeLogLines(std::int32_t permit,
                                        const std::vector<const LoggedChange*>& changes,
                                        std::size_t damaged) {
    std::vector<std::string> lines = {"CHANGE LOG OF PERMIT " + fiveDigits(permit) +
                                      "B - NEWEST FIRST"};
    if (damaged > 0) {
        lines.push_back(numberText(static_cast<std::int64_t>(damaged)) +
                        (damaged == 1 ? "DAMAGED LINE" : "DAMAGED LINES") +
                        " OF THE JOURNAL SKIPPED");
    }
    if (changes.empty()) {
        lines.push_back("");
        lines.push_back("NO CHANGES OF THIS PERMIT ARE IN THE JOURNAL.");
    }
    for (const LoggedChange* logged : changes) {
        lines.push_back("");
        addEntry(lines, *logged);
    }
    return lines;
}

std::string printedChangeLog(const RunState& state, std::string_view margin, std::int32_t permit,
                             const std::vector<std::string>& lines) {
    std::string body;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        body += std::string(margin) + lines[i] + std::string(kLineEnd);
    }
    return printer_line::headedListing(
        state, margin, "CHANGE LOG - BUILDING PERMIT NO. " + fiveDigits(permit) + "B", body);
}

}  // namespace kv
