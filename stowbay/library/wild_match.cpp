// A pattern is matched a segment at a time, the segments being what lies between its stars: the
// first must fit at the start of the subject, each later one where it first fits, and the last at
// the end. Taking the first fit loses nothing, as a star may take anything before the next one, so
// no choice is ever undone. A malformed pattern matches everything, so that it hides nothing.

#include "stowbay/library/wild_match.h"

#include <algorithm>

namespace stowbay {
namespace {

enum class Fit { No, Yes, Malformed };

QChar Take(QStringView& text) {
    const QChar first = text.front();
    text = text.sliced(1);
    return first;
}

bool Skip(QStringView& text, QChar wanted) {
    return text.startsWith(wanted) && Take(text) == wanted;
}

// `pattern` begins behind the "[" and is left behind the "]".
Fit MatchSet(QStringView& pattern, QChar character) {
    const bool negated = Skip(pattern, '^');
    bool found = false;
    while (!Skip(pattern, ']')) {
        Skip(pattern, '\\');
        if (pattern.isEmpty()) return Fit::Malformed;
        const QChar from = Take(pattern);
        QChar to = from;
        if (Skip(pattern, '-')) {
            if (pattern.startsWith(']')) return Fit::Malformed;
            Skip(pattern, '\\');
            if (pattern.isEmpty()) return Fit::Malformed;
            to = Take(pattern);
        }
        found = found || (std::min(from, to) <= character && character <= std::max(from, to));
    }
    return found != negated ? Fit::Yes : Fit::No;
}

Fit MatchElement(QStringView& pattern, QChar character) {
    QChar wanted = Take(pattern);
    if (wanted == '?') return Fit::Yes;
    if (wanted == '[') return MatchSet(pattern, character);
    if (wanted == '\\') {
        if (pattern.isEmpty()) return Fit::Malformed;
        wanted = Take(pattern);
    }
    return wanted == character ? Fit::Yes : Fit::No;
}

// Matches the pattern up to its next "*" with the start of the subject, and consumes both.
Fit MatchSegment(QStringView& pattern, QStringView& subject) {
    while (!pattern.isEmpty() && pattern.front() != '*') {
        if (subject.isEmpty()) return Fit::No;
        if (const Fit fit = MatchElement(pattern, Take(subject)); fit != Fit::Yes) return fit;
    }
    return Fit::Yes;
}

// The same at the leftmost place where it fits. The pattern's last segment must end the subject.
Fit FindSegment(QStringView& pattern, QStringView& subject) {
    const bool beginsPlainly = !QStringView(u"?[\\").contains(pattern.front());
    for (qsizetype start = 0; start < subject.size(); ++start) {
        if (beginsPlainly) start = subject.indexOf(pattern.front(), start);
        if (start < 0) break;
        QStringView patternRest = pattern;
        QStringView subjectRest = subject.sliced(start);
        const Fit fit = MatchSegment(patternRest, subjectRest);
        if (fit == Fit::No) continue;
        if (fit == Fit::Yes && patternRest.isEmpty() && !subjectRest.isEmpty()) continue;
        pattern = patternRest;
        subject = subjectRest;
        return fit;
    }
    return Fit::No;
}

}  // namespace

bool WildMatch(QStringView pattern, QStringView subject) {
    Fit fit = MatchSegment(pattern, subject);
    while (fit == Fit::Yes) {
        if (pattern.isEmpty()) return subject.isEmpty();
        while (pattern.startsWith('*')) Take(pattern);
        if (pattern.isEmpty()) return true;
        fit = FindSegment(pattern, subject);
    }
    return fit == Fit::Malformed;
}

QString ContainsPattern(const QString& text) {
    return '*' + text.toLower() + '*';
}

}  // namespace stowbay
