// The browser divides an extrusion into its two ends, its four long faces and its T-slot covers.

#pragma once

#include <optional>

#include "kelvaro/core/extrusion_faces.h"

namespace kelvaro {

// In the order of the page.
enum class Section { Start, End, Bottom, Top, Left, Right, Covers };

// All but the covers: those that have a place and a colour.
inline constexpr std::array kOutlinedSections{Section::Start, Section::End,  Section::Bottom,
                                              Section::Top,   Section::Left, Section::Right};

std::optional<Face> FaceOf(Section section);

// The fasteners of an end, or the operations of a face.
const OperationList& EntriesOf(const ExtrusionRecord& bar, Section section);
OperationList& EntriesOf(ExtrusionRecord& bar, Section section);
// Empty but for a tapped end.
const OperationList& TapsOf(const ExtrusionRecord& bar, Section section);

// Whether a face's entry is there for a part of the catalogue, and not machining on its own.
bool IsLinkedPart(const OperationEntry& entry);

// Its corners, in order around it.
using Rectangle = std::array<AcGePoint3d, 4>;

Rectangle RectangleOf(const ExtrusionRecord& bar, Section section);

}  // namespace kelvaro
