/*
 * Sorts the groups of a record into handle, owner, reactors, properties, fields and extended data,
 * and works on runs of groups between subclass markers. One walk over the record does the common
 * part and hands the remaining groups to a callback, which differs for objects and entities.
 * Fields and properties are views into the record while their groups lie side by side, so the
 * record must outlive them; they turn into copies at the first gap or when a caller wants to
 * change them. Groups that are only carried along are gathered in `kept`, and later merged back by
 * the name of their subclass.
 */
#include "host/dxf/record_parts.h"

#include <bitset>

#include "host/dxf/group_codes.h"

namespace host::dxf {
namespace {

constexpr int kLayoutNameCode = 410;

bool IsMarker(const DxfGroup& group) {
    return group.code == kSubclassCode;
}

bool IsProperty(int code) {
    return code == kLayerCode || code == kLinetypeCode || code == kColorCode ||
           code == kInvisibleCode || code == kPaperSpaceCode || code == kLayoutNameCode;
}

// Line weight and scale, true colour, material, plot style, and the graphics of a proxy.
bool IsForeignProperty(int code) {
    // Must stay in ascending order for the binary search. A code that it misses would land among
    // the entity's fields.
    constexpr std::array kCodes{48, 92, 160, 284, 310, 347, 348, 370, 380, 390, 420, 430, 440};
    return std::ranges::binary_search(kCodes, code);
}

// Takes the bracket at the start of `groups`, and answers its length.
std::size_t TakeBracket(std::span<const DxfGroup> groups, RecordParts& parts) {
    const QStringView name = groups.front().TextView();
    // A closing bracket, or a stray one, counts as a single group and is dropped.
    if (!name.startsWith(u'{')) return 1;
    // A bracket that is never closed ends at the next bracket, at a marker or with the groups.
    const auto last = std::find_if(groups.begin() + 1, groups.end(), [](const DxfGroup& group) {
        return group.code == kBracketCode || IsMarker(group);
    });
    if (name == kReactorsBracket) {
        for (auto group = groups.begin() + 1; group != last; ++group)
            parts.reactors.emplace_back(group->TextView());
    } else if (name != u"{BLKREFS") {  // a list of a block's references, which would go stale
        parts.kept.insert(parts.kept.end(), groups.begin(), last);
        // The closing bracket is written here and not copied, so what is kept is balanced even if
        // the file left it out.
        parts.kept.push_back({kBracketCode, QStringLiteral("}")});
    }
    // The closing bracket is not counted. For an opening, two handles and a closing the answer is
    // 3, and the next turn of the loop in Split() takes the closing as a group of its own.
    return last - groups.begin();
}

// Takes out the handle, the owner and the brackets, which come before the first marker, and hands
// every other group to `sort` in the order of the record.
template <class Sort>
RecordParts Split(const Record& record, Sort&& sort) {
    // Extended data runs from the first application name to the end of the record and never
    // reaches `sort`. Without one, the range is empty.
    const auto xdata = std::ranges::find(record.groups, kApplicationCode, &DxfGroup::code);
    // A dimension style has its handle under a code of its own; a group with the usual handle code
    // is an ordinary field there.
    const int handleCode = record.type == u"DIMSTYLE" ? kDimStyleHandleCode : kHandleCode;
    RecordParts parts;
    parts.xdata = {xdata, record.groups.end()};
    std::span<const DxfGroup> rest(record.groups.begin(), xdata);
    // Behind a marker the codes of handle and owner can mean something else, so from there on
    // everything goes to `sort`.
    while (!rest.empty() && !IsMarker(rest.front())) {
        const DxfGroup& group = rest.front();
        std::size_t taken = 1;
        if (group.code == kBracketCode) {
            taken = TakeBracket(rest, parts);
        } else if (group.code == handleCode) {
            parts.handle = AcDbHandle(group.TextView());
        } else if (group.code == kOwnerCode) {
            parts.owner = AcDbHandle(group.TextView());
        } else {
            sort(group, parts);
        }
        rest = rest.subspan(taken);
    }
    for (const DxfGroup& group : rest) sort(group, parts);
    return parts;
}

}  // namespace

// Keeps the address of `group`, which must therefore not be a temporary. Appending the groups at
// 4, 5 and 6 of a record only widens the view to three; the one at 9 then leaves a gap, so those
// three are copied and it is added behind them.
void GroupRun::Append(const DxfGroup& group) {
    if (m_own) {
        m_own->push_back(group);
    } else if (m_view.empty()) {
        m_view = {&group, 1};
    } else if (&group == m_view.data() + m_view.size()) {
        m_view = {m_view.data(), m_view.size() + 1};
    } else {
        Own().push_back(group);
    }
}

// Copies the viewed groups at the first call and answers the same copy from then on. The view is
// emptied only after it has been copied.
DxfGroups& GroupRun::Own() {
    if (!m_own) m_own = std::make_unique<DxfGroups>(m_view.begin(), m_view.end());
    m_view = {};
    return *m_own;
}

// Markers stay among the fields, so that a subclass can still be found in them.
RecordParts SplitObject(const Record& record) {
    return Split(record,
                 [](const DxfGroup& group, RecordParts& parts) { parts.fields.Append(group); });
}

RecordParts SplitEntity(const Record& record) {
    bool shared = true;  // behind no marker yet, or behind the entity's
    DxfGroups foreign;
    RecordParts parts = Split(record, [&](const DxfGroup& group, RecordParts& taken) {
        if (IsMarker(group)) shared = group.TextView() == kEntitySubclass;
        // The entity's own marker is dropped, while every other marker goes on into the fields.
        if (IsMarker(group) && shared) return;
        // Some programs write the handle behind the marker; a second one would be a fault.
        if (shared && group.code == kHandleCode) {
            if (taken.handle.isNull()) taken.handle = AcDbHandle(group.TextView());
            return;
        }
        // Careless programs write the layer behind the wrong marker.
        const bool strayLayer =
            group.code == kLayerCode && FindGroup(taken.properties, kLayerCode).code == 0;
        if ((shared && IsProperty(group.code)) || strayLayer) {
            taken.properties.Append(group);
        } else if (shared && IsForeignProperty(group.code)) {
            // These groups get the entity's marker in front, which tells later to which subclass
            // they belong.
            if (foreign.empty()) foreign.push_back({kSubclassCode, kEntitySubclass});
            foreign.push_back(group);
        } else {
            taken.fields.Append(group);
        }
    });
    // Added after the split, so that the brackets come before the marker.
    parts.kept.insert(parts.kept.end(), foreign.begin(), foreign.end());
    return parts;
}

DxfGroups ForeignGroups(DxfGroups kept, const DxfGroups& unread) {
    // Without a marker of their own, the unread groups would seem to belong to the last subclass
    // in `kept`. One without a name keeps them apart, and MergeSubclasses() knows it.
    if (!unread.empty() && !IsMarker(unread.front())) kept.push_back({kSubclassCode, QString()});
    kept.insert(kept.end(), unread.begin(), unread.end());
    return kept;
}

std::span<const DxfGroup> LeadingGroups(std::span<const DxfGroup> groups) {
    return {groups.begin(), std::ranges::find_if(groups, IsMarker)};
}

std::span<const DxfGroup> SubclassGroups(std::span<const DxfGroup> groups, QStringView name) {
    const auto marker = std::ranges::find_if(
        groups, [&](const DxfGroup& group) { return IsMarker(group) && group.Text() == name; });
    // Empty if no marker has this name, as in a record without markers. The marker itself is not
    // part of the answer.
    return marker == groups.end() ? groups.last(0) : LeadingGroups({marker + 1, groups.end()});
}

// Adds to each subclass in `fields` the groups whose codes it lacks; what is there already wins.
// Groups of `others` before their first marker are passed over.
void MergeSubclasses(DxfGroups& fields, std::span<const DxfGroup> others) {
    for (others = others.subspan(LeadingGroups(others).size()); !others.empty();) {
        const QString name = others.front().Text();
        const auto run = LeadingGroups(others.subspan(1));
        others = others.subspan(1 + run.size());

        const auto marker = std::ranges::find_if(fields, [&](const DxfGroup& group) {
            if (!IsMarker(group)) return false;
            if (!name.isEmpty()) return group.Text() == name;
            // A marker without a name stands for the first subclass that is not one of the common
            // ones.
            return group.Text() != kEntitySubclass && group.Text() != u"AcDbSymbolTableRecord";
        });
        const bool found = marker != fields.end();
        // If the subclass is not found, the codes of all the fields count as present, and what is
        // left of the run goes to the very end without its marker.
        const auto end = found ? std::find_if(marker + 1, fields.end(), IsMarker) : fields.end();
        std::bitset<kLastCode + 1> present;
        for (auto group = found ? marker : fields.begin(); group != end; ++group) {
            if (Within(group->code, 0, kLastCode)) present.set(group->code);
        }
        DxfGroups added;
        // `present` is not updated meanwhile, so repeated codes survive: if the subclass has only
        // a 40, a run of 40, 70, 70 adds both 70s and no 40.
        std::ranges::copy_if(run, std::back_inserter(added),
                             [&](const DxfGroup& group) { return !present[group.code]; });
        // Goes in before the next marker. This invalidates the iterators, so each turn searches
        // afresh.
        fields.insert(end, added.begin(), added.end());
    }
}

}  // namespace host::dxf
