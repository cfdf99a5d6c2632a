// How far a loaded aluminium beam bends. Inches and pounds.

#pragma once

#include <optional>

namespace kelvaro {

enum class BeamSupport { BothEnds, OneEnd };

// With one end supported, a single load counts as lying at the free end: that errs on the safe
// side.
enum class BeamLoad { Single, EvenlySpread };

struct Beam {
    double length = 0;
    double load = 0;  // the whole of it
    BeamSupport support = BeamSupport::BothEnds;
    BeamLoad loadType = BeamLoad::Single;
};

// `moment` is the profile's second moment of area. None unless it and the length are positive.
std::optional<double> Deflection(const Beam& beam, double moment);

}  // namespace kelvaro
