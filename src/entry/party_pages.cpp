/*
 * Takes the names and addresses of a permit's owner and applicant with one shared set of fields.
 * The first name is asked separately because, on the applicant's page, a blank one ends the page
 * and copies the owner. The owner's page must therefore be complete before the applicant's page
 * runs.
 */
#include <cstddef>
#include <string>
#include <string_view>

#include "common/palette.h"
#include "common/text.h"
#include "entry/entry_page.h"
#include "entry/entry_pages.h"

namespace kv {
namespace {

// Labels stand at column 20 and the fields at column 32 of the same row.
constexpr EntryField kFirstName{6, 20, "FIRST NAME: ", 6, 32, 15};
constexpr EntryField kLastName{8, 20, "LAST NAME:  ", 8, 32, 15};
constexpr EntryField kAddress{10, 20, "ADDRESS:    ", 10, 32, 36};
constexpr EntryField kCity{12, 20, "CITY:", 12, 32, 24};
constexpr EntryField kState{14, 20, "STATE:", 14, 32, 2};
constexpr EntryField kZip{16, 20, "ZIP:", 16, 32, 10};

// Returns to the prompt colours afterwards, because askField draws its mask and prompt in whatever
// colours are in effect.
void heading(Screen& screen, int row, std::string_view text) {
    paint(screen, Role::Heading);
    screen.printAt(row, 10, text);
    paint(screen, Role::Prompt);
}

// Everything after the first name, the city, state and ZIP offered from the configuration.
void askLastNameToZip(Context& ctx, PartyAnswers& party, std::string_view zipDefault) {
    const Configuration& config = ctx.state.config;
    party.lastName = askField(ctx, kLastName, blanks(kLastName), F10::RedoPage);
    party.address = askField(ctx, kAddress, blanks(kAddress), F10::RedoPage);
    // Enter returns the default exactly as given, so a short configured city is padded here to
    // have the same width as a typed one.
    party.city =
        askField(ctx, kCity, padRight(config.defaultCity, static_cast<std::size_t>(kCity.width)),
                 F10::RedoPage);
    // The field editor makes only the first typed key a capital; upper covers the second letter
    // and a configured default.
    party.state = upper(askField(ctx, kState, config.defaultState, F10::RedoPage));
    party.zip = askField(ctx, kZip, zipDefault, F10::RedoPage);
}

}  // namespace

void ownerPage(Context& ctx, PermitAnswers& answers) {
    setUpEntryPage(ctx, KeyLine::LaterPage);
    heading(ctx.screen(), 2, "ENTER OWNER'S NAME AND ADDRESS.");
    answers.owner.firstName = askField(ctx, kFirstName, blanks(kFirstName), F10::RedoPage);
    askLastNameToZip(ctx, answers.owner, ctx.state.config.defaultZip);
}

void applicantPage(Context& ctx, PermitAnswers& answers) {
    setUpEntryPage(ctx, KeyLine::LaterPage);
    heading(ctx.screen(), 2, "ENTER APPLICANT'S NAME AND ADDRESS.");
    heading(ctx.screen(), 3, "       (press ENTER if same as owner)");
    answers.applicant.firstName = askField(ctx, kFirstName, blanks(kFirstName), F10::RedoPage);
    // Enter returns the default of fifteen blanks, not an empty text, so the blanks are trimmed
    // before the test.
    if (trimRight(answers.applicant.firstName).empty()) {
        // Copies the whole party, names included. It is a separate copy, so later changes to
        // either party leave the other alone.
        answers.applicant = answers.owner;
        return;
    }
    // With the five blanks added, a five-digit default fills the ten-character ZIP field.
    askLastNameToZip(ctx, answers.applicant, ctx.state.config.defaultZip + repeat(' ', 5));
}

}  // namespace kv
