// What kivaro61-web holds every request to, and what every response carries: the limits of a
// request's parts, stored texts shown as text, the headers, a silent client let go, and the
// line of each request in the log.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <regex>
#include <string>

#include "support/data_dir.h"
#include "support/sample_permit.h"
#include "web_site.h"

namespace kv::test {
namespace {

// A new fixture is made for every test, so each one has a directory of its own with the sample
// permits stored before the server starts. A test may therefore remove or change files without
// disturbing the others.
class WebLimits : public ::testing::Test {
  protected:
    void SetUp() override { storeSample(dir); }
    DataDir dir;
};

TEST_F(WebLimits, OversizeRequestsAreRefused) {
    WebSite site(dir);
    httplib::Client& client = site.client();
    // The target is well formed apart from its 3000 letters, so its length is what gets it
    // refused.
    const auto longTarget = site.get("/search?street=" + std::string(3000, 'A'));
    EXPECT_EQ(longTarget->status, 400);
    EXPECT_NE(longTarget->body.find("The address of the page is too long."), std::string::npos);

    // Sixty short headers: it is their number that is refused here, while the next request sends
    // few headers that are long, 9000 characters in two.
    httplib::Headers many;
    for (int i = 0; i < 60; ++i) many.emplace("X-Filler-" + std::to_string(i), "1");
    const auto manyHeaders = client.Get("/", many);
    // The client's result is empty when no answer came at all, and it must not be read then.
    ASSERT_TRUE(manyHeaders);
    EXPECT_EQ(manyHeaders->status, 400);

    const auto bigHeader =
        client.Get("/", {{"X-Filler", std::string(8000, 'h')}, {"X-More", std::string(1000, 'h')}});
    ASSERT_TRUE(bigHeader);
    EXPECT_EQ(bigHeader->status, 400);
    EXPECT_NE(bigHeader->body.find("The request&#39;s headers are too long."), std::string::npos);

    // A body that is too long has a status of its own, 413, and the refusal comes before anything
    // of the request is stored.
    const auto bigBody = site.post("/permit/01234/request", "comment=" + std::string(5000, 'x'));
    EXPECT_EQ(bigBody->status, 413);
    EXPECT_FALSE(dir.exists("INSPCALL.FIL"));
    // The connection goes on after a refusal that closed the last one.
    EXPECT_EQ(site.get("/permit/01234")->status, 200);
}

TEST_F(WebLimits, StoredMarkupIsShownAsText) {
    // Needs a title of its own, so it uses a second directory instead of the fixture's. The title,
    // the street and the property number each bring characters that mean something in HTML.
    ConfigValues config;
    config.title = "CITY OF <SPRING> & 'FIELD'";
    DataDir marked(config);
    PermitRecord permit = samplePermit();
    permit.streetName.set("<SCRIPT>ALERT(1)</SCRIPT>");
    permit.propertyNumber.set("\"><IMG SRC=X>&AMP;");
    storePermits(marked, {permit});
    marked.write("HINUM.SAV", "1234\r\n");
    WebSite site(marked);
    // The search term is markup as well: %3CSCRIPT is read as <SCRIPT, which finds the stored
    // street.
    for (const char* path : {"/permit/01234", "/search?street=%3CSCRIPT", "/"}) {
        const auto res = site.get(path);
        ASSERT_EQ(res->status, 200) << path;
        EXPECT_EQ(res->body.find("<SCRIPT"), std::string::npos) << path;
        EXPECT_EQ(res->body.find("<IMG"), std::string::npos) << path;
        EXPECT_EQ(res->body.find("<SPRING>"), std::string::npos) << path;
        EXPECT_NE(res->body.find("CITY OF &lt;SPRING&gt; &amp; &#39;FIELD&#39;"), std::string::npos)
            << path;
    }
    const std::string page = site.get("/permit/01234")->body;
    EXPECT_NE(page.find("<td>415 &lt;SCRIPT&gt;ALERT(1)&lt;/SCRIPT&gt;</td>"), std::string::npos);
    // Each character is escaped exactly once: the stored &AMP; becomes &amp;AMP;, so a browser
    // shows it as it was stored.
    EXPECT_NE(page.find("<td>&quot;&gt;&lt;IMG SRC=X&gt;&amp;AMP;</td>"), std::string::npos);
}

TEST_F(WebLimits, EveryResponseCarriesTheHeadersAndNoServerVersion) {
    WebSite site(dir);
    for (const char* path :
         {"/", "/permit/01234", "/permit/x", "/nothing", "/health", "/data/permits.csv",
          "/style.css", "/search?street=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"}) {
        // The status is not looked at, because the list mixes pages, data files, an unknown path
        // and a bad permit number; the headers must be on all of them.
        const auto res = site.get(path);
        EXPECT_EQ(res->get_header_value("Content-Security-Policy"), "default-src 'self'") << path;
        EXPECT_EQ(res->get_header_value("X-Content-Type-Options"), "nosniff") << path;
        EXPECT_FALSE(res->has_header("Server")) << path;
        // Goes through all the values, so the library's name is also caught under another header
        // than Server.
        for (const auto& [name, value] : res->headers) {
            EXPECT_EQ(value.find("httplib"), std::string::npos) << path << " " << name;
        }
    }
    const auto health = site.get("/health");
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->body, "{\"status\":\"ok\"}\n");
}

TEST_F(WebLimits, HealthSaysWhenThePermitFileIsGone) {
    WebSite site(dir);
    EXPECT_EQ(site.get("/health")->status, 200);
    // Removed while the server is running, so the answer has to come from a look at the file at
    // the time of the request.
    dir.remove("BUILDING.DBF");
    const auto gone = site.get("/health");
    EXPECT_EQ(gone->status, 503);
    EXPECT_EQ(gone->body, "{\"status\":\"unavailable\"}\n");
}

TEST_F(WebLimits, ASilentClientIsLetGo) {
    WebSite site(dir);
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(site.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Half a request line, then nothing: the server closes the connection (the test gives up
    // waiting after 20 seconds, far beyond the server's second).
    const std::string part = "GET /permit/01234 HT";
    // These 20 bytes have no line end, so the server cannot take them for a whole request.
    ASSERT_EQ(::send(sock, part.data(), part.size(), 0), static_cast<ssize_t>(part.size()));
    timeval wait{20, 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    char byte = 0;
    // recv tells three ends apart: 0 when the server closed the connection, 1 when it sent
    // something, and -1 when the 20 seconds ran out. The socket is closed before the check, so a
    // failure does not leave it open.
    const ssize_t got = ::recv(sock, &byte, 1, 0);
    ::close(sock);
    EXPECT_EQ(got, 0) << "the connection was closed by the server, without an answer";
}

TEST_F(WebLimits, OneLogLinePerRequest) {
    WebSite site(dir);
    site.get("/permit/01234");
    site.get("/permit/0%0A1");
    // The log is taken once the server has stopped, after both requests have been answered.
    const std::string log = site.stopAndLog();
    // time, client, method, path, status, duration
    EXPECT_TRUE(std::regex_search(
        log,
        std::regex(R"(\n?\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z 127\.0\.0\.1 GET /permit/01234 )"
                   R"(200 \d+\.\d{3}ms\n)")))
        << log;
    // A line end of a request cannot make a log line of its own.
    EXPECT_NE(log.find(" GET /permit/0%0A1 400 "), std::string::npos) << log;
}

}  // namespace
}  // namespace kv::test
