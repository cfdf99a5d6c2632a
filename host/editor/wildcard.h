// The host's wildcard patterns:
//   *  any run    ?  any character    #  a digit    @  a letter    .  neither of the two
//   [a-c] one of    [~a-c] none of    `  takes the next character literally
//   ,  separates alternatives    ~  in front of an alternative turns it round

#pragma once

#include <QString>

bool acutWcMatchEx(QStringView text, QStringView pattern, bool ignoreCase);

inline bool acutWcMatch(QStringView text, QStringView pattern) {
    return acutWcMatchEx(text, pattern, false);
}
