// A list of entities: model space, a layout's paper space, a block definition, or a reference to
// another drawing.

#pragma once

#include "host/drawing/entity.h"
#include "host/drawing/symbol_table.h"

inline const QString ACDB_MODEL_SPACE = QStringLiteral("*Model_Space");
inline const QString ACDB_PAPER_SPACE = QStringLiteral("*Paper_Space");

// NOLINTBEGIN(readability-identifier-naming): the platform's interface keeps its names.
class AcDbBlockTableRecord : public AcDbClass<AcDbBlockTableRecord, AcDbSymbolTableRecord> {
public:
    const char* className() const override { return "AcDbBlockTableRecord"; }
    AcDbObjectId tableIn(const AcDbDatabase& database) const override;

    // In drawing order, without the erased. A copy, so the loop may append and erase.
    AcDbObjectIdArray entityIds() const;
    AcDbObjectId lastEntityId() const;  // null when it is empty

    // Answers the entity open for write. The record must be in a database.
    template <class Entity>
    AcDbObjectPointer<Entity> appendAcDbEntity(std::unique_ptr<Entity> entity) {
        return ForceOpenForWrite<Entity>(append(std::move(entity)));
    }

    // The point of the definition that comes to lie on a reference's position.
    const AcGePoint3d& origin() const { return m_origin; }
    void setOrigin(const AcGePoint3d& origin) { set(m_origin, origin); }
    const QString& comments() const { return m_comments; }
    void setComments(const QString& comments) { set(m_comments, comments); }

    bool isLayout() const { return !m_layout.isNull(); }  // model space too
    AcDbObjectId getLayoutId() const { return m_layout; }
    void setLayoutId(AcDbObjectId layout) { set(m_layout, layout); }
    bool isAnonymous() const { return name().startsWith(u'*') && !isLayout(); }
    bool hasAttributeDefinitions() const;

    // An external reference has no entities of its own: it shows the model space of the drawing
    // at its path, once someone has read that and set it here.
    bool isFromExternalReference() const { return !m_pathName.isEmpty(); }
    const QString& pathName() const { return m_pathName; }
    void setPathName(const QString& path) { set(m_pathName, path); }
    const AcDbDatabase* xrefDatabase() const { return m_xref.get(); }
    void setXrefDatabase(std::shared_ptr<const AcDbDatabase> drawing);  // takes its base point too

private:
    AcDbObjectId append(std::unique_ptr<AcDbEntity> entity);

    AcGePoint3d m_origin;
    QString m_comments;
    AcDbObjectId m_layout;
    QString m_pathName;
    std::shared_ptr<const AcDbDatabase> m_xref;
};
// NOLINTEND(readability-identifier-naming)

using AcDbBlockTable = AcDbTableOf<AcDbBlockTableRecord>;

// Shorthands that open the block themselves. EntityIds is empty when it cannot be opened.
AcDbObjectIdArray EntityIds(AcDbObjectId block);

template <class Entity>
AcDbObjectPointer<Entity> AppendEntity(AcDbObjectId block, std::unique_ptr<Entity> entity) {
    return OpenForWrite<AcDbBlockTableRecord>(block)->appendAcDbEntity(std::move(entity));
}

// `stem` and a number, such as "*U12", that no block of the drawing has.
QString UnusedBlockName(const AcDbDatabase& database, const QString& stem);
