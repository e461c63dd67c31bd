/*
 * Lays out scheduled calls as text lines for the screen and the printout; both go through
 * listedCallLines, so a call is numbered and arranged alike and the wrap rule alone differs.
 */
#include "inspections/scheduled_lines.h"

#include "common/numeric.h"
#include "common/text.h"
#include "printouts/print_layout.h"
#include "printouts/printer_lines.h"

namespace kv {
namespace {

std::string permitLine(const ListedCall& listed) {
    if (!listed.permit) return "     NO PERMIT OF THIS NUMBER ON FILE";
    const PermitRecord& r = *listed.permit;
    return "     OWNER: " + r.owner.firstName.trimmed() + " " + r.owner.lastName.trimmed() +
           "   SITE: " + r.streetNumber.trimmed() + " " + r.streetName.trimmed();
}

}  // namespace

std::vector<std::string> listedCallLines(std::size_t number, const ListedCall& listed,
                                         const WrapRule& rule) {
    const ScheduledCall& call = listed.call;
    std::vector<std::string> lines = wrapText(call.text, rule);
    // front() on an empty vector is undefined, so a call without text gets one empty line to hold
    // its number and date.
    if (lines.empty()) lines.emplace_back();
    // The prefix is added after wrapping, outside the rule's width. Besides the number it takes 3
    // + 5 + 2 + 10 + 2 = 22 characters.
    lines.front() = numberText(static_cast<std::int64_t>(number)) + ") #" + call.key.substr(0, 5) +
                    "  " + call.due + "  " + lines.front();
    lines.push_back(permitLine(listed));
    return lines;
}

std::string scheduledListPrintout(const RunState& state, std::string_view margin,
                                  const std::vector<ListedCall>& calls, std::string_view today) {
    std::string body;
    std::size_t number = 0;
    for (const ListedCall& listed : calls) {
        // The range expression is evaluated once per call, so the number rises by call and not by
        // line.
        for (const std::string& line : listedCallLines(++number, listed, kPrintedTextLine)) {
            body += std::string(margin) + printableText(line) + std::string(kLineEnd);
        }
        body += kLineEnd;
    }
    body += std::string(margin) + std::to_string(calls.size()) +
            (calls.size() == 1 ? " INSPECTION SCHEDULED" : " INSPECTIONS SCHEDULED") +
            std::string(kLineEnd);
    return printer_line::headedListing(state, margin,
                                       "SCHEDULED INSPECTIONS AS OF " + std::string(today), body);
}

}  // namespace kv
