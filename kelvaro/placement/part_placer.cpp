// Inserts a catalogue part, and records the machining that it needs on the extrusion or panel that
// receives it.

#include "host/drawing/drawing.h"
#include "host/editor/host_api.h"
#include "kelvaro/bom/part_drawings.h"
#include "kelvaro/bom/program_layers.h"
#include "kelvaro/bom/regenerate_bom.h"
#include "kelvaro/catalogue/machining_tables.h"
#include "kelvaro/catalogue/product_lookups.h"
#include "kelvaro/core/block_library.h"
#include "kelvaro/core/operations.h"
#include "kelvaro/core/picking.h"
#include "kelvaro/core/reactor_pause.h"
#include "kelvaro/core/working_drawing.h"
#include "kelvaro/placement/end_keys.h"
#include "kelvaro/placement/slot_prompt.h"
#include "support/message_box.h"

namespace kelvaro {
namespace {

// Defines the chosen part's block, lets the user insert it, and writes the operations that it
// calls for to the xdata of a picked receiver. PLACEWITHOPP runs the rounds. DefineBlock comes
// first and once, because the insert command finds the block by the part's number. InsertPart then
// yields the reference that RecordMachining ties to the pick. An operation is stored with the
// part's position, normal and handle, except that an end tap on an extrusion is stored for one
// end, with a link back on the part.
bool DefineBlock(const LibraryPart& part) {
    const auto drawing = ReadPartDrawing(part.drawing);
    AcDbObjectId definition;
    const auto status = drawing
                            ? WorkingDatabase().insert(definition, part.number, *drawing.database)
                            : drawing.status;
    if (status != Acad::eOk) ReportPartFailure(part.drawing, status);
    return status == Acad::eOk;
}

// Null when the user cancels.
AcDbObjectId InsertPart(const QString& number) {
    // The first pause takes the insertion point and the second the rotation; the two numbers
    // between them are the scales.
    if (acedCommand("._insert", number, PAUSE, 1.0, 1.0, PAUSE) != RTNORM) return {};
    // It went on the current layer, which may be locked.
    const auto reference = ForceOpenForWrite<AcDbBlockReference>(acdbEntLast());
    if (!reference) return {};
    reference->setLayer(CreateProgramLayers().hardware);
    return reference->objectId();
}

// Tells only whether an operation may apply. Which conditional one does depends on the receiver,
// and that has not been picked yet.
bool NeedsMachining(const QString& number) {
    const auto rules = ConditionalMachiningTable.find(number);
    return !AssociatedOperation(number).isEmpty() ||
           (rules != ConditionalMachiningTable.end() && !rules->second.empty());
}

void RecordMachining(const QString& number, AcDbObjectId part, const Pick& pick) {
    const auto reference = ForceOpenForWrite<AcDbBlockReference>(part);
    EntityXData partData(*reference);
    EntityXData receiver(pick.id);
    partData.SetString(key::kPn, kXdText, number);

    // This key marks the receiver as a panel. A panel gets no conditional operation, and even an
    // end tap is written to it as an ordinary operation.
    const bool onPanel = receiver.HasKey(key::kExtWidth);
    const ExtrusionRecord extrusion = LoadExtrusionRecord(receiver, false);
    QStringList operations{AssociatedOperation(number)};
    if (!onPanel) operations << ConditionalOperation(number, extrusion.PartNumber);
    // A null QString equals an empty one, so this drops either lookup's empty answer.
    operations.removeAll(QString());

    for (const QString& operation : operations) {
        if (onPanel || !GetProductIsEndTap(operation)) {
            WriteOperation(receiver, {operation, reference->position(), reference->normal(),
                                      HandleText(part)});
            continue;
        }
        // The tap goes to the end of this line that is nearer to the pick. A pick equally far from
        // both counts as the far end.
        const AcGeLineSeg3d core(extrusion.StartSlotPoints[0], extrusion.EndSlotPoints[0]);
        partData.SetLink(key::kTapLink, pick.id);
        RecordTappedFastener(receiver, IsNearerStart(pick.point, core) ? kStartEnd : kFarEnd,
                             operation, part);
    }
    partData.Save();
    receiver.Save();
}

// Panels need this key as well as extrusions, since both pass through here before RecordMachining
// tells them apart.
bool CanReceive(AcDbObjectId entity) {
    if (EntityXData(entity).HasKey(key::kExtPn)) return CheckWritable(entity);
    support::ShowWarning("Selected object cannot recieve an operation", "Selection Error");
    return false;
}

}  // namespace

void PLACEWITHOPP() {
    const ReactorPause pause;
    const ProgramLayers layers = CreateProgramLayers();
    const auto part = ChosenDrawing();
    // The order matters: the block is defined in the drawing only after a part has been chosen and
    // the hardware layer found writable.
    if (!part || !CheckLayersWritable({layers.hardware}) || !DefineBlock(*part)) return;
    // NeedsMachining looks into these tables, so they are loaded before the first round.
    LoadMachiningTables();
    do {
        const AcDbObjectId reference = InsertPart(part->number);
        if (reference.isNull()) return;
        if (!NeedsMachining(part->number)) break;
        const auto pick = PickEntity("\nSelect the Extrusion that Recieves the Operation: ");
        if (!pick) return;
        if (!CanReceive(pick->id)) break;
        RecordMachining(part->number, reference, *pick);
    } while (part->repeat);
    RegenerateBomIfPresent();
}

}  // namespace kelvaro
