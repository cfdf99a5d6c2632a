#include "kelvaro/tools/deflection/deflection.h"

#include <cmath>

namespace kelvaro {
namespace {

constexpr double kModulusOfElasticity = 10'000'000;

// Of W L^3 / (E I).
double Coefficient(const Beam& beam) {
    const bool single = beam.loadType == BeamLoad::Single;
    if (beam.support == BeamSupport::BothEnds) return single ? 1.0 / 48 : 5.0 / 384;
    return single ? 1.0 / 3 : 1.0 / 8;
}

}  // namespace

std::optional<double> Deflection(const Beam& beam, double moment) {
    if (beam.length <= 0 || moment <= 0) return std::nullopt;
    const double deflection =
        Coefficient(beam) * beam.load * std::pow(beam.length, 3) / (kModulusOfElasticity * moment);
    return std::isfinite(deflection) ? std::optional(deflection) : std::nullopt;
}

}  // namespace kelvaro
