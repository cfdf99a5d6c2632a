// What every kind of shape can tell, in its own coordinates. `length` is how far a placement
// stretches it along z, which is 1 for all but prisms.

#pragma once

#include <QByteArray>

#include "host/solids/body.h"
#include "host/solids/kernel.h"
#include "host/solids/oriented_box.h"

namespace host {

class ShapeWriter;

class Shape {
public:
    // The numbers are in stored drawings.
    enum class Kind { Null = 0, Flat = 1, Prism = 2, CutPrism = 3, Free = 4 };

    virtual ~Shape() = default;

    // The one object of this content: `shape` itself, unless an equal one is alive.
    static ShapePointer Share(std::unique_ptr<Shape> shape);
    static const ShapePointer& Null();

    QByteArray bytes() const;
    const QByteArray& digest() const { return m_digest; }

    virtual Kind kind() const = 0;
    virtual const MeshPointer& mesh() const = 0;
    virtual AcDbExtents box() const = 0;
    // Of the dot product of its points with `direction`.
    virtual Range reach(const AcGeVector3d& direction) const = 0;
    virtual double area(double length) const = 0;
    virtual double volume(double length) const = 0;

    // These two may call on the kernel, and throw as it does.
    virtual kernel::Solid kernelSolid(double length) const;
    virtual std::vector<AcBrFace> faces() const;

    virtual void write(ShapeWriter& out) const = 0;

private:
    QByteArray m_digest;
};

// Whether `shape` may stand at `placement`; see Body.
bool CanStand(const Shape& shape, const AcGeMatrix3d& placement);

// A body's placement is its frame, which keeps all angles, after a stretch by its length.
double LengthOf(const Body& body);
AcGeMatrix3d FrameOf(const Body& body);

// Of the dot product of its points with `direction`, in the world.
Range ReachOf(const Body& body, const AcGeVector3d& direction);

double VolumeOf(const Body& body);
OrientedBox OrientedBoxOf(const Body& body);
kernel::Solid KernelSolidOf(const Body& body);

}  // namespace host
