#include "kelvaro/tools/dialogs/html_pane.h"

#include <QScrollBar>

namespace kelvaro {
namespace {

constexpr int kPageMargin = 12;

}  // namespace

CHTMLayout::CHTMLayout() {
    setOpenLinks(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the text wraps
    document()->setDocumentMargin(kPageMargin);
}

void CHTMLayout::LoadHtml(const QString& html) {
    const int position = verticalScrollBar()->value();
    setHtml(html);
    document()->size();  // lays the whole page out, so that the bar has its range
    verticalScrollBar()->setValue(position);
}

// Given no value at all, Qt would look for the file itself.
QVariant CHTMLayout::loadResource(int /*type*/, const QUrl& /*name*/) {
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}

}  // namespace kelvaro
