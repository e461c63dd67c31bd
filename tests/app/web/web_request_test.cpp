// An inspection request on the web: written to the call list and the permit's history as the
// counter writes a posted call, journalled as the web's; refused for a closed permit, a permit
// not on file, a form the call list cannot take and a client that asked too often.
#include <gtest/gtest.h>

#include <string>

#include "support/data_dir.h"
#include "support/inspection_data.h"
#include "support/sample_permit.h"
#include "web_site.h"

namespace kv::test {
namespace {

class WebRequest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The status "3" makes 1235 a permit that takes no request. The highest number, 1236, has
        // no record, so 1236 is a valid number that is not on file.
        storeTwoPermits(
            dir, [](PermitRecord& closed) { closed.permitStatus.set("3"); }, "1236");
    }

    DataDir dir;
};

TEST_F(WebRequest, FormOfAnOpenPermitAndPagesOfTheOthers) {
    WebSite site(dir);
    const auto form = site.get("/permit/01234/request");
    ASSERT_EQ(form->status, 200);
    // The form posts to the address it was read from; GET shows it and POST files the call.
    EXPECT_NE(form->body.find("<form method=\"post\" action=\"/permit/01234/request\">"),
              std::string::npos);
    EXPECT_NE(form->body.find("<label for=\"phone\">"), std::string::npos);
    EXPECT_NE(form->body.find("<label for=\"comment\">"), std::string::npos);

    const auto closed = site.get("/permit/01235/request");
    // The permit exists but its state forbids the request, hence 409; the permit that is not there
    // gives 404.
    EXPECT_EQ(closed->status, 409);
    EXPECT_NE(closed->body.find("Permit 01235 is not open"), std::string::npos);
    EXPECT_EQ(site.get("/permit/01236/request")->status, 404);
}

TEST_F(WebRequest, PostedAsTheCounterPostsItAndJournalledAsTheWebs) {
    WebSite site(dir);
    // In the encoded form "+" is a blank, %22 a double quote and %2C a comma. The quotes come back
    // as tildes both on the page and in the files.
    const auto res = site.post("/permit/01234/request",
                               "phone=555-1234&comment=SIDE+%22B%22+DOOR%2C+LEFT%2C+BY+10");
    ASSERT_EQ(res->status, 200);
    EXPECT_NE(res->body.find("An inspection of permit 01234, 415 ELM STREET, was requested on "
                             "12-22-2026."),
              std::string::npos);
    EXPECT_NE(res->body.find("<dd>555-1234</dd>"), std::string::npos);
    EXPECT_NE(res->body.find("<dd>SIDE ~B~ DOOR, LEFT, BY 10</dd>"), std::string::npos);
    // The key is the permit, the server's fixed date 12-22-2026 as 122226, and an asterisk.
    const std::string line =
        "\"01234122226*\",\"Inspection call. Call 555-1234 for appointment. SIDE ~B~ DOOR, "
        "LEFT, BY 10\"\r\n";
    // The same line goes to the call list, shared by the permits, and to the history of this one
    // permit.
    EXPECT_EQ(dir.read("INSPCALL.FIL"), line);
    EXPECT_EQ(dir.read(historyName("01234")), line);

    // Without a phone number the sentence about calling for an appointment is left out, and the
    // text ends with the blank after "Inspection call." The path works without the leading zero
    // too.
    const auto bare = site.post("/permit/1234/request", "phone=&comment=");
    ASSERT_EQ(bare->status, 200);
    EXPECT_NE(bare->body.find("<dd>none</dd>"), std::string::npos);
    // The second call is added after the first, which stays as it was.
    EXPECT_EQ(dir.read("INSPCALL.FIL"), line + "\"01234122226*\",\"Inspection call. \"\r\n");

    // Each call one change of the journal, by the web, done.
    const std::string journal = dir.read("KIVARO61.JNL");
    // The journal holds the permit as a number, so without the leading zero of the files' keys.
    const std::string web =
        "\"user\":\"web\",\"terminal\":\"web\",\"action\":\"call\","
        "\"permit\":1234";
    std::size_t entries = 0;
    for (auto at = journal.find(web); at != std::string::npos; at = journal.find(web, at + 1)) {
        ++entries;
    }
    EXPECT_EQ(entries, 2U);
    EXPECT_NE(journal.find("{\"done\":0}"), std::string::npos);
}

