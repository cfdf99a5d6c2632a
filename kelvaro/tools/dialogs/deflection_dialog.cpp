// The deflection calculator. Its results follow every change, and it changes nothing in the
// drawing.

#include <QFormLayout>
#include <QPushButton>

#include <map>

#include "common/dialogs/dialog_kit.h"
#include "host/editor/status.h"
#include "kelvaro/catalogue/product_database.h"
#include "kelvaro/tools/deflection/deflection.h"
#include "kelvaro/tools/dialogs/part_list.h"
#include "support/number_text.h"

namespace kelvaro {
namespace {

// All the digits that a double carries reliably: the last ones of a longer text are noise.
constexpr int kShownDigits = 15;
// Only measured, to size the result fields: a sign, slightly more digits than kShownDigits and a
// three-digit exponent.
const QString kLongestResult = "-0.000000000000000e-000";

// The catalogue is read once, in the constructor; after that every calculation works from
// m_moments and the text and choices in the controls.
class CDeflectionCalcDlg : public ModuleDialog {
public:
    CDeflectionCalcDlg();

private:
    // The Ix and Iy of one product; x feeds the X result and y the Y result.
    struct Moments {
        double x = 0;
        double y = 0;
    };

    void Arrange();
    void Calculate();
    void CalculateIfLoaded();

    std::map<QString, Moments> m_moments;
    // This and the other controls are made without a parent. The layouts in Arrange hand them to
    // the dialog, which then deletes them, so a new control must be placed there too.
    PartList* m_products =
        new PartList("Select the extrusion to base the calculation on:", {"ID", "Description"});
    QLineEdit* m_length = new QLineEdit("0");
    QLineEdit* m_load = new QLineEdit("0");
    RadioGroup* m_support = new RadioGroup("Support", {"Both Ends", "One End"}, 0);
    RadioGroup* m_loadType = new RadioGroup("Load Type",
                                            {"Single object centered on the extrusion",
                                             "Multiple objects evenly spaced along the extrusion"},
                                            0);
    QLineEdit* m_xDeflection = ReadOnlyEdit("0");
    QLineEdit* m_yDeflection = ReadOnlyEdit("0");
};

CDeflectionCalcDlg::CDeflectionCalcDlg() : ModuleDialog("Deflection Calculator") {
    using namespace products;
    // Products without a positive Ix are left out of the list. The map and the list are filled in
    // the same pass because Calculate looks up the selected ID with at(), which throws for an ID
    // that the map lacks.
    for (auto row = QueryProducts(
             {"select %1,%2,%3,%4 from products where %2 > 0.0", {ID, Ix, Iy, Description}});
         !row.IsEOF(); row.MoveNext()) {
        m_moments[row.Text(ID)] = {row.Number(Ix), row.Number(Iy)};
        m_products->AddRow({row.Text(ID), row.Text(Description)});
    }
    Arrange();
    connect(m_products, &PartList::itemSelectionChanged, this,
            &CDeflectionCalcDlg::CalculateIfLoaded);
    // Typing goes straight to Calculate, without the test for positive values, so that a text that
    // is no number empties the results at once instead of leaving the old ones beside it.
    for (QLineEdit* edit : {m_length, m_load})
        connect(edit, &QLineEdit::textChanged, this, &CDeflectionCalcDlg::Calculate);
    for (RadioGroup* group : {m_support, m_loadType})
        group->OnChange([this] { CalculateIfLoaded(); });
}

void CDeflectionCalcDlg::Arrange() {
    auto* inputs = new QFormLayout;
    inputs->addRow("Extrusion Length (inches):", m_length);
    inputs->addRow("Weight Load (pounds):", m_load);
    auto* results = new QFormLayout;
    for (QLineEdit* result : {m_xDeflection, m_yDeflection})
        result->setMinimumWidth(result->fontMetrics().horizontalAdvance(kLongestResult));
    results->addRow("X Deflection:", m_xDeflection);
    results->addRow("Y Deflection:", m_yDeflection);
    auto* numbers = new QHBoxLayout;
    numbers->setSpacing(20);
    for (QFormLayout* form : {inputs, results}) {
        form->setSpacing(6);
        numbers->addLayout(form);
    }
    auto* choices = new QHBoxLayout;
    choices->addWidget(m_support, 1);
    choices->addWidget(m_loadType, 2);

    // Enter, after typing a number, must not close the calculator.
    QDialogButtonBox* buttons = MakeButtons(QDialogButtonBox::NoButton);
    buttons->addButton("Exit", QDialogButtonBox::RejectRole)->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_products->WithCaption(), 1);
    layout->addLayout(choices);
    layout->addLayout(numbers);
    layout->addWidget(buttons);
    resize(560, 520);
}

// Does nothing until a product is selected, since there is no moment to calculate with before
// that.
void CDeflectionCalcDlg::Calculate() {
    if (!m_products->SelectedRow()) return;
    const auto length = support::ParseReal(m_length->text());
    const auto load = support::ParseReal(m_load->text());
    // Gives an empty text when either input is no number or when Deflection has no answer. The
    // chosen button's index becomes the enum value, so the captions of both radio groups must stay
    // in the order of BeamSupport and BeamLoad: index 0 is "Both Ends" and "Single object centered
    // on the extrusion".
    const auto shown = [&](double moment) {
        if (!length || !load) return QString();
        const auto deflection = Deflection(
            {*length, *load, BeamSupport{m_support->Chosen()}, BeamLoad{m_loadType->Chosen()}},
            moment);
        return deflection ? QString::number(*deflection, 'g', kShownDigits) : QString();
    };
    const Moments& moments = m_moments.at(m_products->SelectedPart());
    m_xDeflection->setText(shown(moments.x));
    m_yDeflection->setText(shown(moments.y));
}

// Another product or support changes the results only once there is something to bend.
void CDeflectionCalcDlg::CalculateIfLoaded() {
    // A text that is no number counts as 0. With length 96 and load 0 a new selection leaves the
    // results as they are; with load 50 it recalculates them.
    const auto positive = [](const QLineEdit* edit) {
        return support::ParseReal(edit->text()).value_or(0) > 0;
    };
    if (positive(m_length) && positive(m_load)) Calculate();
}

}  // namespace

int CalculateDeflection() {
    CDeflectionCalcDlg().exec();
    return RTNORM;
}

}  // namespace kelvaro
