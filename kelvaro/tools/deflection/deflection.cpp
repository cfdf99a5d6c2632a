#include "kelvaro/tools/deflection/deflection.h"

#include <cmath>

namespace kelvaro {
namespace {

constexpr double kModulusOfElasticity = 10'000'000;

// The handbook's formulas, written in their own order: the results are shown to 15 digits, and
// another order would change the last one.
double Bending(const Beam& beam, double stiffness) {
    const double w = beam.load, l = beam.length;
    const double perLength = w / l;
    if (beam.support == BeamSupport::BothEnds) {
        if (beam.loadType == BeamLoad::Single) return w * std::pow(l, 3) / (48 * stiffness);
        return perLength * std::pow(l, 4) / stiffness * (5.0 / 384);
    }
    if (beam.loadType == BeamLoad::Single) return w * std::pow(l, 3) / (3 * stiffness);
    return perLength * std::pow(l, 4) / (8 * stiffness);
}

}  // namespace

std::optional<double> Deflection(const Beam& beam, double moment) {
    if (beam.length <= 0 || moment <= 0) return std::nullopt;
    const double deflection = Bending(beam, kModulusOfElasticity * moment);
    return std::isfinite(deflection) ? std::optional(deflection) : std::nullopt;
}

}  // namespace kelvaro
