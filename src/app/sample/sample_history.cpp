/*
 * Makes up the inspection history of one permit by walking it through the stages of work that its
 * improvement type calls for. Each stage repeats call and visit until a visit finds no violations;
 * the walk ends with the last stage, with a builder who stops calling, or when the next call would
 * come too close to today. The day of the latest event is carried from step to step, and each gap
 * is counted from it. Lines for the history, the call list and the schedule file are gathered on
 * the way, and the history is put in day order at the end. One random source feeds every choice,
 * so an added or moved draw changes what follows it, in later permits too.
 */
#include "app/sample/sample_history.h"

#include <algorithm>
#include <span>

#include "history/history_file.h"
#include "inspections/schedule.h"

namespace kv::sample {
namespace {

// A call asked for within this many days of today is still under way.
constexpr int kUnderWayDays = 14;
// A permit whose builder never calls for the next inspection stays open.
constexpr int kStallPercent = 4;

using Texts = std::span<const std::string_view>;

struct Stage {
    char purpose;  // the purpose code of the data string
    int gapLow;    // days after the stage before (or the issue) that the call comes
    int gapHigh;
    // Chance at the first visit and again at the second; the third visit does not use it.
    int violationPercent;
    Texts comments;  // of the caller; often none
    Texts passNotes;
    Texts violationNotes;
};

// A text that stands twice is drawn more often: with even picks, two of these four leave the call
// without a comment.
constexpr std::string_view kSiteComments[] = {"", "", "LOT IS STAKED", "STAKES AND SILT FENCE OUT"};
constexpr std::string_view kSitePassed[] = {"No comment.", "SETBACKS VERIFIED",
                                            "SILT FENCE IN PLACE"};
constexpr std::string_view kSiteViolations[] = {"SILT FENCE MISSING ON EAST SIDE",
                                                "NO ADDRESS POSTED AT SITE"};
constexpr Stage kSite{'1', 5, 25, 10, kSiteComments, kSitePassed, kSiteViolations};

constexpr std::string_view kFoundationComments[] = {"", "", "FOOTINGS DUG",
                                                    "FORMS SET, POUR TOMORROW"};
constexpr std::string_view kFoundationPassed[] = {"No comment.", "FOOTINGS OK TO POUR",
                                                  "REBAR AND DEPTH OK"};
constexpr std::string_view kFoundationViolations[] = {
    "FOOTINGS NOT TO FROST DEPTH", "REBAR NOT ON CHAIRS", "WATER IN FOOTING TRENCH"};
constexpr Stage kFoundation{
    '2', 7, 35, 15, kFoundationComments, kFoundationPassed, kFoundationViolations};

constexpr std::string_view kRoughComments[] = {"", "", "READY FOR ROUGH",
                                               "FRAMING, ELECTRIC, PLUMBING READY"};
constexpr std::string_view kRoughPassed[] = {"No comment.", "FRAMING, ELECTRIC AND PLUMBING OK",
                                             "OK TO INSULATE"};
constexpr std::string_view kRoughViolations[] = {"MISSING FIRE BLOCKING AT TOP PLATES",
                                                 "NO NAIL PLATES ON NOTCHED STUDS",
                                                 "HEADER OVER PATIO DOOR UNDERSIZED"};
// At 30 percent for each of the first two visits, about 9 in 100 of these stages (0.3 x 0.3) need
// the third visit.
constexpr Stage kRough{'3', 20, 70, 30, kRoughComments, kRoughPassed, kRoughViolations};

// Inspected under "see notes": the notes say what was looked at.
constexpr std::string_view kInsulationComments[] = {"", "INSULATION IN"};
constexpr std::string_view kInsulationPassed[] = {"INSULATION R-38 ATTIC, R-19 WALLS OK"};
constexpr std::string_view kInsulationViolations[] = {"INSULATION: VAPOR BARRIER TORN IN BR 2"};
// Its code 5 stands between the stages coded 3 and 4: the order in the stage lists sets the
// sequence, not the code.
constexpr Stage kInsulation{
    '5', 3, 10, 10, kInsulationComments, kInsulationPassed, kInsulationViolations};

constexpr std::string_view kFinalComments[] = {"", "", "READY FOR FINAL",
                                               "OWNER WANTS TO MOVE IN FRIDAY"};
constexpr std::string_view kFinalPassed[] = {"No comment.", "OK FOR OCCUPANCY",
                                             "ALL WORK COMPLETE"};
constexpr std::string_view kFinalViolations[] = {
    "HANDRAIL MISSING ON BASEMENT STAIRS", "SMOKE DETECTORS NOT INSTALLED",
    "NO GFCI AT KITCHEN COUNTER", "GRADING INCOMPLETE"};
constexpr Stage kFinal{'4', 20, 80, 20, kFinalComments, kFinalPassed, kFinalViolations};

// The lists run in order of inspection. The last entry of a list is the one whose approval gets
// the final action digit, so kFinal has to stay at the end.
constexpr Stage kNewBuilding[] = {kSite, kFoundation, kRough, kInsulation, kFinal};
constexpr Stage kPlaced[] = {kSite, kFinal};
constexpr Stage kAddition[] = {kFoundation, kRough, kFinal};
constexpr Stage kAlteration[] = {kRough, kFinal};
constexpr Stage kFoundationOnly[] = {kFoundation, kFinal};

constexpr std::string_view kReinspectionComments[] = {"READY FOR REINSPECTION", "CORRECTIONS MADE",
                                                      ""};

constexpr std::string_view kOfficeNotes[] = {
    "Owner called about setback requirements.",
    "Contractor asked for a copy of the permit card.",
    "Revised plans received, see file.",
    "Neighbor complaint about debris on site. Sent letter.",
    "Owner says \"next week\" for the final.",
    "Fee paid by check no. 4471.",
    "Permit extended 6 months at owner's request.",
    "Called contractor, no answer. Left message.",
};

struct Work {
    std::span<const Stage> stages;
    char finalAction;  // the action digit of the final approval: C of O or close
};

// Picks the stages and the closing digit. Type "2", for example, goes through foundation, rough
// and final and closes with '3'; a type not named here, an empty one included, falls through to
// foundation and final with '2'.
Work workFor(std::string_view improvementType) {
    if (improvementType == "1" || improvementType == "8") return {kNewBuilding, '3'};
    if (improvementType == "6") return {kPlaced, '3'};
    if (improvementType == "2") return {kAddition, '3'};
    if (improvementType == "9") return {kFoundationOnly, '3'};
    if (improvementType == "3" || improvementType == "4") return {kAlteration, '2'};
    if (improvementType == "5") return {kPlaced, '2'};
    return {kFoundationOnly, '2'};
}

std::string dueText(DayNumber day) {
    return dateText(dateOfDay(day));
}

// Good for one run: the result is moved out of it, and it holds references to the permit and the
// random source, which must outlive it.
class Timeline {
  public:
    Timeline(const PermitSubject& permit, DayNumber today, SampleRandom& random)
        : permit_(permit), today_(today), random_(random), last_(permit.issued) {}

