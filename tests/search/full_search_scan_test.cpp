// The full search's scan: the slot repair, the printed list and the counts of a whole file.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "journal/lock_set.h"
#include "search_fixtures.h"
#include "support/fault_screens.h"
#include "support/flow_terminal.h"
#include "support/journal_terminal.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

constexpr std::string_view CRLF = "\r\n";

std::string B(std::size_t n) {
    return std::string(n, ' ');
}

std::string slotBytes(const DataDir& dir, std::int32_t slot) {
    const std::string file = dir.read("BUILDING.DBF");
    return file.substr(static_cast<std::size_t>(slot - 1) * 512, 512);
}

// Slots 1 to 5 of BUILDING.DBF for permits 1000 to 1004, highest 1006: slot 2 never written,
// slot 3 deleted, slot 4 holding permit 1234's record, slots 6 and 7 past the end of the file.
class SlotRepair : public ::testing::Test {
  protected:
    SlotRepair() {
        PermitFileImage()
            .add(ownedBy(1000, "ANN", "LEE"))
            .inSlot(3, PermitRecord::blank())
            .inSlot(4, samplePermit())
            .add(ownedBy(1004, "BOB", "LEE"))
            .writeTo(dir, 1006);
    }

    DataDir dir;
};

TEST_F(SlotRepair, BlanksSlotsNotHoldingTheirOwnNumberAndKeepsWhatTheyHeld) {
    const ReplayRun run = replay(dir, "SFSAAAC<snap>");
    const std::string blanks = std::string(511, ' ');
    EXPECT_EQ(slotBytes(dir, 2), std::string(1, '\0') + blanks);
    EXPECT_EQ(slotBytes(dir, 3), " " + blanks);
    EXPECT_EQ(slotBytes(dir, 4), "~" + blanks);  // the in-use mark stays
    EXPECT_EQ(slotBytes(dir, 6), std::string(1, '\0') + blanks);
    EXPECT_EQ(slotBytes(dir, 7), std::string(1, '\0') + blanks);
    EXPECT_EQ(slotBytes(dir, 1), ownedBy(1000, "ANN", "LEE").bytes());
    EXPECT_EQ(dir.read("BUILDING.DBF").size(), 7u * 512);
    // Only the slot that held something else is kept, unchanged.
    EXPECT_EQ(dir.read("REPAIRED.DBF"), samplePermit().bytes());

    // With nothing tested, every repaired slot is a hit with blank fields.
    const std::string blankHit = resultRecord("", "", "", "", "", "");
    EXPECT_EQ(run.workFile("~search.tmp"),
              blankHit + blankHit + resultRecord("01004", "BOB", "LEE", "415", "ELM STREET", "1") +
                  blankHit + blankHit + blankHit +
                  resultRecord("01000", "ANN", "LEE", "415", "ELM STREET", "1"));
    // In ascending order: permit 1000, the three repaired slots, permit 1004, two more.
    EXPECT_EQ(run.screen(1).bytes(2, 1, 12), " 01000   ANN");
    EXPECT_EQ(run.screen(1).bytes(3, 1, 80), std::string(80, ' '));
    EXPECT_EQ(run.screen(1).bytes(6, 1, 12), " 01004   BOB");
    EXPECT_EQ(run.screen(1).bytes(9, 1, 70),
              "            -------- SEARCH COMPLETED - ITEMS RECOVERED ( 7 ) --------");
}

TEST_F(SlotRepair, RepairsTheSlotsOfTheRangeEvenWhenAParameterRulesThemOut) {
    const ReplayRun run = replay(dir, "SFSAAS" + parameterKeys({{8, "lee"}}) + "S");
    EXPECT_EQ(run.workFile("~search.tmp"),
              resultRecord("01004", "BOB", "LEE", "415", "ELM STREET", "1") +
                  resultRecord("01000", "ANN", "LEE", "415", "ELM STREET", "1"));
    EXPECT_EQ(slotBytes(dir, 4), "~" + std::string(511, ' '));
    EXPECT_EQ(dir.read("REPAIRED.DBF"), samplePermit().bytes());
}

