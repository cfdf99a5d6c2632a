#include "kelvaro/bom/custom_parts.h"

#include <algorithm>

#include "host/drawing/block.h"
#include "host/drawing/entities/block_reference.h"
#include "kelvaro/bom/stored_counts.h"
#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/working_drawing.h"

namespace kelvaro {

namespace {

// Calls `visit` with each key and the field that it holds, in stored order.
void ForEachField(auto& part, const auto& visit) {
    visit(key::kIdCustom, part.blockName);
    visit(key::kIsGraphic, part.isGraphic);
    visit(key::kIsManuf, part.isManuf);
    visit(key::kIsPurch, part.isPurch);
    visit(key::kCustNo, part.custNo);
    visit(key::kDes, part.description);
    visit(key::kLeadTime, part.leadTime);
    visit(key::kManufHardCost, part.manufHardCost);
    visit(key::kManufMatNo, part.manufMatNo);
    visit(key::kPartWt, part.partWt);
    visit(key::kPartLen, part.partLen);
    visit(key::kPcs, part.pcs);
    visit(key::kPlating, part.plating);
    visit(key::kPlatingCost, part.platingCost);
    visit(key::kQty, part.qty);
    visit(key::kVenCost, part.venCost);
    visit(key::kVenHardCost, part.venHardCost);
    visit(key::kPricePerPart, part.pricePerPart);
    visit(key::kTotalPartWt, part.totalPartWt);
    visit(key::kListPrice, part.listPrice);
}

template <class Field>
void WriteField(EntityXData& store, const QString& key, const Field& field) {
    if constexpr (std::is_same_v<Field, QString>) {
        store.SetString(key, kXdText, field);
    } else if constexpr (std::is_same_v<Field, double>) {
        store.SetReal(key, kXdReal, field);
    } else {
        store.SetInt16(key, field);
    }
}

template <class Field>
void ReadField(const EntityXData& store, const QString& key, Field& field) {
    if constexpr (std::is_same_v<Field, QString>) {
        field = store.GetString(key).value_or(QString());
    } else if constexpr (std::is_same_v<Field, double>) {
        field = store.GetReal(key).value_or(0);
    } else {
        field = store.GetInt(key).value_or(0);
    }
}

EntityXData Store() {
    return EntityXData(WorkingDatabase().layerZero());
}

std::optional<int> FindEntry(const EntityXData& store, const QString& custNo) {
    for (const int index : store.Indices(key::kIdCustom)) {
        const auto stored = store.GetString(key::kCustNo[index]);
        if (stored && stored->compare(custNo, Qt::CaseInsensitive) == 0) return index;
    }
    return std::nullopt;
}

std::vector<CustomPart> StoredParts() {
    const EntityXData store = Store();
    std::vector<CustomPart> parts;
    for (const int index : store.Indices(key::kIdCustom)) {
        ForEachField(parts.emplace_back(), [&](const XDataList& list, auto& field) {
            ReadField(store, list[index], field);
        });
    }
    return parts;
}

// By block definition: in model space, on the sheets and inside other blocks.
std::map<AcDbObjectId, int> CountBlockReferences() {
    std::map<AcDbObjectId, int> counts;
    const auto blocks = OpenForRead<AcDbBlockTable>(WorkingDatabase().blockTableId());
    for (const AcDbObjectId block : blocks->recordIds()) {
        for (const AcDbObjectId id : EntityIds(block)) {
            if (const auto reference = OpenForRead<AcDbBlockReference>(id)) {
                ++counts[reference->blockTableRecord()];
            }
        }
    }
    return counts;
}

}  // namespace

support::Outcome SaveCustomPart(const CustomPart& part) {
    if (auto fits = CheckStoredCount(part.qty, "The quantity"); !fits) return fits;
    if (auto fits = CheckStoredCount(part.pcs, "The pieces per hour"); !fits) return fits;

    EntityXData store = Store();
    const int index = FindEntry(store, part.custNo).value_or(store.NextIndex(key::kIdCustom));
    ForEachField(part, [&](const XDataList& list, const auto& field) {
        WriteField(store, list[index], field);
    });
    if (!store.Save()) return {"The custom part could not be stored in the drawing."};
    return {};
}

std::vector<CustomPart> LoadCustomParts() {
    std::vector<CustomPart> parts = StoredParts();
    std::optional<std::map<AcDbObjectId, int>> references;
    for (CustomPart& part : parts) {
        if (part.blockName.isEmpty()) continue;
        if (!references) references = CountBlockReferences();
        const AcDbObjectId block = LookUp(WorkingDatabase().blockTableId(), part.blockName);
        part.qty = block.isNull() ? 0 : (*references)[block];
    }
    return parts;
}

void DeleteCustomPart(const QString& custNo) {
    EntityXData store = Store();
    const auto index = FindEntry(store, custNo);
    if (!index) return;
    QStringList keys;
    const CustomPart anyPart;
    ForEachField(anyPart, [&](const XDataList& list, const auto&) { keys << list[*index]; });
    store.RemoveKeys(keys);
}

bool IsCustomPartBlock(const AcDbObject& object) {
    const auto* reference = dynamic_cast<const AcDbBlockReference*>(&object);
    if (!reference) return false;
    const QString name = reference->blockName();
    return !name.isEmpty() && std::ranges::any_of(StoredParts(), [&](const CustomPart& part) {
        return part.blockName.compare(name, Qt::CaseInsensitive) == 0;
    });
}

}  // namespace kelvaro
