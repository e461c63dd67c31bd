/*
 * Drives editPermit with scripted keys on the sample permit and checks the screens, the record,
 * the return code and what the caller is told. The edit() helper gives every run its own data
 * directory and a newly filled record buffer, so no case depends on another. The tests begin at
 * the letter prompt, go on to the item screens and their later answers, and end with what accepted
 * and refused answers store. Snapshots count from 1 in the order of the snap marks in the keys.
 * Expected records are built by changing a second sample and comparing all bytes, so a stray
 * change to another field shows too.
 */
#include "permits/permit_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text.h"
#include "support/flow_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

// Before the edit, returnCode holds a value the edit has no reason to touch, so that every
// change of it shows.
constexpr int kUntouched = 5;
// Two characters more than remark 1 keeps. The pattern repeats every 20 characters, so the stored
// 78 end in H, and a cut one place off would end in another character.
constexpr std::string_view kRemark80 =
    "0123456789ABCDEFGHIJ0123456789ABCDEFGHIJ0123456789ABCDEFGHIJ0123456789ABCDEFGHIJ";

// Adds the edit's own answer to what runFlow reports, so a test can check both from one object.
struct EditRun : FlowRun {
    bool changed = false;  // what the edit told its caller
};

// The edit run on its own on the sample permit in the record buffer.
EditRun edit(std::string_view keys) {
    // Lives for this one run; the tests look at the returned result and not at the directory.
    DataDir dir;
    EditRun result;
    // Assigns the FlowRun part alone. The lambda has by then set result.changed through its
    // reference, and that member must survive the assignment. It stays false if editPermit never
    // returns, as when a run stops at an item screen.
    static_cast<FlowRun&>(result) = runFlow(
        dir, keys, [&result](Context& ctx) { result.changed = editPermit(ctx); },
        [](RunState& state) {
            // The record has to be in the buffer before the edit starts, since the item screens
            // show its present values.
            state.record = samplePermit();
            state.returnCode = kUntouched;
        });
    return result;
}

// Takes the row as counted on the screen, from 1, so r must be at least 1. The string it returns
// counts columns from 0: substr(19) starts at screen column 20, while attr() and the cursor count
// both from 1.
std::string row(const ScreenSnapshot& s, int r) {
    return s.text[static_cast<std::size_t>(r - 1)];
}

// The digit, F1 and Enter must all leave the prompt waiting. The small c then opens item C, which
// the second snapshot shows by its title; had an earlier key been taken, another screen would
// stand there.
TEST(PermitEdit, LetterPromptIgnoresEverythingButTheItemLetters) {
    const FlowRun run = edit("<snap>5<F1><Enter>c<snap>");
    const ScreenSnapshot& prompt = run.screen(1);
    EXPECT_EQ(row(prompt, 25).substr(3, 72),
              "            ENTER LETTER OF ITEM YOU WISH TO EDIT  (Z TO EXCAPE)        ");
    // Column 4 here is the first cell of the text compared above, which starts at index 3.
    EXPECT_EQ(prompt.attr(25, 4), 0x8F);
    EXPECT_EQ(row(run.screen(2), 5).substr(4, 24), " EDIT LEGAL DESCRIPTION ");
}

// Z leaves at once, but A first shows a screen that waits for a key, so its cases carry a second
// one: a blank, or F3 to show that a function key will do.
TEST(PermitEdit, ZAndALeaveTheRecordAloneAndSayNothingChanged) {
    for (const std::string_view keys : {"z", "Z", "a ", "A<F3>"}) {
        const EditRun run = edit(keys);
        EXPECT_FALSE(run.changed) << keys;
        EXPECT_EQ(run.state.returnCode, kUntouched) << keys;
        EXPECT_EQ(run.state.record.bytes(), samplePermit().bytes()) << keys;
    }
}

