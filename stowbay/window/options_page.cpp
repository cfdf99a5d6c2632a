#include "stowbay/window/options_page.h"

#include <QFormLayout>
#include <QLabel>

#include "common/dialogs/dialog_kit.h"
#include "stowbay/library/settings_data.h"
#include "stowbay/window/icons.h"

namespace stowbay {
namespace {

const QString kBuildStamp = __DATE__ " at " __TIME__;

QFormLayout* AddSection(QBoxLayout& page, const QString& title) {
    auto* section = new QGroupBox(title);
    page.addWidget(section);
    return new QFormLayout(section);
}

}  // namespace

OptionsPage::OptionsPage() {
    auto* page = new QVBoxLayout(this);
    AddSection(*page, "Version")
        ->addRow(new QLabel(Settings().Version + " built on " + kBuildStamp));
    AddSection(*page, "General Options")
        ->addRow(BoundCheckBox("Show Icons", Settings().ShowImageLists),
                 new QLabel("Show the icons for the tabs and trees. <font color=blue>Note:</font> "
                            "This will take affect after Stowbay is restarted."));
    page->addStretch();
}

About::About(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About Stowbay");
    auto* picture = new QLabel;
    picture->setPixmap(Picture("blocks").pixmap(128));
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(20);
    grid->addWidget(picture, 0, 0);
    grid->addWidget(new QLabel("<h1>Stowbay</h1><p style='color:gray'>version " +
                               Settings().Version + "</p><p>Built on " + kBuildStamp + "</p>"),
                    0, 1);
    grid->addWidget(close, 1, 0, 1, 2);
}

}  // namespace stowbay
