// The sheets that the template brings, their title blocks, and the numbered pages made from them.

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "host/drawing/object_id.h"
#include "host/geometry/vector.h"

namespace kelvaro {

bool HasRequiredLayouts();
// The same, and tells the user that `program` cannot run without them.
bool CheckRequiredLayouts(const QString& program);

// The paper space of a layout; null when there is none of that name.
AcDbObjectId SheetSpace(const QString& layout);
void ShowSheet(const QString& layout);

inline QString SheetName(const QString& base, int number) {
    return base + QString::number(number);
}

// The sheets `base` + number from `first` on, also those behind a gap in the numbers, in tab
// order.
QStringList NumberedSheets(const QString& base, int first);
// Deletes them all.
void DeleteSheets(const QString& base, int first);
// Deletes those of them that a generator made, and answers the names of the others, which are
// the user's.
QStringList DeleteGeneratedSheets(const QString& base, int first);

// Copies `source` once for each number from `first` to `last`, as the sheets `base` + number,
// each marked as generated. A number whose name a sheet holds already is passed over, so a sheet
// of the user's stays as it is. Answers the names of the copies, in order.
QStringList CloneSheets(const QString& source, const QString& base, int first, int last);

// A generator's own sheets carry a mark, as its cutting files do, so that a later run deletes
// them and no other.
void MarkGeneratedSheet(const QString& layout);
bool IsGeneratedSheet(const QString& layout);

// On "BOM1"; null when there is none.
AcDbObjectId FindBomTitleBlock();

// The lower left corner of a drawing sheet's field.
AcGePoint3d GetTitleBlockOrigin(AcDbObjectId space);

// Both take the first attribute of the space that has the tag, in any case.
std::optional<QString> GetTitleAttribute(const QString& tag, AcDbObjectId space);
void SetTitleAttribute(const QString& value, const QString& tag, AcDbObjectId space);

// Writes a part's item number into the title block of its sheet, if there is one.
void SetLayoutTag(const QString& value, const QString& layout);

}  // namespace kelvaro
