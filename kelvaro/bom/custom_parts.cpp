/*
 * Keeps custom parts as indexed xdata entries on layer zero, with each field under its own key
 * list and a part at the same index in all of them. Loading, saving and deleting walk the same
 * field table in ForEachField, and the C++ type of a field chooses how it is stored. The part
 * number finds the index for saving and deleting. Loading recounts the quantity of a part that has
 * a block.
 */
#include "kelvaro/bom/custom_parts.h"

#include "host/drawing/drawing.h"
#include "kelvaro/core/entity_xdata.h"

namespace kelvaro {
namespace {

// Calls `visit` with each field and its key, in stored order.
template <class Part, class Visit>
void ForEachField(Part& part, Visit visit) {
    // Part may be const or not, so one table serves both reading and writing. A field without a
    // line here would be neither loaded, saved nor deleted.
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

std::optional<int> IndexOf(const EntityXData& store, const QString& custNo) {
    for (const int i : store.Indices(key::kCustNo))
        if (store.GetString(key::kCustNo[i]).value_or("").compare(custNo, Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

// Wherever they lie, inside other blocks too.
int CountReferences(const QString& blockName) {
    const AcDbObjectId table = WorkingDatabase().blockTableId();
    const AcDbObjectId definition = LookUp(table, blockName);
    if (definition.isNull()) return 0;
    int count = 0;
    for (const AcDbObjectId block : OpenForRead<AcDbBlockTable>(table)->recordIds()) {
        for (const AcDbObjectId id : EntityIds(block)) {
            const auto reference = OpenForRead<AcDbBlockReference>(id);
            // Entities of other types open as null and add nothing.
            count += reference && reference->blockTableRecord() == definition;
        }
    }
    return count;
}

}  // namespace

std::vector<CustomPart> LoadCustomParts() {
    const EntityXData store(WorkingDatabase().layerZero());
    std::vector<CustomPart> parts;
    for (const int i : store.Indices(key::kIdCustom)) {
        CustomPart& part = parts.emplace_back();
        ForEachField(part, [&]<class Value>(const XDataList& list, Value& field) {
            // What is absent reads as empty text, 0 or false; bool and int share the last branch.
            if constexpr (std::is_same_v<Value, QString>)
                field = store.GetString(list[i]).value_or("");
            else if constexpr (std::is_same_v<Value, double>)
                field = store.GetReal(list[i]).value_or(0);
            else
                field = store.GetInt(list[i]).value_or(0);
        });
        // The stored count may lag behind the drawing, so a part with a block takes the number of
        // its references instead.
        if (!part.blockName.isEmpty()) part.qty = CountReferences(part.blockName);
    }
    return parts;
}

bool SaveCustomPart(const CustomPart& part) {
    // Tested before the store is touched, so that a refused part leaves nothing half written.
    if (!std::in_range<std::int16_t>(part.qty) || !std::in_range<std::int16_t>(part.pcs))
        return false;
    EntityXData store(WorkingDatabase().layerZero());
    const int i = IndexOf(store, part.custNo).value_or(store.NextIndex(key::kIdCustom));
    ForEachField(part, [&]<class Value>(const XDataList& list, const Value& field) {
        if constexpr (std::is_same_v<Value, QString>)
            store.SetString(list[i], kXdText, field);
        else if constexpr (std::is_same_v<Value, double>)
            store.SetReal(list[i], kXdReal, field);
        else
            store.SetInt16(list[i], field);
    });
    return store.Save();
}

void DeleteCustomPart(const QString& custNo) {
    EntityXData store(WorkingDatabase().layerZero());
    const auto i = IndexOf(store, custNo);
    if (!i) return;
    // Its values are never read; it only lets ForEachField run through the keys.
    const CustomPart any;
    ForEachField(any, [&](const XDataList& list, const auto&) { store.RemoveKey(list[*i]); });
}

bool IsCustomPartBlock(const AcDbObject& object) {
    const auto* reference = dynamic_cast<const AcDbBlockReference*>(&object);
    // The cast comes first because LoadCustomParts reads the store and counts references anew on
    // each call.
    return reference && std::ranges::any_of(LoadCustomParts(), [&](const CustomPart& part) {
               return part.blockName.compare(reference->blockName(), Qt::CaseInsensitive) == 0;
           });
}

}  // namespace kelvaro
