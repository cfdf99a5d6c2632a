// What a custom part costs the customer and what it weighs.

#pragma once

#include <optional>

#include "kelvaro/bom/custom_parts.h"

namespace kelvaro {

// The part with its price and weight, from the shop's rates in "Kelvaro.ini" and, for one that is
// manufactured, its material in the catalogue. None when that gives no finite price.
std::optional<CustomPart> Priced(CustomPart part);

}  // namespace kelvaro
