// The sheets that the template brings, their title blocks, and the numbered pages made from them.

#pragma once

#include <QString>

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

// Deletes the sheets `base` + number from `first` on, also those behind a gap in the numbers.
void DeleteSheets(const QString& base, int first);
// Copies `source` as the sheets `base` + `first` to `last`.
void CloneSheets(const QString& source, const QString& base, int first, int last);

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
