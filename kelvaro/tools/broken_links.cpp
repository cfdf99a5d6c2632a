/*
 * Tests the links stored in the xdata of parts in model space and collects, for each kind of link,
 * the points at which to mark the broken ones. The table kLinkKinds drives the search: a row gives
 * the key, whether it is numbered, where the marker goes and the message. FindBrokenLinks first
 * makes one finding for each row, so that row and finding share an index while Audit fills in the
 * places.
 */
#include "kelvaro/tools/broken_links.h"

#include "host/drawing/entities/block_reference.h"
#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/working_drawing.h"

namespace kelvaro {
namespace {

enum class Keys { Single, Numbered };
enum class Place { InsertionPoint, StartEnd, FarEnd, Operation };

struct LinkKind {
    XDataKey key;
    Keys keys;
    Place place;
    const char* message;
};

// In the order of their keys, which is that of the dialog's rows.
constexpr auto kLinkKinds = std::to_array<LinkKind>({
    {key::kCbLink, Keys::Single, Place::InsertionPoint,
     "Anchor fastener with broken link to an extrusion with a C'Bore operation."},
    {key::kEEndFast, Keys::Numbered, Place::FarEnd,
     "Extrusion(s) contain ending end taps with broken link to part(s) or fastener(s)."},
    {key::kOppFHndl, Keys::Numbered, Place::Operation,
     "Extrusion(s) with operations linking to non existent fastener(s) or part(s)."},
    {key::kOppLink, Keys::Numbered, Place::InsertionPoint,
     "Panel retainer with broken link to a panel with hole operations."},
    {key::kSEndFast, Keys::Numbered, Place::StartEnd,
     "Extrusion(s) contain starting end taps with broken link to part(s) or fastener(s)."},
    {key::kTapLink, Keys::Single, Place::InsertionPoint,
     "Fastener(s) or Part(s) with broken link to an extrusion with a tap operation."},
    {key::kThruLink, Keys::Single, Place::InsertionPoint,
     "Fastener(s) or Part(s) with broken link to an extrusion with access hole operation(s)."},
});

// For read, since a partner on a locked layer is sound.
bool IsBroken(const EntityXData& part, const QString& linkKey) {
    // An absent or empty link counts as sound. Broken means that a handle is recorded but nothing
    // can be opened through it.
    return !part.GetString(linkKey).value_or("").isEmpty() && !OpenForRead(part.GetLink(linkKey));
}

// Data that is missing falls back to zero, so an extrusion without a stored length gets its
// far-end marker at its origin. With origin (1, 0, 0), normal (1, 0, 0) and length 10 the marker
// stands at (11, 0, 0).
AcGePoint3d GetMarkerPosition(const EntityXData& part, Place place, int index) {
    if (place == Place::InsertionPoint) {
        const auto block = OpenForRead<AcDbBlockReference>(part.ObjectId());
        return block ? block->position() : AcGePoint3d();
    }
    if (place == Place::Operation) return part.GetPoint(key::kOppPt[index]).value_or(AcGePoint3d());

    const AcGePoint3d origin = part.GetPoint(key::kExtOrigin).value_or(AcGePoint3d());
    if (place == Place::StartEnd) return origin;
    return origin + part.GetVector(key::kExtNormal).value_or(AcGeVector3d()) *
                        part.GetReal(key::kExtLen).value_or(0);
}

void Audit(const EntityXData& part, const LinkKind& kind, AuditFinding& finding) {
    const auto test = [&](const QString& linkKey, int index) {
        if (IsBroken(part, linkKey))
            finding.places.push_back(GetMarkerPosition(part, kind.place, index));
    };
    // The 0 is only a filler: the rows with a single key mark the insertion point, which ignores
    // the index.
    if (kind.keys == Keys::Single) return test(kind.key, 0);
    const XDataList list{kind.key};
    // The number that selects the link also selects its point: a broken link 3 among the
    // operations is marked at operation point 3.
    for (const int n : part.Indices(list)) test(list[n], n);
}

}  // namespace

std::vector<AuditFinding> FindBrokenLinks() {
    std::vector<AuditFinding> findings;
    for (const LinkKind& kind : kLinkKinds) findings.push_back({kind.message, {}});
    for (const AcDbObjectId id : ModelSpaceIds()) {
        const EntityXData part(id);
        if (!part.HasKey(key::kPn) && !part.HasKey(key::kExtPn)) continue;
        // A part is tested for every kind, whatever it is, since a key that it lacks adds no
        // place.
        for (std::size_t i = 0; i < kLinkKinds.size(); ++i) Audit(part, kLinkKinds[i], findings[i]);
    }
    return findings;
}

}  // namespace kelvaro