TEST_F(WebRequest, RefusedRequestsWriteNothing) {
    WebSite site(dir);
    // The first four rows fail on the permit, each with an otherwise valid form; the others name
    // the open permit 1234 and fail on the form alone. The escapes %0D%0A and %0A decode to line
    // ends.
    const struct {
        const char* path;
        const char* form;
        int status;
        const char* says;
    } cases[] = {
        {"/permit/01235/request", "phone=&comment=", 409, "Permit 01235 is not open"},
        {"/permit/01236/request", "phone=&comment=", 404, "Permit 01236 is not on file."},
        {"/permit/00999/request", "phone=&comment=", 404, "not a permit number of this office"},
        {"/permit/x/request", "phone=&comment=", 400, "A permit number is one to five digits"},
        {"/permit/01234/request", "phone=CALL+ME", 400, "A phone number holds only digits"},
        {"/permit/01234/request", "phone=555%0D%0A1234", 400, "cannot be used"},
        {"/permit/01234/request", "comment=line%0Abreak", 400, "cannot be used"},
        {"/permit/01234/request", "phone=123456789012345678901", 400, "longer than 20"},
        {"/permit/01234/request", "comment=%E2%82%AC", 400, "cannot hold"},
    };
    for (const auto& c : cases) {
        const auto res = site.post(c.path, c.form);
        EXPECT_EQ(res->status, c.status) << c.path << " " << c.form;
        EXPECT_NE(res->body.find(c.says), std::string::npos) << c.form << "\n" << res->body;
    }
    // The length has to be the only thing wrong, so the comment is made of plain letters.
    std::string comment(201, 'x');
    EXPECT_EQ(site.post("/permit/01234/request", "comment=" + comment)->status, 400);
    // Not a form at all.
    const auto json = site.client().Post("/permit/01234/request", "{}", "application/json");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->status, 400);
    // SetUp creates neither the call list nor a history, so the mere presence of one of these
    // files would show that a refused request had written something.
    EXPECT_FALSE(dir.exists("INSPCALL.FIL"));
    EXPECT_FALSE(dir.exists(historyName("01234")));
    EXPECT_FALSE(dir.exists(historyName("01235")));
}

TEST_F(WebRequest, AClientAddressIsLimitedPerHour) {
    web::WebSettings settings = testWebSettings();
    settings.requestsPerHour = 3;
    WebSite site(dir, settings);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(site.post("/permit/01234/request", "comment=" + std::to_string(i))->status, 200);
    }
    // The fourth request from the same address within the hour is refused with 429; Retry-After
    // gives the hour in seconds.
    const auto refused = site.post("/permit/01234/request", "comment=4");
    EXPECT_EQ(refused->status, 429);
    EXPECT_EQ(refused->get_header_value("Retry-After"), "3600");
    EXPECT_NE(refused->body.find("Too many inspections were requested"), std::string::npos);
    EXPECT_EQ(site.get("/permit/01234")->status, 200) << "the pages stay open";
    // Three lines, with the comments 0 to 2: the refused call has left nothing behind.
    EXPECT_EQ(dir.read("INSPCALL.FIL"),
              "\"01234122226*\",\"Inspection call. 0\"\r\n"
              "\"01234122226*\",\"Inspection call. 1\"\r\n"
              "\"01234122226*\",\"Inspection call. 2\"\r\n");
}

TEST_F(WebRequest, BehindAProxyTheClientIsTheAddressTheProxyAdded) {
    web::WebSettings settings = testWebSettings();
    // With one request per client, a second 200 proves that the server took the sender for another
    // client.
    settings.requestsPerHour = 1;
    settings.behindProxy = true;
    WebSite site(dir, settings);
    const auto from = [&](const char* forwarded) {
        const auto res =
            site.client().Post("/permit/01234/request", {{"X-Forwarded-For", forwarded}},
                               "comment=x", "application/x-www-form-urlencoded");
        return res ? res->status : 0;
    };
    EXPECT_EQ(from("192.0.2.1"), 200);
    EXPECT_EQ(from("192.0.2.2"), 200);
    // What the client itself put before is not its address.
    EXPECT_EQ(from("192.0.2.9, 192.0.2.1"), 429);
    // The server's thread has ended when this returns, so the log is complete before it is
    // searched.
    const std::string log = site.stopAndLog();
    EXPECT_NE(log.find(" 192.0.2.2 POST /permit/01234/request 200 "), std::string::npos) << log;
}

}  // namespace
}  // namespace kv::test
