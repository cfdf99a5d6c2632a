#include "kelvaro/bom/template_layouts.h"

#include <algorithm>

#include "host/drawing/entities/attribute.h"
#include "host/drawing/layout.h"
#include "kelvaro/bom/title_blocks.h"
#include "kelvaro/core/module_values.h"
#include "kelvaro/core/working_drawing.h"

namespace kelvaro {

bool HasRequiredLayouts() {
    const QStringList required{FourViewLayout,
                               IsoViewLayout,
                               TagViewLayout,
                               TagIsoLayout,
                               SheetName(PartSheetBase, 1),
                               SheetName(CmSheetBase, 1),
                               SheetName(CmFormBase, 1),
                               SheetName(BomSheetBase, 1)};
    return std::ranges::none_of(required,
                                [](const QString& name) { return LayoutSpace(name).isNull(); });
}

AcDbObjectId FindBomTitleBlock() {
    static const QStringList identifyingTags{
        "DISTRIBUTOR", "BRANCH",    "CONTACTD",  "PHONENOD", "EMAILD",   "DRAWING#", "DATE",
        "REV",         "QUOTED_BY", "REFERENCE", "CUSTOMER", "CONTACTC", "PHONENOC", "EMAILC"};
    for (const AcDbObjectId id : TitleAttributeIds(LayoutSpace(SheetName(BomSheetBase, 1)))) {
        const auto attribute = OpenForRead<AcDbAttribute>(id);
        if (identifyingTags.contains(attribute->tag())) return attribute->ownerId();
    }
    return {};
}

QString SheetName(const QString& base, int number) {
    return base + QString::number(number);
}

AcDbObjectId LayoutSpace(const QString& layoutName) {
    return WorkingDatabase().layoutManager()->findLayoutBlock(layoutName);
}

}  // namespace kelvaro