// Each slot repaired is one journalled change; a slot whose permit another terminal is changing
// is left as it is until a search after that.
TEST_F(SlotRepair, EachRepairIsAChangeOfItsOwnAndASlotBeingChangedElsewhereWaits) {
    FlowTerminal other(dir);
    std::optional<LockSet> editing = LockSet::tryTake(other.locks(), {claimLock(1003)});
    ASSERT_TRUE(editing);
    replay(dir, "SFSAAAC");
    EXPECT_EQ(slotBytes(dir, 4), samplePermit().bytes());
    EXPECT_FALSE(dir.exists("REPAIRED.DBF"));
    std::vector<std::optional<std::int32_t>> repaired;
    for (const auto& [entry, done] : journalOf(dir).entries) {
        EXPECT_EQ(entry.action, "slot repaired");
        EXPECT_TRUE(done);
        repaired.push_back(entry.permit);
    }
    // From the highest down; the deleted permit's blank slot needs no repair.
    EXPECT_EQ(repaired, (std::vector<std::optional<std::int32_t>>{1006, 1005, 1001}));

    editing.reset();
    replay(dir, "SFSAAAC");
    EXPECT_EQ(slotBytes(dir, 4), "~" + std::string(511, ' '));
    EXPECT_EQ(dir.read("REPAIRED.DBF"), samplePermit().bytes());
    const JournalContents journal = journalOf(dir);
    ASSERT_EQ(journal.entries.size(), 4u) << "the slots repaired before are not repaired again";
    const JournalEntry& kept = journal.entries[3].entry;
    EXPECT_EQ(kept.permit, 1003);
    ASSERT_EQ(kept.steps.size(), 2u);
    EXPECT_EQ(std::get<AppendBytes>(kept.steps[0]).bytes, samplePermit().bytes());
    EXPECT_EQ(std::get<PutSlot>(kept.steps[1]).after, "~" + std::string(511, ' '));
    EXPECT_EQ(kept.changes.front(), (FieldChange{"permitNumber", "01234", ""}));
}