    PermitHistory run() {
        const Work work = workFor(permit_.improvementType);
        for (const Stage& stage : work.stages) {
            // The last stage is known by its address, so the loop must go over references; a copy
            // of the stage would not compare equal.
            if (!passStage(stage, &stage == &work.stages.back(), work.finalAction)) break;
        }
        // Added after the stages because the range of its day depends on the latest visit.
        addNote();
        // Only the office note can be out of day order here. The sort is stable so that lines of
        // one day stay as written, such as a visit and the reinspection scheduled from its report.
        std::stable_sort(history_.lines.begin(), history_.lines.end(),
                         [](const DatedLine& a, const DatedLine& b) { return a.day < b.day; });
        return std::move(history_);
    }

  private:
    // Calls and inspections until the stage is approved; false when the work stops there.
    bool passStage(const Stage& stage, bool final, char finalAction) {
        // Violations found by the visit before; above zero, it makes the next visit a
        // reinspection.
        int corrections = 0;
        for (int visit = 1;; ++visit) {
            const bool reinspection = corrections > 0;
            const int gap = reinspection ? random_.between(5, 14)
                                         : random_.between(stage.gapLow, stage.gapHigh);
            const DayNumber asked = workdayOnOrAfter(last_ + gap);
            // The 14 days leave room for the visit itself. The longest wait from a call is 13
            // days: asked on a Tuesday, due 10 days later on a Friday, and one day more moves from
            // Saturday to Monday. So a visit that is carried out falls before today; check this
            // again when the ranges in request() change.
            if (asked > today_ - kUnderWayDays) {
                underWay(stage, reinspection);
                return false;
            }
            // Only the first call of a stage can stall, and it leaves no line behind.
            if (!reinspection && random_.chance(kStallPercent)) return false;
            const DayNumber inspected = request(stage, reinspection, asked);
            // A third visit always passes.
            const int violations =
                visit < 3 && random_.chance(stage.violationPercent) ? random_.between(1, 4) : 0;
            inspect(stage, inspected, violations, corrections, final, finalAction);
            if (violations == 0) return true;
            corrections = violations;
        }
    }

