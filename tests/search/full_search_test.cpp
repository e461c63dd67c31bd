// The full search driven from the main menu's S and F.
#include "search/full_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/text.h"
#include "search_fixtures.h"
#include "search_screens.h"
#include "support/flow_run.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

// S and F open the full search from the main menu, and the second S sends its output to the
// screen. Tests append the answers that follow in a fixed order: number range, dates, permit
// selection.
constexpr std::string_view kScreenOnly = "SFS";
// These keys fit only after the date question is answered. Without the C the run stops at the
// warning instead of searching.
constexpr std::string_view kAllNoValues = "AC";  // all permits, continue past the warning

// Joins the pieces of a key script. The views may point into temporaries such as the string from
// parameterKeys, because the text is copied before the calling expression ends.
std::string keys(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view part : parts) out += part;
    return out;
}

// The permit numbers of ~search.tmp, in the order found, as the run left it.
std::vector<std::string> listed(const ReplayRun& run) {
    // A result record is 72 bytes and starts with the permit number in five characters. The loop
    // condition leaves out a tail shorter than one record, and an empty file gives an empty list.
    const std::string file = run.workFile("~search.tmp");
    std::vector<std::string> numbers;
    for (std::size_t at = 0; at + 72 <= file.size(); at += 72)
        numbers.push_back(file.substr(at, 5));
    return numbers;
}

// Writes numbers as the work file holds them: 1004 becomes "01004" and 10000 stays as it is. At
// most one zero is put in front, so values need four or five digits; 999 would give "0999" and
// match nothing.
std::vector<std::string> numbers(std::initializer_list<int> values) {
    std::vector<std::string> out;
    for (int v : values) out.push_back((v < 10000 ? "0" : "") + std::to_string(v));
    return out;
}

// Counts the logged events that are exactly "beep", so a test can tell how many keys or answers
// were refused.
long beeps(const ReplayRun& run) {
    return std::count(run.events.begin(), run.events.end(), "beep");
}

