// A pane that shows a page of HTML. It loads nothing else and follows no link: its owner listens to
// anchorClicked.

#pragma once

#include <QTextBrowser>

namespace kelvaro {

class CHTMLayout : public QTextBrowser {
public:
    CHTMLayout();

    // The pane stays scrolled to where it is.
    void LoadHtml(const QString& html);

    QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace kelvaro
