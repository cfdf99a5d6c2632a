// Xdata keeps counts in 16 bits. A greater one would come back as another number, so it is refused
// before it is stored.

#pragma once

#include <cstdint>
#include <limits>

#include "support/files.h"

namespace kelvaro {

inline constexpr int kLeastStoredCount = std::numeric_limits<std::int16_t>::min();
inline constexpr int kGreatestStoredCount = std::numeric_limits<std::int16_t>::max();

// `subject` begins the error's sentence, such as "The quantity".
inline support::Outcome CheckStoredCount(int count, const QString& subject) {
    if (count >= kLeastStoredCount && count <= kGreatestStoredCount) return {};
    return {QString("%1 must be a whole number from %2 to %3.")
                .arg(subject)
                .arg(kLeastStoredCount)
                .arg(kGreatestStoredCount)};
}

}  // namespace kelvaro
