// Counts the broken links of the model, and marks their places with red spheres on request.

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "common/dialogs/dialog_kit.h"
#include "host/drawing/drawing.h"
#include "host/drawing/hyperlink.h"
#include "host/editor/host_api.h"
#include "host/solids/solid.h"
#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/profile_keys.h"
#include "kelvaro/core/working_drawing.h"
#include "kelvaro/tools/broken_links.h"
#include "support/message_box.h"

namespace kelvaro {
namespace {

constexpr double kMarkerRadius = 3.0;
constexpr int kRed = 1;
constexpr int kCountWidth = 96;
constexpr int kMessageWidth = 380;

// Puts one sphere at each place of the finding. Pressing the button again adds a second set on top
// of the first.
void MarkErrors(const AuditFinding& finding) {
    for (const AcGePoint3d& place : finding.places) {
        const auto marker =
            AppendEntity(WorkingDatabase().modelSpaceId(), std::make_unique<AcDb3dSolid>());
        // The sphere is created around the origin, so it has to be moved to its place afterwards.
        marker->createSphere(kMarkerRadius);
        marker->transformBy(AcGeMatrix3d::translation(place.asVector()));
        marker->setColorIndex(kRed);
        SetHyperlink(*marker, {"Error", finding.message});
        EntityXData xdata(*marker);
        // This tag is how OnClearAllMarks recognises a marker; a sphere without it would stay in
        // the drawing.
        xdata.SetInt16(key::kAuditError, 1);
        xdata.Save();
    }
    acedUpdateDisplay();
}

// Erases the markers of all findings, including those left by an earlier audit, because it goes by
// the tag and not by a list kept in the dialog. Entities are opened for reading first, so that
// only the markers are opened for writing.
void OnClearAllMarks() {
    for (const AcDbObjectId id : ModelSpaceIds()) {
        // They went on the current layer, which may be locked.
        if (OpenForRead(id)->hasXData(key::kAuditError.text)) ForceOpenForWrite(id)->erase();
    }
    acedUpdateDisplay();
}

// Shows one row for each finding, with its count, its description and a button that marks it. The
// counts are those of the audit that ran before the dialog opened; marking and clearing do not
// change them.
class CPartOppAudit : public ModuleDialog {
public:
    explicit CPartOppAudit(const std::vector<AuditFinding>& findings)
        : ModuleDialog("Fastener / Part Operation Auditor") {
        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addLayout(Headings());
        for (const AuditFinding& finding : findings) layout->addWidget(Row(finding));
        layout->addSpacing(layout->spacing());
        layout->addLayout(Buttons());
    }

private:
    static QLayout* Headings() {
        auto* count = new QLabel("Number of Issues Found:");
        count->setWordWrap(true);
        // The same width as the count fields in the rows, so that the heading stands over its
        // column.
        count->setFixedWidth(kCountWidth);
        auto* headings = new QHBoxLayout;
        headings->addWidget(count);
        headings->addWidget(new QLabel("Issue Descriptions:"), 1, Qt::AlignBottom);
        return headings;
    }

    static QWidget* Row(const AuditFinding& finding) {
        QLineEdit* count = ReadOnlyEdit(QString::number(finding.places.size()));
        count->setAlignment(Qt::AlignCenter);
        count->setFixedWidth(kCountWidth);
        auto* message = new QLabel(finding.message);
        message->setWordWrap(true);
        // Room for two lines whatever the message, so that the rows are equally high and their
        // buttons line up.
        message->setFixedSize(kMessageWidth, 2 * message->fontMetrics().lineSpacing() + 2);
        auto* mark = new QPushButton("Mark In Drawing");
        mark->setAutoDefault(false);
        // The lambda holds its own copy of the finding, so the button does not depend on the
        // caller's vector.
        connect(mark, &QPushButton::clicked, [finding] { MarkErrors(finding); });

        auto* row = new QWidget;
        row->setAccessibleName(finding.message);
        // A finding without places stays listed with a count of 0, but greyed out, as there is
        // nothing to mark.
        row->setEnabled(!finding.places.empty());
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins({});
        for (QWidget* part : std::array<QWidget*, 3>{count, message, mark}) layout->addWidget(part);
        return row;
    }

    // Centred under the rows, with "Done" first.
    QLayout* Buttons() {
        auto* done = new QPushButton("Done");
        // Enter presses "Done"; the other buttons give up autoDefault so that they do not take
        // Enter over when they have the focus.
        done->setDefault(true);
        connect(done, &QPushButton::clicked, this, &QDialog::accept);
        auto* clear = new QPushButton("Clear All Marks");
        clear->setAutoDefault(false);
        connect(clear, &QPushButton::clicked, OnClearAllMarks);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(done);
        buttons->addWidget(clear);
        buttons->addStretch();
        return buttons;
    }
};

// Bars that were placed while the catalogue could not be read get their size and slots now.
void FillInBars() {
    int filled = 0;
    QStringList missing;
    for (const AcDbObjectId id : ModelSpaceIds()) {
        const EntityXData bar(id);
        // Skips whatever lacks no catalogue data, so a bar that was filled in once is not touched
        // by later audits.
        if (!LacksCatalogueData(bar)) continue;
        if (FillInCatalogueData(bar))
            ++filled;
        else
            missing << bar.GetString(key::kExtPn).value_or("");
    }
    if (filled > 0)
        acutPrintf(QString("\nThe catalogue data of %1 extrusion(s) was filled in.").arg(filled));
    if (missing.isEmpty()) return;
    // Counted before the duplicates go, because the message gives the number of bars but names
    // each part number once: bars of A, A and B are reported as 3 extrusions, "A, B".
    const auto count = missing.size();
    missing.removeDuplicates();
    acutPrintf(QString("\n%1 extrusion(s) still have no catalogue data: %2.")
                   .arg(count)
                   .arg(missing.join(", ")));
}

}  // namespace

int AuditOperations() {
    // Runs before the search, so that the links are judged with the sizes and slots that could be
    // filled in.
    FillInBars();
    const std::vector<AuditFinding> findings = FindBrokenLinks();
    if (std::ranges::all_of(findings, [](const AuditFinding& it) { return it.places.empty(); }))
        support::ShowInformation("The Audit completed without finding any problems!",
                                 "No Errors Found");
    CPartOppAudit(findings).exec();
    return RTNORM;
}

}  // namespace kelvaro