TEST(PermitEdit, PermitNumberScreenExplainsWhyAndWaitsForAnyKey) {
    // One snapshot while the explanation is still waiting for its key.
    const ScreenSnapshot s = edit("A<snap>").screen(1);
    // The blanks around a title belong to it and are compared too: 20 characters from column 5.
    EXPECT_EQ(row(s, 5).substr(4, 20), " EDIT PERMIT NUMBER ");
    // The text runs on from column 80 to the next row.
    EXPECT_EQ(row(s, 7).substr(6),
              "PERMIT NUMBER CANNOT BE EDITED, SINCE THIS WILL RESULT IN TWO IDENTICAL FI");
    // The text starts at column 7, which leaves 74 characters on row 7, so FILES is split after FI
    // and the rest opens row 8. The padding demands that nothing follows the text there.
    EXPECT_EQ(row(s, 8),
              padRight("LES   WITH DIFFERENT NUMBERS. PRESS ANY KEY TO RETURN TO PROGRAM.", 80));
    EXPECT_EQ(s.border, 1);
}

// What each item screen shows while it waits for its first answer, for the sample permit.
TEST(PermitEdit, ItemScreensShowTitlePresentValueGuideAndPrompt) {
    // Rows and columns in the table count from 1, as on the screen. Prompts keep their trailing
    // blanks, because the typing column is worked out from their length.
    const struct {
        char letter;
        std::string_view title;
        int valueRow, valueColumn;
        std::string_view value;
        int answerRow;
        std::string_view prompt;
        std::string_view guide;  // at the row below the answer, under the typing place
    } cases[] = {
        {'B', " EDIT PROPERTY NUMBER ", 8, 18, "PROPERTY NUMBER IS: 12-34-567-890", 12,
         "NEW PROPERTY NUMBER:? ", "********************"},
        {'C', " EDIT LEGAL DESCRIPTION ", 8, 20, "LEGAL DESCRIPTION IS LOT 5 BLOCK 2", 12,
         "NEW LEGAL DESCRIPTION:", "********************"},
        {'D', " EDIT ADDRESS (SITE) ", 8, 20, "STREET NUMBER IS 415", 12,
         "NEW STREET NUMBER:  ", "**********"},
        {'E', " EDIT TYPE OF IMPROVEMENT ", 8, 20, "PRESENT CODE IS 1 ", 12, "CHANGE CODE TO:? ",
         "**"},
        {'F', " EDIT VALUE OF IMPROVEMENT ", 8, 20, "PRESENT VALUE IS $   85000", 12,
         "CHANGE VALUE TO  $", "********"},
        {'G', " EDIT NUMBER OF STORIES ", 8, 20, "PRESENT VALUE IS 2  STORIES", 12,
         "CHANGE VALUE TO ", "*"},
        {'H', " EDIT BUILDING AREA ", 8, 20, "PRESENT AREA IS   1800 SQ.FT.", 12, "CHANGE AREA TO ",
         "******"},
        {'I', " EDIT DATE PERMIT ISSUED ", 8, 20, "CURRENT ISSUE DATE IS 12-01-2026", 12,
         "CHANGE DATE TO ", "** ** ****"},
        {'J', " EDIT NAME OF OWNER ", 8, 20, "OWNER'S NAME IS NOW JOHN SMITH", 12,
         "CHANGE FIRST NAME TO ", "***************"},
        {'K', " CHANGE OWNER'S ADDRESS ", 8, 20, "OWNER'S ADDRESS IS NOW 415 ELM STREET", 12,
         "CHANGE ADDRESS TO ", "************************************"},
        {'L', " EDIT OWNER'S CITY / STATE / ZIP ", 8, 10,
         "OWNER'S CITY/STATE/ZIP IS NOW SPRINGFIELD IL 62701", 12, "CHANGE CITY TO  ",
         "************************"},
        {'M', " EDIT NAME OF APPLICANT ", 8, 20, "APPLICANT'S NAME IS NOW MARY ANN JONES", 12,
         "CHANGE FIRST NAME TO ", "***************"},
        {'N', " CHANGE APPLICANT'S ADDRESS ", 8, 15, "APPLICANT'S ADDRESS IS NOW 22 OAK AVENUE", 12,
         "CHANGE ADDRESS TO ", "************************************"},
        {'O', " EDIT APPLICANT'S CITY / STATE / ZIP ", 8, 6,
         "APPLICANT'S CITY/STATE/ZIP IS NOW SOUTH SPRINGFIELD HILLS IL 62703-1234", 12,
         "CHANGE CITY TO  ", "************************"},
        {'P', " EDIT CONSTRUCTION TYPE ", 8, 20, "CONSTRUCTION TYPE IS NOW 5B", 12,
         "CHANGE CONSTRUCTION TYPE TO ", "**"},
        {'Q', " EDIT USE GROUP ", 8, 20, "USE GROUP IS NOW R3", 12, "CHANGE USE GROUP TO ", "**"},
        {'R', " EDIT PERMIT FEE ", 8, 20, "PERMIT FEE IS NOW $  450", 12, "CHANGE PERMIT FEE TO $",
         "*****"},
        {'S', " EDIT FLOOD HAZARD DESIGNATION ", 8, 20, "FLOOD HAZARD APPLIES? N", 12, "CHANGE TO ",
         "*"},
        {'T', " EDIT PA347 REQUIREMENT ", 8, 20, "PA 347 PERMIT REQ'D? Y", 12, "CHANGE TO ", "*"},
        {'U', " EDIT PERMIT STATUS ", 8, 20, "PERMIT STATUS IS 1", 12, "CHANGE TO ", ""},
        {'V', " EDIT REMARK #1 ", 8, 20, "REMARK #1 IS NOW-", 15, "",
         std::string_view(
             "********************************************************************************")},
        {'W', " EDIT REMARK #2 ", 8, 20, "REMARK #2 IS NOW-", 15, "",
         std::string_view(
             "********************************************************************************")},
        {'X', "  EDIT CENSUS CODE  ", 8, 20, "PRESENT VALUE IS:  101101", 12,
         "CHANGE CODE TO:  ", "******"},
        {'Y', "  EDIT ZONING DISTRICT  ", 8, 20, "PRESENT VALUE IS:  R-1 ", 12,
         "CHANGE CODE TO:  ", "****"},
    };
    for (const auto& c : cases) {
        // The run is photographed at the item's first prompt, before any answer is typed.
        const ScreenSnapshot s = edit(std::string(1, c.letter) + "<snap>").screen(1);
        const std::string item(1, c.letter);
        EXPECT_EQ(row(s, 5).substr(4, c.title.size()), c.title) << item;
        // Item H has a title attribute of its own; the other items in the table share one.
        EXPECT_EQ(s.attr(5, 5), c.letter == 'H' ? 0x3F : 0x1F) << item;
        // The border changes between G and H, so the comparison relies on the items being lettered
        // in order.
        EXPECT_EQ(s.border, c.letter <= 'G' ? 1 : 10) << item;
        EXPECT_EQ(
            row(s, c.valueRow).substr(static_cast<std::size_t>(c.valueColumn - 1), c.value.size()),
            c.value)
            << item;
        EXPECT_EQ(s.attr(c.valueRow, c.valueColumn), 0x30) << item;
        // The remarks are typed from column 1 on a row of their own with no prompt, which gives
        // their guide room for all 80 columns. The other prompts start at column 20.
        const int answerColumn = c.letter == 'V' || c.letter == 'W' ? 1 : 20;
        EXPECT_EQ(
            row(s, c.answerRow).substr(static_cast<std::size_t>(answerColumn - 1), c.prompt.size()),
            c.prompt)
            << item;
        // Typing starts right above the guide.
        EXPECT_EQ(s.cursorRow, c.answerRow) << item;
        // The cursor stands just after the prompt. For item F the prompt has 18 characters, so
        // typing starts at column 20 + 18 = 38, and the guide below must be 37 blanks and then
        // eight asterisks.
        const int typingColumn = answerColumn + static_cast<int>(c.prompt.size());
        EXPECT_EQ(s.cursorColumn, typingColumn) << item;
        // Item E's list of codes goes on to the right of its guide.
        const std::size_t width = c.letter == 'E' ? 49 : 80;
        // An empty guide, as for item U, makes the expected row all blanks. That holds over the
        // full width because the status codes stand on rows 8, 10, 12 and 14, not on 13.
        const std::string guideRow =
            c.guide.empty()
                ? std::string()
                : repeat(' ', static_cast<std::size_t>(typingColumn - 1)) + std::string(c.guide);
        EXPECT_EQ(row(s, c.answerRow + 1).substr(0, width), padRight(guideRow, width)) << item;
    }
}

