// What the block list shows of a drawing file, read without opening the drawing in the host.

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace stowbay {

// The text for a release code, such as "2010"; "Unknwn" for 0 and for codes out of range.
QString ReleaseName(int code);

// The release code for a version text such as "AC1024"; 0 when it is not known.
int ReleaseCode(QByteArrayView version);

struct DrawingInfo {
    quint32 size = 0;
    int release = 0;
    std::optional<QString> description;
    QByteArray preview;  // a bitmap without its file header

    // Up to R13, previews were drawn inside a frame.
    bool PreviewHasBorder() const;
};

// Of a DWG or a DXF file, told apart by content. Nothing when the file cannot be opened.
std::optional<DrawingInfo> ReadDrawingInfo(const QString& path);

}  // namespace stowbay
