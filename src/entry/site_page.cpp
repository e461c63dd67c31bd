/*
 * Runs the first page of permit entry: the permit number first, then the site, the work and the
 * size. The highest number is read again before the page is drawn, because both the range shown
 * and the number offered come from it. The number typed is judged against the permit file before
 * anything else is asked. A refused number ends the page with false and leaves the answers
 * untouched; an accepted one leads through the remaining questions, each filling its part of the
 * answers, and ends with true. The permit file is only read here.
 */
#include <cstdint>
#include <optional>
#include <string>

#include "common/boxed_question.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/text.h"
#include "entry/answer_rules.h"
#include "entry/entry_page.h"
#include "entry/entry_pages.h"
#include "runtime/shared_values.h"

namespace kv {
namespace {

// An answer longer than the five columns comes back whole, so the verdict is given on all that was
// typed: 123456 is not taken for 12345.
constexpr EntryField kPermitNumber{2, 10, "ENTER PERMIT NUMBER. - ", 2, 33, 5, Overlong::Kept};
constexpr EntryField kPropertyNumber{5, 10, "ENTER PROPERTY NUMBER      ", 5, 37, 20};
constexpr EntryField kLegalDescription{8, 10, "ENTER LEGAL DESCRIPTION  ", 8, 35, 20};
constexpr EntryField kStreetNumber{11, 1, "ENTER ADDRESS - ", 11, 18, 10};
constexpr EntryField kStreetName{11, 29, "  ENTER STREET. - ", 11, 48, 25};
constexpr EntryField kImprovementType{14, 2, "ENTER TYPE OF IMPROVEMENT (NUMBER). - ", 14, 40, 2};
constexpr EntryField kZoningDistrict{14, 44, "ENTER ZONING DISTRICT. - ", 14, 69, 4};
constexpr EntryField kConstructionValue{
    17, 2, "ENTER VALUE OF CONSTRUCTION. - $", 17, 34, 8, Overlong::Kept};
constexpr EntryField kCensusCode{17, 46, "ENTER CENSUS CODE. - ", 17, 67, 6};
constexpr EntryField kStories{20, 2, "ENTER NUMBER OF STORIES. - ", 20, 29, 2};
constexpr EntryField kBuildingArea{20, 38, "ENTER BUILDING AREA. - ", 20, 61, 6};

// The census code is asked over nine blanks, three more than its width.
constexpr std::size_t kCensusBlankWidth = 9;

// An empty result tells askField that the answer is refused; otherwise the answer is kept just as
// typed.
std::optional<std::string> acceptedIf(bool ok, const std::string& answer) {
    return ok ? std::optional<std::string>(answer) : std::nullopt;
}

// The permitNumber kept in a slot of the permit file.
std::string storedNumberAt(Context& ctx, const PermitFile& file, std::int32_t slot) {
    // Declared outside the step so that it outlives it, and empty until a read succeeds.
    std::string stored;
    ctx.recovery.run(Step::EntryReadSlot, [&] { stored = file.read(slot).permitNumber.str(); });
    return stored;
}

// The refusal of a permit number: Q closes the files and returns to the main loop; any other
// key lets the caller enter page 1 again.
void refusePermitNumber(Context& ctx, PermitNumberVerdict verdict) {
    // Any other verdict gets the "already in use" wording, so this must not be called for a free
    // number.
    const bool outOfRange = verdict == PermitNumberVerdict::OutOfRange;
    const RoleText lines[] = {
        {Role::Prompt, 11, 26,
         outOfRange ? "PERMIT NUMBER IS OUT OF RANGE." : "PERMIT NUMBER ALREADY IN USE"},
        {Role::Prompt, 13, 19,
         outOfRange ? "PRESS Q TO QUIT, ANY OTHER KEY TO TRY AGAIN."
                    : "PRESS Q TO QUIT, ANY OTHER KEY TO TRY AGAIN"},
    };
    // Whether the user quits.
    static constexpr MenuEntry<bool> kAnswers[] = {{0, 0, 'Q', {}, true}};
    if (askInBox(ctx.screen(), ctx.keyboard(),
                 BoxedQuestion<bool>{Role::Prompt, Border::Kept, "", 6, 50, lines, kAnswers,
                                     Role::Prompt, std::nullopt, false})) {
        returnToMainLoop(ctx.machine);
    }
}

void askBuildingSite(Context& ctx, PermitAnswers& answers) {
    Screen& screen = ctx.screen();
    // A property number is required: one of blanks alone is refused with a beep.
    answers.propertyNumber = askField(
        ctx, kPropertyNumber, blanks(kPropertyNumber), F10::NoAction,
        [](const std::string& answer) { return acceptedIf(!trimRight(answer).empty(), answer); },
        Refusal::Beep);
    answers.legalDescription =
        upper(askField(ctx, kLegalDescription, blanks(kLegalDescription), F10::NoAction));
    // The screen still holds the letters as typed, so the capitals that are stored are printed
    // over them.
    screen.printAt(kLegalDescription.row, kLegalDescription.column, answers.legalDescription);
    answers.streetNumber = askField(ctx, kStreetNumber, blanks(kStreetNumber), F10::NoAction);
    answers.streetName = askField(ctx, kStreetName, blanks(kStreetName), F10::NoAction);
    answers.improvementType = askField(
        ctx, kImprovementType, "1 ", F10::NoAction,
        [](const std::string& answer) { return acceptedIf(improvementTypeRule(answer), answer); },
        Refusal::Beep);
    answers.zoningDistrict =
        upper(askField(ctx, kZoningDistrict, blanks(kZoningDistrict), F10::NoAction));
    showAgain(screen, kZoningDistrict, answers.zoningDistrict);
    answers.constructionValue = askField(ctx, kConstructionValue, blanks(kConstructionValue),
                                         F10::NoAction, moneyRule(kConstructionValue));
    // The money rule can hand back a different text from the one typed, so the field is shown as
    // it is now kept.
    showAgain(screen, kConstructionValue, answers.constructionValue);
}

// The loop stands here, and not in a rule given to askField, so that the nine blanks are laid
// again before each attempt. They clear columns 67 to 75, while the field itself takes only 67 to
// 72.
void askCensusAndSize(Context& ctx, PermitAnswers& answers) {
    Screen& screen = ctx.screen();
    for (;;) {
        screen.printAt(kCensusCode.row, kCensusCode.column, repeat(' ', kCensusBlankWidth));
        answers.censusCode = askField(ctx, kCensusCode, blanks(kCensusCode), F10::NoAction);
        if (censusCodeRule(answers.censusCode)) break;
        ctx.speaker().beep();
    }
    answers.stories = askField(ctx, kStories, "1 ", F10::NoAction);
    // The area field covers columns 61 to 66, which leaves one blank column before the unit.
    screen.printAt(kBuildingArea.row, 68, "SQ.FT.");
    answers.buildingArea =
        areaDigits(askField(ctx, kBuildingArea, blanks(kBuildingArea), F10::NoAction));
}

}  // namespace

bool sitePage(Context& ctx, const PermitFile& file, PermitAnswers& answers) {
    Screen& screen = ctx.screen();
    const RunState& state = ctx.state;
    // The number offered follows what every terminal has saved.
    readHighestNumberAgain(ctx);
    setUpEntryPage(ctx, KeyLine::FirstPage);
    // The number field covers columns 33 to 37, so this letter stands directly behind the number,
    // as it does on the summary page.
    screen.printAt(2, 38, "B");
    screen.printAt(2, 45,
                   "( RANGE " + numberText(state.firstPermitNumber()) + " to " +
                       numberText(state.highestPermitNumber) + ")");
    const std::string answer =
        askField(ctx, kPermitNumber, defaultPermitNumber(state.highestPermitNumber), F10::NoAction);
    // Free is no reservation. Another terminal can still save the same number while this permit is
    // being entered, which is why savePermit reads the slot again under its lock.
    const PermitNumberVerdict verdict =
        permitNumberVerdict(answer, state.recordBase,
                            [&](std::int32_t slot) { return storedNumberAt(ctx, file, slot); });
    if (verdict != PermitNumberVerdict::Free) {
        refusePermitNumber(ctx, verdict);
        return false;
    }
    // Stored only after the verdict, so a refused number never reaches the answers.
    answers.permitNumber = normalisedPermitNumber(answer);
    // The field showed only the first five of the characters typed.
    if (answer.size() > static_cast<std::size_t>(kPermitNumber.width)) {
        screen.printAt(kPermitNumber.row, kPermitNumber.column, answers.permitNumber);
    }
    askBuildingSite(ctx, answers);
    askCensusAndSize(ctx, answers);
    return true;
}

}  // namespace kv