// Covers what the table above leaves out: second present values, lists of codes and the words to
// the right of the typing place.
TEST(PermitEdit, ItemScreensShowTheirFixedTexts) {
    const ScreenSnapshot d = edit("D<snap>").screen(1);
    // The blanks after the name are part of the check: the row must be empty from the end of ELM
    // STREET up to column 57.
    EXPECT_EQ(row(d, 9).substr(19, 38), "ROAD NAME IS ELM STREET               ");

    const ScreenSnapshot e = edit("E<snap>").screen(1);
    EXPECT_EQ(row(e, 7).substr(49, 16), "1 = NEW BUILDING");
    EXPECT_EQ(row(e, 11).substr(49, 12), "5 = WRECKING");
    EXPECT_EQ(row(e, 15).substr(49, 19), "9 = MOVED STRUCTURE");
    // Starts one column further left than the one-digit codes, so that the equals signs stand
    // under each other.
    EXPECT_EQ(row(e, 16).substr(48, 22), "10 = OTHER (REMARK #1)");

    const ScreenSnapshot g = edit("G<snap>").screen(1);
    EXPECT_EQ(row(g, 12).substr(37, 7), "STORIES");
    const ScreenSnapshot h = edit("H<snap>").screen(1);
    EXPECT_EQ(row(h, 12).substr(41, 6), "SQ.FT.");
    const ScreenSnapshot i = edit("I<snap>").screen(1);
    EXPECT_EQ(row(i, 12).substr(46, 13), "(mo-day-year)");

    const ScreenSnapshot r = edit("R<snap>").screen(1);
    // Item R asks for both fees, so it shows both present values; this one is right-justified in
    // five places after the dollar sign.
    EXPECT_EQ(row(r, 10).substr(19, 29), "PLAN REVIEW FEE IS NOW $   75");

    const ScreenSnapshot u = edit("U<snap>").screen(1);
    EXPECT_EQ(row(u, 8).substr(49, 15), "1 = PERMIT OPEN");
    EXPECT_EQ(row(u, 10).substr(49, 17), "2 = PERMIT CLOSED");
    EXPECT_EQ(row(u, 12).substr(49, 17), "3 = C OF O ISSUED");
    EXPECT_EQ(row(u, 14).substr(49, 22), "4 TO 9 = CUSTOM STATUS");

    const ScreenSnapshot v = edit("V<snap>").screen(1);
    // The present remark has row 10 to itself, from column 1, and the rest of the row must be
    // blank.
    EXPECT_EQ(row(v, 10), padRight("NEW HOUSE WITH ATTACHED GARAGE", 80));
    EXPECT_EQ(row(v, 13).substr(19, 10), "CHANGE TO-");
}

