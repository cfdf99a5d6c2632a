// Narrow text in stored files is Windows-1252.

#pragma once

#include <QByteArray>
#include <QString>

namespace support {

QString FromCp1252(QByteArrayView bytes);

// Characters that the code page lacks become "?".
QByteArray ToCp1252(QStringView text);

}  // namespace support
