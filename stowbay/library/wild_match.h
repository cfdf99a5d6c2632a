// The wildcards of the list filter and of Quick Find: "*", "?", "[a-c]", "[^a-c]", and "\" to take
// the next character literally.

#pragma once

#include <QString>

namespace stowbay {

// Letter case counts. A malformed part of the pattern matches, once it is reached, so that a list
// does not go blank while a set is half typed.
bool WildMatch(QStringView pattern, QStringView subject);

// The lower-case pattern for everything that contains `text`.
QString ContainsPattern(const QString& text);

}  // namespace stowbay