// The second and third answers of an item, each with its guide below it.
TEST(PermitEdit, LaterAnswersStandOnTheirOwnRowsWithTheirGuides) {
    // The keys hold the answers before the one being checked. Each further answer stands two rows
    // lower: city on 12, state on 14, zip on 16.
    const struct {
        std::string_view keys;
        int answerRow;
        std::string_view prompt;
        std::string_view guide;
    } cases[] = {
        {"D17<Enter>", 14, "NEW ROAD NAME:  ", "*************************"},
        {"JANN<Enter>", 14, "CHANGE LAST NAME TO  ", "***************"},
        {"LPEORIA<Enter>", 14, "CHANGE STATE TO ", "**"},
        {"LPEORIA<Enter>IL<Enter>", 16, "CHANGE ZIP TO   ", "**********"},
        {"R500<Enter>", 14, "CHANGE PLAN REVIEW FEE TO $", "*****"},
    };
    for (const auto& c : cases) {
        const ScreenSnapshot s = edit(std::string(c.keys) + "<snap>").screen(1);
        EXPECT_EQ(row(s, c.answerRow).substr(19, c.prompt.size()), c.prompt) << c.keys;
        EXPECT_EQ(s.cursorRow, c.answerRow) << c.keys;
        const int typingColumn = 20 + static_cast<int>(c.prompt.size());
        EXPECT_EQ(s.cursorColumn, typingColumn) << c.keys;
        // Reads one character more than the guide and expects a blank there, so a guide that is
        // too long fails as well as one that is too short.
        EXPECT_EQ(row(s, c.answerRow + 1)
                      .substr(static_cast<std::size_t>(typingColumn - 1), c.guide.size() + 1),
                  std::string(c.guide) + " ")
            << c.keys;
    }
}

