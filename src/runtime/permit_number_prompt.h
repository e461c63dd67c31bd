#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/context.h"

namespace kv {

// The prompt screen of a permit number in the permit view's look: the title box, "RANGE 1000 to
// 1234" of the numbers issued on row 2, " Q - QUIT THIS SECTION " on row 25 and the prompt at
// row 12, column 27. A refused answer's message stands above the frame while the screen is drawn
// again over it.
class PermitNumberPrompt {
  public:
    // Clears the screen in the menu colours.
    PermitNumberPrompt(Context& ctx, std::string_view title, std::string_view prompt);

    // Draws the screen over what stands and asks; nothing for Q (in either case).
    std::optional<std::string> ask();
    // Whether a typed number is one a permit can have: above recordBase, 1 to 99999, and with a
    // slot (a fraction just above recordBase rounds down to slot 0, out of range too).
    bool inRange(double number) const;
    // Clears the screen with the message above the frame, for the next ask().
    void refuse(std::string_view message);

  private:
    Context& ctx_;
    std::string title_;
    std::string prompt_;
};

}  // namespace kv
