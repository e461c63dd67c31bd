// kivaro61-web's pages over permits stored as the program stores them: the search, the result
// list and its pages, the permit page with its inspections, and what the public never sees.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/data_dir.h"
#include "support/inspection_data.h"
#include "support/sample_permit.h"
#include "web_site.h"

namespace kv::test {
namespace {

// Permit 1234 with many inspections, its calls (with a phone number and a comment), a note and
// a scheduled reinspection; permit 1235 with none; slot of 1236 deleted; 1237 never written.
class WebPages : public ::testing::Test {
  protected:
    // Runs anew before each test, so a test may overwrite a record without touching the next one's
    // data.
    void SetUp() override {
        // This comes first since it also makes the history folder and the inspectors that the
        // history written below refers to. With the highest number at 1237, the permits 1236 and
        // 1237 lie within the office's range, and a page refusing them has to go by the missing
        // record.
        storeTwoPermits(
            dir,
            [](PermitRecord& none) {
                none.streetNumber.set("17");
                none.streetName.set("MAPLE AVENUE");
                none.propertyNumber.set("99-00-111-222");
                none.permitStatus.set("2");
            },
            "1237");
        // A permit's slot is its number less 999, so 1236 is in slot 237. A blank record there
        // stands for a deleted permit.
        storeInSlot(dir, 237, PermitRecord::blank());
        // The key is the five digits of the permit, the date as MMDDYY and an asterisk: 01234,
        // 120126, *.
        std::string history = quoted("01234120126*",
                                     "Inspection call. Call 555-0199 for "
                                     "appointment. KEY UNDER THE MAT");
        // 30 inspections, one each day of November, by inspector 1 to 3 in turn.
        for (int day = 1; day <= 30; ++day) {
            // Padded to two digits, so that the 5th gives "05" and each key keeps the same width.
            const std::string dd = (day < 10 ? "0" : "") + std::to_string(day);
            // An inspection's key has no asterisk and ends with the inspector's digit: day 30
            // gives 30 % 3 + 1 = 1, day 29 gives 3 and day 1 gives 2. The test of the newest
            // inspection relies on the 30th falling to inspector 1.
            history += quoted("0123411" + dd + "261000000" + std::to_string(day % 3 + 1),
                              "INSPECTOR'S NOTE " + dd);
        }
        // The key has the same form as a call's; only the text tells a note from a call.
        history += quoted("01234120226*", "Note: OWNER'S DOG BITES");
        dir.write(historyName("01234"), history);
        // One line for each permit, each with another date, so that a page showing the other
        // permit's line is caught by its date.
        dir.write("schedule.fil", quoted("01-05-2027", "01235120126*", "Inspection call. ") +
                                      quoted("01-04-2027", "01234120126*",
                                             "Scheduled reinspection of violations for "
                                             "01-04-2027. "));
    }

