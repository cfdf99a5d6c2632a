// The pane under the tree of libraries: the set's logo, or else the product's name and version.

#pragma once

#include <QPixmap>
#include <QWidget>

namespace stowbay {

class LibrarySet;

class SetHeader : public QWidget {
public:
    void Show(const LibrarySet& set);
    QSize sizeHint() const override { return {200, 72}; }
    QSize minimumSizeHint() const override { return {0, 48}; }

private:
    void paintEvent(QPaintEvent*) override;

    QString m_logoPath;
    QPixmap m_logo;
};

}  // namespace stowbay