    // The call for the visit, posted or scheduled; the day of the visit.
    DayNumber request(const Stage& stage, bool reinspection, DayNumber asked) {
        // Half of the reinspections are scheduled and not called for. The day asked is then
        // unused, and the line is dated on the visit that found the violations, which last_ still
        // holds until inspect() runs.
        if (reinspection && random_.chance(50)) {
            // Scheduled when the report that found the violations was entered.
            const DayNumber due = workdayOnOrAfter(last_ + random_.between(7, 14));
            textLine(last_, reinspectionText(due));
            return due;
        }
        const std::string comment = callComment(stage, reinspection);
        if (random_.chance(15)) {
            const DayNumber due = workdayOnOrAfter(asked + random_.between(3, 10));
            textLine(asked, requestText(due, phone(), comment));
            return workdayOnOrAfter(due + random_.between(0, 1));
        }
        textLine(asked, callText(phone(), comment));
        // A call on a Friday leads to a visit on Monday with either draw, as both Saturday and
        // Sunday move there.
        return workdayOnOrAfter(asked + random_.between(1, 2));
    }

    void inspect(const Stage& stage, DayNumber day, int violations, int corrections, bool final,
                 char finalAction) {
        // The final digit survives only when the last stage passes; a visit with violations, or
        // one of an earlier stage, replaces it with '1' or '0'.
        char action = finalAction;
        if (violations > 0) {
            action = random_.chance(40) ? '1' : '0';
        } else if (!final) {
            action = random_.chance(25) ? '1' : '0';
        }
        const char second = random_.chance(6) ? '5' : '0';
        const int notice = violations > 0 ? random_.between(1, 5) : 0;
        // The other 15 percent draw from all inspectors, so the permit's own may still come up.
        const int inspector =
            random_.chance(85) ? permit_.inspector : random_.between(1, permit_.inspectorCount);
        // Keeps the first 11 characters of the entry key and puts eight of inspection data behind
        // them. A first visit with purpose 2, second digit 0, 2 violations, notice 3, action 0 and
        // inspector 7 adds "20203007". The order of the appends is the layout of the data.
        std::string key = entryKey(permit_.number, dateOfDay(day)).substr(0, 11);
        key += stage.purpose;
        key += second;
        // Violations and corrections reach 4 at most and the notice 5, so each fits one digit.
        // Wider ranges would give characters that are no digits.
        key += static_cast<char>('0' + violations);
        key += static_cast<char>('0' + corrections);
        key += static_cast<char>('0' + notice);
        key += action;
        // Inspector 7 is written "07"; the two places hold numbers up to 99.
        key += static_cast<char>('0' + inspector / 10);
        key += static_cast<char>('0' + inspector % 10);
        const Texts notes = violations > 0 ? stage.violationNotes : stage.passNotes;
        history_.lines.push_back({day, std::move(key), std::string(random_.pick(notes))});
        // Action '0' leaves the status of an earlier visit standing, so the status is the latest
        // action other than '0'.
        if (action != '0') history_.status = std::string(1, action);
        // The next gap runs from this visit, not from the call that led to it.
        last_ = day;
    }

