// Numbers to and from text, always with a decimal point whatever the user's locale.

#pragma once

#include <QString>

#include <optional>

namespace support {

// To be called after the application object is made, which adopts the user's locale.
void UseCLocaleForNumbers();

// The number that a text begins with (blanks and a sign allowed), else 0.
int LeadingInt(QStringView text);
double LeadingReal(QStringView text);

// The whole text, but for surrounding blanks, as a finite number.
std::optional<int> ParseInt(QStringView text);
std::optional<double> ParseReal(QStringView text);

// Like "%.*f", but never "-0.00".
QString FixedText(double value, int decimals);

// The shortest text that reads back as exactly `value`.
QString ShortestText(double value);

}  // namespace support
