/*
 * Checks how parseKeyScript turns a string into an ordered queue of keys and Snap markers, how
 * each listed key name survives the way back through keyName, and which scripts end in a
 * UsageError.
 */
#include "app/replay/key_script.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

TEST(KeyScript, TypesCharactersAsTheyStandAndNamesKeysInTokens) {
    // Token names ignore case, and <lt> types the character that would otherwise open a token. The
    // CR LF yields no item, and the two UTF-8 bytes of é become the one code 0x82.
    const auto items = parseKeyScript("aB<Enter><esc><F10><f1><lt><snap>\r\n<PgDn><Del>é ");
    const std::deque<ScriptItem> expected = {
        Key::character('a'),        Key::character('B'),
        Key::named(KeyCode::Enter), Key::named(KeyCode::Esc),
        Key::function(10),          Key::function(1),
        Key::character('<'),        Snap{},
        Key::named(KeyCode::PgDn),  Key::named(KeyCode::Del),
        Key::character(0x82),       Key::character(' '),
    };
    EXPECT_EQ(items, expected);
}

TEST(KeyScript, KnowsEveryNamedKey) {
    const char* tokens[] = {"Enter", "Esc",  "Backspace", "Tab",  "F1",   "F2",    "F3",
                            "F4",    "F5",   "F6",        "F7",   "F8",   "F9",    "F10",
                            "F11",   "F12",  "Up",        "Down", "Left", "Right", "Home",
                            "End",   "PgUp", "PgDn",      "Ins",  "Del"};
    for (const char* token : tokens) {
        const auto items = parseKeyScript(std::string("<") + token + ">");
        ASSERT_EQ(items.size(), 1u) << token;
        EXPECT_EQ(keyName(std::get<Key>(items.front())), token) << token;
    }
}

TEST(KeyScript, RefusesWhatItCannotType) {
    // \xC3 is a UTF-8 lead byte with nothing after it, and \xFF never occurs in UTF-8.
    for (const char* script : {"<F13>", "<F0>", "<snapshot>", "<>", "a<b", "€", "\xC3", "\xFF"}) {
        EXPECT_THROW(parseKeyScript(script), UsageError) << script;
    }
}

}  // namespace
}  // namespace kv
