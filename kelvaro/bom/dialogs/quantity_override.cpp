// Lets the user order more, or less, of a part than the drawing needs.

#include <QFormLayout>
#include <QPushButton>

#include "common/dialogs/dialog_kit.h"
#include "host/drawing/entities/text.h"
#include "host/drawing/open.h"
#include "host/editor/host_api.h"
#include "kelvaro/bom/bom_quantities.h"
#include "kelvaro/bom/regenerate_bom.h"
#include "kelvaro/bom/template_layouts.h"
#include "kelvaro/catalogue/product_database.h"
#include "kelvaro/catalogue/product_lookups.h"
#include "support/message_box.h"
#include "support/number_text.h"

namespace kelvaro {
namespace {

// Asks for an increase, which may be negative. After an accepted dialog a number in the result is
// to be stored, and none means that the override goes; a cancel is told by exec alone.
class CQtyOverride : public ModuleDialog {
public:
    CQtyOverride(const QString& description, int currentQuantity, int storedIncrease)
        : ModuleDialog("Override Quantity For..."),
          m_increase(new QLineEdit(QString::number(storedIncrease))) {
        QDialogButtonBox* buttons = MakeButtons();
        // Calls the accept of the base class, which skips reading the number, so the increase
        // stays empty.
        connect(buttons->addButton("Clear Override", QDialogButtonBox::ResetRole),
                &QPushButton::clicked, this, [this] { QDialog::accept(); });
        auto* form = new QFormLayout(this);
        form->addRow(ReadOnlyEdit(description));
        form->addRow("Current Quantity:", ReadOnlyEdit(QString::number(currentQuantity)));
        form->addRow("Increase by:", m_increase);
        form->addRow(buttons);
        setMinimumWidth(400);
        m_increase->selectAll();
    }

    std::optional<int> increase;  // none: the override is to be cleared

private:
    // Without a number in the 16 bit range the dialog stays open. The range is that of SetInt16,
    // which stores the number later.
    void accept() override {
        increase = ReadInteger(m_increase, INT16_MIN, INT16_MAX);
        if (increase) QDialog::accept();
    }

    QLineEdit* m_increase;
};

// Shows its error only for a part that the products table forbids. When the database or the query
// does not open, it answers false as well.
bool MayOverride(const QString& part) {
    if (!OpenProductDatabase()) return false;
    using namespace products;
    const CDao2Recordset forbidden =
        QueryProducts({"select %1 from products where %1 = ? and %2 = -1", {ID, BlockQtyOverrides}},
                      {part.toUpper()});
    if (!forbidden.IsOpen()) return false;
    // The query selects forbidden parts only, so an empty result means permission.
    if (forbidden.IsEOF()) return true;
    support::ShowError("Changing the quantity for the selected part is not permitted",
                       "Not Permitted");
    return false;
}

// False when the user cancels.
bool EditOverride(const QString& part, int shownQuantity, AcDbObjectId titleBlockId) {
    const FastenerSubstitutes substitutes = LoadFastenerSubstitutes(LoadBomSettings(titleBlockId));
    // A part without a substitute stands for itself. The substitute gives the description, but the
    // override stays under the picked part number.
    const FastenerSubstitute listed =
        substitutes.contains(part) ? substitutes.at(part) : FastenerSubstitute{part};
    const int stored = GetQtyOverride(part, EntityXData(titleBlockId));

    // The stored override is taken out of the shown quantity: 30 shown, with 2 stored and a
    // multiplier of 10, means 10 without it.
    CQtyOverride dialog(GetProductDescription(listed.part),
                        shownQuantity - stored * listed.multiplier, stored);
    if (!dialog.exec()) return false;
    // Opened only after the dialog, so the title block is not held for writing while the user
    // types.
    const auto reference = ForceOpenForWrite(titleBlockId);
    EntityXData titleBlock(*reference);
    if (!dialog.increase) return titleBlock.RemoveKey(key::BomQty(part));
    titleBlock.SetInt16(key::BomQty(part), *dialog.increase);
    return titleBlock.Save();
}

}  // namespace

int OverrideQuantity() {
    const auto pick = acedEntSel("\nSelect Quantity to Override: ");
    if (!pick) return RTNORM;
    const auto part = EntityXData(pick->id).GetString(key::kBomQtyPn);
    auto text = OpenForRead<AcDbText>(pick->id);
    if (!part || !text) {
        support::ShowWarning(
            "Invalid Selection, please select the quantity text for the desired part",
            "Invalid Selection");
        return RTNORM;
    }
    const int shownQuantity = support::LeadingInt(text->textString());
    // Closed before the sheet is regenerated, since an object that is open for reading cannot be
    // opened for writing.
    text.close();

    const AcDbObjectId titleBlock = FindBomTitleBlock();
    if (titleBlock.isNull())
        support::ShowError("This command can only be used on a BOM sheet", "No BOM Sheet Found");
    else if (MayOverride(*part) && EditOverride(*part, shownQuantity, titleBlock))
        RegenerateBom();
    return RTNORM;
}

}  // namespace kelvaro