// Empty answers differ by item: C, S and the second fee of R are cleared by one, while B keeps the
// present property number. Dates and codes are stored as typed, even 13-45-2099, and U25 stores
// just the 2.
TEST(PermitEdit, StoresEachAnswerIntoItsFieldOnly) {
    const struct {
        std::string keys;
        // Makes on a fresh sample the change the keys should have made.
        void (*change)(PermitRecord&);
        // Stays at the untouched value unless a case says otherwise; here a newly typed property
        // number alone sets it to 0.
        int returnCode = kUntouched;
    } cases[] = {
        {"c<Enter>", [](PermitRecord& r) { r.legalDescription.set(""); }},
        // A line answer keeps commas and blanks.
        {"C  LOT 7, BLOCK 9<Enter>",
         [](PermitRecord& r) { r.legalDescription.set("  LOT 7, BLOCK 9"); }},
        {"B<Enter>", [](PermitRecord&) {}},
        {"B 99-88-777 <Enter>", [](PermitRecord& r) { r.propertyNumber.set("99-88-777"); }, 0},
        // An item answer drops the blanks at both ends; a line answer keeps them.
        {"D  17 <Enter>  OAK LANE<Enter>",
         [](PermitRecord& r) {
             r.streetNumber.set("17");
             r.streetName.set("  OAK LANE");
         }},
        {"E12<Enter>", [](PermitRecord& r) { r.improvementType.set("12"); }},
        // An amount is a whole line: its "$" and commas are dropped.
        {"F$1,250<Enter>", [](PermitRecord& r) { r.constructionValue.set("1250"); }},
        {"H1200<Enter>", [](PermitRecord& r) { r.buildingArea.set("1200"); }},
        {"I13-45-2099<Enter>", [](PermitRecord& r) { r.dateIssued.set("13-45-2099"); }},
        // "Redo from start" for the comma, then the name again.
        {"JANN,MARIE<Enter>ANN<Enter>MONTGOMERY-WALLACE<Enter>",
         [](PermitRecord& r) {
             r.owner.firstName.set("ANN");
             // The 18 characters typed are cut to the 15 that the guide shows.
             r.owner.lastName.set("MONTGOMERY-WALL");
         }},
        {"K1 MAIN ST, APT 2<Enter>",
         [](PermitRecord& r) { r.owner.address.set("1 MAIN ST, APT 2"); }},
        {"LPEORIA<Enter>il<Enter>61602<Enter>",
         [](PermitRecord& r) {
             r.owner.city.set("PEORIA");
             // Kept in small letters as typed, unlike the Y and N answers of items S and T, which
             // are stored as capitals.
             r.owner.state.set("il");
             r.owner.zip.set("61602");
         }},
        {"M\"SMITH, JR\"<Enter>BOB<Enter>",
         [](PermitRecord& r) {
             // Quotes let an item answer hold a comma, which would otherwise bring the redo seen
             // in item J; the quotes themselves are not stored.
             r.applicant.firstName.set("SMITH, JR");
             r.applicant.lastName.set("BOB");
         }},
        {"N9 PINE ROAD<Enter>", [](PermitRecord& r) { r.applicant.address.set("9 PINE ROAD"); }},
        {"OURBANA<Enter>IL<Enter>61801<Enter>",
         [](PermitRecord& r) {
             r.applicant.city.set("URBANA");
             r.applicant.state.set("IL");
             r.applicant.zip.set("61801");
         }},
        {"P3A<Enter>", [](PermitRecord& r) { r.constructionType.set("3A"); }},
        {"QB<Enter>", [](PermitRecord& r) { r.useGroup.set("B"); }},
        {"R500<Enter><Enter>",
         [](PermitRecord& r) {
             r.permitFee.set("500");
             r.planReviewFee.set("");
         }},
        {"Sy<Enter>", [](PermitRecord& r) { r.floodHazard.set("Y"); }},
        {"S<Enter>", [](PermitRecord& r) { r.floodHazard.set(""); }},
        {"Tn<Enter>", [](PermitRecord& r) { r.pa347Required.set("N"); }},
        {"U7<Enter>", [](PermitRecord& r) { r.permitStatus.set("7"); }},
        {"U25<Enter>", [](PermitRecord& r) { r.permitStatus.set("2"); }},
        {"V" + std::string(kRemark80) + "<Enter>",
         [](PermitRecord& r) { r.remark1.set(kRemark80.substr(0, 78)); }},
        {"WSEE PLAN, SHEET 4<Enter>", [](PermitRecord& r) { r.remark2.set("SEE PLAN, SHEET 4"); }},
        {"X4341x9<Enter>", [](PermitRecord& r) { r.censusCode.set("4341x9"); }},
        {"YC-2<Enter>", [](PermitRecord& r) { r.zoningDistrict.set("C-2"); }},
    };
    for (const auto& c : cases) {
        const EditRun run = edit(c.keys);
        PermitRecord expected = samplePermit();
        c.change(expected);
        EXPECT_EQ(run.state.record.bytes(), expected.bytes()) << c.keys;
        // Holds even for B with an empty answer, where the record stays the same: true means that
        // an item was answered, not that a byte differs.
        EXPECT_TRUE(run.changed) << c.keys;
        EXPECT_EQ(run.state.returnCode, c.returnCode) << c.keys;
        // The redo for a comma in item J does not beep either.
        EXPECT_FALSE(run.logged("beep")) << c.keys;
    }
}

