/*
 * Turns a permit's stored history into printer text and prints it. printHistory reads the file
 * into an optional list of entries, printedHistory puts the heading around what
 * printedHistoryEntries composes, and the result is sent as one job and then delivered. An unset
 * optional stands for an absent file throughout. The reading relies on the recovery that
 * printHistory puts in force, so another caller of readHistoryForPrint must have set one up as
 * well.
 */
#include "history/printed_history.h"

#include "common/numeric.h"
#include "common/permit_numbers.h"
#include "common/recovery.h"
#include "common/text.h"
#include "history/data_string.h"
#include "history/inspection_printing_routine.h"
#include "history/wrap_text.h"
#include "printouts/print_layout.h"
#include "printouts/printer_lines.h"
#include "runtime/printout_delivery.h"
#include "runtime/shared_values.h"

namespace kv {
namespace {

void addLines(std::string& out, std::string_view margin, const std::vector<std::string>& lines,
              std::size_t from) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        out += margin;
        out += lines[i];
        out += kLineEnd;
    }
}

// The first line gets no margin here because the caller has already written margin, number and
// date on it; the lines after it get their own.
std::string printedInspection(const std::vector<std::string>& inspectors, std::string_view margin,
                              const HistoryEntry& entry) {
    const DataString data(entry.key);
    std::string out = std::string(purposeText(data.purpose())) +
                      std::string(listedPurposeText(data.secondPurpose())) + " - " +
                      numberText(codeValue(data.violations())) + " VIOLATION(S), " +
                      numberText(codeValue(data.corrections())) + " CORRECTION(S)" +
                      std::string(kLineEnd);
    out += std::string(margin) + std::string(historyNoticeText(data.notice())) +
           std::string(printedActionText(data.action())) + "INSP. BY " +
           printableText(inspectorName(inspectors, data.inspector())) + std::string(kLineEnd);
    addLines(out, margin, wrapText(entry.text, kPrintedNotes), 0);
    return out;
}

}  // namespace

std::string printedHistoryEntries(const std::vector<std::string>& inspectors,
                                  std::string_view margin, const History& history) {
    // A history that is present but has no entries does not come here: the loop below then adds
    // nothing and the result is an empty string.
    if (!history) {
        return std::string(margin) + repeat(' ', 10) + "-----End of record-----" +
               std::string(kLineEnd);
    }
    std::string out;
    int number = 0;
    for (const HistoryEntry& stored : *history) {
        // Date, codes and text are all taken from this printable copy, not from the stored entry.
        const HistoryEntry entry{printableText(stored.key), printableText(stored.text)};
        out += std::string(margin) + numberText(++number) + ") " + keyDate(entry.key) + "  ";
        if (entry.isTextLine()) {
            const std::vector<std::string> lines = wrapText(entry.text, kPrintedTextLine);
            // wrapText returns at least one line, even for an empty text, so front() is valid. A
            // text of 70 characters whose last blank up to position 63 is at 60 puts 59 characters
            // here and the other 10 on a margin line.
            out += lines.front();
            out += kLineEnd;
            addLines(out, margin, lines, 1);
        } else {
            out += printedInspection(inspectors, margin, entry);
        }
    }
    return out;
}

std::string printedHistory(const RunState& state, std::string_view storedPermitNumber,
                           std::string_view margin, const History& history) {
    return printer_line::headedListing(
        state, margin,
        "INSPECTION RECORD - BUILDING PERMIT NO. " + printableText(storedPermitNumber),
        printedHistoryEntries(state.inspectors, margin, history));
}

History readHistoryForPrint(Context& ctx, std::int32_t permitNumber) {
    History history;
    ctx.recovery.run(Step::HistoryPrintRead, [&] {
        // The assignment happens only after a successful read, so a failure that the recovery
        // passes over leaves the history unset.
        history = parseHistory(ctx.files().readAll(ctx.state.historyFile(permitNumber)));
    });
    return history;
}

void printHistory(Context& ctx, std::string_view storedPermitNumber, std::string_view margin) {
    const RecoveryScope printing(ctx.recovery, inspectionPrintingRoutine(ctx));
    const std::int32_t number = permitNumberValue(storedPermitNumber);
    // Read before beginJob, so that a failing read leaves no job begun.
    const History history = readHistoryForPrint(ctx, number);
    readPrinterLinesAgain(ctx);
    Printer& printer = ctx.printer();
    printer.beginJob({PrintKind::History, number});
    printer.setWidth(Printer::kDefaultWidth);
    printer.send(printedHistory(ctx.state, storedPermitNumber, margin, history));
    deliverPrintout(ctx, Step::HistoryPrintDeliver);
}

}  // namespace kv
