// The refusal of a length that the catalogue does not allow, the same wherever a length is entered.

#pragma once

#include <QString>

namespace kelvaro {

// "The <part> extrusion cannot be longer than <maximum>", under "Length Error".
void ShowExtrusionTooLong(const QString& partNumber, double maximum);

}  // namespace kelvaro
