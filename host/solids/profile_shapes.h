// The two shapes that are no more than a profile: the flat area, and the prism of length 1 over
// it. All that they tell is worked out from the profile.

#pragma once

#include <mutex>

#include "host/solids/shape.h"

namespace host {

class ShapeReader;

class ProfileShape : public Shape {
public:
    explicit ProfileShape(Profile profile) : m_profile(std::move(profile)) {}

    static Profile Read(ShapeReader& in);

    const Profile& profile() const { return m_profile; }
    const MeshPointer& mesh() const final;
    void write(ShapeWriter& out) const final;

private:
    virtual Mesh makeMesh() const = 0;

    Profile m_profile;
    mutable std::once_flag m_meshMade;
    mutable MeshPointer m_mesh;
};

class PrismShape : public ProfileShape {
public:
    using ProfileShape::ProfileShape;

    Kind kind() const override { return Kind::Prism; }
    AcDbExtents box() const override;
    Range reach(const AcGeVector3d& direction) const override;
    double area(double length) const override;
    double volume(double length) const override { return profile().area() * length; }
    kernel::Solid kernelSolid(double length) const override;
    std::vector<AcBrFace> faces() const override;

private:
    Mesh makeMesh() const override;
};

class FlatShape : public ProfileShape {
public:
    explicit FlatShape(Profile profile);

    const ShapePointer& prism() const { return m_prism; }

    Kind kind() const override { return Kind::Flat; }
    AcDbExtents box() const override { return profile().box(); }
    Range reach(const AcGeVector3d& direction) const override { return profile().reach(direction); }
    double area(double) const override { return profile().area(); }
    double volume(double) const override { return 0; }

private:
    Mesh makeMesh() const override;

    ShapePointer m_prism;
};

}  // namespace host