    // The next call of a permit under way at today: not asked for yet; posted on the call
    // list; scheduled for a day after today; or scheduled for a day that has come, and either
    // still in the schedule file (the inspection menu not entered since) or moved to the call
    // list by the due pass on that day.
    void underWay(const Stage& stage, bool reinspection) {
        // One draw settles the whole case: 35 in 100 have no call yet, 20 are posted, 20 are due
        // after today, 13 have come due but are still in the schedule file, and 12 have moved to
        // the call list.
        const int choice = random_.between(1, 100);
        if (choice <= 35) return;
        if (choice <= 55) {
            // The later of the two days is taken so that the call is not dated before the issue or
            // the last visit.
            const DayNumber asked =
                std::max(last_, workdayOnOrBefore(today_ - random_.between(0, 3)));
            textLine(asked, callText(phone(), callComment(stage, reinspection)));
            history_.calls.push_back(history_.lines.back());
            return;
        }
        const bool dueLater = choice <= 75;
        const int daysAgo = dueLater ? random_.between(0, 3) : random_.between(5, 12);
        // A reinspection is scheduled when the report that found the violations is entered.
        const DayNumber on =
            reinspection ? last_ : std::max(last_, workdayOnOrBefore(today_ - daysAgo));
        // A day that has come is held to today at the latest. With today a Monday and the call
        // made 5 days ago on a Wednesday, 7 days on would be two days past today, so today is
        // used.
        const DayNumber due = dueLater
                                  ? workdayOnOrAfter(today_ + random_.between(1, 30))
                                  : std::min(today_, workdayOnOrAfter(on + random_.between(1, 7)));
        textLine(on, reinspection ? reinspectionText(due)
                                  : requestText(due, phone(), callComment(stage, false)));
        // The reference stays valid because nothing more is added to the history lines in this
        // call.
        const DatedLine& line = history_.lines.back();
        if (choice <= 88) {
            // A schedule entry is dated on the day it was made, a call list entry on the day it
            // fell due; the writer of both files sorts by that day.
            history_.scheduled.push_back({on, dueText(due), line.key, line.text});
        } else {
            history_.calls.push_back({due, line.key, line.text});
        }
    }

    void addNote() {
        if (!random_.chance(20)) return;
        // Needs a permit issued no later than today, or the range would be upside down. The latest
        // event cannot lie before the issue, since last_ starts there and only moves forward.
        const DayNumber day = random_.between(permit_.issued, std::min(today_, last_ + 20));
        textLine(day, std::string(random_.pick(kOfficeNotes)));
    }

    void textLine(DayNumber day, std::string text) {
        // Text lines keep the entry key whole, unlike inspections, which replace all after its
        // first 11 characters.
        history_.lines.push_back({day, entryKey(permit_.number, dateOfDay(day)), std::move(text)});
    }

    std::string phone() {
        // In 60 of 100 calls there is no number, and callText() then drops the sentence about the
        // appointment.
        if (!random_.chance(40)) return "";
        const int n = random_.between(0, 99);
        // The last two digits are written one by one to keep the leading zero: 7 gives
        // 217-555-0107.
        return "217-555-01" +
               std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    }

    std::string callComment(const Stage& stage, bool reinspection) {
        // Reinspections share one list of comments whatever the stage.
        return std::string(
            random_.pick(reinspection ? Texts(kReinspectionComments) : stage.comments));
    }

    // The call posted at once: the scheduled one without the day it is posted on.
    static std::string callText(const std::string& phone, const std::string& comment) {
        return "Inspection call. " + (phone.empty() ? "" : "Call " + phone + " for appointment. ") +
               comment;
    }
    // The scheduled ones as the scheduling writes them.
    std::string requestText(DayNumber due, std::string phone, std::string comment) const {
        return scheduledCallText(
            ScheduleCaller::Request, dueText(due),
            ScheduleRequest{permit_.number, std::move(phone), std::move(comment)});
    }
    static std::string reinspectionText(DayNumber due) {
        // The default request means that neither a phone number nor a comment is handed over for a
        // reinspection.
        return scheduledCallText(ScheduleCaller::Reinspection, dueText(due), ScheduleRequest{});
    }

    const PermitSubject& permit_;
    DayNumber today_;
    SampleRandom& random_;
    DayNumber last_;  // the day of the latest event
    PermitHistory history_;
};

}  // namespace

PermitHistory permitHistory(const PermitSubject& permit, DayNumber today, SampleRandom& random) {
    return Timeline(permit, today, random).run();
}

}  // namespace kv::sample
