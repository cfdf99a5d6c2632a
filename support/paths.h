// The one place where a path text becomes a file on this machine. Stored paths may use either
// separator and any letter case, and may say ".dwg" for a drawing that is kept as ".dxf".

#pragma once

#include <QString>

namespace support {

// The native path of the file that `path` means. Each component is tried exactly and then without
// regard to case and to how accents are typed, where of several such twins the first that holds the
// rest of the path is taken; "X.dwg" finds "X.dxf" when there is no "X.dwg". Components that do not
// exist stay as given, so the result also serves for a file that is yet to be written.
QString ResolvePath(const QString& path);

bool FileExists(const QString& path);
bool FolderExists(const QString& path);

// `path` with forward slashes, as people are shown it. The disk is not consulted.
QString NativePath(const QString& path);

bool IsSeparator(QChar character);
bool HasSeparator(QStringView text);
bool IsAbsolutePath(QStringView path);

// The text after the last separator, cut before its last "."; empty when it has no ".".
QString FileTitle(const QString& path);

// The absolute folder, ending in "/", of the shared library or program that holds `address`.
QString FolderOfModule(const void* address);

// The folder of the product, ending in "/".
QString ProductFolder();

// Where per-user settings go, ending in "/". It need not exist yet.
QString UserSettingsFolder();

}  // namespace support
