// The parsers of what a request to kivaro61-web asks for, and of its command line, on tables of
// texts; the limit of requests per client as the hour moves on.
#include <gtest/gtest.h>

#include <string>

#include "app/command_line.h"
#include "app/web/rate_limit.h"
#include "app/web/request_params.h"
#include "app/web/web_settings.h"

namespace kv::web {
namespace {

TEST(WebParams, PermitNumbers) {
    // Zero can stand for "none" because 0 is itself refused as a permit number. Blanks around the
    // number and one letter B after it, in either case, are accepted. Leading zeros count as
    // digits but do not change the value, and a sign, a point or a blank inside refuses the text.
    const struct {
        const char* text;
        std::int32_t value;  // 0: none
    } cases[] = {{"1234", 1234},  {"01234", 1234},  {" 1234 ", 1234}, {"1234B", 1234},
                 {"1234b", 1234}, {"99999", 99999}, {"1", 1},         {"0", 0},
                 {"00000", 0},    {"100000", 0},    {"12a4", 0},      {"", 0},
                 {"B", 0},        {"-1", 0},        {"1.5", 0},       {"12 34", 0},
                 {"../1234", 0},  {"+1234", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(permitNumberParam(c.text).value_or(0), c.value) << "\"" << c.text << "\"";
    }
}

TEST(WebParams, SearchFields) {
    // Lets the rows below pass braces where Params is expected.
    const auto search = [](const Params& params) { return parseSearch(params); };
    // std::get throws when the result is a Refusal, which fails the test. The number loses its
    // blanks on both sides, while the street keeps the one behind it.
    const auto query = std::get<SearchQuery>(search({{"number", " 415 "}, {"street", "elm "}}));
    EXPECT_EQ(query.streetNumber, "415");
    EXPECT_EQ(query.streetName, "elm ") << "a blank typed after the name ends it";
    EXPECT_EQ(query.page, 1);
    // The two bytes of the UTF-8 letter become the single byte 0x80 of code page 437. The expected
    // text is in two literals because "\x80a" would be read as one longer hexadecimal escape.
    EXPECT_EQ(std::get<SearchQuery>(search({{"street", "Ça"}})).streetName,
              "\x80"
              "a");
    // A parcel alone is enough for a search, unlike a street number.
    EXPECT_EQ(std::get<SearchQuery>(search({{"parcel", "12-3"}, {"page", "7"}})).page, 7);
    EXPECT_EQ(*std::get<SearchQuery>(search({{"permit", "01234"}})).permit, 1234);
    // Each row breaks one rule: nothing to search by, a number without its street, a parcel of
    // punctuation only, a page that is zero, too large or written with a leading zero, a text too
    // long (26 characters where a street may have 25), or a character that cannot be stored.
    for (const Params& refused : std::initializer_list<Params>{
             {},
             {{"number", "415"}},
             {{"parcel", "--"}},
             {{"street", "ELM"}, {"page", "0"}},
             {{"street", "ELM"}, {"page", "100000"}},
             {{"street", "ELM"}, {"page", "01"}},
             {{"street", std::string(26, 'A')}},
             {{"number", std::string(11, '1')}, {"street", "A"}},
             {{"parcel", std::string(31, '1')}},
             {{"permit", "123456789"}},
             {{"street", "A\tB"}},
             {{"street", "\xC3"}},          // cut short
             {{"street", "\xC0\xAF"}},      // overlong
             {{"street", "\xED\xA0\x80"}},  // a surrogate
             {{"street", "\xE2\x98\xBA"}},  // the glyph of byte 1
         }) {
        // The message names the row by the value of its first field; the empty row has none, and
        // begin() must not be dereferenced there.
        EXPECT_TRUE(std::holds_alternative<Refusal>(search(refused)))
            << (refused.empty() ? "" : refused.begin()->second);
    }
}

TEST(WebParams, CallForms) {
    // The phone number is trimmed. A double quote becomes a tilde because quotes enclose the
    // fields of the call list; the comma may stay, as it stands inside them.
    const auto form = std::get<CallForm>(
        parseCallForm({{"phone", " (555) 123-4567 x89 "}, {"comment", "SIDE \"B\" DOOR, LEFT"}}));
    EXPECT_EQ(form.phone, "(555) 123-4567 x89");
    EXPECT_EQ(form.comment, "SIDE ~B~ DOOR, LEFT");
    // Both fields are optional, and a missing one gives the same as an empty one.
    const auto empty = std::get<CallForm>(parseCallForm({}));
    EXPECT_EQ(empty.phone, "");
    EXPECT_EQ(empty.comment, "");
    // A phone number may have 20 characters, so 21 are refused. A line end in a comment would
    // split the call, which has to stay on one line of its file.
    for (const Params& refused : std::initializer_list<Params>{
             {{"phone", "CALL ME"}},
             {{"phone", "555;1234"}},
             {{"phone", std::string(21, '5')}},
             {{"comment", std::string(201, 'x')}},
             {{"comment", "a\r\nb"}},
             {{"comment", "\x7F"}},
             {{"comment", "\xE2\x82\xAC"}},  // the euro sign: no code page 437 character
         }) {
        EXPECT_TRUE(std::holds_alternative<Refusal>(parseCallForm(refused)))
            << refused.begin()->second;
    }
}

// The key keeps letters, in capitals, and digits, and drops the rest, so that a parcel is found
// however it is punctuated. Punctuation alone leaves an empty key.
TEST(WebParams, ParcelKeys) {
    EXPECT_EQ(parcelKey("02-33-013"), "0233013");
    EXPECT_EQ(parcelKey("0233 013"), "0233013");
    EXPECT_EQ(parcelKey("ab-1c"), "AB1C");
    EXPECT_EQ(parcelKey(" -/"), "");
}

TEST(WebSettings, ListenAddressesAndOptions) {
    // An IPv6 address needs brackets, because its own colons could not be told from the one before
    // the port; the host comes back without them. Port 0 is valid and leaves the choice to the
    // system; 65536 is one past the highest port.
    const struct {
        const char* text;
        const char* host;  // nullptr: refused
        int port;
    } cases[] = {{"127.0.0.1:8061", "127.0.0.1", 8061},
                 {"0.0.0.0:80", "0.0.0.0", 80},
                 {"localhost:0", "localhost", 0},
                 {"[::1]:8061", "::1", 8061},
                 {"127.0.0.1", nullptr, 0},
                 {":8061", nullptr, 0},
                 {"127.0.0.1:65536", nullptr, 0},
                 {"127.0.0.1:-1", nullptr, 0},
                 {"127.0.0.1:80x", nullptr, 0},
                 {"a b:80", nullptr, 0},
                 {"[::1:80", nullptr, 0},
                 {"[]:80", nullptr, 0}};
    for (const auto& c : cases) {
        const auto address = listenAddress(c.text);
        // Stops at the first disagreement on whether an address is accepted; refused rows then
        // skip the comparison of host and port.
        ASSERT_EQ(address.has_value(), c.host != nullptr) << c.text;
        if (address) {
            EXPECT_EQ(address->host, c.host) << c.text;
            EXPECT_EQ(address->port, c.port) << c.text;
        }
    }
    // A value may follow its option after "=" or as the next argument. --behind-proxy is a switch
    // and takes none, which is why "--behind-proxy=yes" is among the wrong ones below.
    const WebSettings set = webSettings({"--listen=0.0.0.0:9000", "--requests-per-hour", "3",
                                         "--behind-proxy", "--open-data-age", "60"});
    EXPECT_EQ(set.listen.host, "0.0.0.0");
    EXPECT_EQ(set.listen.port, 9000);
    EXPECT_EQ(set.requestsPerHour, 3);
    EXPECT_TRUE(set.behindProxy);
    EXPECT_EQ(set.openDataAge, std::chrono::seconds(60));
    const WebSettings defaults = webSettings({});
    EXPECT_EQ(defaults.listen.host, "127.0.0.1");
    EXPECT_EQ(defaults.listen.port, 8061);
    EXPECT_EQ(defaults.requestsPerHour, 10);
    for (const std::vector<std::string>& wrong :
         std::vector<std::vector<std::string>>{{"--listen"},
                                               {"--listen", "8061"},
                                               {"--requests-per-hour", "ten"},
                                               {"--port"},
                                               {"--behind-proxy=yes"},
                                               {"extra"}}) {
        // An option without its value, a value that does not parse, an unknown option and a stray
        // word all end in the same exception.
        EXPECT_THROW(webSettings(wrong), UsageError) << wrong.front();
    }
}

TEST(WebRateLimit, PerClientAndForTheLastHour) {
    RateLimit limit(2);
    // The time is handed in, so an hour passes without waiting. Starting five hours after the
    // clock's zero keeps the hour before each request above zero.
    const auto start = std::chrono::steady_clock::time_point{} + std::chrono::hours(5);
    EXPECT_TRUE(limit.allow("a", start));
    EXPECT_TRUE(limit.allow("a", start + std::chrono::minutes(10)));
    EXPECT_FALSE(limit.allow("a", start + std::chrono::minutes(20)));
    EXPECT_TRUE(limit.allow("b", start + std::chrono::minutes(20))) << "another client";
    // An hour after the first, one more; the refused one was not counted.
    EXPECT_TRUE(limit.allow("a", start + std::chrono::minutes(60)));
    // At 60 minutes the request of minute 0 has just left the hour. Those of minutes 10 and 60 now
    // fill the limit of 2, so minute 65 is refused; by minute 71 the one of minute 10 is 61
    // minutes old and makes room.
    EXPECT_FALSE(limit.allow("a", start + std::chrono::minutes(65)));
    EXPECT_TRUE(limit.allow("a", start + std::chrono::minutes(71)));
    // A limit of 0 refuses even a client's first request.
    RateLimit none(0);
    EXPECT_FALSE(none.allow("a", start));
}

}  // namespace
}  // namespace kv::web
