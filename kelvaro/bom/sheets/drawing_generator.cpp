// Turns the frame into drawings: four sheets of views, and one for each part that is made to a
// drawing.

#include "host/drawing/open.h"
#include "host/editor/host_api.h"
#include "kelvaro/bom/bom_dialogs.h"
#include "kelvaro/bom/custom_parts.h"
#include "kelvaro/bom/sheets/generated_graphics.h"
#include "kelvaro/bom/sheets/part_sheets.h"
#include "kelvaro/bom/sheets/tags.h"
#include "kelvaro/bom/sheets/view_sheets.h"
#include "kelvaro/bom/template_layouts.h"
#include "kelvaro/catalogue/module_values.h"
#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/reactor_pause.h"
#include "kelvaro/core/units.h"
#include "kelvaro/core/working_drawing.h"
#include "support/message_box.h"

namespace kelvaro {
namespace {

bool MayReplaceDrawings() {
    return support::AskYesNo(
        "This drawing already has KVRODGEN generated graphics, continuing with this command will "
        "remove\nall previously generated graphics in order to rebuild them. Are you certain you "
        "would like to continue?",
        "Previous execution detected");
}

// Sheets that an earlier build made carry no mark, but they do carry what only the generator puts
// there: its graphics, or the number of a custom part in the title block. They are marked before
// the graphics go, so that the run finds them as its own.
void MarkEarlierSheets() {
    const auto mark = [](const QStringList& sheets, const auto& isEarlier) {
        for (const QString& sheet : sheets)
            if (!IsGeneratedSheet(sheet) && isEarlier(SheetSpace(sheet))) MarkGeneratedSheet(sheet);
    };
    const auto drawn = [](AcDbObjectId space) { return HasGeneratedGraphics(space); };
    mark(NumberedSheets(PartSheetBase, 2), drawn);
    mark(NumberedSheets(SheetBase, 1), drawn);

    QStringList custom;
    for (const CustomPart& part : LoadCustomParts()) custom << part.custNo;
    mark(NumberedSheets(CmSheetBase, 2), [&](AcDbObjectId space) {
        const QString number = GetTitleAttribute("CUSTOM", space).value_or("");
        return !number.isEmpty() && custom.contains(number, Qt::CaseInsensitive);
    });
}

// Sheets are numbered anew, so no part may still name its old one. Answers the user's sheets that
// have a name of that form.
QStringList ResetPartSheets() {
    const QStringList kept =
        DeleteGeneratedSheets(PartSheetBase, 2) + DeleteGeneratedSheets(SheetBase, 1);
    for (const char* tag : {"MATERIAL", "QTY", "TAG"})
        SetTitleAttribute({}, tag, SheetSpace(SheetName(PartSheetBase, 1)));
    for (const AcDbObjectId id : ModelSpaceIds())
        if (OpenForRead(id)->hasXData(key::kSheet.text)) EntityXData(id).RemoveKey(key::kSheet);
    return kept;
}

void CreatePartSheets(ExtrusionGroups mitered, Units units) {
    std::erase_if(mitered, [](const auto& group) {
        return group.second.front().Miter1 <= 0 && group.second.front().Miter2 <= 0;
    });
    PanelGroups machined = GroupIdenticalPanels(CollectModelPanels());
    std::erase_if(machined, [](const auto& group) {
        return group.second.front().OperationPartCounts.empty();
    });

    // All copies are made while "P1" is still blank.
    const QString blank = SheetName(PartSheetBase, 1);
    const QStringList miterSheets =
        CloneSheets(blank, SheetBase, 1, static_cast<int>(mitered.size()));
    const QStringList panelSheets =
        QStringList{blank} +
        CloneSheets(blank, PartSheetBase, 2, static_cast<int>(machined.size()));
    for (auto sheet = miterSheets.begin(); const auto& [key, group] : mitered)
        if (sheet != miterSheets.end()) MiterSheet(*sheet++, group, units);
    for (auto sheet = panelSheets.begin(); const auto& [key, group] : machined)
        if (sheet != panelSheets.end()) PanelSheet(*sheet++, group, units);
}

// Answers the user's sheets that have a name of the form of these.
QStringList CreateCustomPartSheets() {
    const std::vector<CustomPart> parts = LoadCustomParts();
    const QStringList kept = DeleteGeneratedSheets(CmSheetBase, 2);
    const QString first = SheetName(CmSheetBase, 1);
    const QStringList sheets =
        QStringList{first} + CloneSheets(first, CmSheetBase, 2, static_cast<int>(parts.size()));
    for (auto sheet = sheets.begin(); const CustomPart& part : parts) {
        if (sheet == sheets.end()) break;
        const AcDbObjectId space = SheetSpace(*sheet++);
        SetTitleAttribute(part.custNo, "CUSTOM", space);
        SetTitleAttribute(part.description, "DESCRIPTION", space);
    }
    return kept;
}

void ReportKeptSheets(const QStringList& kept) {
    for (const QString& sheet : kept)
        acutPrintf("\nThe sheet \"" + sheet + "\" was kept: KVRODGEN did not make it.");
}

// Answers whether the frame has extrusions.
bool CreateSheets(Units units) {
    const BusyScope busy("Generating drawings");
    const ScopedSysVar regen("LAYOUTREGENCTL", 0);
    CreateViewSheets();
    QStringList kept = ResetPartSheets();
    ExtrusionGroups extrusions = GroupIdenticalExtrusions(CollectModelExtrusions());
    const bool any = !extrusions.empty();
    CreatePartSheets(std::move(extrusions), units);
    kept << CreateCustomPartSheets();
    ReportKeptSheets(kept);
    return any;
}

void OfferTags() {
    if (!support::AskYesNo("Would you like to generate extrusion tags at this time?\nIf you want "
                           "to generate the tags at a later\ntime, you can use the KVROTAG command "
                           "to do so.",
                           "Generate Tags?"))
        return;
    for (const QString& sheet : {TagViewLayout, TagIsoLayout}) {
        ShowSheet(sheet);
        TagExtrusions();
    }
}

}  // namespace

int GenerateDrawings() {
    if (!CheckRequiredLayouts("KVRODGEN")) return RTNORM;
    const bool replacing = HasGeneratedGraphics();
    if (replacing && !MayReplaceDrawings()) return RTNORM;
    // The old drawings go once the information for the new ones is taken, so that Cancel keeps
    // them.
    const auto info = bomDialogs.drawingInfo(LoadDrawingInfo());
    if (!info) return RTNORM;
    MarkEarlierSheets();
    if (replacing) RemoveGeneratedGraphics();
    const ReactorPause pause;
    SaveDrawingInfo(*info);

    if (CreateSheets(Units::For(info->metric))) OfferTags();
    ShowSheet(FourViewLayout);
    return RTNORM;
}

}  // namespace kelvaro
