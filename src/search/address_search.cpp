/*
 * Asks for a street number and name, turns them into one AddressMatch and runs the shared permit
 * scan with it as the test. The prompts, the decision to search and the scan follow in that order,
 * and the hits go into the caller's result list.
 */
#include "search/address_search.h"

#include <string>

#include "common/palette.h"
#include "common/screen_texts.h"
#include "common/title_box.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "records/permit_file.h"
#include "search/address_match.h"
#include "search/matching_scan.h"
#include "search/result_screen.h"

namespace kv {
namespace {

// The address screen as the name search's: the title box and its advice, two prompts with the
// width of their fields in asterisks under them, the way out on row 25.
AddressMatch askForAddress(Context& ctx) {
    Screen& screen = ctx.screen();
    Keyboard& keyboard = ctx.keyboard();
    paintPage(screen, Role::Menu);
    screen.cls();
    closeAllFiles(ctx.machine);
    titleBox(screen, "ADDRESS SEARCH", 10, 70);
    printTexts(screen, {{8, 8, "GIVE THE START OF THE STREET NAME, SUCH AS MAIN FOR MAIN ST; THE"},
                        {9, 8, "STREET NUMBER MAY BE LEFT BLANK. ALL PERMITS WILL BE SEARCHED."},
                        {10, 8, "SEARCH IS NOT CASE SENSITIVE."}});
    paint(screen, Role::Prompt);
    printTexts(screen, {{13, 22, "STREET NUMBER"},
                        {14, 42, "**********"},
                        {15, 22, "STREET NAME"},
                        {16, 42, "*************************"}});
    paint(screen, Role::KeyLine);
    screen.printAt(25, 15, " LEAVE THE STREET NAME BLANK TO RETURN TO MAIN MENU ");
    // The key line changed the colours; what is typed should show in those of the prompts.
    paint(screen, Role::Prompt);
    screen.locate(13, 42);
    const std::string number = keyboard.lineInput();
    screen.locate(15, 42);
    const std::string name = keyboard.lineInput();
    // Both texts are normalised here: " 12 " and "oak  hill " become "12" and "OAK HILL ", the
    // blank at the end of the name kept because it closes the word.
    return AddressMatch(number, name);
}

}  // namespace

AddressSearchEnd addressSearch(Context& ctx, ResultList& results) {
    const RunState& state = ctx.state;
    const AddressMatch address = askForAddress(ctx);
    // An empty name would match every stored street, so it must end the search before the scan;
    // results is left untouched, even when a number was typed.
    if (address.noStreetName()) return AddressSearchEnd::NoStreetName;
    showScanIndicator(ctx.screen(), " SEARCHING ");
    // Runs from the slot of the highest number down to slot 1, so later permits are listed first.
    // The test refers to the local address, which outlives the call.
    listMatchingPermits(ctx, results, slotOf(state.highestPermitNumber, state.recordBase), 1,
                        {Step::AddressSearchOpenPermitFile, Step::AddressSearchReadSlots},
                        [&](const PermitRecord& permit) { return address.matches(permit); });
    return AddressSearchEnd::Searched;
}

}  // namespace kv
