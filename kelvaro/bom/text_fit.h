// Keeps a text inside its cell: one that is too long is narrowed, and when narrower letters could
// not be read it is made smaller.

#pragma once

#include "host/drawing/entities/text.h"

namespace kelvaro {

// `text` has its usual height and width factor, and they stay when it fits.
void FitText(AcDbText& text, double room);

}  // namespace kelvaro
