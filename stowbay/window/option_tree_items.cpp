// The kinds of item in the property tree, and the control of each.

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTreeWidget>

#include <memory>

#include "stowbay/window/option_tree.h"
#include "stowbay/window/path_item.h"
#include "support/paths.h"

namespace stowbay {
namespace {

constexpr int kButtonWidth = 28;
constexpr int kShortFieldWidth = 160;
constexpr int kChoiceSpacing = 14;

QTreeWidgetItem* AddRow(QTreeWidgetItem* parent, const OptionTree::Caption& caption) {
    auto* row = new QTreeWidgetItem(parent, QStringList{caption.label});
    row->setWhatsThis(0, caption.help);
    row->setExpanded(true);
    return row;
}

Binding<QString> TextOf(QLineEdit* edit) {
    return {[edit] { return edit->text(); }, [edit](const QString& text) { edit->setText(text); }};
}

}  // namespace

void OptionTree::AddGroup(const Caption& caption) {
    m_group = AddRow(m_rows->invisibleRootItem(), caption);
    m_group->setFirstColumnSpanned(true);
    QFont bold = font();
    bold.setBold(true);
    m_group->setFont(0, bold);
    m_group->setForeground(0, palette().link());
}

OptionTree::Item& OptionTree::AddItem(const Caption& caption, QWidget* control,
                                      QTreeWidgetItem* parent) {
    QTreeWidgetItem* row = AddRow(parent, caption);
    control->setAccessibleName(caption.label);
    m_rows->setItemWidget(row, 1, control);
    for (QWidget* part : control->findChildren<QAbstractButton*>()) part->installEventFilter(this);
    control->installEventFilter(this);
    return m_items.emplace_back(Item{.row = row, .control = control});
}

// Compares with what the control showed, so a value that it rounds or limits is not written back.
template <typename T>
void OptionTree::Bind(Item& item, const Binding<T>& value, const Binding<T>& shown) {
    const auto loaded = std::make_shared<T>();
    item.load = [=] {
        shown.set(value.get());
        *loaded = shown.get();
    };
    item.commit = [=] {
        if (shown.get() == *loaded) return false;
        value.set(shown.get());
        return true;
    };
    const QScopedValueRollback loading(m_loading, true);
    item.load();
}

void OptionTree::AddAction(const Caption& caption, std::function<void()> action) {
    auto* button = new QPushButton("...");
    button->setAutoDefault(false);
    button->setFixedWidth(kButtonWidth);
    AddItem(caption, button, m_group).activate = std::move(action);
    connect(button, &QPushButton::clicked, this, [=, this] {
        if (const Item* item = ItemHolding(button)) Activate(item->row);
    });
}

void OptionTree::AddEdit(const Caption& caption, const Binding<QString>& text) {
    auto* edit = new QLineEdit;
    Bind(AddItem(caption, edit, m_group), text, TextOf(edit));
    connect(edit, &QLineEdit::textChanged, this, [=, this] { OnEdited(edit); });
}

void OptionTree::AddPath(const Caption& caption, COptionTreeItemPath* edit,
                         const Binding<QString>& path) {
    const auto native = [path] { return support::NativePath(path.get()); };
    Bind(AddItem(caption, edit, m_group), {native, path.set}, TextOf(edit));
    connect(edit, &QLineEdit::textChanged, this, [=, this] { OnEdited(edit); });
}

void OptionTree::AddCheckBox(const Caption& caption, const Binding<bool>& flag) {
    auto* box = new QCheckBox;
    Bind(AddItem(caption, box, m_group), flag,
         {[box] { return box->isChecked(); }, [box](bool on) { box->setChecked(on); }});
    connect(box, &QCheckBox::toggled, this, [=, this] { OnEdited(box); });
}

void OptionTree::AddList(const Caption& caption, const QStringList& entries,
                         const Binding<int>& index) {
    auto* list = new QComboBox;
    list->addItems(entries);
    list->setFixedWidth(kShortFieldWidth);
    list->setFocusPolicy(Qt::StrongFocus);
    Bind(AddItem(caption, list, m_group), index,
         {[list] { return list->currentIndex(); }, [list](int i) { list->setCurrentIndex(i); }});
    connect(list, &QComboBox::currentIndexChanged, this, [=, this] { OnEdited(list); });
}

void OptionTree::AddRadio(const Caption& caption, const QStringList& choices,
                          const Binding<int>& index) {
    auto* strip = new QWidget;
    auto* buttons = new QButtonGroup(strip);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins({});
    layout->setSpacing(kChoiceSpacing);
    for (const QString& choice : choices) {
        auto* button = new QRadioButton(choice);
        buttons->addButton(button, layout->count());
        layout->addWidget(button);
    }
    layout->addStretch();

    const auto check = [buttons](int choice) {
        if (QAbstractButton* button = buttons->button(choice)) button->setChecked(true);
    };
    Bind(AddItem(caption, strip, m_group), index,
         {[buttons] { return buttons->checkedId(); }, check});
    connect(buttons, &QButtonGroup::idToggled, this, [=, this] { OnEdited(strip); });
}

void OptionTree::AddSpinner(const Caption& caption, double most, const Binding<double>& number) {
    auto* spinner = new QDoubleSpinBox;
    spinner->setLocale(QLocale::c());
    spinner->setRange(0, most);
    spinner->setFixedWidth(kShortFieldWidth);
    spinner->setFocusPolicy(Qt::StrongFocus);
    Bind(AddItem(caption, spinner, m_items.back().row), number,
         {[spinner] { return spinner->value(); }, [spinner](double x) { spinner->setValue(x); }});
    connect(spinner, &QDoubleSpinBox::valueChanged, this, [=, this] { OnEdited(spinner); });
}

}  // namespace stowbay
