#include "host/dxf/entity_lookups.h"

#include "host/dxf/group_codes.h"
#include "host/dxf/record_parts.h"
#include "host/dxf/table_forms.h"
#include "host/solids/shape_entity.h"

namespace host::dxf {
namespace {

const QString kLayerZero = QStringLiteral("0");

}  // namespace

void WritePlace(const QString& layer, bool onPaper, FieldList& out) {
    // Every entity has the marker: written from its constant, it needs no look-up.
    if (!out.IsRelease12()) out.Text(kSubclassCode, kEntitySubclass);
    if (onPaper) out.Integer(kPaperSpaceCode, 1);
    out.Text(kLayerCode, layer.isEmpty() ? kLayerZero : layer);
}

const QString& EntityLookups::NameOf(AcDbObjectId record) {
    const auto [found, isNew] = m_recordNames.try_emplace(record);
    if (isNew) found->second = RecordName(record);
    return found->second;
}

QString EntityLookups::LayerOf(const AcDbEntity& entity) {
    const QString& layer = NameOf(entity.layerId());
    return layer.isEmpty() ? kLayerZero : layer;
}

// A cast that fails walks the whole tree of classes, and its answer is the same for every
// entity of a class.
const AcDbShapeEntity* EntityLookups::ShapeOf(const AcDbEntity& entity) {
    const auto [found, isNew] = m_shapeClasses.try_emplace(&typeid(entity));
    if (isNew) found->second = dynamic_cast<const AcDbShapeEntity*>(&entity) != nullptr;
    return found->second ? static_cast<const AcDbShapeEntity*>(&entity) : nullptr;
}

void EntityLookups::WriteProperties(const AcDbEntity& entity, bool onPaper, FieldList& out) {
    WritePlace(NameOf(entity.layerId()), onPaper, out);
    if (const QString& linetype = NameOf(entity.linetypeId()); !linetype.isEmpty())
        out.Text(kLinetypeCode, linetype);
    if (entity.colorIndex() != kColorByLayer) out.Integer(kColorCode, entity.colorIndex());
    if (!entity.isVisible()) out.Integer(kInvisibleCode, 1);
}

DxfGroups EntityLookups::SpareFields() {
    if (m_spareFields.empty()) return {};
    DxfGroups spare = std::move(m_spareFields.back());
    m_spareFields.pop_back();
    return spare;
}

}  // namespace host::dxf
