// Balloon tips: a remark that stands above the control it is about, without taking the focus, and
// goes away by itself after ten seconds. At most one is open.

#pragma once

#include <QString>

class QWidget;

namespace stowbay {

enum class BalloonAnchor { NearRightEnd, Centre };  // on the control's top edge

// Both texts are plain. The balloon also closes when its control is hidden or its window moves or
// opens a dialog.
void ShowBalloon(QWidget& control, const QString& title, const QString& text,
                 BalloonAnchor anchor = BalloonAnchor::NearRightEnd);

void CloseBalloons();

}  // namespace stowbay
