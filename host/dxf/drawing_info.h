// What a list of drawings shows of each, read without looking at the entities.

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace host {

struct DrawingInfo {
    QString release;  // such as "AC1024"; "AC1009" for a file that does not say
    QString comments;
    QByteArray preview;  // a device-independent bitmap without file header; may be empty
};

// None when the file cannot be read or does not begin as an ASCII DXF file.
std::optional<DrawingInfo> ReadDrawingInfo(const QString& path);

}  // namespace host
