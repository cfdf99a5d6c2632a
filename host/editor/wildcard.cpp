#include "host/editor/wildcard.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr QChar kEscape = u'`';

// The length of the element that `pattern` begins with. A "[" without its "]" is just a character.
qsizetype ElementLength(QStringView pattern) {
    if (pattern[0] == kEscape) return std::min<qsizetype>(2, pattern.size());
    if (pattern[0] != u'[') return 1;
    // A set is never empty, so a "]" that comes first is a member.
    const qsizetype firstMember = pattern.startsWith(u"[~") ? 2 : 1;
    const qsizetype close = pattern.indexOf(u']', firstMember + 1);
    return close < 0 ? 1 : close + 1;
}

bool SetHolds(QStringView members, QChar character) {
    for (qsizetype i = 0; i < members.size(); ++i) {
        const QChar low = members[i];
        if (i + 2 < members.size() && members[i + 1] == u'-') i += 2;
        if (low <= character && character <= members[i]) return true;
    }
    return false;
}

bool ElementMatches(QStringView element, QChar character) {
    if (element.size() > 2) {
        const bool negated = element[1] == u'~';
        return SetHolds(element.sliced(negated ? 2 : 1).chopped(1), character) != negated;
    }
    if (element == u"?") return true;
    if (element == u"#") return character.isDigit();
    if (element == u"@") return character.isLetter();
    if (element == u".") return !character.isLetterOrNumber();
    return element.back() == character;
}

// Only the latest "*" is ever tried again, which keeps the time quadratic at worst.
bool AlternativeMatches(QStringView text, std::span<const QStringView> elements) {
    std::size_t next = 0;
    std::optional<std::size_t> behindStar;
    qsizetype starEnd = 0;
    for (qsizetype at = 0; at < text.size();) {
        if (next < elements.size() && elements[next] == u"*") {
            behindStar = ++next;
            starEnd = at;
        } else if (next < elements.size() && ElementMatches(elements[next], text[at])) {
            ++next;
            ++at;
        } else if (behindStar) {
            next = *behindStar;
            at = ++starEnd;
        } else {
            return false;
        }
    }
    return std::ranges::all_of(elements.subspan(next), [](auto rest) { return rest == u"*"; });
}

}  // namespace

bool acutWcMatchEx(QStringView text, QStringView pattern, bool ignoreCase) {
    // Most patterns, such as a selection filter's "3DSOLID", are plain names.
    static constexpr QStringView kSpecial = u"#@.*?~[],`";
    if (std::ranges::none_of(pattern, [](QChar c) { return kSpecial.contains(c); }))
        return text.compare(pattern, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
    if (ignoreCase) return acutWcMatch(text.toString().toUpper(), pattern.toString().toUpper());

    std::vector<std::vector<QStringView>> alternatives(1);
    while (!pattern.isEmpty()) {
        const QStringView element = pattern.first(ElementLength(pattern));
        pattern = pattern.sliced(element.size());
        if (element == u",") {
            alternatives.emplace_back();
        } else {
            alternatives.back().push_back(element);
        }
    }
    return std::ranges::any_of(alternatives, [&](std::span<const QStringView> elements) {
        const bool negated = elements.size() > 1 && elements[0] == u"~";
        return AlternativeMatches(text, elements.subspan(negated ? 1 : 0)) != negated;
    });
}
