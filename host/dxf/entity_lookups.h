// What writing entities asks for again and again: the names of their layers and linetypes,
// whether their class is a shape, and the lists of fields to fill anew. Each thread that writes
// entities has its own.

#pragma once

#include <typeinfo>
#include <unordered_map>

#include "host/dxf/field_list.h"

class AcDbShapeEntity;

namespace host::dxf {

class EntityLookups {
public:
    // Every entity names its layer and linetype: opening the record each time would cost more
    // than writing the entity's numbers. The names cannot change while the drawing is written.
    const QString& NameOf(AcDbObjectId record);
    QString LayerOf(const AcDbEntity& entity);
    const AcDbShapeEntity* ShapeOf(const AcDbEntity& entity);
    // Its layer, linetype, colour and visibility, and the space it is in.
    void WriteProperties(const AcDbEntity& entity, bool onPaper, FieldList& out);

    DxfGroups SpareFields();  // for the fields of the next entity
    void Spare(DxfGroups&& fields) { m_spareFields.push_back(std::move(fields)); }

private:
    std::unordered_map<AcDbObjectId, QString> m_recordNames;         // as met
    std::unordered_map<const std::type_info*, bool> m_shapeClasses;  // whether each is a shape
    std::vector<DxfGroups> m_spareFields;                            // of entities written
};

// The first groups of every entity's fields and of every record that exists only in the file.
void WritePlace(const QString& layer, bool onPaper, FieldList& out);

}  // namespace host::dxf
