// The two small dialogs that ask where anchors and taps are to go.

#pragma once

#include <QString>

#include <optional>

namespace kelvaro {

enum class Ends { Nearest, Both };
enum class AnchorFaces { Selected, Opposite, Both };

struct AnchorOptions {
    Ends ends = Ends::Both;
    AnchorFaces faces = AnchorFaces::Selected;
};

// Both answer none when the user cancels.

struct CAnchorOptions {
    static std::optional<AnchorOptions> Ask(const AnchorOptions& shown, bool facesMayChange);
};

struct CTapOptions {
    static std::optional<Ends> Ask();
};

}  // namespace kelvaro
