#include "tests/faults/drawing_state.h"

#include <QSet>

#include <typeinfo>

#include "host/drawing/drawing.h"
#include "host/editor/host_api.h"
#include "kelvaro/core/reactor_pause.h"

namespace harness {
namespace {

QString Text(const QString& text) {
    return text;
}

// Saving may change the last digits.
QString Text(double number) {
    return QString::number(std::round(number * 1e5 + 0.0123) + 0.0, 'f', 0);
}

QString Text(const AcGePoint3d& point) {
    return Text(point.x) + ',' + Text(point.y) + ',' + Text(point.z);
}

QString Describe(const AcDbEntity& entity) {
    QStringList words{entity.objectId().handle().text(), typeid(entity).name(), entity.layer()};
    if (const AcDbExtents box = entity.getGeomExtents(); !box.isEmpty())
        words << Text(box.minPoint()) << Text(box.maxPoint());
    const ResbufChain xdata = entity.xData();
    for (const resbuf* item = xdata.get(); item; item = item->rbnext) {
        const ads_val& value = item->resval;
        words << (value.rstring.isEmpty()
                      ? Text(value.rpoint) + ',' + Text(value.rreal + value.rint)
                      : value.rstring);
    }
    return words.join(' ');
}

}  // namespace

QStringList DrawingState() {
    QStringList lines;
    const auto table = OpenForRead<AcDbBlockTable>(curDoc()->database()->blockTableId());
    for (const AcDbObjectId block : table->recordIds()) {
        if (!OpenForRead<AcDbBlockTableRecord>(block)->isLayout()) continue;
        for (const AcDbObjectId id : EntityIds(block))
            lines << Describe(*OpenForRead<AcDbEntity>(id));
    }
    return lines;
}

QStringList EditorState() {
    QStringList lines{kelvaro::ReactorsSuspended ? "reactors paused" : "reactors at work"};
    for (const QString name : {"CLAYER", "CMDECHO", "DIMSCALE", "FILEDIA", "LAYOUTREGENCTL",
                               "PICKSTYLE", "UCSORG", "UCSXDIR", "UCSYDIR"})
        lines << name + ' ' +
                     std::visit([](const auto& it) { return Text(it); }, *acedGetVar(name));
    return lines;
}

QString Difference(const QStringList& before, const QStringList& after) {
    const QSet<QString> old(before.begin(), before.end()), now(after.begin(), after.end());
    QStringList lines;
    for (const QString& line : (old - now).values().mid(0, 3)) lines << "- " + line;
    for (const QString& line : (now - old).values().mid(0, 3)) lines << "+ " + line;
    return lines.join('\n');
}

}  // namespace harness
