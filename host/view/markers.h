// The small things that are drawn at the cursor.

#pragma once

#include <QPainter>

#include "host/view/picker.h"

namespace host {

QString SnapName(Snap::Kind kind);
void PaintSnapMarker(QPainter& painter, QPointF pixel, Snap::Kind kind);
void PaintReadout(QPainter& painter, QPointF cursor, const QString& text);
// One that was drawn to the left, and so has a negative width, is a crossing window.
void PaintSelectionWindow(QPainter& painter, const QRectF& window);

}  // namespace host
