// A Session for Kelvaro's commands: it stands in for the block library and builds frames from the
// supplied catalogue, through the real placer.

#pragma once

#include "tests/harness/session.h"

namespace harness {

// For scripts.
QString At(const AcGePoint3d& point);  // "1,2,3"
QString Handent(AcDbObjectId id);      // selects that entity

class FrameSession : public Session {
protected:
    static constexpr const char* kSquare = "15LT1515";  // 1.5 by 1.5, one slot on each face
    static constexpr const char* kOblong = "15EX1530";  // 1.5 by 3

    // Seen from +z. `bottom` and `top` run along +x, and butt against the other two, along +y.
    struct Frame {
        AcDbObjectId bottom, top, left, right;
    };

    // Sets the three LISP symbols, as the block library does before it runs a command.
    static void Choose(const QString& part, bool repeat = false);
    static QString DrawingOf(const QString& part);  // empty for a part that has none

    // One undo step, in world coordinates, and the UCS stays as it is. Along +x the profile lies
    // in +y and +z of `start`; along +y in -x and +z; along +z in +x and +y.
    AcDbObjectId PlaceBar(const QString& part, const AcGePoint3d& start, const AcGeVector3d& axis,
                          double length);
    // The profile lies in the x and y of `axes`, and the bar runs along its z.
    AcDbObjectId PlaceBar(const QString& part, const AcGeMatrix3d& axes, double length);

    // Around the opening from (0, 0) to (width, height), upwards from z = 0; all of it then carried
    // by `placement`.
    Frame PlaceFrame(const QString& part, double width, double height,
                     const AcGeMatrix3d& placement = {});

    // Both answer the new part. The bars are picked so that its front is the frame's +z side.
    AcDbObjectId PlacePanel(const Frame& frame, const QString& option = "Rubber Panel Gasket",
                            const QString& sheet = "13PN7101");
    AcDbObjectId PlaceShelf(const Frame& frame, const QString& sheet = "13SH7303");
    // The answers that show a panel or shelf its frame.
    static QString FrameAnswers(const Frame& frame);
    // A round hole of 1, measured from `bottom` and `left`.
    void CutHole(const Frame& frame, AcDbObjectId panel, double x, double y);

    // Answers the last fastener placed.
    AcDbObjectId JoinWithEndFastener(AcDbObjectId tapped, AcDbObjectId drilled);

    // Cuts the start end, and the far end too when it has an angle. Both cuts leave `keptFace` its
    // full length. `dialogLines` are played before OK.
    void Miter(AcDbObjectId bar, double startAngle, double farAngle = 0,
               const QString& keptFace = "Top", const QString& dialogLines = {});

    // Those of model space that hold the xdata key; without a key, all.
    static AcDbObjectIdArray Entities(const QString& key = {});
    // The entity's xdata keys that begin with `prefix`, sorted. kelvaro::EntityXData has the
    // values.
    static QStringList Keys(AcDbObjectId id, const QString& prefix = {});
    static testing::AssertionResult Fills(AcDbObjectId id, const AcGePoint3d& min,
                                          const AcGePoint3d& max);
};

}  // namespace harness
