// What a fuzzer defines, and what it may use. A finding is a crash, a hang, a report of a sanitizer
// or an exception that escapes.

#pragma once

#include <QByteArrayList>
#include <QString>

namespace fuzz {

// Sound inputs to start from.
QByteArrayList Seeds();
void Read(const QByteArray& input);

// In a folder that lasts as long as the program.
QString Path(const QString& name);
QString WriteFile(const QString& name, const QByteArray& bytes);  // answers its path

}  // namespace fuzz
