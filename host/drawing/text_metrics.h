// How much room a text takes. The view draws all text in one font, whose widths are kept here, so
// that extents, alignment and wrapping need no window.

#pragma once

#include <QString>

namespace host {

inline constexpr const char* kTextFontFamily = "Liberation Sans";

// Heights in a drawing are those of capital letters. These are relative to that height.
inline constexpr double kTextEmSize = 2048.0 / 1409;
inline constexpr double kTextDescent = 434.0 / 1409;

// Of one line whose capital letters are `height` high.
double TextWidth(QStringView text, double height, bool bold = false);

// What a text shows: "%%d", "%%c", "%%p", "%%%" and "%%nnn" become their characters, and the
// switches for underlining and overlining go.
QString ExpandPercentCodes(const QString& text);

}  // namespace host
