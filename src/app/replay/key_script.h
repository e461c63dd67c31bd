#pragma once

#include <deque>
#include <string_view>

#include "app/command_line.h"
#include "platform/headless/scripted_keys.h"

namespace kv {

// A key script: UTF-8 text, every character typed as it stands (as its code page 437 byte),
// line ends ignored, <Enter> <Esc> <Backspace> <Tab> <F1>..<F12> <Up> <Down> <Left> <Right>
// <Home> <End> <PgUp> <PgDn> <Ins> <Del> for those keys, <lt> for "<", <snap> for a snapshot.
// Tokens are matched without regard to case. Throws UsageError for an unknown token, a "<"
// without its ">", bad UTF-8, or a character that code page 437 lacks.
std::deque<ScriptItem> parseKeyScript(std::string_view script);

}  // namespace kv
