// The catalogue's machining products for mitering a profile of one size.

#pragma once

#include <QString>

#include <optional>

namespace kelvaro {

struct MiterProduct {
    QString id;
    double minAngle = 0;
    double maxAngle = 0;

    bool IsAvailable() const { return minAngle != maxAngle; }
};

struct MiterProducts {
    MiterProduct plain;
    MiterProduct counterbored;  // with its hardware

    const MiterProduct& For(bool includeCBore) const { return includeCBore ? counterbored : plain; }
};

// None when the catalogue cannot be read, which is reported.
std::optional<MiterProducts> FindMiterProducts(double xSize, double ySize);

}  // namespace kelvaro
