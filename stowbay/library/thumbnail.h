// A block's picture as it is kept in memory and in the cache: 255 x 188 pixels of 15-bit colour,
// bottom row first, compressed with LZO1F.

#pragma once

#include <QByteArray>
#include <QImage>

namespace stowbay {

constexpr QSize kThumbnailSize(255, 188);

struct Thumbnail {
    QByteArray data;  // empty: no picture
    qint32 rawSize = 0;
    quint32 width = 0;  // of the image it was made from
    quint32 height = 0;

    // An image of another size is stretched.
    static Thumbnail FromImage(const QImage& image);

    // From a drawing's preview, a bitmap without its file header: centred on black, with black and
    // white exchanged. `cropBorder` drops the frame that old releases drew around it.
    // A preview that makes no sense gives no picture.
    static Thumbnail FromPreview(const QByteArray& bitmap, bool cropBorder);

    // Null when there is no picture or it is damaged.
    QImage ToImage() const;
};

}  // namespace stowbay
