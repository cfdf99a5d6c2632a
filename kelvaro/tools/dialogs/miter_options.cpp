/*
 * Asks for the miter settings of one extrusion and previews the cuts meanwhile. Each change of an
 * angle, face or orientation, and switching the opposite end on or off, is read into m_options,
 * from which the cuts are calculated and drawn again. OK checks the angles against the products
 * and then the length against the extrusion, and closes the dialog only if all fit. Ask then
 * returns m_options, or nothing after a cancel.
 */
#include "kelvaro/tools/dialogs/miter_options.h"

#include <QFormLayout>

#include "host/editor/display.h"
#include "support/number_text.h"

namespace kelvaro {
namespace {

constexpr int kRed = 1;
// Slack for the length check: a miter that needs 10.0000005 still fits an extrusion of 10, one
// that needs 10.00001 does not.
constexpr double kRounding = 1e-6;
const QString kAngleCaption = "Angle out of range";

// Each cut as its rectangle with both diagonals.
void ShowPreview(const std::vector<MiterCut>& cuts) {
    // The vectors are temporary graphics that belong to no entity, so a redraw wipes the previous
    // preview before the new one is drawn.
    acedRedraw();
    for (const MiterCut& cut : cuts) {
        if (!CanBeSawn(cut.end.angle)) continue;
        const AcGePoint3d &s1 = cut.edgeLine.startPoint(), &e1 = cut.edgeLine.endPoint();
        const AcGePoint3d &s2 = cut.cutLine.startPoint(), &e2 = cut.cutLine.endPoint();
        // The first four pairs are the sides of the rectangle, the last two its diagonals.
        const AcGeLineSeg3d lines[]{{s1, e1}, {e1, e2}, {s1, s2}, {s2, e2}, {s2, e1}, {e2, s1}};
        acedGrVecs(kRed, lines);
    }
    acedUpdateDisplay();
}

}  // namespace

std::optional<MiterOptions> CMiterOptions::Ask(const ExtrusionRecord& extrusion,
                                               const MiterProducts& products,
                                               const MiterOptions& shown) {
    CMiterOptions dialog(extrusion, products, shown);
    const bool accepted = dialog.exec();
    // Wipes the last preview, after OK and after a cancel alike.
    acedRedraw();
    return accepted ? std::optional(dialog.m_options) : std::nullopt;
}

CMiterOptions::CMiterOptions(const ExtrusionRecord& extrusion, const MiterProducts& products,
                             const MiterOptions& shown)
    : ModuleDialog("Miter Settings"),
      m_extrusion(extrusion),
      m_products(products),
      m_options(shown),
      m_keepFace(new RadioGroup("Selected Face", {"Top", "Right", "Bottom", "Left"},
                                static_cast<int>(shown.keepFace), Qt::Horizontal)),
      m_orientation(new RadioGroup("Approximate Orientation", {"Parallel", "Perpendicular"},
                                   static_cast<int>(shown.orientation))) {
    QCheckBox* both = BoundCheckBox("Miter Opposite End", m_options.miterOppositeEnd);
    auto* grid = new QGridLayout(this);
    // The dialog keeps the size of its hint, which MoveOffTheModel relies on to work out the
    // position.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(EndGroup("Selected End", m_options.selected, m_angleSelected, both), 0, 0);
    m_oppositeEnd = EndGroup("Opposite End", m_options.opposite, m_angleOpposite, m_orientation);
    m_oppositeEnd->setEnabled(m_options.miterOppositeEnd);
    grid->addWidget(m_oppositeEnd, 0, 1);
    grid->addWidget(m_keepFace, 1, 0, 1, 2);
    grid->addWidget(MakeButtons(), 2, 0, 1, 2);
    m_angleSelected->setFocus();
    m_angleSelected->selectAll();
    MoveOffTheModel();

    // Connected only now that both angle fields are filled. Earlier, filling the first would have
    // run OnOptionChanged, which would have read the still empty second field over the opposite
    // angle in m_options before EndGroup could show it. The call at the end draws the first
    // preview.
    connect(both, &QCheckBox::toggled, this, &CMiterOptions::OnMiterOppositeEnd);
    for (QLineEdit* angle : {m_angleSelected, m_angleOpposite})
        connect(angle, &QLineEdit::textChanged, this, &CMiterOptions::OnOptionChanged);
    for (RadioGroup* group : {m_keepFace, m_orientation})
        group->OnChange([this] { OnOptionChanged(); });
    OnOptionChanged();
}

// The check box is bound to end.includeCBore, so end must live as long as the dialog; both callers
// pass a member of m_options. The angle is only shown here, and read back by OnOptionChanged.
QGroupBox* CMiterOptions::EndGroup(const QString& title, MiterEnd& end, QLineEdit* angle,
                                   QWidget* last) {
    QCheckBox* counterbore = BoundCheckBox("Include C'Bore && Hardwr", end.includeCBore);
    counterbore->setEnabled(m_products.counterbored.IsAvailable());
    angle->setText(support::ShortestText(end.angle));
    auto* group = new QGroupBox(title);
    auto* form = new QFormLayout(group);
    form->addRow(counterbore);
    form->addRow("Angle:", angle);
    form->addRow(last);
    return group;
}

// In the middle of the window the dialog would hide its own preview.
void CMiterOptions::MoveOffTheModel() {
    constexpr int kMargin = 48;
    const QWidget* window = parentWidget();
    if (!window) return;
    // Leaves the dialog kMargin short of the lower right corner: in a window of 1920 x 1080 a
    // dialog of 400 x 300 goes to 1472, 732, counted from the window's upper left.
    const QSize room = window->size() - sizeHint();
    move(window->mapToGlobal(QPoint(room.width() - kMargin, room.height() - kMargin)));
}

void CMiterOptions::OnMiterOppositeEnd(bool on) {
    m_oppositeEnd->setEnabled(on);
    // Starts the opposite end with the angle of the selected one. A changed text already runs
    // OnOptionChanged, but an equal text sends no signal, nor does switching off, hence the call
    // below.
    if (on) m_angleOpposite->setText(m_angleSelected->text());
    OnOptionChanged();
}

// What is no number yet, in the middle of typing, is only refused by OK.
void CMiterOptions::OnOptionChanged() {
    m_options.selected.angle = support::ParseReal(m_angleSelected->text()).value_or(0);
    m_options.opposite.angle = support::ParseReal(m_angleOpposite->text()).value_or(0);
    m_options.keepFace = Face{m_keepFace->Chosen()};
    m_options.orientation = MiterOrientation{m_orientation->Chosen()};
    ShowPreview(MiterCuts(m_extrusion, m_options));
}

bool CMiterOptions::CheckAngle(QLineEdit* edit, const MiterEnd& end) {
    if (!ReadNumber(edit)) return false;
    // The limits depend on the product, and that on whether this end gets a counterbore, so the
    // same angle can pass at one end and be refused at the other.
    const MiterProduct& product = m_products.For(end.includeCBore);
    QString refusal;
    // Both limits are themselves allowed: with 30 - 60, an angle of 60 passes and 60.5 is refused.
    if (end.angle < product.minAngle || end.angle > product.maxAngle)
        refusal = QString::asprintf("The miter angle must be %.2f - %.2f", product.minAngle,
                                    product.maxAngle);
    else if (!CanBeSawn(end.angle))
        refusal = "The miter angle must be less than 90";
    // An empty id means that there is no product for this choice. The line is added to a refusal
    // of the angle, if there is one; alone, it loses its leading line break to trimmed().
    if (product.id.isEmpty())
        refusal += "\nThis extrusion is mitered only with counterbore and hardware.";
    if (!refusal.isEmpty()) RefuseInput(edit, refusal.trimmed(), kAngleCaption);
    return refusal.isEmpty();
}

bool CMiterOptions::CheckLength() {
    const double needed = LengthNeeded(MiterCuts(m_extrusion, m_options), m_options.orientation);
    if (needed <= m_extrusion.Length + kRounding) return true;
    RefuseInput(m_angleSelected,
                QString::asprintf("This miter needs a length of %.4f, but the extrusion is only "
                                  "%.4f long.",
                                  needed, m_extrusion.Length),
                "Extrusion too short");
    return false;
}

// The angles come first because the needed length is calculated from them. The opposite angle is
// not checked while that end is off, so a leftover text there cannot block OK.
void CMiterOptions::accept() {
    if (!CheckAngle(m_angleSelected, m_options.selected)) return;
    if (m_options.miterOppositeEnd && !CheckAngle(m_angleOpposite, m_options.opposite)) return;
    if (CheckLength()) ModuleDialog::accept();
}

}  // namespace kelvaro
