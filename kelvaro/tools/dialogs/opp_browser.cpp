/*
 * Lists what is linked to one extrusion as an HTML page whose links are the commands. A click is
 * parsed into a PageLink, Follow carries it out on the drawing, the record or the page state, and
 * the page is then built again from m_record and m_page. Links name an item by section and index,
 * so they hold only for the record that the page was built from. Removing an item loads the record
 * afresh, while moving one adjusts the loaded record in place.
 */
#include "kelvaro/tools/dialogs/opp_browser.h"

#include <QBoxLayout>
#include <QDir>
#include <QPushButton>

#include "host/editor/host_api.h"
#include "kelvaro/catalogue/machining_tables.h"
#include "kelvaro/catalogue/module_values.h"
#include "kelvaro/core/colours.h"
#include "kelvaro/core/operations.h"
#include "kelvaro/core/temp_ucs.h"
#include "kelvaro/tools/browser/operation_edits.h"
#include "kelvaro/tools/dialogs/html_pane.h"
#include "support/ini_file.h"
#include "support/message_box.h"
#include "support/number_text.h"
#include "support/paths.h"

namespace kelvaro {
namespace {

constexpr QSize kFirstSize{560, 680};
const QString kPlacementSection = "Settings";
const QString kPlacementKey = "Linked Part Browser";

support::IniFile PlacementFile() {
    return support::IniFile(support::UserSettingsFolder() + "kelvaro-windows.ini");
}

// In the middle it would hide what it highlights.
void StandAtTheSide(QWidget& dialog) {
    dialog.resize(kFirstSize);
    if (const QWidget* window = dialog.parentWidget()) {
        const QRect area = window->geometry();
        // Against the right edge and centred in height: in a window whose right edge is at 1599, a
        // dialog 560 wide starts at 1039.
        dialog.move(area.right() - dialog.width(), area.center().y() - dialog.height() / 2);
    }
}

void ReportLocked() {
    support::ShowError("The part, or an extrusion that it is linked to, is on a locked layer.",
                       "Locked Layer");
}

// Returns the index of the line closest to the point, the first one if several are equally close.
// The lines must not be empty, since the 0 returned then would be no valid index.
int NearestSlot(const AcGePoint3d& point, const std::vector<AcGeLineSeg3d>& lines) {
    const auto distance = [&](const AcGeLineSeg3d& line) { return line.distanceTo(point); };
    return static_cast<int>(std::ranges::min_element(lines, {}, distance) - lines.begin());
}

AcEdResult<double> AskDistance(const OperationEntry& entry, const AcGePoint3d& slotStart) {
    // The UCS is laid on the face meanwhile, so that the cursor runs along the slot.
    const TempUcs ucs;
    acedSetCurrentUCS(AcGeMatrix3d::planeToWorld(AcGePlane(slotStart, entry.Direction)));
    const QString present = support::FixedText(entry.Point.distanceTo(slotStart), 6);
    // The base point is the origin of the UCS set above, which is the start of the slot, so the
    // answer is measured from there.
    return acedGetDist("\nIndicate new distance from end <" + present + ">: ",
                       AcGePoint3d::kOrigin);
}

}  // namespace

CExtrusionOppBrowser::CExtrusionOppBrowser(ExtrusionRecord record)
    : ModuleDialog("Linked Part Browser"), m_record(std::move(record)), m_html(new CHTMLayout) {
    QDialogButtonBox* buttons = MakeButtons(QDialogButtonBox::Close);
    buttons->setCenterButtons(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_html);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    connect(m_html, &QTextBrowser::anchorClicked, this, &CExtrusionOppBrowser::OnHyperlink);

    const QString placement = PlacementFile().Text(kPlacementSection, kPlacementKey);
    // Without a usable saved placement, as on first use, restoreGeometry fails and the dialog
    // takes its standard place.
    if (!restoreGeometry(QByteArray::fromHex(placement.toLatin1()))) StandAtTheSide(*this);
    ShowPage();
}

// Every way of closing the dialog passes through here, so the placement is saved whichever one is
// used. It is stored as hex because the geometry is binary and the file is text. The folder must
// exist before the save, and a failed save is only reported and does not keep the dialog open.
void CExtrusionOppBrowser::done(int result) {
    support::IniFile file = PlacementFile();
    file.Set(kPlacementSection, kPlacementKey, QString::fromLatin1(saveGeometry().toHex()));
    QDir().mkpath(support::UserSettingsFolder());
    if (const auto saved = file.Save(); !saved) acutPrintf('\n' + saved.error);
    ModuleDialog::done(result);
}

void CExtrusionOppBrowser::OnHyperlink(const QUrl& address) {
    const auto link = PageLink::Parse(address.toString());
    // An address that is no command is ignored.
    if (!link) return;
    Follow(*link);
    ShowPage();
    acedUpdateDisplay();
}

// Carries out one command. It leaves the redrawing to OnHyperlink, which does it after each one.
void CExtrusionOppBrowser::Follow(const PageLink& link) {
    const Section section = link.section;
    switch (link.verb) {
        case Verb::ChangeColor:
            m_page.colors[section] = PickAciColor(m_page.colors[section]);
            break;
        case Verb::ShowFace:
            m_page.outlined.insert(section);
            m_outlines[section].OutlineFace(RectangleOf(m_record, section), m_page.colors[section]);
            break;
        case Verb::HideFace:
            m_page.outlined.erase(section);
            // Dropping the entry destroys the outline object of this face.
            m_outlines.erase(section);
            break;
        case Verb::Locate:
            m_page.selected = link;
            Mark(link);
            break;
        case Verb::Remove:
        case Verb::RemoveTap: Remove(link); break;
        case Verb::ChangeSlot: NextSlot(link); break;
        case Verb::Move: Move(link); break;
    }
}

void CExtrusionOppBrowser::ShowPage() {
    m_html->LoadHtml(BrowserPage(m_record, m_page));
}

void CExtrusionOppBrowser::Remove(const PageLink& item) {
    // The highlight and the selection go first: the marked item may be about to disappear, and the
    // selection's index could point to another item afterwards.
    m_marker.ClearHighlight();
    m_page.selected.reset();
    const auto remove = [&] {
        if (item.verb == Verb::RemoveTap) return RemoveOperation(TapsOf(m_record, item.section)[0]);
        // Covers are told apart before IsPart is asked, because their section has no face and they
        // would otherwise be removed as parts.
        if (item.section == Section::Covers) return RemoveCover(m_record.Id, item.index);
        return IsPart(item) ? RemovePart(EntryOf(item).FastenerId) : RemoveOperation(EntryOf(item));
    };
    if (!remove()) return ReportLocked();
    // Later items move up when one is removed, so the record is read again before the page gives
    // out new indices. After a refusal the old record still holds.
    m_record = LoadExtrusionRecord(m_record.Id);
}

void CExtrusionOppBrowser::Mark(const PageLink& item) {
    const int color = m_page.colors[item.section];
    if (IsPart(item))
        m_marker.MarkPart(EntryOf(item).FastenerId, color);
    else
        m_marker.MarkOperation(EntryOf(item), color);
}

// Only the entries of a face have slots to change or to move along.
void CExtrusionOppBrowser::NextSlot(const PageLink& item) {
    const auto face = FaceOf(item.section);
    if (!face) return;
    const OperationEntry& entry = EntryOf(item);
    const std::vector<AcGeLineSeg3d>& lines = SlotsOf(m_record, *face);
    // Goes round the slots of the face: with three of them, index 2 is followed by (2 + 1) % 3 =
    // 0. The closest point on the next slot keeps the item's position along the extrusion as far
    // as that slot reaches.
    Place(item, lines[(entry.SlotIndex + 1) % lines.size()].closestPointTo(entry.Point));
}

// The answer is the new distance from the start of the slot and not a shift: an item at 4 for
// which 10 is given ends up at 10, not at 14. A distance beyond the slot is accepted with a
// warning.
void CExtrusionOppBrowser::Move(const PageLink& item) {
    const auto face = FaceOf(item.section);
    if (!face) return;
    const OperationEntry& entry = EntryOf(item);
    const AcGeLineSeg3d& slot = SlotsOf(m_record, *face)[entry.SlotIndex];
    const AcGePoint3d& start = slot.startPoint();
    const auto distance = AskDistance(entry, start);
    if (!distance) return;
    const AcGePoint3d point = start + (entry.Point - start).normal() * *distance;
    Place(item, point);
    if (*distance < 0 || *distance > slot.length() + ModuleTolerance.equalPoint())
        acutPrintf("\nThat is off the extrusion, where the bill of materials does not count it.");
}

void CExtrusionOppBrowser::Place(const PageLink& item, const AcGePoint3d& point) {
    OperationEntry moved = EntryOf(item);
    // Exchange puts the new point into the copy and hands back the old one, so the offset is new
    // minus old: from 4 to 10 gives 6.
    const AcGeVector3d offset = point - std::exchange(moved.Point, point);
    const bool isPart = IsPart(item);
    // The drawing is written first. If that fails, the record is left alone and still agrees with
    // it. A part is shifted as a whole, a lone operation only gets its new point.
    if (!(isPart ? ShiftPart(moved.FastenerId, offset) : WriteOperationPoint(moved)))
        return ReportLocked();
    ShiftEntries(moved, offset);
    // Draws the highlight again at the new place, but does not switch one on that was not shown.
    if (m_marker.IsShown()) Mark(item);
}

// The record is not loaded again: an item that was moved off the extrusion would drop from the
// page, and could not be moved back.
void CExtrusionOppBrowser::ShiftEntries(const OperationEntry& moved, const AcGeVector3d& offset) {
    const bool withPart = IsLinkedPart(moved);
    for (const Section section : kOutlinedSections) {
        const auto face = FaceOf(section);
        if (!face) continue;
        for (OperationEntry& entry : EntriesOf(m_record, section)) {
            // A linked part can have entries on several faces, and all of them move with it, found
            // by the fastener's id. An operation without a part is found by its own index.
            if (withPart ? entry.FastenerId != moved.FastenerId : entry.Index != moved.Index)
                continue;
            entry.Point += offset;
            // The index counts the slots of this face, so it is worked out for each entry from its
            // new point.
            entry.SlotIndex = NearestSlot(entry.Point, SlotsOf(m_record, *face));
        }
    }
}

// The reference points into m_record and is void once the record is loaded again. An index out of
// range throws.
const OperationEntry& CExtrusionOppBrowser::EntryOf(const PageLink& item) const {
    return EntriesOf(m_record, item.section).at(item.index);
}

bool CExtrusionOppBrowser::IsPart(const PageLink& item) const {
    // Sections without a face hold only parts, so the entry is looked at only for the others.
    return !FaceOf(item.section) || IsLinkedPart(EntryOf(item));
}

int BrowseOperations() {
    const auto pick = acedEntSel("\nSelect an Extrusion: ");
    if (!pick) return RTNORM;
    // Loaded before the record, and only once an extrusion has been picked.
    LoadMachiningTables();
    CExtrusionOppBrowser(LoadExtrusionRecord(pick->id)).exec();
    return RTNORM;
}

}  // namespace kelvaro