// A slot is kept in REPAIRED.DBF only when it holds something to recover besides its first
// byte, which the repair leaves in the slot; blanked once, it is not kept again by the searches
// that follow.
TEST(SlotRepairKeeps, OnlyWhatCanBeRecoveredAndOnlyOnce) {
    const std::string blanks(511, ' ');
    const std::string zeros(511, '\0');
    std::string strayLetter = "~" + blanks;
    strayLetter[300] = 'X';
    PermitRecord numberWiped = samplePermit();
    numberWiped.permitNumber.set("");
    const struct {
        std::string_view what;
        std::string bytes;
        bool kept;
    } cases[] = {
        {"blanks", " " + blanks, false},
        {"zero bytes", std::string(1, '\0') + zeros, false},
        {"the in-use mark and blanks", "~" + blanks, false},
        {"the in-use mark and zero bytes", "~" + zeros, false},
        {"another first byte and blanks", "X" + blanks, false},
        {"blanks and zero bytes", " " + blanks.substr(0, 200) + zeros.substr(200), false},
        {"another permit's record", samplePermit().bytes(), true},
        {"a record without its number", numberWiped.bytes(), true},
        {"one letter among blanks", strayLetter, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataDir dir;
        PermitFileImage()
            .add(ownedBy(1000, "ANN", "LEE"))
            .inSlot(2, PermitRecord::fromBytes(c.bytes))
            .writeTo(dir, 1001);
        for (int search = 1; search <= 3; ++search) replay(dir, "SFSAAAC");
        EXPECT_EQ(dir.read("BUILDING.DBF").substr(512, 1), c.bytes.substr(0, 1));
        EXPECT_EQ(slotBytes(dir, 2).substr(1), blanks);
        if (c.kept) {
            EXPECT_EQ(dir.read("REPAIRED.DBF"), c.bytes);
        } else {
            EXPECT_FALSE(dir.exists("REPAIRED.DBF"));
        }
    }
}

TEST_F(SlotRepair, ABlankOnlyHitIsAskedForRatherThanOpened) {
    // Slot 2 alone: one hit with a blank number.
    const ReplayRun run =
        replay(dir, "SFSS1001<Enter>1001<Enter>AAC<snap>V<snap>1004<Enter><snap>");
    EXPECT_EQ(run.screen(2).bytes(25, 30, 20), "VIEW WHICH PERMIT ? ");
    EXPECT_EQ(run.screen(3).bytes(10, 1, 13), "(J) BOB LEE  ");
}

// Printer lines named by their numbers, so that the order they are sent in shows.
ConfigValues withMarkedPrinter() {
    ConfigValues config;
    config.firstPermitNumber = "9998";
    config.printerFile = "MARKED.PRS";
    return config;
}

TEST(PrintedResults, ListsEveryHitAsFoundWithItsSlotNumber) {
    DataDir dir(withMarkedPrinter());
    std::string prs;
    for (int n = 1; n <= 20; ++n) prs += "<" + std::to_string(n) + ">\r\n";
    dir.write("MARKED.PRS", prs);
    PermitRecord longNames = ownedBy(10000, "CHRISTOPHER JON", "WASHINGTON-SMYT");
    PermitRecord longAddress = ownedBy(10001, "ANN", "LEE");
    longAddress.streetNumber.set("1234567890");
    longAddress.streetName.set("A VERY LONG STREET NAME X");
    longAddress.improvementType.set("10");
    PermitFileImage(9997)
        .add(ownedBy(9998, "JOHN", "SMITH"))
        .add(longNames)
        .add(longAddress)
        .writeTo(dir, 10001);  // 9999 never written

    const ReplayRun run = replay(dir, "SFPAAAC<snap>");
    EXPECT_EQ(run.printed,
              "<2><3><1>\n\n\n\n" + B(8) + "PERMIT" + B(6) + "OWNERS NAME" + B(16) + "JOB ADDRESS" +
                  B(24) + "TYPE" + std::string(CRLF) +
                  // 10001: the address of 36 characters fills columns 48 to 83.
                  B(8) + " 10001 " + B(3) + "ANN LEE" + B(22) +
                  "1234567890 A VERY LONG STREET NAME X" + "10" + std::string(CRLF) +
                  // 10000: the owner of 31 characters pushes the address to column 50.
                  B(8) + " 10000 " + B(3) + "CHRISTOPHER JON WASHINGTON-SMYT" + "415 ELM STREET" +
                  B(22) + "1 " + std::string(CRLF) +
                  // 9999: the repaired slot, with the slot's number.
                  B(8) + " 9999 " + B(4) + " " + B(28) + " " + B(35) + "  " + std::string(CRLF) +
                  B(8) + " 9998 " + B(4) + "JOHN SMITH" + B(19) + "415 ELM STREET" + B(22) + "1 " +
                  std::string(CRLF) + std::string(CRLF) + B(8) +
                  "            -------- SEARCH COMPLETED - ITEMS RECOVERED ( 4 ) --------" +
                  std::string(CRLF) + "\f");
    // The list is shown on screen as well.
    EXPECT_EQ(run.screen(1).bytes(2, 1, 10), " 09998   J");
    EXPECT_EQ(run.screen(1).bytes(3, 1, 10), "          ");
    EXPECT_EQ(run.screen(1).bytes(5, 1, 10), " 10001   A");
}

TEST(PrintedResults, ScreenOnlyPrintsNothing) {
    DataDir dir;
    PermitFileImage().add(ownedBy(1000, "ANN", "LEE")).writeTo(dir, 1000);
    EXPECT_EQ(replay(dir, "SFSAAAC<snap>").printed, "");
}

TEST(PrintedResults, APrinterFaultIsRetriedAfterAKey) {
    DataDir dir;
    PermitFileImage().add(ownedBy(1000, "ANN", "LEE")).writeTo(dir, 1000);
    ReplayOptions options;
    options.faultCode = 25;
    options.faultCount = 1;
    const ReplayRun run = replay(dir, "SFPAAAC<snap> <snap>", options);
    EXPECT_TRUE(showsScreen(run.screen(1), deviceFaultScreen('P')));
    EXPECT_EQ(run.screen(2).bytes(2, 1, 9), " 01000   ");
    EXPECT_NE(run.printed.find("( 1 ) --------\r\n\f"), std::string::npos);
}

// Every permit number a slot can have, all of them hits: the counts go past 16 bits.
TEST(PrintedResults, NinetyNineThousandNineHundredNinetyNineHits) {
    ConfigValues config;
    config.firstPermitNumber = "1";
    DataDir dir(config);
    PermitFileImage(0).numbered(1, 99999).writeTo(dir, 99999);
    const ReplayRun run = replay(dir, "SFPAAAC<snap>");
    const std::string countLine =
        "            -------- SEARCH COMPLETED - ITEMS RECOVERED ( 99999 ) --------";
    EXPECT_EQ(run.screen(1).bytes(24, 1, 74), countLine);
    EXPECT_EQ(run.screen(1).bytes(23, 1, 21), " 99999   OWNER 99999 ");
    EXPECT_EQ(run.screen(1).bytes(1, 1, 21), " 99977   OWNER 99977 ");

    const std::string results = run.workFile("~search.tmp");
    ASSERT_EQ(results.size(), 99999u * 72);
    EXPECT_EQ(results.substr(0, 25), "99999OWNER          99999");
    EXPECT_EQ(results.substr(results.size() - 72, 25), "00001OWNER          1    ");

    const std::string first = B(8) + " 99999 " + B(3) + "OWNER 99999";
    const std::string last = B(8) + " 1 " + B(7) + "OWNER 1" + B(22) + "415 ELM STREET";
    const std::string end = std::string(CRLF) + B(8) + countLine + std::string(CRLF) + "\f";
    EXPECT_EQ(run.printed.find("TYPE" + std::string(CRLF) + first), 86u);
    EXPECT_NE(run.printed.find(std::string(CRLF) + last + B(22) + "1 " + std::string(CRLF) + end),
              std::string::npos);
    EXPECT_TRUE(run.printed.ends_with(end));
}

}  // namespace
}  // namespace kv::test
