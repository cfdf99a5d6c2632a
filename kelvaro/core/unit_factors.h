// Drawings and the catalogue are in inches and pounds. These factors give the units of the sheets
// that are being written.

#pragma once

namespace kelvaro {

extern bool MetricUnits;
extern double LengthFactor;  // from inches
extern double WeightFactor;  // from pounds
extern double AreaFactor;    // from square feet

void SetUnitFactors(bool metric);

}  // namespace kelvaro
