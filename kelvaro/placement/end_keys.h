// Where an extrusion keeps the tap and the fasteners of each of its two ends.

#pragma once

#include "kelvaro/core/entity_xdata.h"

namespace kelvaro {

struct EndKeys {
    XDataKey tap;
    XDataList fasteners;
};

inline constexpr EndKeys kStartEnd{key::kSEndTap, key::kSEndFast};
inline constexpr EndKeys kFarEnd{key::kEEndTap, key::kEEndFast};

// Sets the end's tap, and adds the fastener to those that the end has. The caller saves.
inline void RecordTappedFastener(EntityXData& extrusion, const EndKeys& end, const QString& tapPart,
                                 AcDbObjectId fastener) {
    extrusion.SetString(end.tap, kXdText, tapPart);
    extrusion.SetLink(end.fasteners[extrusion.NextIndex(end.fasteners)], fastener);
}

}  // namespace kelvaro
