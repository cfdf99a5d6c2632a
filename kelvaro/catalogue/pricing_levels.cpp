#include "kelvaro/catalogue/pricing_levels.h"

#include "kelvaro/core/module_values.h"
#include "support/ini_file.h"

namespace kelvaro {
namespace {

constexpr int kMaxFieldLength = 199;

}  // namespace

QString GetPricingLevelField(int pricingLevel) {
    return support::IniFile(InternalIniPath)
        .Text("Pricing Level Data", QString("Level %1 Field").arg(pricingLevel), "Tier4")
        .left(kMaxFieldLength);
}

}  // namespace kelvaro
