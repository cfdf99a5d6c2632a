// An entity's hyperlink. It is kept in the xdata, in the form that other programs show as a tip.

#pragma once

#include "host/drawing/entity.h"

struct AcDbHyperlink {
    QString name;
    QString description;
};

// In place of the one that it has.
Acad::ErrorStatus SetHyperlink(AcDbEntity& entity, const AcDbHyperlink& link);
