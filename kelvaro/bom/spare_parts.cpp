#include "kelvaro/bom/spare_parts.h"

#include "kelvaro/bom/stored_counts.h"
#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/working_drawing.h"

namespace kelvaro {

std::vector<SparePart> LoadSpareParts() {
    const EntityXData store(WorkingDatabase().layerZero());
    std::vector<SparePart> spares;
    for (int i = 0; store.HasKey(key::kSparePn[i]); ++i) {
        spares.push_back({store.GetString(key::kSparePn[i]).value_or(QString()),
                          store.GetInt(key::kSpareQty[i]).value_or(0),
                          store.GetReal(key::kSpareLen[i]).value_or(0),
                          store.GetReal(key::kSpareWid[i]).value_or(0)});
    }
    return spares;
}

support::Outcome SaveSpareParts(const std::vector<SparePart>& spares) {
    EntityXData store(WorkingDatabase().layerZero());
    int count = 0;
    for (const SparePart& spare : spares) {
        auto fits = CheckStoredCount(spare.quantity, "The quantity of " + spare.partNumber);
        if (!fits) return fits;
        store.SetString(key::kSparePn[count], kXdText, spare.partNumber);
        store.SetInt16(key::kSpareQty[count], spare.quantity);
        store.SetReal(key::kSpareLen[count], kXdReal, spare.length);
        store.SetReal(key::kSpareWid[count], kXdReal, spare.width);
        ++count;
    }

    QStringList surplus;
    for (const int i : store.Indices(key::kSparePn)) {
        if (i < count) continue;
        surplus << key::kSparePn[i] << key::kSpareQty[i] << key::kSpareLen[i] << key::kSpareWid[i];
    }
    if (store.Save() && store.RemoveKeys(surplus)) return {};
    return {"The spare parts could not be stored in the drawing."};
}

}  // namespace kelvaro
