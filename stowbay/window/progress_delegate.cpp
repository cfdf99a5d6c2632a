#include "stowbay/window/progress_delegate.h"

#include <QAbstractItemView>
#include <QPainter>

#include "stowbay/library/settings_data.h"

namespace stowbay {
namespace {

constexpr int kBarWidth = 40;
constexpr int kBarInset = 4;
constexpr int kFrameRadius = 5;

void DrawFrame(QPainter& painter, const QStyleOptionViewItem& row) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(row.palette.color(QPalette::Active, QPalette::Highlight));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(row.rect).adjusted(0.5, 0.5, -0.5, -0.5), kFrameRadius,
                            kFrameRadius);
    painter.restore();
}

void DrawBar(QPainter& painter, const QRect& row, int percent) {
    QRect bar = row.adjusted(0, kBarInset, -kBarInset, -kBarInset);
    bar.setLeft(bar.right() - kBarWidth);
    painter.fillRect(bar, Qt::black);
    bar.adjust(1, 1, -1, -1);
    painter.fillRect(bar, Qt::white);
    bar.setWidth(bar.width() * percent / 100);
    painter.fillRect(bar, Qt::red);
}

}  // namespace

ProgressDelegate::ProgressDelegate(QAbstractItemView* tree) : QStyledItemDelegate(tree) {
    connect(&Settings(), &SettingsData::LibraryProgressSignal, this,
            [tree] { tree->viewport()->update(); });
}

void ProgressDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const auto* library = qobject_cast<Library*>(index.data(Qt::UserRole).value<QObject*>());
    const int percent = library ? library->GetPercent() : 0;
    QStyleOptionViewItem row = option;
    if (percent > 0) row.palette.setColor(QPalette::Text, Qt::blue);
    QStyledItemDelegate::paint(painter, row, index);

    if (library && (option.state & QStyle::State_Selected) && !option.widget->hasFocus())
        DrawFrame(*painter, option);
    if (percent > 0) DrawBar(*painter, option.rect, percent);
}

}  // namespace stowbay
