// Drawings and the catalogue are in inches and pounds. A job that writes sheets carries the units
// of those sheets to what it writes, as these factors.

#pragma once

namespace kelvaro {

struct Units {
    bool metric = false;      // millimetres and kilograms
    double lengthFactor = 1;  // from inches
    double weightFactor = 1;  // from pounds
    double areaFactor = 1;    // from square feet

    static constexpr Units For(bool metric) {
        constexpr double kMillimetresPerInch = 25.4;
        constexpr double kKilogramsPerPound = 0.453592;
        constexpr double kSquareMetresPerSquareFoot = 0.092903;
        if (!metric) return {};
        return {true, kMillimetresPerInch, kKilogramsPerPound, kSquareMetresPerSquareFoot};
    }
};

}  // namespace kelvaro
