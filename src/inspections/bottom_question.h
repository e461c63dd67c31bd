#pragma once

#include <string_view>

#include "common/palette.h"
#include "runtime/context.h"

namespace kv {

// A yes/no question on row 25, on black, over what is on screen.
struct BottomQuestion {
    int column;
    std::string_view text;
    Role role;
};

// The save and quit questions of a call request and of scheduling, blinking bright white.
inline constexpr BottomQuestion kSaveQuestion{29, "       SAVE? (Y/N)      ", Role::Attention};
inline constexpr BottomQuestion kQuitQuestion{29, "       QUIT? (Y/N)      ", Role::Attention};

// Shows the question and waits: true for Y, false for N (either case), other keys ignored. The
// colour is white on black afterwards.
bool yesAtBottom(Context& ctx, const BottomQuestion& question);

}  // namespace kv
