// Where anchors and taps are to go, as two small dialogs ask it.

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

}  // namespace kelvaro
