// Paths as texts. Nothing here consults the disk.

#pragma once

#include <QString>

namespace stowbay {

// A path split into folder, title and extension. Either separator counts.
class CFileName {
public:
    explicit CFileName(QString path);

    QString GetPath() const;  // the folder with its final separator; empty for a bare name
    QString GetFileName() const;
    QString GetTitle() const;
    QString GetExtension() const;  // with its point

private:
    QString m_path;
};

// `text` ending in exactly one separator, as folders are stored: a backslash, unless the text is
// written with forward slashes. An empty text stays empty.
QString AsFolder(QString text);

// The same, with a relative text taken from the working folder.
QString AsAbsoluteFolder(const QString& text);

// Begins with a separator or a drive letter.
bool IsRootedPath(QStringView path);

// These would end an answer on the command line and begin another.
bool HasControlCharacter(QStringView text);

// Fit to be a file's title: not empty, without separators and control characters.
bool IsPlainName(QStringView name);

}  // namespace stowbay
