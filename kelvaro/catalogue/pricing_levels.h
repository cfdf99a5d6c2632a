// A product has one price for each pricing level. "IsInternal.ini" says which column holds which.

#pragma once

#include <QString>

namespace kelvaro {

// The column of table "products"; "Tier4" when the file does not name one.
QString GetPricingLevelField(int pricingLevel);

}  // namespace kelvaro
