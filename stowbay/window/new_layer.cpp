/*
 * Offers the drawing's layers in a list and a field for a new name, with two radio buttons that
 * decide which of them counts. The constructor preselects the layer it is given, and Ask turns the
 * final state into the answer.
 */
#include "stowbay/window/new_layer.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "host/drawing/drawing.h"

namespace stowbay {

std::optional<QString> NewLayer::Ask(QWidget* parent, const QString& layer) {
    NewLayer dialog(parent, layer);
    if (!dialog.exec()) return std::nullopt;
    if (dialog.m_useNewLayer->isChecked()) return dialog.m_newName->text();
    // With nothing selected, value(0) is null and the answer is an empty string, which is distinct
    // from the nullopt of a cancelled dialog.
    const QListWidgetItem* chosen = dialog.m_layers->selectedItems().value(0);
    return chosen ? chosen->text() : QString();
}

NewLayer::NewLayer(QWidget* parent, const QString& layer)
    : ModuleDialog("Associate with a layer", parent),
      m_layers(new QListWidget),
      m_useNewLayer(new QRadioButton),
      m_newName(new QLineEdit) {
    for (const AcDbObjectId id :
         OpenForRead<AcDbLayerTable>(WorkingDatabase().layerTableId())->recordIds())
        m_layers->addItem(OpenForRead<AcDbLayerTableRecord>(id)->name());
    m_layers->sortItems();

    auto* useExisting = new QRadioButton;
    useExisting->setAccessibleName("Existing layer");
    m_useNewLayer->setAccessibleName("New layer");
    m_newName->setPlaceholderText("New layer name");
    // The button starts unchecked and toggled reports only changes, so the first state is set by
    // hand. Both connections must be made before a button is checked below.
    m_newName->setEnabled(false);
    connect(m_useNewLayer, &QRadioButton::toggled, m_newName, &QWidget::setEnabled);
    connect(m_useNewLayer, &QRadioButton::toggled, m_layers, &QWidget::setDisabled);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Pick a layer that this item(s) should be associated with:"), 0, 0,
                    1, 2);
    grid->addWidget(useExisting, 1, 0, Qt::AlignTop);
    grid->addWidget(m_layers, 1, 1);
    grid->addWidget(m_useNewLayer, 2, 0);
    grid->addWidget(m_newName, 2, 1);
    grid->addWidget(MakeButtons(), 3, 0, 1, 2);

    // The match ignores case, so "walls" finds "Walls" and the answer then has the drawing's
    // spelling. A layer that is not found goes into the field for a new name.
    QListWidgetItem* known = m_layers->findItems(layer, Qt::MatchFixedString).value(0);
    if (known) m_layers->setCurrentItem(known);
    (known || layer.isEmpty() ? useExisting : m_useNewLayer)->setChecked(true);
    if (!known) m_newName->setText(layer);
}

}  // namespace stowbay
