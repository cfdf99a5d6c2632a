#include "stowbay/window/progress_delegate.h"

#include <QAbstractItemView>
#include <QPainter>

#include "stowbay/library/settings_data.h"

namespace stowbay {
namespace {

constexpr int kBarWidth = 40;
constexpr int kBarInset = 4;

}  // namespace

ProgressDelegate::ProgressDelegate(QAbstractItemView* tree) : QStyledItemDelegate(tree) {
    connect(&Settings(), &SettingsData::LibraryProgressSignal, this,
            [tree] { tree->viewport()->update(); });
}

void ProgressDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const auto* library = qobject_cast<Library*>(index.data(Qt::UserRole).value<QObject*>());
    const int percent = library ? library->GetPercent() : 0;
    if (percent <= 0) return QStyledItemDelegate::paint(painter, option, index);

    QStyleOptionViewItem busy = option;
    busy.palette.setColor(QPalette::Text, Qt::blue);
    QStyledItemDelegate::paint(painter, busy, index);

    QRect bar = option.rect.adjusted(0, kBarInset, 0, -kBarInset);
    bar.setLeft(bar.right() - kBarWidth);
    painter->fillRect(bar, Qt::black);
    bar.adjust(1, 1, -1, -1);
    painter->fillRect(bar, Qt::white);
    bar.setWidth(bar.width() * percent / 100);
    painter->fillRect(bar, Qt::red);
}

}  // namespace stowbay
