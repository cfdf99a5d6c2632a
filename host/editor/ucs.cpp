#include "host/editor/ucs.h"

#include "host/drawing/database.h"
#include "host/drawing/host_services.h"

AcGeMatrix3d acedGetCurrentUCS() {
    const AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    return database ? database->ucs() : AcGeMatrix3d::kIdentity;
}

void acedSetCurrentUCS(const AcGeMatrix3d& ucs) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database && !ucs.isEqualTo(database->ucs())) database->setUcs(ucs);
}

AcGePoint3d acedTrans(const AcGePoint3d& point, AcEdCoords from, AcEdCoords to) {
    if (from == to) return point;
    const AcGeMatrix3d ucs = acedGetCurrentUCS();
    return (from == AcEdCoords::Ucs ? ucs : ucs.inverse()) * point;
}
