#include "kelvaro/catalogue/dao2_field_types.h"

#include <utility>

#include "support/number_text.h"

namespace kelvaro {
namespace {

using enum DaoFieldType;

constexpr std::pair<DaoFieldType, QStringView> DaoFieldTypeNames[] = {
    {Bool, u"bool"},     {Byte, u"byte"},     {Integer, u"integer"}, {Long, u"long"},
    {Single, u"single"}, {Double, u"double"}, {Date, u"date"},       {Text, u"text"},
    {Memo, u"memo"},     {Binary, u"binary"},
};

}  // namespace

DaoFieldType DaoFieldTypeOf(const QString& declaredType) {
    for (const auto& [type, name] : DaoFieldTypeNames) {
        if (declaredType.compare(name, Qt::CaseInsensitive) == 0) return type;
    }
    return Text;
}

QVariant DaoFieldValue(const QString& cell, DaoFieldType type) {
    switch (type) {
        case Bool: return support::LeadingInt(cell) != 0;
        case Byte: return cell.isEmpty() ? 0 : int{cell.front().cell()};
        case Integer:
        case Long: return support::LeadingInt(cell);
        case Single: return static_cast<float>(support::LeadingReal(cell));
        case Double: return support::LeadingReal(cell);
        default: return cell;
    }
}

double VariantToDouble(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) return support::LeadingReal(value.toString());
    return value.toDouble();
}

}  // namespace kelvaro