    // Each test makes its WebSite after this, as a local, so the server is stopped before the
    // directory goes.
    DataDir dir;
};

TEST_F(WebPages, SearchPageHasALabelForEveryField) {
    WebSite site(dir);
    const auto res = site.get("/");
    ASSERT_EQ(res->status, 200);
    for (const char* id : {"permit", "number", "street", "parcel"}) {
        // A label belongs to a field when its "for" equals the field's id. The name beside the id
        // is the parameter that /search reads, so the two are sought as one text.
        EXPECT_NE(res->body.find("<label for=\"" + std::string(id) + "\">"), std::string::npos)
            << id;
        EXPECT_NE(res->body.find("id=\"" + std::string(id) + "\" name=\"" + id + "\""),
                  std::string::npos)
            << id;
    }
    EXPECT_NE(res->body.find("<h1>Search building permits</h1>"), std::string::npos);
    EXPECT_EQ(site.get("/style.css")->get_header_value("Content-Type"), "text/css; charset=utf-8");
}

TEST_F(WebPages, PermitWithManyInspectionsNewestFirstAndNothingPrivate) {
    WebSite site(dir);
    const auto res = site.get("/permit/01234");
    ASSERT_EQ(res->status, 200);
    // A reference into the response, which therefore has to stay in scope to the end of the test.
    const std::string& page = res->body;
    // The reinspection comes from schedule.fil, where the same entry reads "Scheduled reinspection
    // of violations for 01-04-2027."; the page puts the date first and keeps the kind of visit.
    for (const char* shown :
         {"<h1>Permit 01234</h1>", "<td>415 ELM STREET</td>", "<td>12-34-567-890</td>",
          "<td>New building</td>", "R3 (a one/two family dwelling)", "<td>Open</td>",
          "<td>12-01-2026</td>", "Request an inspection",
          "01-04-2027: reinspection of violations"}) {
        EXPECT_NE(page.find(shown), std::string::npos) << shown;
    }
    // The cells are sought as one text, which proves that date, kind, result and name stand in the
    // same row. The name is that of inspector 1, to whom the 30th falls.
    const std::string newest = std::string("<td>11-30-2026</td><td>SITE INSP.</td>") +
                               "<td>0 VIOLATION(S), 0 CORRECTION(S).</td><td>ANNA BELL</td>";
    EXPECT_NE(page.find(newest), std::string::npos);
    // Newest first: the 30th of November before the 29th before the 1st.
    const auto at30 = page.find("<td>11-30-2026</td>");
    const auto at29 = page.find("<td>11-29-2026</td>");
    const auto at01 = page.find("<td>11-01-2026</td>");
    EXPECT_LT(at30, at29);
    EXPECT_LT(at29, at01);
    // Calls, their phone numbers and comments, notes, the inspectors' notes, the remarks, the
    // owner and the applicant are none of the public's business.
    for (const char* hidden :
         {"555-0199", "KEY UNDER THE MAT", "DOG", "INSPECTOR&#39;S NOTE", "NEW HOUSE", "SMITH",
          "JONES", "22 OAK AVENUE", "62703", "01-05-2027"}) {
        // The apostrophe is sought as HTML escapes it. The last text, 01-05-2027, is the date
        // scheduled for permit 1235 and has no place on this page.
        EXPECT_EQ(page.find(hidden), std::string::npos) << hidden;
    }
}

TEST_F(WebPages, PermitWithoutInspectionsAndPermitsNotThere) {
    WebSite site(dir);
    // The number goes without its leading zero here and with it in the test above; both reach a
    // permit.
    const auto none = site.get("/permit/1235");
    ASSERT_EQ(none->status, 200);
    EXPECT_NE(none->body.find("No inspection has been made yet."), std::string::npos);
    // A scheduled visit is listed although no inspection has been made: the schedule and the
    // history are separate sources.
    EXPECT_NE(none->body.find("<li>01-05-2027: inspection</li>"), std::string::npos);
    // SetUp gave this permit the status "2", which the page shows in words. The link to request an
    // inspection is left out for it, while the open permit 1234 has one.
    EXPECT_NE(none->body.find("<td>Closed</td>"), std::string::npos);
    EXPECT_EQ(none->body.find("Request an inspection"), std::string::npos) << "closed";

    // A well-formed number without a permit is 404 and a text that is no permit number is 400. The
    // number 999 is well formed but would fall in slot 0, before the first permit, 1000. The
    // escaped slash reaches the server as written, because the client of WebSite does not encode
    // paths again.
    const struct {
        const char* path;
        int status;
        const char* says;
    } cases[] = {
        {"/permit/01236", 404, "Permit 01236 is not on file."},  // deleted
        {"/permit/01237", 404, "Permit 01237 is not on file."},  // never written
        {"/permit/04000", 404, "Permit 04000 is not on file."},  // past the file's end
        {"/permit/00999", 404, "Permit 00999 is not a permit number of this office."},
        {"/permit/123456", 400, "A permit number is one to five digits"},
        {"/permit/12a4", 400, "A permit number is one to five digits"},
        {"/permit/..%2Fx", 404, "There is no such page here."},
        {"/permit/0", 400, "A permit number is one to five digits"},
        {"/nothing", 404, "There is no such page here."},
    };
    for (const auto& c : cases) {
        const auto res = site.get(c.path);
        EXPECT_EQ(res->status, c.status) << c.path;
        EXPECT_NE(res->body.find(c.says), std::string::npos) << c.path << "\n" << res->body;
        // A refusal is a page as well and carries the same content type as a permit's page.
        EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8") << c.path;
    }
}

TEST_F(WebPages, SearchByNumberAddressAndParcel) {
    WebSite site(dir);
    // The client does not follow redirects unless told to, so the 303 itself is seen here. The
    // Location has the number padded to five digits.
    const auto byNumber = site.get("/search?permit=1234");
    EXPECT_EQ(byNumber->status, 303);
    EXPECT_EQ(byNumber->get_header_value("Location"), "/permit/01234");

    // Fields given together must all match: "E" fits ELM STREET and parcel 99 fits MAPLE AVENUE,
    // so the two find nothing. Street and parcel match from their start, with leading blanks and
    // the parcel's punctuation ignored: "1234 567" becomes 1234567, the start of 12-34-567-890. In
    // a query "+" and "%20" both stand for a blank.
    const struct {
        const char* query;
        const char* found;  // permits found, in order
    } cases[] = {
        {"number=415&street=elm", "01234"},
        {"street=ELM+ST", "01234"},
        {"street=%20%20elm", "01234"},
        {"number=41&street=elm", ""},  // a number is the whole number
        {"street=MAPLE+AV", "01235"},
        {"parcel=12-34", "01234"},
        {"parcel=1234+567", "01234"},
        {"parcel=99", "01235"},
        {"street=E&parcel=99", ""},
        {"street=oak", ""},  // the applicant's street is no site address
    };
    for (const auto& c : cases) {
        const auto res = site.get(std::string("/search?") + c.query);
        ASSERT_EQ(res->status, 200) << c.query;
        std::string found;
        // Collects the numbers in the order of the rows, joined by blanks. The text sought is 21
        // characters long, so the five digits of the permit begin at + 21; going on from at + 1
        // finds the next row.
        for (auto at = res->body.find("<td><a href=\"/permit/"); at != std::string::npos;
             at = res->body.find("<td><a href=\"/permit/", at + 1)) {
            found += (found.empty() ? "" : " ") + res->body.substr(at + 21, 5);
        }
        EXPECT_EQ(found, c.found) << c.query;
        // A search without a match is a normal answer with status 200 that says so, not a 404.
        if (found.empty()) {
            EXPECT_NE(res->body.find("No permit on file matches the search."), std::string::npos);
        }
    }
}

TEST_F(WebPages, SearchRefusedWithTheFormAgain) {
    WebSite site(dir);
    // The last three rows are characters refused for different reasons: a control character, the
    // euro sign, which is valid UTF-8 but not in the office's character set, and a byte that is no
    // UTF-8 at all. The last two share one message.
    const struct {
        const char* query;
        const char* says;
    } cases[] = {
        {"", "Type a permit number, a site address or a parcel number."},
        {"number=415", "Give the start of the street name with the street number."},
        {"permit=12x", "That is not a permit number."},
        {"street=ELM&page=0", "That is not a page of the results."},
        {"street=ELM&page=abc", "That is not a page of the results."},
        {"street=aaaaaaaaaaaaaaaaaaaaaaaaaa", "The street name is longer than 25 characters."},
        {"street=%01", "The street name holds a character that cannot be used."},
        {"street=%E2%82%AC", "The street name holds a character that the office"},
        {"street=%FF", "The street name holds a character that the office"},
    };
    for (const auto& c : cases) {
        const auto res = site.get(std::string("/search?") + c.query);
        EXPECT_EQ(res->status, 400) << c.query;
        EXPECT_NE(res->body.find(c.says), std::string::npos) << c.query;
        // Each refusal brings the form back, so that the visitor can correct the entry in place.
        EXPECT_NE(res->body.find("<form method=\"get\" action=\"/search\">"), std::string::npos);
    }
    // What was typed stands in the form again, escaped.
    const auto typed = site.get("/search?number=%22%3E%3Cb%3E");
    // The query decodes to "><b>. Left unescaped, the quote would end the value attribute and the
    // rest would become markup. A number without a street is refused, which is what brings the
    // form back here.
    EXPECT_NE(typed->body.find("value=\"&quot;&gt;&lt;b&gt;\""), std::string::npos);
}

TEST_F(WebPages, TheSearchFindsAPermitChangedByATerminal) {
    WebSite site(dir);
    // This search comes before the change, so that the permit is known to be absent under the new
    // street and a later find can only come from the changed record.
    ASSERT_EQ(site.get("/search?street=birch")->body.find("/permit/01234"), std::string::npos);
    PermitRecord moved = samplePermit();
    moved.streetName.set("BIRCH LANE");
    // Slot 235 is that of permit 1234 (1234 - 999). The record is overwritten in the file while
    // the server runs, as a terminal would do it.
    storeInSlot(dir, 235, moved);
    // The index is read again on a thread of its own: the change shows within moments.
    bool found = false;
    // A search may still be answered from the old index, so it is repeated up to 200 times with 50
    // ms between, about ten seconds in all, and ends at the first hit.
    for (int tries = 0; tries < 200 && !found; ++tries) {
        found = site.get("/search?street=birch")->body.find("/permit/01234") != std::string::npos;
        if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(found);
    // The old street has to be gone as soon as the new one is found; an index that only added
    // entries would list the permit under both.
    EXPECT_EQ(site.get("/search?street=elm")->body.find("/permit/01234"), std::string::npos);
}

TEST(WebResultPages, FiftyToAPageWithLinksToTheOthers) {
    DataDir dir;
    // Permits 1000 to 1119 go into slots 1 to 120, all on the sample's ELM STREET, so that one
    // search finds them all.
    for (int n = 0; n < 120; ++n) {
        PermitRecord permit = samplePermit();
        permit.permitNumber.set("0" + std::to_string(1000 + n));
        storeInSlot(dir, n + 1, permit);
    }
    // The highest number has to agree with the last permit stored, 1000 + 119.
    dir.write("HINUM.SAV", "1119\r\n");
    WebSite site(dir);
    // The highest number comes first. With 50 to a page, page 1 runs from 1119 down to 1070, page
    // 2 from 1069 to 1020, and page 3 has the remaining 20, from 1019 to 1000.
    const struct {
        const char* page;
        const char* first;
        const char* last;
        const char* says;
    } cases[] = {
        {"1", "01119", "01070", "page 1 of 3 shows 1 to 50"},
        {"2", "01069", "01020", "page 2 of 3 shows 51 to 100"},
        {"3", "01019", "01000", "page 3 of 3 shows 101 to 120"},
        {"9", "01019", "01000", "page 3 of 3 shows 101 to 120"},  // past the last: the last
    };
    for (const auto& c : cases) {
        const auto res = site.get(std::string("/search?street=elm&page=") + c.page);
        ASSERT_EQ(res->status, 200);
        const std::string& body = res->body;
        EXPECT_NE(body.find("120 permits match the search; " + std::string(c.says)),
                  std::string::npos)
            << c.page;
        const auto first = body.find("<td><a href=\"/permit/");
        // The first and the last link of the table give the ends of the page; the number again
        // begins 21 characters after the start of the link's text.
        const auto last = body.rfind("<td><a href=\"/permit/");
        EXPECT_EQ(body.substr(first + 21, 5), c.first) << c.page;
        EXPECT_EQ(body.substr(last + 21, 5), c.last) << c.page;
    }
    // The middle page is the one with links both ways. They repeat the whole search, with its
    // empty fields, so that moving between pages keeps the result; the ampersands are escaped as
    // an attribute needs.
    const std::string second = site.get("/search?street=elm&page=2")->body;
    EXPECT_NE(second.find("href=\"/search?number=&amp;street=elm&amp;parcel=&amp;page=1\" "
                          "rel=\"prev\">Previous page"),
              std::string::npos);
    EXPECT_NE(second.find("href=\"/search?number=&amp;street=elm&amp;parcel=&amp;page=3\" "
                          "rel=\"next\">Next page"),
              std::string::npos);
    EXPECT_NE(second.find("<span aria-current=\"page\">2</span>"), std::string::npos);
}

}  // namespace
}  // namespace kv::test
