// What a group's code says about its value, and the codes that every kind of record shares.

#pragma once

namespace host::dxf {

inline constexpr int kTypeCode = 0, kNameCode = 2, kHandleCode = 5, kLinetypeCode = 6,
                     kLayerCode = 8, kVariableCode = 9, kInvisibleCode = 60, kColorCode = 62,
                     kPaperSpaceCode = 67, kFlagsCode = 70, kBracketCode = 102,
                     kDimStyleHandleCode = 105, kBinaryCode = 310, kOwnerCode = 330,
                     kSoftOwnerCode = 350, kHardOwnerCode = 360, kCommentCode = 999,
                     kXDataTextCode = 1000, kApplicationCode = 1001, kLastCode = 1071;

enum class ValueKind { Text, Real, Integer };

constexpr bool Within(int code, int first, int last) {
    return code >= first && code <= last;
}

constexpr ValueKind KindOf(int code) {
    if (Within(code, 10, 59) || Within(code, 110, 149) || Within(code, 210, 239) ||
        Within(code, 460, 469) || Within(code, 1010, 1059))
        return ValueKind::Real;
    if (Within(code, 60, 99) || Within(code, 160, 179) || Within(code, 270, 299) ||
        Within(code, 370, 389) || Within(code, 400, 409) || Within(code, 420, 429) ||
        Within(code, 440, 459) || Within(code, 1060, kLastCode))
        return ValueKind::Integer;
    return ValueKind::Text;
}

// The first coordinate of a point in xdata.
constexpr bool IsXDataPoint(int code) {
    return Within(code, 1010, 1013);
}

}  // namespace host::dxf
