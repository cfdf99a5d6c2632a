// The few pieces that most of the modules' dialogs are made of.

#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>

#include <optional>

class QButtonGroup;

// A modal dialog in front of the main window, and wholly on the screen.
class ModuleDialog : public QDialog {
public:
    explicit ModuleDialog(const QString& caption, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

    // They accept and reject the dialog. Override accept() to check and take the values.
    QDialogButtonBox* MakeButtons(QDialogButtonBox::StandardButtons buttons =
                                      QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    // The number in `edit`. Anything else is reported, and the edit gets the focus.
    std::optional<double> ReadNumber(QLineEdit* edit);
    // Each edit into its variable, until one is refused.
    bool ReadNumbers(std::initializer_list<std::pair<QLineEdit*, double&>> fields);
    // The same for sizes, weights and costs, which cannot be negative.
    bool ReadAmounts(std::initializer_list<std::pair<QLineEdit*, double&>> fields);
    std::optional<int> ReadInteger(QLineEdit* edit, int least, int most);
    void RefuseInput(QLineEdit* edit, const QString& text, const QString& caption = {});
};

// Radio buttons that are numbered from 0.
class RadioGroup : public QGroupBox {
public:
    RadioGroup(const QString& title, const QStringList& choices, int chosen,
               Qt::Orientation orientation = Qt::Vertical);

    int Chosen() const;
    void Choose(int index);
    QAbstractButton* Button(int index) const;
    // Calls `react` whenever another one is chosen.
    void OnChange(const std::function<void()>& react);

private:
    QButtonGroup* m_buttons;
};

// Controls that show a variable and keep it up to date. It must outlive them.
QLineEdit* BoundEdit(QString& text);
QCheckBox* BoundCheckBox(const QString& caption, bool& flag);

QLineEdit* ReadOnlyEdit(const QString& text = {});
