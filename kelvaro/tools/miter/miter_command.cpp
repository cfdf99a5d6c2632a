// Cuts a miter on one end of an extrusion, or on both, and records each cut as an operation.

#include "host/drawing/drawing.h"
#include "host/drawing/entities/line.h"
#include "host/editor/status.h"
#include "host/solids/solid.h"
#include "kelvaro/bom/program_layers.h"
#include "kelvaro/catalogue/machining_tables.h"
#include "kelvaro/core/operations.h"
#include "kelvaro/core/picking.h"
#include "kelvaro/core/temp_ucs.h"
#include "kelvaro/tools/tools_dialogs.h"
#include "support/message_box.h"

namespace kelvaro {
namespace {

constexpr int kRed = 1;

// False when the kernel fails, when nothing is left, and when a slanted cut takes nothing
// away, as it does where the extrusion's data is damaged.
bool RemoveWaste(AcDb3dSolid& solid, const MiterCut& cut) {
    // With a volume of 100, a slanted cut must leave less than 99.9999999 to count. The margin
    // keeps rounding in the volume from passing as a cut.
    constexpr double kSomeMetal = 1e-9;  // of the volume
    // Larger than the cut, so that none of its sides lies in a face of the extrusion.
    const double size = 2 * std::max(cut.Slant(), cut.cutLine.length());
    // The subtraction changes the solid in place, so the volume must be taken first.
    const double before = solid.getVolume();
    AcDb3dSolid box;
    // The box is made around the origin, turned into the plane of the cut, and then moved by half
    // its size. At size 6 it moves by 3 and fills the space from 0 to 6 on the waste side, with
    // one face in the cut. The first step that fails skips the rest.
    const bool subtracted =
        box.createBox(size, size, size) == Acad::eOk &&
        box.transformBy(AcGeMatrix3d::translation(cut.TowardsWaste() * (size / 2)) *
                        AcGeMatrix3d::planeToWorld(cut.Plane())) == Acad::eOk &&
        solid.booleanOper(AcDb::kBoolSubtract, box) == Acad::eOk && !solid.isNull();
    // An angle of 0 is a square end, where there may be nothing to take away. The volume is
    // therefore not compared.
    return subtracted && (cut.end.angle == 0 || solid.getVolume() < before * (1 - kSomeMetal));
}

// The bolt's axis, square to the cut through its middle.
AcDbObjectId AddCounterboreMarker(AcDbObjectId extrusion, const MiterCut& cut) {
    // For a slant of 2 the line begins 1 outside the cut, on the waste side, and ends 2 inside the
    // metal that is kept.
    const AcGeVector3d slant = cut.TowardsWaste() * cut.Slant();
    auto line = std::make_unique<AcDbLine>(cut.Centre() + slant / 2, cut.Centre() - slant);
    line->setColorIndex(kRed);
    // The data goes onto the line before it joins the drawing. kExLink leads from the marker to
    // the extrusion, and RecordMiter stores the link the other way.
    EntityXData xdata(*line);
    xdata.SetInt16(key::kCbRep, 1);
    xdata.SetLink(key::kExLink, extrusion);
    xdata.Save();
    return AppendEntity(WorkingDatabase().modelSpaceId(), std::move(line))->objectId();
}

// Runs inside the transaction of CutMiter. Markers are added to the model along the way, so a
// false result relies on the caller to leave without Commit.
bool RecordMiter(AcDbObjectId extrusion, const MiterOptions& options,
                 const std::vector<MiterCut>& cuts, const MiterProducts& products) {
    // Both arrays are indexed like the cuts, which allows for two at most. The first cut uses the
    // kMiter1 and kCb1Link keys, the second kMiter2 and kCb2Link.
    constexpr std::array kAngleKeys{key::kMiter1, key::kMiter2};
    constexpr std::array kMarkerKeys{key::kCb1Link, key::kCb2Link};
    EntityXData xdata(extrusion);
    xdata.SetInt16(key::kMiterKeepFace, static_cast<int>(options.keepFace));
    // The orientation relates the two ends to one another and is left out when only one of them is
    // cut.
    if (options.miterOppositeEnd)
        xdata.SetInt16(key::kMiterMode, static_cast<int>(options.orientation));
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const MiterCut& cut = cuts[i];
        xdata.SetReal(kAngleKeys[i], kXdReal, cut.end.angle);
        if (cut.end.includeCBore)
            xdata.SetLink(kMarkerKeys[i], AddCounterboreMarker(extrusion, cut));
        // Each end chooses its own product, so one can be counterbored and the other plain.
        AddOperation(xdata, {products.For(cut.end.includeCBore).id, cut.cutLine.midPoint(),
                             cut.Plane().normal()});
    }
    return xdata.Save();
}

// All of it or nothing.
bool CutMiter(const ExtrusionRecord& bar, const MiterOptions& options,
              const MiterProducts& products) {
    // All cuts are worked out from the record of the uncut bar, before the first one changes the
    // solid.
    const std::vector<MiterCut> cuts = MiterCuts(bar, options);
    ScopedTransaction transaction(WorkingDatabase());
    auto* solid = transaction.GetObject<AcDb3dSolid>(bar.Id, AcDb::kForWrite);
    for (const MiterCut& cut : cuts)
        if (!solid || !RemoveWaste(*solid, cut)) return false;
    // The record comes after the last cut, so that no operation is written for metal that could
    // not be removed.
    if (!RecordMiter(bar.Id, options, cuts, products)) return false;
    transaction.Commit();
    return true;
}

bool CheckNotMitered(AcDbObjectId extrusion) {
    // The first key is enough, since RecordMiter writes it for the first cut, whichever end that
    // is.
    if (!EntityXData(extrusion).HasKey(key::kMiter1)) return true;
    support::ShowError(
        "A Miter has already been applied to the selected extrusion.\n"
        "You will need to recreate the extrusion in order to apply a different miter.",
        "Cannot Edit!");
    return false;
}

bool CheckAvailable(const MiterProducts& products) {
    // One kind is enough to go on. The dialog is given both products along with the bar.
    if (products.plain.IsAvailable() || products.counterbored.IsAvailable()) return true;
    support::ShowError("There are no available miters for the selected extrusion.",
                       "Extrusion not supported");
    return false;
}

}  // namespace

int MiterExtrusion() {
    CreateProgramLayers();
    LoadMachiningTables();
    // Kept until the command ends, so it is in force for the pick and for the cuts.
    const TempUcs world;
    const auto pick = PickExtrusionToChange(
        "\nSelect the edge of an Extrusion to KEEP in the miter opperation: ");
    if (!pick || !CheckNotMitered(pick->id)) return RTNORM;

    const ExtrusionRecord bar = LoadCompleteExtrusion(pick->id);
    const auto products = FindMiterProducts(bar.XDim, bar.YDim);
    if (!products || !CheckAvailable(*products)) return RTNORM;

    // The place of the click gives the miter that the dialog starts from. A cancelled dialog
    // returns no options, and the command ends without an error.
    const auto options =
        toolsDialogs.miterOptions(bar, *products, MiterAtPoint(bar, pick->point, pick->clicked));
    if (options && !CutMiter(bar, *options, *products))
        support::ShowError("The miter could not be cut. The extrusion is unchanged.",
                           "Miter Error");
    return RTNORM;
}

}  // namespace kelvaro
