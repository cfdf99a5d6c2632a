/*
 * Puts the three pages into tabs, restores the window's place from Settings and runs until a
 * page's choice or the user closes it. A timer calls OnKickIdle, which validates libraries in
 * short turns while no other dialog or popup is open. Closing goes through done, which stores the
 * window's place and has the settings saved.
 */
#include "stowbay/window/main_dlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "stowbay/library/settings_data.h"
#include "stowbay/library/validation.h"
#include "stowbay/window/block_page.h"
#include "stowbay/window/icons.h"
#include "stowbay/window/library_page.h"
#include "stowbay/window/options_page.h"

namespace stowbay {
namespace {

constexpr QSize kFirstSize(1040, 620);
// Validation takes short turns, so that typing gets through between them.
constexpr int kIdleIntervalMs = 15;
// Checked only between two calls of ValidateNext, so a single long one can exceed it.
constexpr int kValidationTurnMs = 10;

}  // namespace

// The window is built before exec starts its event loop, which will be one level deeper than the
// present one: built at level 1, it runs at level 2.
MainDlg::MainDlg(QWidget* parent) : QDialog(parent), m_loopLevel(thread()->loopLevel() + 1) {
    setWindowTitle("Stowbay v4.0");
    setWindowIcon(Picture("blocks"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* blocks = new BlockPage;
    auto* tabs = new QTabWidget;
    tabs->addTab(blocks, OptionalIcon("blocks"), "&Blocks");
    tabs->addTab(m_libraries = new LibraryPage, OptionalIcon("set_oem"), "&Libraries");
    tabs->addTab(new OptionsPage, OptionalIcon("options"), "&Options");
    connect(tabs, &QTabWidget::currentChanged, &Settings(), &SettingsData::TabShownSignal);

    auto* about = new QToolButton;
    about->setText("About Stowbay");
    about->setAutoRaise(true);
    connect(about, &QToolButton::clicked, this, [this] { About(this).exec(); });
    tabs->setCornerWidget(about);
    (new QVBoxLayout(this))->addWidget(tabs);
    // The block is stored before done ends the loop, so it is in place when Run returns the
    // action.
    connect(blocks, &BlockPage::Finished, this, [this](Action action, Block* block) {
        ChosenBlock = block;
        done(int(action));
    });

    const SettingsData& settings = Settings();
    resize(kFirstSize);
    // A right edge of 0 means that no place has been stored, and the first size stays.
    if (settings.Right != 0) {
        setGeometry(settings.Left, settings.Top, settings.Right - settings.Left,
                    settings.Bottom - settings.Top);
        // Set after the geometry, which thus remains as the size to return to.
        if (settings.IsMaximized) setWindowState(Qt::WindowMaximized);
    }
    blocks->setFocus();

    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &MainDlg::OnKickIdle);
    idle->start(kIdleIntervalMs);
    // A window without sets asks for one at once.
    connect(&settings, &SettingsData::SetsChangedSignal, this, &MainDlg::OnKickIdle,
            Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &MainDlg::OnKickIdle, Qt::QueuedConnection);
}

void MainDlg::OnKickIdle() {
    // A nested dialog or a menu may be about a block that validation would drop.
    if (QApplication::activeModalWidget() != this || QApplication::activePopupWidget()) return;
    // One that has just closed is out of sight, but its caller has not had the answer yet.
    if (thread()->loopLevel() > m_loopLevel) return;
    // Without a set there is nothing to show, so declining to add one closes the window.
    if (Settings().AllSets().empty() && !m_libraries->AddLibrarySet()) return reject();
    QElapsedTimer turn;
    turn.start();
    while (ValidationPending() && !turn.hasExpired(kValidationTurnMs)) ValidateNext();
}

void MainDlg::done(int result) {
    SettingsData& settings = Settings();
    // For a maximized window the normal geometry is stored, so that it can still be restored to
    // that size later.
    const QRect place = isMaximized() ? normalGeometry() : geometry();
    settings.IsMaximized = isMaximized();
    settings.Left = place.x();
    settings.Top = place.y();
    // Left plus width, not QRect::right(), which is one less. The constructor subtracts again: 100
    // + 1040 = 1140, and 1140 - 100 = 1040.
    settings.Right = place.x() + place.width();
    settings.Bottom = place.y() + place.height();
    emit settings.SaveSettingsSignal();
    QDialog::done(result);
}

}  // namespace stowbay
