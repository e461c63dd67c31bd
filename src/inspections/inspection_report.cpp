#include "inspections/inspection_report.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "common/bottom_question.h"
#include "common/boxed_question.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/permit_numbers.h"
#include "common/quoted_lines.h"
#include "common/text.h"
#include "common/title_box.h"
#include "history/data_string.h"
#include "history/history_file.h"
#include "inspections/schedule.h"
#include "journal/field_changes.h"
#include "printouts/certificate.h"
#include "records/permit_file.h"
#include "runtime/flow_change.h"
#include "runtime/permit_claim.h"
#include "runtime/shared_values.h"

namespace kv {
namespace {

const std::string kPeriods(80, '.');
constexpr BottomQuestion kReportSave{21, "               SAVE (Y/N)                ", Role::KeyLine,
                                     Role::Plain};
constexpr BottomQuestion kReportQuit{21, "               QUIT (Y/N)                ", Role::KeyLine,
                                     Role::Plain};

// The entry screen until a data string is taken; empty for Q.
std::string askForDataString(Context& ctx) {
    Screen& screen = ctx.screen();
    const RunState& state = ctx.state;
    for (;;) {
        paintPage(screen, Role::Prompt);
        screen.cls();
        paint(screen, Role::Heading);
        screen.printAt(4, 28, "  ENTER INSPECTION RECORD  ");
        paint(screen, Role::Prompt);
        screen.printAt(7, 40, repeat('*', kDataStringLength));
        screen.printAt(6, 40, repeat(' ', 18));
        screen.printAt(8, 38, "(enter all 19 digits)");
        paint(screen, Role::KeyLine);
        screen.printAt(25, 30, " Q - QUIT THIS SECTION ");
        paint(screen, Role::Prompt);
        screen.locate(6, 20);
        std::string typed = ctx.keyboard().lineAnswer("ENTER DATA STRING - ");
        if (upper(typed) == "Q") return {};
        readHighestNumberAgain(ctx);
        if (dataStringAccepted(typed, state.firstPermitNumber(), state.highestPermitNumber)) {
            return typed;
        }
    }
}

void showDecodedReport(Context& ctx, const std::string& typed) {
    Screen& screen = ctx.screen();
    const DataString data(typed);
    // The inspector by number, in the list as it stands.
    readInspectorNamesAgain(ctx);
    screen.locate(8, 1);
    screen.printLine(kPeriods);
    screen.printLine(" PERMIT NO. " + data.permit() + "B" + "     DATE: " + keyDate(typed) +
                     "        PURPOSE: " + std::string(purposeText(data.purpose())) +
                     std::string(listedPurposeText(data.secondPurpose())));
    screen.printLine(" " + std::string(1, data.violations()) + "  VIOLATION(S)      " +
                     numberText(codeValue(data.corrections())) + " CORRECTION(S)      " +
                     std::string(reportNoticeText(data.notice())));
    screen.printLine(" ACTION: " + std::string(reportActionText(data.action())) + "   INSP. BY " +
                     inspectorName(ctx.state.inspectors, data.inspector()));
    screen.printLine(kPeriods);
    screen.printAt(25, 30, repeat(' ', 23));
}

// The notes as stored: typed double quotes become "~" when the line is written; empty notes
// are "No comment.".
std::string readNotes(Context& ctx) {
    Screen& screen = ctx.screen();
    paint(screen, Role::Emphasis);
    screen.locate(14, 1);
    screen.printLine(" ENTER NOTES (MAX. 3 LINES)");
    screen.printLine();
    const std::string notes = ctx.keyboard().lineInput();
    return notes.empty() ? "No comment." : notes;
}

// The framed screens of the report, in blue on white with their texts in red on white.
void messageScreen(Context& ctx, std::string_view title) {
    Screen& screen = ctx.screen();
    paintPage(screen, Role::Menu);
    screen.cls();
    titleBox(screen, title, 6, 50);
    paint(screen, Role::Prompt);
}

bool offerReinspection(Context& ctx) {
    static constexpr RoleText kLines[] = {
        {Role::Prompt, 11, 20, "CODE VIOLATIONS WERE NOTED. DO YOU WISH TO"},
        {Role::Prompt, 12, 20, "SCHEDULE A REINSPECTION AT THIS TIME ? "},
        {Role::Emphasis, 14, 37, "(Y / N)"},
    };
    return askInBox(ctx.screen(), ctx.keyboard(),
                    BoxedQuestion<bool>{Role::Menu, Border::Set, "SCHEDULE FOR REINSPECTION", 6, 50,
                                        kLines, kYesNo, Role::Prompt});
}

void refuseCertificate(Context& ctx) {
    Screen& screen = ctx.screen();
    messageScreen(ctx, "PRINT CERTIFICATE OF OCCUPANCY");
    ctx.speaker().beep();
    screen.printAt(11, 20, "CODE VIOLATIONS WERE NOTED. A CERTIFICATE ");
    screen.printAt(12, 20, "OF OCCUPANCY CANNOT BE PRINTED AT THIS TIME.");
    screen.printAt(13, 20, "PERMIT STATUS WILL REMAIN 'PERMIT OPEN'.");
}

void showEntered(Context& ctx) {
    messageScreen(ctx, "INSPECTION REPORT");
    ctx.screen().printAt(12, 29, "INSPECTION REPORT ENTERED.");
}

// One saved report, its effects in this order: the permit's status with the history line (one
// change: both or neither), the reinspection offer, the certificate or its refusal. Pre: a
// report that sets the status holds the permit's claim.
class SavedReport {
  public:
    SavedReport(Context& ctx, const std::string& typed, const std::string& notes)
        : ctx_(ctx),
          typed_(typed),
          notes_(notes),
          data_(typed_),
          permitNumber_(permitNumberValue(data_.permit())),
          slot_(slotOf(permitNumber_, ctx.state.recordBase)),
          permits_(ctx.files(), ctx.state.dataFile(kPermitFile)) {}

