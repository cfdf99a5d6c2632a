/*
 * Turns finished lines into rows of text cells, spreads the rows over pages and words the totals.
 * PaginateBom asks BuildBomTable for the rows of one line at a time; that takes the part and text
 * cells from SubRows and then fills the other cells of the first row. First rows point back into
 * the caller's lines, so those must outlive the pages and stay where they are. Values are
 * converted and rounded as they become text, and BuildBomTotals calculates on from rounded
 * figures.
 */
#include "kelvaro/bom/bom_table.h"

#include "kelvaro/bom/bom_quantities.h"
#include "kelvaro/catalogue/machining_tables.h"
#include "kelvaro/catalogue/product_lookups.h"
#include "kelvaro/catalogue/slot_letter_codes.h"
#include "kelvaro/core/comparisons.h"
#include "kelvaro/core/units.h"

namespace kelvaro {
namespace {

using support::FixedText;

// Half a cent rounds up, as in the workbook, also when the sum has come out a hair below it.
QString MoneyText(double dollars) {
    // For example, 2.675 is stored slightly below that value; the factor lifts it just above, and
    // it prints as 2.68.
    return FixedText(dollars * (1 + 1e-12), 2);
}

// Millimetres are whole numbers.
QString LengthText(double inches, int inchDecimals, Units units) {
    return FixedText(inches * units.lengthFactor, units.metric ? 0 : inchDecimals);
}

// Positions take further rows before they would be squeezed too small to read.
QStringList OperationTexts(const BomItem& item, const BomLine& line, Units units) {
    constexpr qsizetype kLongestRow = 80;  // characters
    if (MiterPerDrawingTable.contains(item.partNumber))
        return {"Per Drawing: Reference Slot(s) " +
                GetSlotLetterCodeList(item.slotCode, line.partNumber, item.partNumber)};
    if (item.fixedPosition) return {item.text};
    // Sorted in a copy: the item is const, and its endSides run parallel to the positions.
    std::vector<double> positions = item.positions;
    std::ranges::sort(positions, LessDouble);
    QStringList rows;
    for (const double position : positions) {
        // The comma is not counted, so joining can bring a row to 80 characters: 74 plus a measure
        // of 5 still joins, while 75 plus 5 starts a new row that repeats the slot code.
        const QString measure = LengthText(position, 2, units);
        if (!rows.isEmpty() && rows.last().size() + measure.size() < kLongestRow)
            rows.last() += ',' + measure;
        else
            rows << item.slotCode + " @ " + measure;
    }
    return rows;
}

// The two cells of each row beside and below the line. There is at least one.
std::vector<std::pair<QString, QString>> SubRows(const BomLine& line, Units units) {
    std::vector<std::pair<QString, QString>> rows;
    for (const BomItem& item : line.subItems) rows.emplace_back(item.partNumber, item.text);
    // The keys give the printed order, and the map is only looked up. A key without an item would
    // throw.
    for (const QString& key : line.operationKeys) {
        const BomItem& item = line.operationItems.at(key);
        for (const QString& text : OperationTexts(item, line, units))
            rows.emplace_back(item.partNumber, text);
    }
    if (!rows.empty()) return rows;
    if (line.sortGroup == kCustomPartGroup) {
        const CustomPart& part = line.customPart;
        return {{part.leadTime, part.plating.isEmpty() ? "Mill Finish" : part.plating}};
    }
    const bool warn = line.noteText.isEmpty() && !line.sheetName.isEmpty();
    return {{{}, warn ? GetProductNStock(line.partNumber, {}) : line.noteText}};
}

void FillFirstRow(BomRow& row, const BomLine& line, bool showPricing, Units units) {
    const auto size = [&](double inches) {
        return inches > 0.01 ? LengthText(inches, 3, units) : "";
    };
    row.line = &line;
    row.cells[kItemColumn] = line.itemNumber;
    if (line.stockValue > 0.1)
        row.cells[kStockColumn] = FixedText(
            line.stockValue * (line.stockIsLength ? units.lengthFactor : units.areaFactor),
            units.metric ? 0 : 2);
    row.cells[kPartColumn] = line.ListedPart();
    row.cells[kQuantityColumn] = QString::number(line.quantity);
    // The larger measure goes under length, whichever field it came from. One of 0.01 inch or less
    // leaves its cell blank.
    row.cells[kLengthColumn] = size(std::max(line.length, line.width));
    row.cells[kWidthColumn] = size(std::min(line.length, line.width));
    row.cells[kDescriptionColumn] = line.description;
    row.cells[kWeightColumn] = FixedText(line.weight * units.weightFactor, 2);
    if (!showPricing) return;
    row.cells[kUnitPriceColumn] = MoneyText(line.unitPrice);
    row.cells[kExtendedPriceColumn] = MoneyText(line.extendedPrice);
}

// Later figures follow from the printed one, so that a reader can check them.
double AsPrinted(double value, int decimals) {
    return FixedText(value, decimals).toDouble();
}

}  // namespace

std::vector<BomRow> BuildBomTable(const BomLine& line, bool showPricing, Units units) {
    std::vector<BomRow> rows;
    for (const auto& [part, text] : SubRows(line, units)) {
        BomRow& row = rows.emplace_back();
        row.cells[kSubPartColumn] = part;
        row.cells[kSubTextColumn] = text;
    }
    FillFirstRow(rows.front(), line, showPricing, units);
    return rows;
}

std::vector<BomPage> PaginateBom(const BomLines& lines, bool showPricing, Units units, double top,
                                 double totalsHeight) {
    std::vector<BomPage> pages(1);
    // With a top of 5.625 the 20th row ends exactly at 0 and still fits; the 21st would end at
    // -0.28125 and opens a page.
    const auto nextRowBottom = [&] { return top - kBomRowPitch * (std::ssize(pages.back()) + 1); };
    const auto makeRoom = [&](double height) {
        // An empty page is never left behind, so a line taller than a page starts on a fresh one
        // and is broken by the check for each row.
        if (nextRowBottom() < height && !pages.back().empty()) pages.emplace_back();
    };
    for (const BomLine& line : lines) {
        std::vector<BomRow> rows = BuildBomTable(line, showPricing, units);
        // A line without items has a single row, so there is nothing to keep together.
        const bool hasItems = !line.subItems.empty() || !line.operationKeys.isEmpty();
        if (hasItems) makeRoom(kBomRowPitch * std::ssize(rows));
        for (BomRow& row : rows) {
            makeRoom(0);
            pages.back().push_back(std::move(row));
        }
    }
    // This may add a page without rows, which then holds just the totals.
    makeRoom(totalsHeight);
    return pages;
}

BomTotals BuildBomTotals(const Bom& bom, const BomSettings& settings, Units units,
                         const QString& levelText, const AcGeVector3d& modelSize) {
    const auto sale = [&](const QString& form, double price) {
        return QString("Total Sale %1 Form (%2): $%3").arg(form, levelText, MoneyText(price));
    };
    const auto weighs = [&](const QString& what, double weight) {
        return "Estimated " + what + ": " + FixedText(weight, 3) + (units.metric ? " kg" : " lbs");
    };
    // Rounded to cents first, so that the assembled price adds up from the printed kit price.
    const double kit = MoneyText(SumBomPrices(bom.lines)).toDouble();
    const double weight = AsPrinted(SumBomWeights(bom.lines) * units.weightFactor, 3);
    const double packing = weight * BomRate("Kit ship weight adjustment", 0.07);
    // The empty text on the left holds the place of the assembled price, which is assigned by
    // index below.
    BomTotals totals{
        {sale("Kit", kit), {}},
        {weighs("Project Weight", weight), weighs("Shipping Weight (Kit Form)", weight + packing)}};

    if (settings.includeAssembled) {
        const bool isPart = settings.assemblyType == 1;
        const QString form = isPart ? "Sub-Assembled" : "Assembled";
        // Square inches become square feet: 48 by 36 makes 12, and at a rate of 4.265 that adds
        // 51.18 to the weight. A side below 1 counts as no footprint.
        const double squareFeet =
            modelSize.x < 1 || modelSize.y < 1 ? 0 : modelSize.x * modelSize.y / 144;
        const double skid = squareFeet * BomRate("Assembled ship weight adjustment", 4.265);
        totals.left[1] = sale(form, kit + GetLabourCost(bom.lines) * bom.priceFactor);
        totals.left << QString(isPart ? "Total Sub-Assembed Time: " : "Total Assembled Time: ") +
                           FixedText(GetAssemblyMinutes(bom.lines) / 60, 2) + " hrs";
        totals.right << weighs("Shipping Weight (" + form + ')',
                               weight + skid * units.weightFactor);
    }
    // The texts are blanked, not removed, so the left list keeps its length. The assembly time
    // goes with the prices.
    if (!settings.showPricing) totals.left.fill({});
    return totals;
}

}  // namespace kelvaro
