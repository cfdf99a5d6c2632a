// A block definition shown at a place, with the attributes that fill in its blanks.

#pragma once

#include "host/drawing/entity.h"

class AcDbAttribute;

// NOLINTBEGIN(readability-identifier-naming): the platform's interface keeps its names.
struct AcGeScale3d {
    double sx = 1;
    double sy = 1;
    double sz = 1;
};

class AcDbBlockReference : public AcDbClass<AcDbBlockReference, AcDbEntity> {
public:
    AcDbBlockReference() = default;
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId definition);

    AcDbObjectId blockTableRecord() const { return m_definition; }
    QString blockName() const;

    // These setters leave the attributes where they are; transformBy takes them along.
    const AcGePoint3d& position() const { return m_position; }  // in the world
    void setPosition(const AcGePoint3d& position);
    const AcGeVector3d& normal() const { return m_normal; }
    void setNormal(const AcGeVector3d& normal);
    double rotation() const { return m_rotation; }  // from the x axis of the normal's plane
    void setRotation(double radians);
    const AcGeScale3d& scaleFactors() const { return m_scale; }
    void setScaleFactors(const AcGeScale3d& scale) { set(m_scale, scale); }

    // From the definition's coordinates to the world's.
    AcGeMatrix3d blockTransform() const;
    Acad::ErrorStatus setBlockTransform(const AcGeMatrix3d& matrix);

    AcDbObjectIdArray attributeIds() const { return ownedIds(); }
    AcDbObjectId appendAttribute(std::unique_ptr<AcDbAttribute> attribute);
    // One for each variable attribute definition of the block, with its default text.
    void appendDefaultAttributes();

    const char* className() const override { return "AcDbBlockReference"; }
    void translateIds(const AcDbIdMapping& mapping) override;
    void draw(GraphicsSink& sink) const override;
    std::optional<AcGePlane> getPlane() const override;
    std::vector<std::unique_ptr<AcDbEntity>> explode() const override;
    QString dxfName() const override { return QStringLiteral("INSERT"); }
    void dxfOutFields(DxfOutFiler& out) const override;
    void dxfInFields(DxfInFiler& in) override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    const host::SubEntities* parts() const override { return &m_attributes; }
    bool canOwn(const AcDbEntity& part) const override;

private:
    // Other programs can repeat a reference in rows and columns.
    struct Grid {
        int columns = 1;
        int rows = 1;
        double columnSpacing = 0;
        double rowSpacing = 0;
    };

    AcGePoint3d basePoint() const;
    AcGeMatrix3d frame() const;
    Acad::ErrorStatus setFrame(const AcGeMatrix3d& axes, AcGeScale3d scale);
    std::vector<AcGeMatrix3d> placements() const;
    // Gives the position and the rotation their form in a file, and takes them back from it as
    // reading does, so that a reference made here is the one read again.
    void settle();
    void takeFiledForm();

    AcDbObjectId m_definition;
    AcGePoint3d m_position;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_rotation = 0;
    AcGeScale3d m_scale;
    Grid m_grid;
    host::SubEntities m_attributes;
    // The position in the coordinates of the normal's plane and the rotation in degrees, as a
    // file holds them: the way there and back is not exact.
    AcGePoint3d m_inPlane;
    double m_degrees = 0;
};
// NOLINTEND(readability-identifier-naming)

// What a file gives back for the block transform `transform`, which then gives back itself. A file
// holds the position in the coordinates of the normal's plane and the rotation in degrees, and
// the way there and back is not exact; an entity placed by this is the same made here and read
// back. `transform` itself when no block reference can have it.
AcGeMatrix3d FiledBlockTransform(const AcGeMatrix3d& transform);
