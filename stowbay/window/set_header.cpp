#include "stowbay/window/set_header.h"

#include <QPainter>

#include "stowbay/library/library_set.h"
#include "stowbay/library/settings_data.h"
#include "stowbay/window/icons.h"
#include "support/paths.h"

namespace stowbay {

void SetHeader::Show(const LibrarySet& set) {
    const QString& logo = set.GetLogo();
    const bool whole = logo.isEmpty() || support::IsAbsolutePath(logo);
    const QString path = whole ? logo : Settings().BaseDirectory + '/' + logo;
    if (path == m_logoPath) return;
    m_logoPath = path;
    m_logo = support::FileExists(path) ? QPixmap(support::ResolvePath(path)) : QPixmap();
    update();
}

void SetHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), palette().base());
    if (!m_logo.isNull()) {
        QRect place({}, m_logo.size().scaled(size(), Qt::KeepAspectRatio));
        place.moveCenter(rect().center());
        return painter.drawPixmap(place, m_logo);
    }
    constexpr int kMargin = 12;
    constexpr int kPicture = 44;
    Picture("blocks").paint(&painter, kMargin, (height() - kPicture) / 2, kPicture, kPicture);
    painter.drawText(rect().adjusted(2 * kMargin + kPicture, 0, 0, 0), Qt::AlignVCenter,
                     "Stowbay\nversion " + Settings().Version);
}

}  // namespace stowbay
