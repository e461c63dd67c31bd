/*
 * Prints the waiting calls for inspection, one page per call, and then takes the printed ones off
 * the call list. The calls are read once before the question is asked, and that snapshot decides
 * both what is printed and what is removed. Each call's key leads to a permit record and its
 * history, or to a page saying that the permit does not exist. Removal comes only after delivery,
 * so a run that breaks off earlier leaves the list as it was.
 */
#include "inspections/field_forms.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/numeric.h"
#include "common/palette.h"
#include "common/permit_numbers.h"
#include "common/recovery.h"
#include "common/text.h"
#include "common/title_box.h"
#include "history/history_file.h"
#include "history/inspection_printing_routine.h"
#include "history/printed_history.h"
#include "inspections/field_form.h"
#include "journal/data_files.h"
#include "printouts/printer_lines.h"
#include "records/inspection_files.h"
#include "records/permit_file.h"
#include "runtime/configuration.h"
#include "runtime/flow_change.h"
#include "runtime/printout_delivery.h"
#include "runtime/shared_values.h"

namespace kv {
namespace {

// Six line feeds open every page.
constexpr std::string_view kPageTop = "\n\n\n\n\n\n";

// Serves a single run. It keeps references into the context, which must outlive it, while the
// margin and the file names are its own copies.
class FieldForms {
  public:
    FieldForms(Context& ctx, std::string_view margin)
        : ctx_(ctx),
          margin_(margin),
          files_(ctx.files()),
          callList_(ctx.state.dataFile(kCallListFile)),
          permits_(ctx.files(), ctx.state.dataFile(kPermitFile)) {}

    void run() {
        std::vector<std::string> calls = readCalls();
        if (!askToPrint(calls.size())) return;
        // Read after the wait for a key, so that permitOnFile checks against the range as it
        // stands when printing starts.
        readHighestNumberAgain(ctx_);
        readPrinterLinesAgain(ctx_);
        // The screen has named the full count, but the run is capped: of 1200 calls, 1000 are
        // printed and 200 stay on the list.
        const std::size_t printed = std::min(calls.size(), kFormsPerRun);
        Printer& printer = ctx_.printer();
        printer.beginJob({PrintKind::Forms, std::nullopt});
        for (std::size_t i = 0; i < printed; ++i) printPage(parseHistoryLine(calls[i]));
        deliverPrintout(ctx_, Step::FormsDeliver);
        // Cuts the snapshot to the lines that were printed, since removePrinted takes out whatever
        // it is given.
        calls.resize(printed);
        removePrinted(calls);
    }

  private:
    // Takes the printed calls out of the call list, and nothing else: the calls beyond those
    // printed, and a call taken on another terminal while the forms printed, wait for the next
    // run.
    void removePrinted(const std::vector<std::string>& printed) {
        makeChange(
            ctx_, Step::FormsEmptyCallList,
            {"call list printed", std::nullopt, {*fileLock(kCallListFile)}}, [&](Change& change) {
                // Another terminal that printed them too may have taken them out.
                const std::string list = dataFileContents(files_, callList_).value_or("");
                // These are views into list, which must stay alive and unchanged while they are
                // searched.
                const std::vector<std::string_view> lines = splitLines(list);
                const bool anyLeft =
                    std::any_of(printed.begin(), printed.end(), [&](const std::string& call) {
                        return std::find(lines.begin(), lines.end(), call) != lines.end();
                    });
                // With none of the printed lines left, the change ends before any step is noted.
                if (!anyLeft) return false;
                change.removeLines(std::string(kCallListFile), printed);
                return true;
            });
    }

    // The lines of the call list that hold a call.
    std::vector<std::string> readCalls() {
        std::vector<std::string> lines;
        // The step assigns the lines and does not append them, so running it again would not
        // double the calls.
        ctx_.recovery.run(Step::FormsReadCalls, [&] { lines = files_.readLines(callList_); });
        // A blank line would otherwise be counted as a request and get a page of its own.
        std::erase_if(lines, [](const std::string& line) { return line.empty(); });
        return lines;
    }

    // The first screen; true when the forms are to be printed.
    bool askToPrint(std::size_t calls) {
        Screen& screen = ctx_.screen();
        paintPage(screen, Role::Menu);
        screen.cls();
        titleBox(screen, "PRINT INSPECTION FORMS", 4, 60);
        paint(screen, Role::Prompt);
        if (calls == 0) {
            screen.printAt(11, 23, "NO REQUESTS FOR INSPECTION ON FILE.");
            screen.printAt(13, 31, "PRESS ANY KEY....");
            ctx_.keyboard().getKey();
            return false;
        }
        screen.printAt(11, 16,
                       numberText(static_cast<std::int64_t>(calls)) +
                           "REQUESTS FOR INSPECTION. HIT ANY KEY TO PRINT.");
        screen.printAt(13, 28, "(Q - QUIT THIS SECTION)");
        const Key key = ctx_.keyboard().getKey();
        // Any key but Q, q or Esc starts the printing, Enter included.
        return key.upper() != 'Q' && key.code != KeyCode::Esc;
    }

    void printPage(const HistoryEntry& call) {
        const RunState& state = ctx_.state;
        Printer& printer = ctx_.printer();
        // Width and opening strings are set for each page, so no page relies on the state the one
        // before it left in the printer.
        printer.setWidth(Printer::kDefaultWidth);
        if (state.config.printerFileName != kPlainPrinter) {
            printer.send(printer_line::openingStrings(state));
        }
        printer.send(kPageTop);
        // The key opens with the permit number in five characters. A shorter key yields what it
        // has, as substr from 0 does not throw.
        const std::string digits = call.key.substr(0, 5);
        if (const auto record = permitOnFile(numericValue(digits))) {
            const History history = readHistoryForPrint(ctx_, permitNumberValue(digits));
            printer.send(fieldForm(state, *record, margin_,
                                   printedHistoryEntries(state.inspectors, margin_, history)));
        } else {
            printer.send(missingPermitPage(margin_, digits));
        }
    }

    // The record of the permit when it lies in the range and its slot holds that number.
    std::optional<PermitRecord> permitOnFile(double number) {
        const RunState& state = ctx_.state;
        // Checked before the read, so that no slot is computed for a number outside the file's
        // range.
        if (number < state.firstPermitNumber() || number > state.highestPermitNumber) return {};
        PermitRecord record;
        ctx_.recovery.run(Step::FormsReadPermit,
                          [&] { record = permits_.read(slotForValue(number, state.recordBase)); });
        // The slot is found by position alone; if 4217 is asked for and the slot holds another
        // number, the permit counts as missing.
        if (numericValue(record.permitNumber.str()) != number) return {};
        return record;
    }

    Context& ctx_;
    std::string margin_;
    FileSystem& files_;
    std::string callList_;
    PermitFile permits_;
};

}  // namespace

void printCallList(Context& ctx, std::string_view margin) {
    // Must be a named object: it keeps the printing recovery in force until run() has returned or
    // thrown, where a temporary would end at once.
    const RecoveryScope printing(ctx.recovery, inspectionPrintingRoutine(ctx));
    FieldForms(ctx, margin).run();
}

}  // namespace kv
