// The row of insertion options above the block list.

#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

namespace stowbay {

class Library;

class InsertOptions : public QWidget {
public:
    InsertOptions();

    void Load(const Library& library);
    void Store(Library& library) const;  // the hidden options too
    // Shows what the library allows; `plain` says that one drawing without a command is selected.
    void Offer(const Library* library, bool plain);

private:
    QCheckBox* m_explode;
    QCheckBox* m_repeat;
    QCheckBox* m_multiple;
    QLabel* m_rotationLabel;
    QComboBox* m_rotation;
    QLabel* m_scaleLabel;
    QComboBox* m_scale;
};

}  // namespace stowbay
