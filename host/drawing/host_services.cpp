#include "host/drawing/host_services.h"

#include "host/drawing/database.h"

AcDbLayoutManager* AcDbHostApplicationServices::layoutManager() const {
    return WorkingDatabase().layoutManager();
}

AcDbHostApplicationServices* acdbHostApplicationServices() {
    static AcDbHostApplicationServices services;
    return &services;
}

AcDbDatabase& WorkingDatabase() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!database) throw AcadError(Acad::eNoDatabase);
    return *database;
}
