/*
 * Builds the lines for cut bars, for the work done on them and for their slot covers. Each group
 * of bars becomes one line, worked out from its first bar and multiplied by the size of the group.
 * Meanwhile a shared tally counts the operations by part; these become lines after all the bars,
 * and the covers follow last as whole strips. Within a line, end taps must be added before fixed
 * positions are merged, because the wording of the latter depends on them.
 */
#include "kelvaro/bom/extrusion_lines.h"

#include "kelvaro/catalogue/product_lookups.h"

namespace kelvaro {
namespace {

bool SamePart(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Needs the quantity of the line to be set. Each tap entry counts once per bar, so 4 bars with 2
// taps at each end add 16, while the line gets one item per end or one for both.
void AddEndTaps(const ExtrusionRecord& bar, BomLine& line, PartTotals& totals) {
    for (const OperationList* taps : {&bar.StartTaps, &bar.EndTaps})
        for (const OperationEntry& tap : *taps) totals[tap.PartNumber.toUpper()] += line.quantity;

    const auto add = [&](const OperationList& taps, QString text, const OperationList& fasteners) {
        if (taps.empty()) return;
        if (!fasteners.empty()) text += GetProductAssociatedMachiningNotes(fasteners[0].PartNumber);
        line.subItems.push_back({taps[0].PartNumber.toUpper(), text});
    };
    // Only the first tap at each end is compared. When they agree, one item covers both ends and
    // no fastener notes are added.
    if (!bar.StartTaps.empty() && !bar.EndTaps.empty() &&
        SamePart(bar.StartTaps[0].PartNumber, bar.EndTaps[0].PartNumber))
        return add(bar.StartTaps, "Tap Both Ends", {});
    add(bar.StartTaps, "Tap One End", bar.StartFasteners);
    add(bar.EndTaps, "Tap Opp End", bar.EndFasteners);
}

// One item for each part in each slot, with all its positions there.
void CollectOperationItems(const ExtrusionRecord& bar, BomLine& line, PartTotals& totals) {
    for (const OperationList* face : {&bar.BottomOps, &bar.RightOps, &bar.TopOps, &bar.LeftOps}) {
        for (const OperationEntry& entry : *face) {
            const QString part = entry.OperationPart.toUpper();
            // Counted for each entry, even where its position turns out to be listed already.
            totals[part] += line.quantity;

            // Slot A and part X1 give "A-X1", so the same part in the same slot code on two faces
            // shares one item.
            const QString key = entry.SlotLetterCode + '-' + part;
            if (!line.operationItems.contains(key)) {
                line.operationKeys << key;
                line.operationItems[key] = {
                    part, GetProductDescription(part), entry.SlotLetterCode, {},
                    {},   entry.FixedPosition};
            }
            BomItem& item = line.operationItems[key];
            const auto isHere = [&](double at) {
                return std::abs(at - entry.SlotDistance) < kSizeNoise;
            };
            // endSides runs parallel to positions, so a place that is already listed adds to
            // neither.
            if (std::ranges::any_of(item.positions, isHere)) continue;
            item.positions.push_back(entry.SlotDistance);
            item.endSides.push_back(entry.NearEnd);
        }
    }
}

// Each followed by a blank.
QString SlotCodes(const std::vector<BomItem>& items) {
    QString codes;
    for (const BomItem& item : items) codes += item.slotCode + ' ';
    return codes;
}

// One row for each part among `items`, which tells the slots and `ends`.
std::vector<BomItem> EndRows(std::vector<BomItem> items, const QString& ends) {
    std::vector<BomItem> rows;
    while (!items.empty()) {
        BomItem row = items.front();
        // Brings the items of this part to the front and keeps their order. Slots A, B and C with
        // parts X, Y and X give "A C One End" for X, then "B One End" for Y. The row is a copy
        // because the partition moves the items.
        const auto others = std::ranges::stable_partition(
            items, [&](const BomItem& item) { return item.partNumber == row.partNumber; });
        const QString codes = SlotCodes({items.begin(), others.begin()});
        row.slotCode = codes.trimmed();
        row.text = codes + ends;
        rows.push_back(row);
        items.erase(items.begin(), others.begin());
    }
    return rows;
}

// Counterbores always lie at the same distance from an end, so they are told by end, not by place.
void MergeFixedPositions(bool hasTaps, BomLine& line) {
    std::vector<BomItem> atStart, atFarEnd, atBoth;
    line.operationKeys.removeIf([&](const QString& key) {
        // A single position tells its end by endSides, where true is the far one; otherwise the
        // item counts as both ends. It stays in the map, but without its key it is no longer
        // printed.
        const BomItem& item = line.operationItems.at(key);
        if (item.fixedPosition)
            (item.positions.size() != 1 ? atBoth
             : item.endSides[0]         ? atFarEnd
                                        : atStart)
                .push_back(item);
        return item.fixedPosition;
    });

    std::vector<BomItem> rows = EndRows(atStart, hasTaps ? "Opp End" : "One End");
    for (const BomItem& far : EndRows(atFarEnd, hasTaps || !rows.empty() ? "Opp End" : "One End")) {
        // A part with rows for both ends gets one text, such as "A One End / B Opp End".
        const auto same = std::ranges::find(rows, far.partNumber, &BomItem::partNumber);
        if (same == rows.end())
            rows.push_back(far);
        else
            same->text += " / " + far.text;
    }
    for (const BomItem& both : EndRows(atBoth, "Both Ends")) rows.push_back(both);

    for (const BomItem& row : rows) {
        // The merged rows are still marked as fixed, which makes OperationTexts use their text
        // instead of their positions.
        line.operationKeys << row.slotCode + '-' + row.partNumber;
        line.operationItems[line.operationKeys.last()] = row;
    }
}

}  // namespace

void AddExtrusionLines(const ExtrusionGroups& groups, const ProductPricer& pricer,
                       bool includeOperations, BomLines& lines) {
    PartTotals operations;
    for (const auto& [number, bars] : groups) {
        // The first bar stands for the whole group, so a group must not be empty.
        const ExtrusionRecord& bar = bars.front();
        BomLine line = pricer.StockLine(bar.PartNumber, static_cast<int>(bars.size()));
        CutToLength(line, bar.Length);
        line.itemNumber = QString::number(number);
        line.stockValue = line.quantity * bar.Length;
        // Only one bar of a group knows the sheet.
        for (const ExtrusionRecord& member : bars)
            if (line.sheetName.isEmpty()) line.sheetName = member.Sheet;
        if (includeOperations) {
            AddEndTaps(bar, line, operations);
            CollectOperationItems(bar, line, operations);
            MergeFixedPositions(!line.subItems.empty(), line);
        }
        // Saw cuts are counted even when the other operations are left out.
        operations[line.sawCutPart] += line.quantity;
        lines.push_back(std::move(line));
    }
    pricer.AddLines(operations, lines);
    for (const auto& [cover, strips] : CountCoverStock(groups))
        lines.push_back(pricer.StockLine(cover, strips));
}

PartTotals CountCoverStock(const ExtrusionGroups& groups) {
    constexpr double kStripLength = 96;
    std::map<QString, double> lengths;
    // For example, 3 bars of 40 with the same cover need 120, which is 1.25 strips and so 2 whole
    // ones.
    for (const auto& [number, bars] : groups)
        for (const ExtrusionRecord& bar : bars)
            for (const QString& cover : bar.TSlotCovers) lengths[cover.toUpper()] += bar.Length;
    return WholePieces(lengths, kStripLength);
}

PartTotals WholePieces(const std::map<QString, double>& lengths, double pieceLength) {
    PartTotals pieces;
    for (const auto& [part, length] : lengths)
        pieces[part] = static_cast<int>(std::ceil(std::min(length / pieceLength, 1e9) - 1e-9));
    return pieces;
}

}  // namespace kelvaro
