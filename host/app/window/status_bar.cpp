#include "host/app/window/status_bar.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

#include "support/number_text.h"

namespace host {

namespace {

constexpr int kDecimals = 4;
constexpr int kProgressWidth = 180;
constexpr int kPaintEveryMilliseconds = 80;

}  // namespace

std::optional<int> ExtrusionAxis(const AcGeMatrix3d& ucs) {
    const std::array axes{AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis};
    for (int axis = 0; axis < std::ssize(axes); ++axis) {
        if (ucs.zAxis().isCodirectionalTo(axes[axis])) return axis;
    }
    return std::nullopt;
}

StatusBar::StatusBar()
    : m_hint(new QLabel), m_progress(new QProgressBar), m_point(new QLabel), m_ucs(new QLabel) {
    setSizeGripEnabled(false);
    m_hint->setMinimumWidth(1);
    m_progress->setTextVisible(false);
    m_progress->setFixedWidth(kProgressWidth);
    m_point->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addWidget(m_hint, 1);
    addPermanentWidget(m_progress);
    addPermanentWidget(m_point);
    addPermanentWidget(m_ucs);
    m_progress->hide();
    m_sincePaint.start();
    ShowHint();
    ShowPoint({});
}

void StatusBar::AddToggle(QAction* action) {
    auto* button = new QToolButton;
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFocusPolicy(Qt::NoFocus);
    addPermanentWidget(button);
}

void StatusBar::ShowPoint(const AcGePoint3d& inUcs) {
    const auto text = [](double value) { return support::FixedText(value, kDecimals); };
    m_point->setText(
        QString("X %1    Y %2    Z %3").arg(text(inUcs.x), text(inUcs.y), text(inUcs.z)));
}

void StatusBar::ShowUcs(const AcGeMatrix3d& ucs) {
    const auto axis = ExtrusionAxis(ucs);
    QString name = axis ? QString("along %1").arg("XYZ"[*axis]) : "custom";
    if (ucs.isEqualTo(AcGeMatrix3d::kIdentity)) name = "World";
    m_ucs->setText("UCS: " + name);
}

void StatusBar::ShowSelectionCount(std::size_t count) {
    m_selectionCount = count;
    ShowHint();
}

void StatusBar::BeginBusy(const QString& label) {
    m_busyLabels << label;
    clearMessage();
    ShowHint();
    LetWindowPaint();
}

void StatusBar::ShowProgress(int done, int total) {
    m_progress->setRange(0, total);
    m_progress->setValue(done);
    m_progress->show();
    LetWindowPaint();
}

void StatusBar::EndBusy() {
    if (IsBusy()) m_busyLabels.removeLast();
    m_progress->hide();
    ShowHint();
}

void StatusBar::ShowHint() {
    if (IsBusy()) {
        m_hint->setText(m_busyLabels.last());
    } else if (m_selectionCount > 0) {
        m_hint->setText(QString("%1 selected  ·  Shift+click deselects").arg(m_selectionCount));
    } else {
        m_hint->setText(
            "Right-drag to orbit  ·  Middle-drag or Shift+right-drag to pan  ·  Wheel to zoom");
    }
}

// The work runs on this thread, so the window lives only in these pauses.
void StatusBar::LetWindowPaint() {
    if (!m_sincePaint.hasExpired(kPaintEveryMilliseconds)) return;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sincePaint.start();
}

}  // namespace host
