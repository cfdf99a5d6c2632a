// A library's shown list as a table. Cells and pictures are made on request, so that a long list
// costs no more than the rows in sight.

#pragma once

#include <QAbstractTableModel>
#include <QCache>
#include <QPixmap>
#include <QPointer>

#include "stowbay/library/library.h"

namespace stowbay {

class BlockModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Also to be called whenever the library's shown list has been rebuilt.
    void Show(Library* library, BlockView view);
    Block* BlockAt(int row) const;  // null out of range

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    static constexpr int kCachedPictures = 256;

    QSize PictureSize() const;
    QSize TileSize() const;
    QString Text(const Block& block, SortColumn column) const;
    QPixmap Picture(const Block& block) const;

    QPointer<Library> m_library;
    BlockView m_view = BlockView::Report;
    mutable QCache<QByteArray, QPixmap> m_pictures{kCachedPictures};  // by compressed picture
};

}  // namespace stowbay
