// The two small dialogs that ask where anchors and taps are to go.

#pragma once

#include "kelvaro/placement/fastener_options.h"

namespace kelvaro {

// Both answer none when the user cancels.

struct CAnchorOptions {
    static std::optional<AnchorOptions> Ask(const AnchorOptions& shown, bool facesMayChange);
};

struct CTapOptions {
    static std::optional<Ends> Ask();
};

}  // namespace kelvaro
