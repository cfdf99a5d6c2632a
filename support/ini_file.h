// Settings files of "[section]" and "key=value" lines. Names match without regard to case, the
// first match wins, and writing keeps every other line, comments included.

#pragma once

#include <QString>
#include <QStringList>

#include "support/files.h"

namespace support {

class IniFile {
public:
    // A missing file reads as an empty one.
    explicit IniFile(QString path);

    // The value without surrounding blanks and quotes.
    QString Text(const QString& section, const QString& key, const QString& fallback = {}) const;
    // The value's leading digits.
    int Integer(const QString& section, const QString& key, int fallback) const;

    void Set(const QString& section, const QString& key, const QString& value);
    Outcome Save() const;

private:
    struct Place {
        qsizetype keyLine = -1;
        qsizetype sectionEnd = -1;  // behind the section's last line that is not blank
    };
    Place Find(const QString& section, const QString& key) const;

    QString m_path;
    QStringList m_lines;
    QString m_lineEnd = "\n";
};

}  // namespace support
