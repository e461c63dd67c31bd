#include "inspections/inspection_request.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/bottom_question.h"
#include "common/boxed_question.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/screen_texts.h"
#include "common/text.h"
#include "common/title_box.h"
#include "inspections/inspection_call.h"
#include "inspections/schedule.h"
#include "runtime/flow_change.h"
#include "runtime/permit_slot.h"
#include "runtime/shared_values.h"
#include "search/name_search.h"
#include "search/result_list.h"
#include "search/result_screen.h"

namespace kv {
namespace {

constexpr ResultBars kRequestBars{{25, 12, 58},
                                  {25, 5, 73},
                                  {{{25, 7, 'S', "SELECT PERMIT", ResultKey::Leave},
                                    {25, 28, 'V', "VIEW PERMITS", ResultKey::View},
                                    {25, 48, 'M', "MAIN MENU", ResultKey::MainMenu},
                                    {25, 64, 'B', "SEE BACK", ResultKey::SeeBack}}}};

constexpr std::string_view kOutOfRange =
    "PERMIT NUMBER OUT OF RANGE. PRESS ANY KEY TO TRY AGAIN.    ";
constexpr std::string_view kNotOnFile =
    "PERMIT NUMBER NOT ON FILE. PRESS ANY KEY TO TRY AGAIN.     ";

const std::string kBannerEdge(30, ' ');
const std::string kCommentRule(80, '=');

constexpr std::string_view kRequestTitle = "INSPECTION REQUEST";

// The framed screens of the request, blue on white; their texts follow in red on white.
void requestScreen(Context& ctx, int height, int width) {
    Screen& screen = ctx.screen();
    paintPage(screen, Role::Menu);
    screen.cls();
    titleBox(screen, kRequestTitle, height, width);
    paint(screen, Role::Prompt);
}

std::string askForPermitNumber(Context& ctx) {
    Screen& screen = ctx.screen();
    closeAllFiles(ctx.machine);
    requestScreen(ctx, 4, 40);
    paint(screen, Role::KeyLine);
    screen.printAt(25, 30, " Q - QUIT THIS SECTION ");
    paint(screen, Role::Prompt);
    printTexts(screen, {{12, 46, "*****"}, {13, 28, "(ENTER BLANK, IF NOT KNOWN)"}});
    screen.locate(11, 30);
    return ctx.keyboard().itemAnswer("PERMIT NUMBER ", true);
}

// Over the permit screen, until any key: the permit screen follows again.
void refuse(Context& ctx, std::string_view message) {
    Screen& screen = ctx.screen();
    screen.printAt(13, 14, message);
    screen.printAt(14, 36, "     ");
    ctx.keyboard().getKey();
}

// Whether the permit's slot holds a permit: a deleted or never written slot holds none, and no
// call is taken for it.
bool onFile(Context& ctx, std::int32_t permit) {
    const PermitRecord stored = readPermitSlot(ctx, Step::RequestReadPermit, permit);
    return numericValue(stored.permitNumber.str()) >= 1;
}

std::int32_t wholePermit(double number) {
    return static_cast<std::int32_t>(roundHalfEven(number));
}

// The permit a number from the list's screens stands for, when it can be taken.
std::optional<std::int32_t> takenPermit(Context& ctx, double number) {
    if (!ctx.state.inPermitRange(number)) return std::nullopt;
    const std::int32_t permit = wholePermit(number);
    if (!onFile(ctx, permit)) return std::nullopt;
    return permit;
}

// The result keys with the request's bars. While page 2 of a permit from the list is open,
// returnCode is 3, which the main loop takes for the do-another screen of a new permit: a fault
// screen left from here for the main loop ends at the main menu instead.
ResultView requestListKeys(Context& ctx, ResultList& results) {
    try {
        return resultKeys(ctx, results, kRequestBars, ResultCaller::Request);
    } catch (const ReturnToMainLoop&) {
        if (ctx.state.returnCode == static_cast<int>(ResultCaller::Request)) {
            ctx.state.returnCode = 0;
        }
        throw;
    }
}

// S on the list: the only hit, or among several the permit on view. None when the choice screen
// is to be shown: several hits and none viewed, or a permit that cannot be taken.
std::optional<std::int32_t> selectedPermit(Context& ctx, const ResultList& results,
                                           ResultView view) {
    double number = 0;
    if (results.hits() == 1) {
        ctx.recovery.run(Step::RequestReadResult,
                         [&] { number = numericValue(results.read(1).permitNumber.str()); });
    } else if (view == ResultView::Permit) {
        number = numericValue(ctx.state.record.permitNumber.str());
    } else {
        return std::nullopt;
    }
    return takenPermit(ctx, number);
}

// The list under the request's banner, asked again until a permit is taken, listed or not. None
// for an empty answer: the permit screen again.
std::optional<std::int32_t> choosePermit(Context& ctx, const ResultList& results) {
    Screen& screen = ctx.screen();
    for (;;) {
        showResultList(ctx, results);
        paint(screen, Role::Banner);
        printTexts(screen, {{18, 26, kBannerEdge},
                            {19, 26, "      INSPECTION REQUEST      "},
                            {20, 26, kBannerEdge}});
        paint(screen, Role::Prompt);
        screen.printAt(24, 46, "*****");
        screen.locate(23, 30);
        const std::string answer = ctx.keyboard().itemAnswer("PERMIT NUMBER ", true);
        if (answer.empty()) return std::nullopt;
        if (auto permit = takenPermit(ctx, numericValue(answer))) return permit;
    }
}

// The permit found by the owner's name; none when the permit screen is to be shown again.
std::optional<std::int32_t> permitByName(Context& ctx) {
    ResultList results(ctx);
    if (nameSearch(ctx, results) == NameSearchEnd::BothBlank) returnToMainLoop(ctx.machine);
    ctx.speaker().beep();
    if (results.hits() == 0) notFoundScreen(ctx);
    const ResultView view = requestListKeys(ctx, results);
    ctx.state.returnCode = 0;
    std::optional<std::int32_t> permit = selectedPermit(ctx, results, view);
    if (!permit) permit = choosePermit(ctx, results);
    closeAllFiles(ctx.machine);
    ctx.recovery.run(Step::RequestDeleteResults, [&] { results.remove(); });
    return permit;
}

// The permit screen until a permit is taken, by its number or by the owner's name; none for Q.
std::optional<std::int32_t> identifyPermit(Context& ctx) {
    for (;;) {
        const std::string answer = askForPermitNumber(ctx);
        if (upper(answer) == "Q") return std::nullopt;
        if (answer.empty()) {
            if (auto permit = permitByName(ctx)) return permit;
            continue;
        }
        // The number's value, never the typed text, names the permit in keys and file names.
        const double number = numericValue(answer);
        readHighestNumberAgain(ctx);
        if (!ctx.state.inPermitRange(number)) {
            refuse(ctx, kOutOfRange);
        } else if (const std::int32_t permit = wholePermit(number); !onFile(ctx, permit)) {
            refuse(ctx, kNotOnFile);
        } else {
            return permit;
        }
    }
}

std::string askForPhone(Context& ctx) {
    Screen& screen = ctx.screen();
    closeAllFiles(ctx.machine);
    requestScreen(ctx, 6, 60);
    printTexts(screen, {{10, 15, "IF AN APPOINTMENT IS NECESSARY, GIVE PHONE NUMBER."},
                        {11, 27, "OTHERWISE, PRESS ENTER."},
                        {14, 34, "    *** *** ****"}});
    screen.locate(13, 23);
    return ctx.keyboard().itemAnswer("PHONE NUMBER ", true);
}

// The whole line as typed, commas included; a double quote cannot stand in a stored field and
// becomes "~".
std::string askForComment(Context& ctx) {
    Screen& screen = ctx.screen();
    requestScreen(ctx, 4, 40);
    printTexts(screen, {{12, 24, "SHORT OPTIONAL COMMENT (OR BLANK)"}, {17, 1, kCommentRule}});
    screen.locate(16, 1);
    std::string comment = ctx.keyboard().lineInput();
    for (char& c : comment) {
        if (c == '"') c = '~';
    }
    return comment;
}

bool postImmediately(Context& ctx) {
    static constexpr RoleText kLines[] = {
        {Role::Prompt, 12, 21, "POST IMMEDIATELY OR SCHEDULE FOR FUTURE ?"},
    };
    static constexpr MenuEntry<bool> kAnswers[] = {
        {16, 28, 'P', "POST IMMEDIATELY", true},
        {17, 28, 'S', "SCHEDULE FOR FUTURE", false},
    };
    return askInBox(ctx.screen(), ctx.keyboard(),
                    BoxedQuestion<bool>{Role::Menu, Border::Set, kRequestTitle, 4, 50, kLines,
                                        kAnswers, Role::Prompt});
}

// The call line goes to the call list and to the permit's history, both or neither.
void postCall(Context& ctx, const ScheduleRequest& request) {
    makeChange(
        ctx, Step::RequestPostCall, postedCallChange(request.permitNumber), [&](Change& change) {
            return notePostedCall(change, ctx.files(), ctx.state, request, ctx.clock().today(),
                                  CallTakers::Counter) == CallPosted::Posted;
        });
}

// The phone, the comment, then the call posted at once (when saved) or scheduled for later.
void takeCall(Context& ctx, std::int32_t permit) {
    ScheduleRequest request{permit, askForPhone(ctx), ""};
    request.comment = askForComment(ctx);
    if (!postImmediately(ctx)) {
        ctx.state.returnCode = static_cast<int>(ScheduleCaller::Request);
        scheduleInspection(ctx, ScheduleCaller::Request, request);
    } else if (yesAtBottom(ctx.screen(), ctx.keyboard(), kSaveQuestion)) {
        postCall(ctx, request);
    }
}

}  // namespace

void inspectionRequest(Context& ctx) {
    do {
        const std::optional<std::int32_t> permit = identifyPermit(ctx);
        if (!permit) return;
        takeCall(ctx, *permit);
    } while (!yesAtBottom(ctx.screen(), ctx.keyboard(), kQuitQuestion));
}

}  // namespace kv