    void store() {
        const bool violations = codeValue(data_.violations()) > 0;
        record(violations);
        if (violations && offerReinspection(ctx_)) {
            scheduleInspection(ctx_, ScheduleCaller::Reinspection, {permitNumber_, "", ""});
        }
        if (data_.action() != '3') {
            showEntered(ctx_);
        } else if (!violations) {
            // The record buffer holds the permit, read when its status was set.
            printCertificate(ctx_, ctx_.state.leftMargin);
            showEntered(ctx_);
        } else {
            refuseCertificate(ctx_);
        }
    }

  private:
    // The status the action digit gives; while violations are noted a certificate cannot be
    // issued, and the permit stays open.
    std::string newStatus(bool violations) const {
        return data_.action() == '3' && violations ? "1" : std::string(1, data_.action());
    }

    // The status read again under the claim and set when it differs, and the history line: one
    // change. The record buffer holds the permit as stored.
    void record(bool violations) {
        RunState& state = ctx_.state;
        const bool setsStatus = codeValue(data_.action()) > 0;
        std::vector<NamedLock> locks = {historyLock(permitNumber_)};
        if (setsStatus) locks.push_back(claimLock(permitNumber_));
        const std::string line = quotedLine({typed_, notes_});
        makeChange(ctx_, Step::ReportSave, {"inspection report", permitNumber_, locks},
                   [&](Change& change) {
                       if (setsStatus) {
                           permits_.readInto(slot_, state.record);
                           PermitRecord after = state.record;
                           after.permitStatus.set(newStatus(violations));
                           if (after.bytes() != state.record.bytes()) {
                               change.describe(changedFields(state.record, after));
                               change.putSlot(slot_, after);
                               state.record = after;
                           }
                       }
                       change.appendLines(state.historyName(permitNumber_), {line});
                       return true;
                   });
    }

    Context& ctx_;
    const std::string& typed_;
    const std::string& notes_;
    DataString data_;
    std::int32_t permitNumber_;
    std::int32_t slot_;
    PermitFile permits_;
};

}  // namespace

bool dataStringAccepted(std::string_view typed, std::int32_t firstPermitNumber,
                        std::int32_t highestPermitNumber) {
    if (typed.size() != kDataStringLength) return false;
    const std::string_view digits = typed.substr(0, 5);
    if (!std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        return false;
    }
    const std::int32_t number = permitNumberValue(digits);
    return number >= 1 && number >= firstPermitNumber && number <= highestPermitNumber;
}

void inspectionReport(Context& ctx) {
    for (;;) {
        const std::string typed = askForDataString(ctx);
        if (typed.empty()) return;
        // A report that sets the permit's status claims the permit until it is done.
        std::optional<LockSet> claim;
        if (codeValue(DataString(typed).action()) > 0) {
            claim = claimPermit(ctx, permitNumberValue(DataString(typed).permit()));
            if (!claim) continue;
        }
        showDecodedReport(ctx, typed);
        const std::string notes = readNotes(ctx);
        if (yesAtBottom(ctx.screen(), ctx.keyboard(), kReportSave)) {
            SavedReport(ctx, typed, notes).store();
        }
        claim.reset();
        if (yesAtBottom(ctx.screen(), ctx.keyboard(), kReportQuit)) {
            paint(ctx.screen(), Role::Menu);
            ctx.screen().cls();
            return;
        }
    }
}

}  // namespace kv
