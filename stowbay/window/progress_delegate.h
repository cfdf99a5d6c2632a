// Draws a small bar at the end of a library's row while the library is being validated, and a
// frame around the selected library while the focus is elsewhere. The row carries its library as a
// QObject in Qt::UserRole.

#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace stowbay {

class ProgressDelegate : public QStyledItemDelegate {
public:
    explicit ProgressDelegate(QAbstractItemView* tree);  // redraws it as validation proceeds

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace stowbay
