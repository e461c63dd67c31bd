#include "search/full_search_scan.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "common/numeric.h"
#include "journal/field_changes.h"
#include "journal/lock_set.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "printouts/printer_lines.h"
#include "records/permit_file.h"
#include "runtime/flow_change.h"
#include "runtime/printout_delivery.h"
#include "runtime/shared_values.h"
#include "search/date_range.h"
#include "search/printed_results.h"
#include "search/result_screen.h"

namespace kv {
namespace {

// Where the repair keeps what it blanked, so that a record stored in the wrong slot can be
// recovered by hand.
constexpr std::string_view kRepairedSlotsFile = "REPAIRED.DBF";

// The numericValue of a stored permit number, read at once when it is all digits, as the
// scan meets it in nearly every slot.
double storedNumber(std::string_view text) {
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return numericValue(text);
        value = value * 10 + (c - '0');
    }
    return value;
}

// Nothing a person could recover: blanks and zero bytes after the first byte, which the repair
// leaves in the slot. A slot the repair blanked before is not kept again.
bool holdsNothing(const PermitRecord& record) {
    const std::string bytes = record.bytes();
    return std::all_of(bytes.begin() + 1, bytes.end(),
                       [](char c) { return c == ' ' || c == '\0'; });
}

// Blanks but for the first byte (the in-use mark), which stays as it was.
PermitRecord repairedSlot(const PermitRecord& record) {
    PermitRecord repaired = PermitRecord::blank();
    repaired.inUseMark = record.inUseMark;
    return repaired;
}

// A deleted permit, or a slot repaired before: blanks after the first byte, as the repair would
// leave it. The scan meets one in every few dozen slots and has nothing to change in it.
bool repairedAlready(const PermitRecord& record) {
    static const PermitRecord blanks = PermitRecord::blank();
    const auto* const bytes = reinterpret_cast<const char*>(&record);
    return std::memcmp(bytes + 1, reinterpret_cast<const char*>(&blanks) + 1,
                       kPermitRecordSize - 1) == 0;
}

class Scan {
  public:
    Scan(Context& ctx, ResultList& results, const SearchConditions& conditions)
        : ctx_(ctx),
          results_(results),
          c_(conditions),
          issued_(conditions.dateFrom, conditions.dateThrough),
          parameters_(conditions.searchParameters),
          file_(ctx.files(), ctx.state.dataFile(kPermitFile)),
          printing_(ctx.state.printSearchResults) {}

    void run() {
        RunState& state = ctx_.state;
        ctx_.recovery.run(Step::SearchOpenResults, [&] { results_.start(); });
        ctx_.recovery.run(Step::FullSearchOpenPermitFile, [&] { file_.open(); });
        // Permit 0 ends the scan and a slot below 1 is not in the file.
        const std::int32_t lowest = std::max({c_.lowerBound, 1, state.recordBase + 1});
        const std::int32_t highSlot = slotOf(c_.upperBound, state.recordBase);
        const std::int32_t lowSlot = slotOf(lowest, state.recordBase);
        ctx_.recovery.run(Step::FullSearchReadSlots, [&] {
            // Run again after a fault, the scan lists and prints its hits afresh.
            results_.start();
            if (printing_) startPrintout();
            if (lowSlot > highSlot) return;
            // Only a hit, or a slot to repair, is copied out of the file's pages.
            file_.scanDown(
                highSlot, lowSlot,
                [&](std::int32_t slot, const PermitRecord& record) {
                    return !asStored(slot, record) || matches(record);
                },
                [&](std::int32_t slot, const PermitRecord& record) {
                    visit(slot, record);
                    return true;
                });
        });
        if (printing_) finishPrintout();
        state.returnCode = 1;
    }

  private:
    // The slot holds the permit of its number, or nothing the repair would change.
    bool asStored(std::int32_t slot, const PermitRecord& record) const {
        return storedNumber(record.permitNumber.view()) == slot + ctx_.state.recordBase ||
               repairedAlready(record);
    }

    bool matches(const PermitRecord& permit) const {
        return (!c_.dateTestOn || issued_.contains(permit.dateIssued.view())) &&
               parameters_.metBy(permit);
    }

    void visit(std::int32_t slot, const PermitRecord& record) {
        const std::int32_t permitNumber = slot + ctx_.state.recordBase;
        if (asStored(slot, record)) {
            test(permitNumber, record);
        } else {
            test(permitNumber, repair(slot, record));
        }
    }

    void test(std::int32_t permitNumber, const PermitRecord& permit) {
        if (!matches(permit)) return;
        ctx_.recovery.run(Step::SearchWriteResult, [&] { results_.add(permit); });
        if (printing_) ctx_.printer().send(printedResultLine(permitNumber, permit));
    }

    // The slot blanked, what it held kept in REPAIRED.DBF: one journalled change. A slot that
    // another terminal is changing, or has saved a new permit into since it was read, is left as
    // it is.
    PermitRecord repair(std::int32_t slot, const PermitRecord& record) {
        const std::int32_t permit = slot + ctx_.state.recordBase;
        const std::optional<LockSet> claim =
            LockSet::tryTake(ctx_.terminal.locks(), {claimLock(permit)});
        if (!claim) return repairedSlot(record);
        PermitRecord tested = repairedSlot(record);
        makeChange(ctx_, Step::FullSearchRepairSlot,
                   {"slot repaired",
                    permit,
                    {claimLock(permit), permitNumberLock(), *fileLock(kRepairedSlotsFile)}},
                   [&](Change& change) {
                       const PermitRecord current = file_.read(slot);
                       if (storedNumber(current.permitNumber.view()) == permit) {
                           tested = current;
                           return false;
                       }
                       tested = repairedSlot(current);
                       if (tested.bytes() == current.bytes()) return false;  // repaired before
                       if (!holdsNothing(current)) {
                           change.appendBytes(std::string(kRepairedSlotsFile), current.bytes());
                       }
                       change.describe(changedFields(current, tested));
                       change.putSlot(slot, tested);
                       return true;
                   });
        return tested;
    }

    void startPrintout() {
        readPrinterLinesAgain(ctx_);
        Printer& printer = ctx_.printer();
        printer.beginJob({PrintKind::SearchList, std::nullopt});
        printer.setWidth(Printer::kDefaultWidth);
        printer.send(printer_line::openingStrings(ctx_.state) + "\n\n\n\n" +
                     printedResultsHeading());
    }

    void finishPrintout() {
        ctx_.printer().send(printedResultsEnd(results_.hits()));
        deliverPrintout(ctx_, Step::FullSearchPrintList);
    }

    Context& ctx_;
    ResultList& results_;
    const SearchConditions& c_;
    const DatePeriod issued_;
    const ParameterTests parameters_;
    PermitFile file_;
    bool printing_;
};

}  // namespace

void fullSearchScan(Context& ctx, ResultList& results, const SearchConditions& conditions) {
    showScanIndicator(ctx.screen(), " WORKING...");
    Scan(ctx, results, conditions).run();
}

}  // namespace kv
