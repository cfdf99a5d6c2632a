// How the bill of materials is built, and its header. Both are kept on the title block of "BOM1".

#pragma once

#include <QString>

#include <map>
#include <vector>

#include "host/drawing/object_id.h"

namespace kelvaro {

struct BomSettings {
    bool includeFasteners = true;
    bool includeOperations = true;
    bool includeAssembled = true;
    bool useMetric = false;  // fasteners
    bool useStainless = false;
    int assemblyType = 0;  // 1: a sub-assembly
    int units = 0;         // 1: millimetres and kilograms
    int pricingLevel = 1;  // its place among the listed levels, from 1
    bool showPricing = true;
    std::map<QString, QString> header;  // by attribute tag
};

BomSettings LoadBomSettings(AcDbObjectId titleBlock);
// The header goes to the sheet "CMForm1" too.
void SaveBomSettings(const BomSettings& settings, AcDbObjectId titleBlock);

// Whether the title block's own text says millimetres.
bool BomSheetIsMetric();

struct PricingLevel {
    int number = 0;  // in "IsInternal.ini"
    QString text;
};

// Those whose column the product database has.
std::vector<PricingLevel> ListedPricingLevels();
PricingLevel ResolvePricingLevel(int position);

// A number of the section "BOM settings" of "Kelvaro.ini".
double BomRate(const QString& key, double fallback);

}  // namespace kelvaro
