// SQLite lets any cell hold anything. Values are given the type that their column is declared
// with, so that readers need not care how a cell happens to be stored.

#pragma once

#include <QString>
#include <QVariant>

namespace kelvaro {

enum class DaoFieldType { Bool, Byte, Integer, Long, Single, Double, Date, Text, Binary, Memo };

// Without regard to case. Any other name, or none, is Text.
DaoFieldType DaoFieldTypeOf(const QString& declaredType);

QVariant DaoFieldValue(const QString& cell, DaoFieldType type);

// 0 for an empty variant. A text gives the number it begins with, so that columns declared with
// other type names, such as REAL, can be read too.
double VariantToDouble(const QVariant& value);

}  // namespace kelvaro
