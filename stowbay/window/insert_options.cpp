#include "stowbay/window/insert_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "stowbay/library/library.h"
#include "support/number_text.h"

namespace stowbay {

InsertOptions::InsertOptions()
    : m_explode(new QCheckBox("Explode")),
      m_repeat(new QCheckBox("Repeat")),
      m_multiple(new QCheckBox("Multiple Insert")),
      m_rotationLabel(new QLabel("Rotation:")),
      m_rotation(new QComboBox),
      m_scaleLabel(new QLabel("Scale:")),
      m_scale(new QComboBox) {
    m_rotation->setEditable(true);
    m_rotation->addItems({"0", "180", "270", "90", "Prompt"});
    m_rotationLabel->setBuddy(m_rotation);
    m_scale->addItems({"English", "Metric", "1-to-1", "Drawing", "Prompt"});
    m_scaleLabel->setBuddy(m_scale);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_explode, m_repeat, m_multiple, m_rotationLabel, m_rotation, m_scaleLabel, m_scale})
        row->addWidget(control);
}

void InsertOptions::Load(const Library& library) {
    m_explode->setChecked(library.GetExplode());
    m_repeat->setChecked(library.GetRepeat());
    m_multiple->setChecked(library.GetMultipleInsert());
    m_scale->setCurrentIndex(int(library.GetScale()));
    m_rotation->setEditText(library.GetRotation() == RotationMode::Prompt
                                ? "Prompt"
                                : support::ShortestText(library.GetRotationValue()));
}

void InsertOptions::Store(Library& library) const {
    library.SetExplode(m_explode->isChecked());
    library.SetRepeat(m_repeat->isChecked());
    library.SetMultipleInsert(m_multiple->isChecked());
    library.SetScale(ScaleMode(m_scale->currentIndex()));
    const QString rotation = m_rotation->currentText();
    const bool prompt = rotation.compare("Prompt", Qt::CaseInsensitive) == 0;
    library.SetRotation(prompt ? RotationMode::Prompt : RotationMode::User);
    if (!prompt) library.SetRotationValue(support::ParseReal(rotation).value_or(0));
}

void InsertOptions::Offer(const Library* library, bool plain) {
    m_repeat->setVisible(plain);
    m_multiple->setVisible(library && library->GetAllowMultiple());
    m_explode->setVisible(plain && library->GetAllowExplode());
    m_rotation->setVisible(plain && library->GetAllowRotate());
    m_rotationLabel->setHidden(m_rotation->isHidden());
    m_scale->setVisible(plain && library->GetAllowScale());
    m_scaleLabel->setHidden(m_scale->isHidden());
}

}  // namespace stowbay
