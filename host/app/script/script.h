// The lines of a script, and the form of those that work a dialog: `!verb "argument" ...`.

#pragma once

#include <QStringList>

#include <optional>
#include <stdexcept>

namespace host {

// A line cannot be used; `what()` says why.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

struct ScriptAction {
    QString verb;
    QStringList arguments;

    // None for a line that is an answer. Inside quotes, \" is a quote and \\ a backslash.
    static std::optional<ScriptAction> Parse(const QString& line);

    // Throws when the line has fewer arguments.
    const QString& Argument(int index) const;
};

class Script {
public:
    Script() = default;
    Script(QString name, const QString& text);

    // The next line that is not a comment; none at the end.
    std::optional<QString> Next();

    // "NAME:LINE" of the line that was taken last.
    QString Position() const;

    bool Uses(const QString& verb) const;

private:
    QString m_name;
    QStringList m_lines;
    qsizetype m_taken = 0;
};

}  // namespace host