// Walks the menus one answer at a time. The x is no answer to the output choice, so the second
// snapshot must equal the first, and S then moves on to the number range.
TEST(FullSearch, MenusOfTheChain) {
    DataDir dir;
    PermitFileImage().numbered(1000, 1010).writeTo(dir, 1010);
    const ReplayRun run = replay(dir, "SF<snap>x<snap>S<snap>A<snap>A<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), outputChoiceScreen()));
    EXPECT_TRUE(showsScreen(run.screen(2), outputChoiceScreen()));
    EXPECT_TRUE(showsScreen(run.screen(3), numberRangeScreen()));
    EXPECT_TRUE(showsScreen(run.screen(4), dateChoiceScreen()));
    EXPECT_TRUE(showsScreen(run.screen(5), selectionScreen()));
}

// Each script goes one question further before it quits: output choice, number range, date choice,
// permit selection, then the warning, reached once through all permits and once through empty
// parameters. Both letter cases are tried.
TEST(FullSearch, QuitAtAnyStepGivesAFreshSearchMenu) {
    DataDir dir;
    PermitFileImage().numbered(1000, 1010).writeTo(dir, 1010);
    // Held in a named string because the loop below keeps only views; a view of a temporary built
    // in the loop header could outlive its text.
    const std::string afterEmptyParameters = "SAAS" + parameterKeys({}) + "SA";
    for (const std::string_view quit :
         {std::string_view("q"), std::string_view("SQ"), std::string_view("SAq"),
          std::string_view("SAAQ"), std::string_view("SAAAa"),
          std::string_view(afterEmptyParameters)}) {
        const ReplayRun run = replay(dir, "SF" + std::string(quit) + "<snap>");
        EXPECT_TRUE(showsScreen(run.screen(1), searchMenuScreen())) << quit;
        // A search given up before its scan must leave no result file behind, whichever step it
        // was left at.
        EXPECT_FALSE(run.hasWorkFile("~search.tmp")) << quit;
    }
}

// Permits 1000 to 1600 on file.
class NumberRange : public ::testing::Test {
  protected:
    // The 601 permits reach further back than the normal range, which starts 500 below the highest
    // number. All permits therefore ends at 1000 and the normal range at 1100, so the two choices
    // cannot be confused.
    NumberRange() { PermitFileImage().numbered(1000, 1600).writeTo(dir, 1600); }

    // Only the range varies. The "A" after it takes all dates and no parameters are given, so
    // every permit in the range is a hit.
    ReplayRun search(std::string_view range) {
        return replay(dir, keys({kScreenOnly, range, "A", kAllNoValues, "<snap>"}));
    }

    DataDir dir;
};

// The scan runs from the highest number down, so the first hit is the upper bound and the last is
// the lower. Both bounds are included: 1200 to 1500 gives 1500 - 1200 + 1 = 301 hits, and 1300 to
// 1300 gives one.
TEST_F(NumberRange, AllNormalOrSelected) {
    const struct {
        std::string_view keys;
        int high;
        int low;
    } cases[] = {
        {"A", 1600, 1000},
        {"n", 1600, 1100},
        {"S1200<Enter>1500<Enter>", 1500, 1200},  // swapped into order
        {"S1500<Enter>1200<Enter>", 1500, 1200},
        {"S<Enter><Enter>", 1600, 1100},  // the defaults: the highest and the normal range
        {"S1300<Enter>1300<Enter>", 1300, 1300},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> found = listed(search(c.keys));
        // This has to stop the test on a wrong count, because front() and back() on an empty list
        // are undefined.
        ASSERT_EQ(found.size(), static_cast<std::size_t>(c.high - c.low + 1)) << c.keys;
        EXPECT_EQ(found.front(), numbers({c.high})[0]) << c.keys;
        EXPECT_EQ(found.back(), numbers({c.low})[0]) << c.keys;
    }
}

// The permits run from 1000 to 1600, so 999 and 1601 are the nearest numbers outside at either
// end. Both are tried at both prompts, in opposite order, and a snapshot is taken before each of
// the six answers.
TEST_F(NumberRange, BoundsOutsideThePermitRangeAreAskedAgain) {
    const ReplayRun run = replay(dir, keys({kScreenOnly,
                                            "S<snap>999<Enter><snap>1601<Enter><snap>1450<Enter>"
                                            "<snap>1601<Enter><snap>999<Enter><snap>1400<Enter>"
                                            "A",
                                            kAllNoValues}));
    // Each refused bound is asked again over the same screen, its default in the edit-field
    // colours.
    for (std::size_t n : {1u, 2u, 3u})
        EXPECT_TRUE(showsScreen(run.screen(n), rangeAskedScreen())) << n;
    // The second prompt once 1450 is accepted. Its default is still 1100, counted from the highest
    // permit 1600 and not from the bound just typed. The cursor stands behind the four digits, at
    // 51 + 4 = 55.
    const ExpectedScreen to = over(rangeAskedScreen(),
                                   {{12, 36, "1450       ", 'P'},
                                    {12, 47, "TO:             ", 'P'},
                                    {13, 51, "*****", 'P'},
                                    {12, 51, "1100", 'F'}},
                                   {12, 55});
    for (std::size_t n : {4u, 5u, 6u}) EXPECT_TRUE(showsScreen(run.screen(n), to)) << n;
    const std::vector<std::string> found = listed(run);
    // 1450 down to 1400 with both ends is 51 permits, so none of the refused numbers was used as a
    // bound.
    ASSERT_EQ(found.size(), 51u);
    EXPECT_EQ(found.front(), "01450");
    EXPECT_EQ(found.back(), "01400");
}

TEST(FullSearch, NoRangeToSelectBeforeThePermitFileHoldsAPermit) {
    DataDir dir;  // no HINUM.SAV: the highest number is the one before the first
    const ReplayRun run = replay(dir, "SFS<snap>s<snap>A<snap>");
    // With the highest number below the first there is no bound that could be accepted, so s
    // leaves the text as it was. A is still taken and leads on to the dates.
    EXPECT_EQ(run.screen(2).text, run.screen(1).text);
    EXPECT_TRUE(showsScreen(run.screen(3), dateChoiceScreen()));
}

// The normal range would start at 1005 - 500 = 505, below the first permit, so it is cut off at
// 1000 and all six permits are found.
TEST(FullSearch, NormalRangeBelowTheFirstPermitEndsAtTheFirst) {
    DataDir dir;
    PermitFileImage().numbered(1000, 1005).writeTo(dir, 1005);
    const ReplayRun run = replay(dir, keys({kScreenOnly, "N", "A", kAllNoValues}));
    EXPECT_EQ(listed(run), numbers({1005, 1004, 1003, 1002, 1001, 1000}));
}

// Permits issued on various dates.
class DateRange : public ::testing::Test {
  protected:
    // The permits are numbered in the order of the dates, 1000 for 06-14-1995 up to 1006 for the
    // blank one. The expected lists below depend on this order, so a new date belongs at the end.
    // After the loop n is one past the last permit, hence n - 1 as the highest.
    DateRange() {
        PermitFileImage image;
        const char* issued[] = {"06-14-1995", "06-15-1995", "01-05-1995", "03-10-1996",
                                "03-20-1996", "03-21-1996", "          "};
        std::int32_t n = 1000;
        for (const char* date : issued) {
            PermitRecord r = ownedBy(n++, "ANN", "LEE");
            r.dateIssued.set(date);
            image.add(r);
        }
        image.writeTo(dir, n - 1);
    }

    // Takes all permit numbers, so the dates alone decide. The caller supplies both dates with the
    // Enter after each.
    ReplayRun search(std::string_view dates) {
        return replay(dir, keys({kScreenOnly, "A", "S", dates, kAllNoValues, "<snap>"}));
    }

    DataDir dir;
};

// In the first case 1001 and 1004 lie on the two ends and 1003 between them. 1000 and 1005 miss by
// a day, 1002 is from January 1995, and the blank date of 1006 comes before any period. Unlike
// permit numbers, dates given in the wrong order are not swapped: they find nothing.
TEST_F(DateRange, SelectsTheIssueDatesOfThePeriodWithBothEnds) {
    const struct {
        std::string_view from;
        std::string_view through;
        std::vector<std::string> found;
    } cases[] = {
        {"06-15-1995", "03-20-1996", numbers({1004, 1003, 1001})},
        {"01-05-1995", "01-05-1995", numbers({1002})},
        {"01/05/1995", "01/05/1995", numbers({1002})},
        {"03-21-1996", "06-15-1995", {}},  // from after through
    };
    for (const auto& c : cases) {
        const ReplayRun run = search(keys({c.from, "<Enter>", c.through, "<Enter>"}));
        EXPECT_EQ(listed(run), c.found) << c.from << " .. " << c.through;
    }
}

// The first answer has nine characters and the later one six. A refused first date redraws the
// whole screen, while a refused second date only repeats its own prompt and keeps the first date,
// so the two expected screens are built differently.
TEST_F(DateRange, ADateNotTenCharactersLongBeepsAndIsAskedAgain) {
    const ReplayRun run =
        replay(dir, keys({kScreenOnly, "AS<snap>1-05-1995<Enter><snap>01-05-1995<Enter><snap>",
                          "1-5-95<Enter><snap>01-05-1995<Enter>", kAllNoValues}));
    EXPECT_TRUE(showsScreen(run.screen(1), datesAskedScreen()));
    EXPECT_TRUE(showsScreen(run.screen(2), datesAskedScreen()));  // the whole screen drawn again
    // The accepted first date stays on row 12 and the second prompt follows it. "THROUGH: " takes
    // nine columns from 45, which puts the cursor at 54.
    const ExpectedScreen through =
        over(datesAskedScreen(),
             {{12, 30, "01-05-1995", 'P'}, {13, 54, "** ** ****", 'P'}, {12, 45, "THROUGH: ", 'P'}},
             {12, 54});
    EXPECT_TRUE(showsScreen(run.screen(3), through));
    // The short answer is blanked over 20 columns and the prompt asked again.
    EXPECT_TRUE(
        showsScreen(run.screen(4),
                    over(through, {{12, 45, std::string(20, ' '), 'P'}, {12, 45, "THROUGH: ", 'P'}},
                         {12, 54})));
    EXPECT_EQ(beeps(run), 3);  // two refused dates, and the beep of the list
    // Both accepted dates are 01-05-1995, a period of one day, and only permit 1002 was issued
    // then.
    EXPECT_EQ(listed(run), numbers({1002}));
}

// Permits that differ in the fields the parameters test.
class Parameters : public ::testing::Test {
  protected:
    Parameters() {
        PermitFileImage image;
        // Flood hazard is set to N before the permit's own change runs, so that 1006 alone answers
        // to y. Add further common values before change(r), or they would overwrite what a permit
        // is meant to differ in.
        auto permit = [&](std::int32_t n, auto change) {
            PermitRecord r = ownedBy(n, "ANN", "LEE");
            r.floodHazard.set("N");
            change(r);
            image.add(r);
        };
        // "3", "03" and "13" show that the type is compared as a whole with a leading zero
        // ignored: a search for 3 finds the first two and not 13.
        permit(1000, [](PermitRecord& r) { r.improvementType.set("3"); });
        permit(1001, [](PermitRecord& r) { r.improvementType.set("03"); });
        permit(1002, [](PermitRecord& r) { r.improvementType.set("13"); });
        // Stories are compared from the first character, so 1 finds "10" and "12" but not " 1",
        // where a blank comes first.
        permit(1003, [](PermitRecord& r) { r.stories.set("10"); });
        permit(1004, [](PermitRecord& r) { r.stories.set("12"); });
        permit(1005, [](PermitRecord& r) { r.stories.set(" 1"); });
        permit(1006, [](PermitRecord& r) { r.floodHazard.set("Y"); });
        // The mixed-case name shows that case is ignored. 1007 and 1008 share the letters SMI but
        // not the ZIP, and 1007 and 1009 share the ZIP's start but not the name, so a test of two
        // fields can single out 1007.
        permit(1007, [](PermitRecord& r) {
            r.owner.lastName.set("Smith");
            r.applicant.zip.set("49503");
        });
        permit(1008, [](PermitRecord& r) {
            r.owner.lastName.set("SMIALEK");
            r.applicant.zip.set("62701");
        });
        permit(1009, [](PermitRecord& r) {
            r.owner.lastName.set("JONES");
            r.applicant.zip.set("49501");
        });
        permit(1010, [](PermitRecord& r) { r.censusCode.set("434001"); });
        image.writeTo(dir, 1010);
    }

    // Takes all numbers and dates, fills in the parameters and starts the search with the final S.
    // At least one value must be given: with none the warning would appear and wait for a key this
    // script does not send.
    ReplayRun search(std::initializer_list<std::pair<int, std::string_view>> values) {
        return replay(dir, keys({kScreenOnly, "AAS", parameterKeys(values), "S"}));
    }

    DataDir dir;
};

TEST_F(Parameters, EachTestFindsWhatItShould) {
    // The sample permit has type 1, 2 stories, applicant ZIP 62703-1234, census code 101101.
    const struct {
        // The arrays behind these lists live as long as cases because they are written in its
        // braced initialiser. A list copied out of here would not keep its array alive.
        std::initializer_list<std::pair<int, std::string_view>> values;
        std::vector<std::string> found;
    } cases[] = {
        {{{5, "3"}}, numbers({1001, 1000})},
        {{{6, "1"}}, numbers({1004, 1003})},
        {{{16, "y"}}, numbers({1006})},
        {{{16, "YES"}}, {}},
        {{{8, "smi"}}, numbers({1008, 1007})},
        {{{8, "smi"}, {12, "4950"}}, numbers({1007})},
        {{{12, "4950"}}, numbers({1009, 1007})},
        {{{18, "434"}}, numbers({1010})},
        {{{1, "12-34"}, {2, "lot 5"}, {3, "415"}, {4, "elm"}, {7, "ann"}, {9, "627"}},
         numbers({1010, 1009, 1008, 1007, 1006, 1005, 1004, 1003, 1002, 1001, 1000})},
        {{{10, "MARY ANN"}, {11, "jones"}, {13, "1"}, {14, "5b"}, {15, "r3"}, {17, "y"}},
         numbers({1010, 1009, 1008, 1007, 1006, 1005, 1004, 1003, 1002, 1001, 1000})},
        {{{13, "2"}}, {}},
        {{{9, "627011"}}, {}},
    };
    // When several values are given a permit must meet them all: smi finds 1007 and 1008, and
    // adding ZIP 4950 drops 1008 with its 62701. An answer longer than the stored value finds
    // nothing, as YES against Y shows.
    for (const auto& c : cases) {
        const ReplayRun run = search(c.values);
        // A run that left no ~search.tmp counts as one without hits, which the cases expecting an
        // empty list need.
        const std::vector<std::string> found =
            run.hasWorkFile("~search.tmp") ? listed(run) : std::vector<std::string>{};
        // The label reads the first pair of the list, so every case needs at least one value.
        EXPECT_EQ(found, c.found) << "case with first field " << c.values.begin()->first;
    }
}

TEST_F(Parameters, ScreenAsksTheEighteenFieldsInOrder) {
    // X and its Enter answer the first field, so the seven characters of one "<Enter>" are cut
    // from the empty answers. Otherwise there would be one Enter too many for the menu that
    // follows.
    const ReplayRun run = replay(
        dir, keys({kScreenOnly, "AAS<snap>X<Enter><snap>", parameterKeys({}).substr(7), "<snap>"}));
    EXPECT_TRUE(showsScreen(run.screen(1), parameterScreen()));
    // Each field is typed in blue on white above its asterisks, which go when it is done.
    const ExpectedScreen second = over(parameterScreen(),
                                       {{8, 16, std::string(20, ' '), 'M'},
                                        {7, 16, "X", 'M'},
                                        {10, 16, std::string(20, '*'), 'M'}},
                                       {9, 16});
    EXPECT_TRUE(showsScreen(run.screen(2), second));
    EXPECT_TRUE(showsScreen(run.screen(3),
                            over(second,
                                 {{10, 16, std::string(20, ' '), 'M'},
                                  {25, 18, " S - SEARCH    R - REDO INPUT    M - MAIN MENU ", 'K'}},
                                 {25, 65})));
}

// CENSUS CODE is typed on row 23 from column 53: a long answer wraps onto row 24 and stops at
// its last cell; nothing moves up, so the labels stay by their places.
TEST_F(Parameters, ALongAnswerOnTheBottomRowsDoesNotScrollTheScreen) {
    // Row 23 has 28 cells from column 53 and row 24 has 80, so 108 characters fit. Of 70 typed, 42
    // reach row 24, and the field's asterisks still show from column 53. Of 120 typed, the last 12
    // are refused.
    const struct {
        std::size_t typed, accepted;
        std::string row24;  // while the answer waits for Enter
    } cases[] = {
        {70, 70, padRight(std::string(42, '7'), 52) + "******" + std::string(22, ' ')},
        {120, 108, std::string(80, '7')},
    };
    for (const auto& c : cases) {
        const std::string census(c.typed, '7');
        // Seventeen times the seven characters of "<Enter>" pass over the fields before CENSUS
        // CODE. The first snapshot is taken while the answer waits for Enter, the second after it.
        const ReplayRun run =
            replay(dir, keys({kScreenOnly, "AAS", parameterKeys({}).substr(0, std::size_t{17} * 7),
                              census, "<snap><Enter><snap>"}));
        EXPECT_EQ(run.screen(1).bytes(24, 1, 80), c.row24) << c.typed;
        // The title at the top and the label on row 23 are checked in both snapshots, since a
        // scroll could come from the typing or from the Enter that ends it.
        for (const ScreenSnapshot* s : {&run.screen(1), &run.screen(2)}) {
            EXPECT_EQ(s->bytes(2, 30, 21), "  SEARCH PARAMETERS  ") << c.typed;
            EXPECT_EQ(s->bytes(23, 40, 13), "CENSUS CODE: ") << c.typed;
            EXPECT_EQ(s->bytes(23, 53, 28), std::string(28, '7')) << c.typed;
            EXPECT_EQ(s->bytes(24, 1, 42), std::string(42, '7')) << c.typed;
        }
        EXPECT_EQ(run.screen(1).bytes(25, 21, 38), "  USE 'ENTER' TO MOVE THROUGH FIELDS  ");
        EXPECT_EQ(run.screen(2).bytes(25, 18, 47),
                  " S - SEARCH    R - REDO INPUT    M - MAIN MENU ");
        // Each character that finds no room beeps once: none for 70 typed, 120 - 108 = 12 for the
        // long answer.
        EXPECT_EQ(beeps(run), static_cast<long>(c.typed - c.accepted)) << c.typed;
    }
}

// The warning when no value is given, in the colours in effect: its answers in red on white.
ExpectedScreen noValuesWarning(char role) {
    // The role rows must line up with the text rows: the P's stand under the two answers, so a
    // change of wording needs the same change there. The cursor rests just behind CONTINUE, in
    // column 42.
    return {
        .text = numberedRows(
            {{5, "    NO SEARCH VALUES HAVE BEEN ENTERED. IF YOU PROCEED WITH THIS SEARCH, ALL"},
             {6, "    PERMITS WITHIN THE SELECTED RANGE WILL BE PRINTED. ALTHOUGH THERE ARE"},
             {7, "    TIMES WHEN THIS FEATURE IS USEFUL, YOU MAY NOT WISH TO PROCEED."},
             {9, "                             A - ABORT THE SEARCH"},
             {10, "                             C - CONTINUE"}}),
        .roles = numberedRows({{9, "                             PPPPPPPPPPPPPPPPPPPP."},
                               {10, "                             PPPPPPPPPPPP."}}),
        .role = role,
        .cursor = {10, 42}};
}

// If JONES had survived the R, the second S would have searched at once and found 1009 alone. The
// warning and the 11 hits show that it was dropped.
TEST_F(Parameters, RedoAsksEveryValueAgainFromEmpty) {
    // R after JONES, then nothing typed: the warning follows, in blue on white.
    const ReplayRun redo = replay(dir, keys({kScreenOnly, "AAS", parameterKeys({{8, "JONES"}}),
                                             "r<snap>", parameterKeys({}), "S<snap>C"}));
    EXPECT_TRUE(showsScreen(redo.screen(1), parameterScreen()));
    EXPECT_TRUE(showsScreen(redo.screen(2), noValuesWarning('M')));
    EXPECT_EQ(listed(redo).size(), 11u);
}

// Here the warning follows the selection menu directly, without the parameter screen in between,
// so it appears in that menu's colours and not in blue.
TEST_F(Parameters, WarningAfterAllPermitsIsInRed) {
    const ReplayRun run = replay(dir, keys({kScreenOnly, "AAA<snap>"}));
    EXPECT_TRUE(showsScreen(run.screen(1), noValuesWarning('P')));
}

// The x is no answer to the bottom menu and leaves it standing. The m then hands over to another
// program, and the main menu is back on screen before the run ends.
TEST_F(Parameters, MainMenuKeyRestartsTheProgram) {
    const ReplayRun run =
        replay(dir, keys({kScreenOnly, "AAS", parameterKeys({{8, "JONES"}}), "x<snap>m<snap>"}));
    EXPECT_EQ(run.screen(1).bytes(25, 18, 47), " S - SEARCH    R - REDO INPUT    M - MAIN MENU ");
    EXPECT_TRUE(run.logged("handover kivaro61"));
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
    EXPECT_EQ(run.events.back(), "end");
}

// The starting values show whether the search returned at all. Quit is also a result that tests
// expect, so it is the -1, which no search can count, that gives away a call that never finished.
struct EntryRun {
    FlowRun run;
    FullSearchEnd end = FullSearchEnd::Quit;
    SearchConditions conditions;
    std::int32_t hits = -1;
};

// The full search entered at its number range, as the custom report enters it.
EntryRun fromRange(const DataDir& dir, std::string_view keys, bool printing) {
    // Keys start at the number range because the output choice is skipped; the printing flag in
    // the run state takes its place. The result list exists only inside the flow, so its count is
    // copied out before it goes.
    EntryRun entry;
    entry.run = runFlow(
        dir, keys,
        [&](Context& ctx) {
            ResultList results(ctx);
            entry.end = fullSearchFromRange(ctx, results, entry.conditions);
            entry.hits = results.hits();
        },
        [&](RunState& state) { state.printSearchResults = printing; });
    return entry;
}

// Narrows the search at every step, to check both the hits and the conditions handed back. Permit
// 1000 falls below the lower bound, which leaves ten of the eleven numbered permits.
TEST(FullSearchFromRange, StartsAtTheNumberRangeAndHandsBackWhatWasAskedFor) {
    DataDir dir;
    PermitFileImage image;
    image.numbered(1000, 1010);
    PermitRecord late = ownedBy(1011, "ANN", "LEE");
    late.dateIssued.set("03-01-2027");
    image.add(late).writeTo(dir, 1011);
    const EntryRun entry =
        fromRange(dir,
                  "<snap>S1011<Enter>1001<Enter>S12-01-2026<Enter>12-31-2026<Enter>S" +
                      parameterKeys({{7, "owner"}, {16, "n"}}) + "S",
                  false);
    EXPECT_TRUE(showsScreen(entry.run.screen(1), numberRangeScreen()));
    EXPECT_EQ(entry.end, FullSearchEnd::Searched);
    EXPECT_EQ(entry.run.state.returnCode, 1);
    EXPECT_EQ(entry.hits, 10);  // 1001 to 1010; 1011 was issued later
    const SearchConditions& c = entry.conditions;
    EXPECT_EQ(c.upperBound, 1011);
    EXPECT_EQ(c.lowerBound, 1001);
    // The bounds come back twice, as numbers and as text, and the text has a blank in front.
    // Comparing it with "1011" would fail.
    EXPECT_EQ(c.searchRangeHigh, " 1011");
    EXPECT_EQ(c.searchRangeLow, " 1001");
    EXPECT_TRUE(c.dateTestOn);
    EXPECT_EQ(c.dateFrom, "12-01-2026");
    EXPECT_EQ(c.dateThrough, "12-31-2026");
    // The array counts from 0, so parameters 7 and 16 are at 6 and 15. Values come back as typed,
    // in lower case, although the comparison ignores case, and fields left empty come back empty.
    for (std::size_t i = 0; i < c.searchParameters.size(); ++i) {
        const std::string expected = i == 6 ? "owner" : i == 15 ? "n" : "";
        EXPECT_EQ(c.searchParameters[i], expected) << "parameter " << i + 1;
    }
    EXPECT_TRUE(entry.run.printed.empty());
    // The scan's indicator is the last thing on screen when the search hands back.
    const ScreenSnapshot& s = entry.run.last();
    EXPECT_EQ(s.bytes(25, 34, 11), " WORKING...");
    EXPECT_EQ(s.attr(25, 34), 0x8F);
}

// The keys are the same kind of answers as for a screen search; the flag passed as true is what
// makes the list print. Conditions that were not asked for come back empty, with the date test
// off.
TEST(FullSearchFromRange, PrintsWhenTheLastFullSearchChoseThePrinter) {
    DataDir dir;
    PermitFileImage().numbered(1000, 1002).writeTo(dir, 1002);
    const EntryRun entry = fromRange(dir, "AAAC", true);
    EXPECT_EQ(entry.hits, 3);
    EXPECT_TRUE(entry.run.printed.ends_with("( 3 ) --------\r\n\f"));
    EXPECT_TRUE(entry.conditions.searchParameters == SearchParameterValues{});
    EXPECT_FALSE(entry.conditions.dateTestOn);
}

// Leaves the search at the number range, the dates, the selection and the warning in turn. No hits
// are counted, because the scan starts only after the last of these.
TEST(FullSearchFromRange, QuitIsReturnCodeFour) {
    DataDir dir;
    PermitFileImage().numbered(1000, 1002).writeTo(dir, 1002);
    for (const std::string_view keys : {"Q", "AQ", "AAQ", "AAAA"}) {
        const EntryRun entry = fromRange(dir, keys, false);
        EXPECT_EQ(entry.end, FullSearchEnd::Quit) << keys;
        EXPECT_EQ(entry.run.state.returnCode, 4) << keys;
        EXPECT_EQ(entry.hits, 0) << keys;
    }
}

}  // namespace
}  // namespace kv::test