// Refusals depend on the item. A quoted run of blanks is refused as a property number though a
// bare Enter is accepted; S and T take one letter or nothing, so even YES is refused; U refuses 0,
// letters and an empty answer.
TEST(PermitEdit, RefusedAnswersShowTheItemScreenAgain) {
    const struct {
        std::string keys;  // the refused answer, a snapshot, then an accepted answer
        // Item U asks again silently, while the others beep.
        bool beeps;
        int answerRow;
        std::string_view prompt;
        void (*change)(PermitRecord&);
    } cases[] = {
        {"B\"" + std::string(20, ' ') + "\"<Enter><snap><Enter>", true, 12,
         "NEW PROPERTY NUMBER:? ", [](PermitRecord&) {}},
        {"SMAYBE<Enter><snap>N<Enter>", true, 12, "CHANGE TO ",
         [](PermitRecord& r) { r.floodHazard.set("N"); }},
        {"TYES<Enter><snap><Enter>", true, 12, "CHANGE TO ",
         [](PermitRecord& r) { r.pa347Required.set(""); }},
        {"U0<Enter><snap>2<Enter>", false, 12, "CHANGE TO ",
         [](PermitRecord& r) { r.permitStatus.set("2"); }},
        {"UX<Enter><snap>9<Enter>", false, 12, "CHANGE TO ",
         [](PermitRecord& r) { r.permitStatus.set("9"); }},
        {"U<Enter><snap>4<Enter>", false, 12, "CHANGE TO ",
         [](PermitRecord& r) { r.permitStatus.set("4"); }},
    };
    for (const auto& c : cases) {
        const FlowRun run = edit(c.keys);
        EXPECT_EQ(run.logged("beep"), c.beeps) << c.keys;
        // The snap mark follows the refused answer, so this is the screen that asks again.
        const ScreenSnapshot& again = run.screen(1);
        // Drawn afresh: the prompt with nothing typed after it (item U lists its codes from
        // column 50 on).
        EXPECT_EQ(row(again, c.answerRow).substr(0, 49),
                  padRight(repeat(' ', 19) + std::string(c.prompt), 49))
            << c.keys;
        EXPECT_EQ(again.cursorRow, c.answerRow) << c.keys;
        PermitRecord expected = samplePermit();
        c.change(expected);
        // Only the accepted answer may show in the record; the refused one must leave no trace.
        EXPECT_EQ(run.state.record.bytes(), expected.bytes()) << c.keys;
    }
}

// Status 3 goes on to a question that the other statuses tried here do not need answered, and N
// declines it. The status is stored all the same, and the return code becomes 0, where U7 leaves
// it untouched.
TEST(PermitEdit, StatusThreeOffersTheCertificate) {
    const FlowRun run = edit("U3<Enter><snap>N");
    EXPECT_EQ(run.state.record.permitStatus.str(), "3");
    EXPECT_EQ(run.state.returnCode, 0);
    bool offered = false;
    // Searches every row, so the test does not depend on where the question stands.
    for (const std::string& line : run.screen(1).text) {
        offered = offered || line.find("PRINT C OF O ?") != std::string::npos;
    }
    EXPECT_TRUE(offered);
}

}  // namespace
}  // namespace kv::test
