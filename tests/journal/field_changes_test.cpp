/*
 * Compares permit records in memory, field by field, as the text they read as and not as raw
 * bytes. aPermit() gives the common starting record, and the tests alter copies of it.
 * changedFields lists the differences between two records, deletedFields lists a whole record, and
 * withChangedFields uses the same notion of a difference to lay an edit over a record that has
 * moved on.
 */
#include "journal/field_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "records/permit_fields.h"

namespace kv {
namespace {

PermitRecord aPermit() {
    PermitRecord record = PermitRecord::blank();
    record.inUseMark.set("~");
    record.permitNumber.set("01234");
    record.constructionValue.set("625000");
    record.owner.lastName.set("SMITH");
    // setRight puts the blanks in front, so the six characters hold "  1500". set() puts them
    // behind.
    record.buildingArea.setRight("1500");
    record.permitStatus.set("1");
    return record;
}

TEST(FieldChanges, OnlyTheFieldsThatReadDifferentlyAreChanges) {
    struct Case {
        const char* what;
        std::function<void(PermitRecord&)> change;
        std::vector<FieldChange> changes;
    };
    // Leading blanks count as part of the text and trailing ones do not, so moving "1500" to the
    // left is a change. Zero bytes read as blanks. Byte 81 hex is the u with two dots in code page
    // 437 and is listed as that letter in UTF-8.
    const Case cases[] = {
        {"nothing", [](PermitRecord&) {}, {}},
        {"the value",
         [](PermitRecord& r) { r.constructionValue.set("640000"); },
         {{"constructionValue", "625000", "640000"}}},
        {"the owner and the status",
         [](PermitRecord& r) {
             r.owner.lastName.set("SMYTHE");
             r.permitStatus.set("3");
         },
         {{"ownerLastName", "SMITH", "SMYTHE"}, {"permitStatus", "1", "3"}}},
        {"the area made left-justified",
         [](PermitRecord& r) { r.buildingArea.set("1500"); },
         {{"buildingArea", "  1500", "1500"}}},
        {"a field emptied",
         [](PermitRecord& r) { r.owner.lastName.set(""); },
         {{"ownerLastName", "SMITH", ""}}},
        {"zero bytes for blanks", [](PermitRecord& r) { r.remark1.fill('\0'); }, {}},
        {"a code page 437 letter",
         [](PermitRecord& r) { r.owner.lastName.set("M\x81LLER"); },
         {{"ownerLastName", "SMITH", "M\u00FCLLER"}}},
    };
    for (const Case& c : cases) {
        PermitRecord after = aPermit();
        c.change(after);
        EXPECT_EQ(changedFields(aPermit(), after), c.changes) << c.what;
    }
}

TEST(FieldChanges, ANewPermitOverASlotNeverWrittenListsWhatItHolds) {
    // No bytes at all stand for a slot never written, whose fields all read as empty. Fields empty
    // on both sides are left out. The list follows the order of the record, not the order in which
    // aPermit() sets the fields.
    const std::vector<FieldChange> changes = changedFields(PermitRecord::fromBytes(""), aPermit());
    const std::vector<FieldChange> expected = {{"inUseMark", "", "~"},
                                               {"permitNumber", "", "01234"},
                                               {"constructionValue", "", "625000"},
                                               {"buildingArea", "", "  1500"},
                                               {"ownerLastName", "", "SMITH"},
                                               {"permitStatus", "", "1"}};
    EXPECT_EQ(changes, expected);
}

TEST(FieldChanges, ADeleteListsEveryFieldAsItWas) {
    const std::vector<FieldChange> changes = deletedFields(aPermit());
    // Unlike changedFields, a delete lists empty fields too. The length is asserted because the
    // loop and the fixed positions below rely on it.
    ASSERT_EQ(changes.size(), kPermitFields.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].field, kPermitFields[i].name);
        EXPECT_EQ(changes[i].after, "");
    }
    // The positions are those of kPermitFields, so a field put in earlier in that table moves
    // them.
    EXPECT_EQ(changes[1].before, "01234");
    EXPECT_EQ(changes[7].before, "625000");
    EXPECT_EQ(changes[11].before, "SMITH");
    EXPECT_EQ(changes[2].before, "");
}

TEST(FieldChanges, AnEditWrittenOntoTheRecordAsItStandsKeepsWhatOthersChanged) {
    PermitRecord edited = aPermit();
    edited.constructionValue.set("640000");
    edited.buildingArea.set("1500");  // the same text, left-justified: other bytes
    PermitRecord current = aPermit();
    current.permitStatus.set("2");  // closed on another terminal meanwhile
    current.constructionValue.set("630000");

    // The construction value was read as 625000, edited to 640000 and meanwhile set to 630000 by
    // someone else: the edit wins. The status was not edited, so the "2" now in the record stays.
    const PermitRecord written = withChangedFields(current, aPermit(), edited);
    EXPECT_EQ(written.constructionValue.str(), "640000  ");
    EXPECT_EQ(written.buildingArea.str(), "1500  ");
    EXPECT_EQ(written.permitStatus.str(), "2");
    EXPECT_EQ(written.owner.lastName.str(), current.owner.lastName.str());
    // An edit that changed nothing writes the record as it stands.
    EXPECT_EQ(withChangedFields(current, aPermit(), aPermit()).bytes(), current.bytes());
}

}  // namespace
}  // namespace kv
