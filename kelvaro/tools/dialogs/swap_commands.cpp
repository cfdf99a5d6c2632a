// Gives placed extrusions or panels the part number of another product that fits. Their shapes stay
// as they are.

#include "host/drawing/entities/hatch.h"
#include "host/editor/host_api.h"
#include "kelvaro/catalogue/product_database.h"
#include "kelvaro/catalogue/product_lookups.h"
#include "kelvaro/core/part_groups.h"
#include "kelvaro/core/picking.h"
#include "kelvaro/core/reactor_pause.h"
#include "kelvaro/tools/dialogs/swap_dialog.h"
#include "kelvaro/tools/swap/panel_swap_candidates.h"
#include "support/number_text.h"

namespace kelvaro {
namespace {

// A size that was measured from a profile drawing is not exactly the catalogue's.
double CatalogueSize(double size) {
    // The query compares for equality. A measured 1.9999999997 becomes the text 2.000000 and is
    // read back as exactly 2, which can match a catalogue size of 2.
    constexpr int kDecimals = 6;
    return support::LeadingReal(support::FixedText(size, kDecimals));
}

QStringList SameSizeProducts(const ExtrusionRecord& bar) {
    QStringList ids;
    using namespace products;
    // The %1 to %3 stand for column names and the question marks for the two sizes, in the order
    // of the second list. Width and height are not exchanged, so a product of 2 by 1 is not
    // offered for a bar of 1 by 2.
    for (auto row = QueryProducts(
             {"select %1 from products where %2 = ? and %3 = ?", {ID, Ext_XDIM, Ext_YDIM}},
             {CatalogueSize(bar.XDim), CatalogueSize(bar.YDim)});
         !row.IsEOF(); row.MoveNext()) {
        // The bar's own product has the same size and would otherwise be offered as its own
        // replacement.
        if (row.Text(ID).compare(bar.PartNumber, Qt::CaseInsensitive) != 0) ids << row.Text(ID);
    }
    return ids;
}

QStringList SheetsThatFit(const PanelRecord& panel) {
    QStringList ids;
    for (const PanelSwapCandidate& candidate : GetPanelSwapCandidates(panel)) ids << candidate.ID;
    return ids;
}

class CExtSwap : public SwapDialog {
public:
    explicit CExtSwap(const std::vector<ExtrusionRecord>& extrusions)
        : SwapDialog("Extrusion Swapping Utility", "Extrusions") {
        // The lambda holds the bar by reference. That is enough because AddPart calls it before it
        // returns, or not at all, and does not keep it.
        for (const ExtrusionRecord& bar : extrusions)
            AddPart(bar.Id, bar.PartNumber, [&] { return SameSizeProducts(bar); });
    }
};

class CPanelSwap : public SwapDialog {
public:
    explicit CPanelSwap(const std::vector<PanelRecord>& panels)
        : SwapDialog("Panel Swapping Utility", "Panels") {
        for (const PanelRecord& panel : panels)
            AddPart(panel.Id, panel.PartNumber, [&] { return SheetsThatFit(panel); });
    }

private:
    // The hatch stays as it is when the product has no pattern that the host knows.
    void OnSwapped(AcDbObjectId panel, const QString& product) override {
        // The new product decides the look. The panel's record is read again from its id, as
        // SwapDialog hands over no more than that.
        const PanelHatch look = GetProductPanelHatch(product);
        const auto hatch = OpenForWrite<AcDbHatch>(PanelRecord(panel).HatchId);
        // A panel without a hatch that can be opened keeps its new part number all the same, since
        // nothing is reported back to the conversion.
        if (!hatch || hatch->setPattern(look.pattern) != Acad::eOk) return;
        hatch->setPatternScale(look.scale);
        // Pattern and scale are only settings of the hatch. Its lines are computed from them here,
        // so this has to come last.
        hatch->evaluateHatch();
    }
};

// An empty filter lets every type of entity through. Panels need that, because they can be found
// by way of an extrusion and not by their hatch alone.
AcEdResult<AcDbObjectIdArray> SelectForSwap(const QString& kind, const QString& typeFilter = {}) {
    const auto selection =
        acedSSGet(typeFilter, "\nSelect " + kind + " for the swapping operation: ");
    if (!selection) PrintSelectionFailed();
    return selection;
}

}  // namespace

int SwapExtrusions() {
    // Has to outlive exec, because the swaps are made while the dialog is open.
    const ReactorPause pause;
    if (const auto selection = SelectForSwap("extrusions", "3DSOLID"))
        CExtSwap(CollectExtrusions(*selection)).exec();
    return RTNORM;
}

int SwapPanels() {
    const ReactorPause pause;
    const auto selection = SelectForSwap("panels");
    if (!selection) return RTNORM;
    // The selection may hold entities that belong to no panel, so it can be valid and still give
    // an empty list.
    const std::vector<PanelRecord> panels = CollectPanelsFromIds(*selection);
    if (panels.empty())
        acutPrintf(
            "\nNo Valid Panels found in the selection. NOTE the hatch alone is not sufficient, try "
            "using a crossing selection on an extrusion that's part of the panel.");
    else
        CPanelSwap(panels).exec();
    return RTNORM;
}

}  // namespace kelvaro
