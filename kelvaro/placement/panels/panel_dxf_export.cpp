// Writes one cutting file for each group of identical panels, named after its BOM item number.

#include <QFile>
#include <QFileInfo>

#include "host/drawing/drawing.h"
#include "host/editor/host_api.h"
#include "kelvaro/core/flat_pattern.h"
#include "kelvaro/core/part_groups.h"
#include "support/message_box.h"
#include "support/paths.h"

namespace kelvaro {
namespace {

// The comment that opens every cutting file. A file without it may be the user's own drawing, and
// is never replaced; one that a CAD program has saved again has lost it.
const QString kCuttingFileMark = QStringLiteral("Panel cutting file written by Kelvaro");

// What is not a file at all is left to the writer, which says why it cannot write there.
bool MayReplace(const QString& path) {
    QFile file(support::ResolvePath(path));
    if (!QFileInfo(file).isFile()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.readLine().trimmed() == "999" && file.readLine().trimmed() == kCuttingFileMark;
}

QString CuttingFilePath(int itemNumber) {
    return SysVar<QString>("DWGPREFIX") + QFileInfo(SysVar<QString>("DWGNAME")).completeBaseName() +
           QString("-%1.dxf").arg(itemNumber);
}

support::Outcome WriteCuttingFile(const FlatPattern& pattern, const QString& path) {
    // One that this command wrote before may be replaced also where the name found differs from
    // the one built, in case or accents.
    const support::Target target{.path = path, .drawing = true, .earlier = [](const QString& file) {
                                     return MayReplace(file) ? std::optional(QString())
                                                             : std::nullopt;
                                 }};
    if (pattern.outline.empty())
        return support::NotWritten(target, {"The panel for \"" + path + "\" has no outline."});
    if (!MayReplace(path))
        return support::NotWritten(
            target, {"\"" + support::NativePath(support::ResolvePath(path)) +
                     "\" was left as it is: it is not a cutting file that this command wrote. "
                     "Move or rename it, and export again."});
    AcDbDatabase drawing;
    drawing.setSummaryInfo({kCuttingFileMark});
    for (auto& entity : pattern.Entities()) AppendEntity(drawing.modelSpaceId(), std::move(entity));

    QString error;
    drawing.dxfOut(target, AcDb::kDHL_1009, &error);
    return {error};
}

}  // namespace

int ExportPanelDxf() {
    const std::vector<PanelRecord> panels = CollectModelPanels();
    if (std::ranges::count(panels, 0, &PanelRecord::PanelTag) > 0) {
        support::ShowError("The BOM must be generated before exporting to dxf.",
                           "Unable to Export");
        return RTNORM;
    }
    QStringList written;
    QStringList failures;
    for (const auto& [number, group] : GroupIdenticalPanels(panels)) {
        const QString path = CuttingFilePath(group.front().PanelTag);
        // A panel that was changed since the last BOM still has the number of its old group.
        const support::Outcome outcome =
            written.contains(path)
                ? support::NotWritten({.path = path}, {"Different panels would share \"" + path +
                                                       "\". Generate the BOM again."})
                : WriteCuttingFile(FlattenPanel(group.front()), path);
        (outcome ? written : failures) << (outcome ? path : outcome.error);
    }
    for (const QString& path : written) acutPrintf("\nWrote " + path);

    const QString summary = QString("Exported %1 Panels.").arg(written.size());
    if (failures.isEmpty())
        support::ShowInformation(summary, "Export Completed!");
    else
        support::ShowError(summary + '\n' + failures.join('\n'), "Unable to Export");
    return RTNORM;
}

}  // namespace kelvaro
