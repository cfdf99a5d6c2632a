// Brings the bill of materials up to date and writes it into a workbook.

#include "host/editor/host_api.h"
#include "kelvaro/bom/bom_generator.h"
#include "kelvaro/bom/template_layouts.h"
#include "kelvaro/bom/workbook.h"
#include "kelvaro/core/doc_data.h"
#include "support/message_box.h"
#include "support/paths.h"

namespace kelvaro {

int ExportBom() {
    const bool hasBom = DocVars.docData().m_bBomGenerated;
    if (!hasBom) {
        support::ShowWarning(
            "No BOM has been generated yet. The KVROBOM command will now be executed",
            "Initial BOM setup required");
        if (!CheckRequiredLayouts("KVROBOM")) return RTNORM;
    }
    const auto lines = GenerateBomSheets(hasBom ? BomMode::Silent : BomMode::Interactive);
    if (!lines) return RTNORM;
    // Whether a file that is there may be replaced is for the workbook's writer to ask, once.
    const auto path = acedGetFileD("Select Excel Spread Sheet to Export to", {}, "xlsx",
                                   kFileDialogSave | kFileDialogNoReplaceWarning);
    if (!path) return RTNORM;

    // Named as the file that is written, which the reason names too.
    const QString file = support::NativePath(support::ResolvePath(*path));
    if (const auto written = WriteWorkbook(*path, *lines))
        acutPrintf("\nExported " + file);
    else if (written.declined)
        acutPrintf("\n*Cancel*");
    else
        support::ShowError("Unable to create " + file + "\nCannot Export\n" + written.error,
                           "Export Error");
    return RTNORM;
}

}  // namespace kelvaro
