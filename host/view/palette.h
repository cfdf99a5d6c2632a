// The colours in which a drawing is shown. Its own are made for a dark screen; ours is light.

#pragma once

#include <QRgb>

namespace host {

// Colour 7: dark as a line, aluminium as a face.
inline constexpr QRgb kForeground = 0xffffffff;
inline constexpr QRgb kPaper = 0xffffffff;
inline constexpr QRgb kInk = 0xff1f2730;
inline constexpr QRgb kAccent = 0xff1a73e8;
inline constexpr QRgb kSnapColour = 0xff0a9e4a;
inline constexpr QRgb kAxisColours[] = {0xffd9483b, 0xff2f9e44, 0xff2b6fd6};

QRgb IndexColour(int colorIndex);

QRgb LineColour(QRgb colour);
QRgb FaceColour(QRgb colour);

// `from` at 0, `to` at 1; opaque.
QRgb Mix(QRgb from, QRgb to, double share);

}  // namespace host
