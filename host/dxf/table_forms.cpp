#include "host/dxf/table_forms.h"

#include "host/drawing/block.h"
#include "host/drawing/dim_style.h"
#include "host/drawing/table_records.h"
#include "host/dxf/group_codes.h"
#include "host/dxf/record_parts.h"

namespace host::dxf {
namespace {

constexpr int kFrozenFlag = 1, kLockedFlag = 4;
constexpr int kDashCode = 49, kDashKindCode = 74;
constexpr int kLastColor = 255;

// Flags that the host does not model stay among the foreign groups.
std::int64_t KeptFlags(const AcDbObject& record) {
    return FindGroup(record.foreignGroups(), kFlagsCode).integer();
}

void Read(AcDbLayerTableRecord& layer, DxfInFiler& in) {
    const int flags = in.integer(kFlagsCode);
    const int color = std::clamp(in.integer(kColorCode), -kLastColor, kLastColor);
    AcDbDatabase& database = in.database();
    layer.setIsFrozen(flags & kFrozenFlag);
    layer.setIsLocked(flags & kLockedFlag);
    layer.setIsOff(color < 0);
    if (color != 0) layer.setColorIndex(std::abs(color));
    layer.setLinetypeObjectId(LookUp(database.linetypeTableId(), in.text(kLinetypeCode)));
    layer.setIsPlottable(in.integer(290, 1));
}

void Write(const AcDbLayerTableRecord& layer, FieldList& out) {
    const QString linetype = RecordName(layer.linetypeObjectId());
    out.integer(kFlagsCode,
                (layer.isFrozen() ? kFrozenFlag : 0) | (layer.isLocked() ? kLockedFlag : 0));
    out.integer(kColorCode, layer.isOff() ? -layer.colorIndex() : layer.colorIndex());
    out.text(kLinetypeCode, linetype.isEmpty() ? "Continuous" : linetype);
    if (!layer.isPlottable()) out.integer(290, 0);
}

// A pattern with texts or shapes among its dashes stays whole among the foreign groups.
void Read(AcDbLinetypeTableRecord& linetype, DxfInFiler& in) {
    linetype.setComments(in.text(3));
    std::vector<double> dashes;
    bool plain = true;
    for (const DxfGroup& group : in.unread()) {
        if (group.code == kDashCode) dashes.push_back(group.real());
        if (group.code == kDashKindCode && group.integer() != 0) plain = false;
    }
    linetype.setDashes(std::move(dashes));
    if (plain) in.groups();
}

void Write(const AcDbLinetypeTableRecord& linetype, FieldList& out) {
    out.integer(kFlagsCode, 0);
    out.text(3, linetype.comments());
    out.integer(72, 'A');
    out.integer(73, std::ssize(linetype.dashes()));
    out.real(40, linetype.patternLength());
    if (!out.isRelease12() && FindGroup(linetype.foreignGroups(), kDashCode).code != 0) return;
    for (const double dash : linetype.dashes()) {
        out.real(kDashCode, dash);
        if (!out.isRelease12()) out.integer(kDashKindCode, 0);
    }
}

void Read(AcDbTextStyleTableRecord& style, DxfInFiler& in) {
    style.setTextSize(in.real(40));
    style.setXScale(in.real(41, 1));
    style.setObliquingAngle(Radians(in.real(50)));
    style.setFileName(in.text(3));
}

void Write(const AcDbTextStyleTableRecord& style, FieldList& out) {
    out.integer(kFlagsCode, KeptFlags(style));
    out.real(40, style.textSize());
    out.real(41, style.xScale());
    out.real(50, Degrees(style.obliquingAngle()));
    out.text(3, style.fileName());
}

void Read(AcDbUCSTableRecord& ucs, DxfInFiler& in) {
    ucs.setFrame(FrameOf(in.point(10), in.vector(11), in.vector(12)));
}

void Write(const AcDbUCSTableRecord& ucs, FieldList& out) {
    out.integer(kFlagsCode, 0);
    out.point(10, ucs.frame().origin());
    out.vector(11, ucs.frame().xAxis());
    out.vector(12, ucs.frame().yAxis());
}

void Read(AcDbRegAppTableRecord&, DxfInFiler& in) {
    in.groups();
}

void Write(const AcDbRegAppTableRecord&, FieldList& out) {
    out.integer(kFlagsCode, 0);
}

void Read(AcDbDimStyleTableRecord& style, DxfInFiler& in) {
    style.setDimtxsty(in.id(340));
    DimVariables variables;
    for (const DxfGroup& group : in.unread()) {
        // Groups 5 to 7 name arrowheads in old releases only; pointers stay foreign.
        if (group.code == kSubclassCode || group.isPointer()) continue;
        in.text(group.code);
        if (group.code != kFlagsCode && !Within(group.code, 5, 9)) variables.set(group);
    }
    style.setVariables(std::move(variables));
}

void Write(const AcDbDimStyleTableRecord& style, FieldList& out) {
    // Programs disagree on the defaults, so none is left to them.
    DimVariables variables;
    for (const auto& definition : DimVariables::Definitions())
        variables.set(DxfGroup{static_cast<int>(definition.variable), definition.fallback});
    variables.overrideWith(style.variables());
    out.integer(kFlagsCode, 0);
    out.append(variables.groups());
    if (!style.dimtxsty().isNull()) out.id(340, style.dimtxsty());
}

// The rest of a block is in the BLOCKS section.
void Read(AcDbBlockTableRecord&, DxfInFiler& in) {
    in.id(340);
}

void Write(const AcDbBlockTableRecord& block, FieldList& out) {
    out.id(340, block.getLayoutId());
}

template <class Record>
TableForm FormOf(const char* type, const char* subclass,
                 AcDbObjectId (AcDbDatabase::*table)() const) {
    return {type,
            subclass,
            table,
            [](AcDbDatabase& database, const QString& name) {
                const auto record = AddRecord<Record>(database, name);
                return record ? record->objectId() : AcDbObjectId();
            },
            [](AcDbObject& record, DxfInFiler& in) { Read(static_cast<Record&>(record), in); },
            [](const AcDbObject& record, FieldList& out) {
                Write(static_cast<const Record&>(record), out);
            }};
}

}  // namespace

std::span<const TableForm> TableForms() {
    using Db = AcDbDatabase;
    static const TableForm kForms[] = {
        {"VPORT", "AcDbViewportTableRecord"},
        FormOf<AcDbLinetypeTableRecord>("LTYPE", "AcDbLinetypeTableRecord", &Db::linetypeTableId),
        FormOf<AcDbLayerTableRecord>("LAYER", "AcDbLayerTableRecord", &Db::layerTableId),
        FormOf<AcDbTextStyleTableRecord>("STYLE", "AcDbTextStyleTableRecord",
                                         &Db::textStyleTableId),
        {"VIEW", "AcDbViewTableRecord"},
        FormOf<AcDbUCSTableRecord>("UCS", "AcDbUCSTableRecord", &Db::UCSTableId),
        FormOf<AcDbRegAppTableRecord>("APPID", "AcDbRegAppTableRecord", &Db::regAppTableId),
        FormOf<AcDbDimStyleTableRecord>("DIMSTYLE", "AcDbDimStyleTableRecord",
                                        &Db::dimStyleTableId),
        FormOf<AcDbBlockTableRecord>("BLOCK_RECORD", "AcDbBlockTableRecord", &Db::blockTableId),
    };
    return kForms;
}

AcDbObjectId FindOrAddRecord(AcDbDatabase& database, AcDbObjectId table, const QString& name) {
    if (const AcDbObjectId id = LookUp(table, name); !id.isNull()) return id;
    for (const TableForm& form : TableForms()) {
        if (form.table && (database.*form.table)() == table) return form.add(database, name);
    }
    return {};
}

QString RecordName(AcDbObjectId record) {
    const auto open = OpenForRead<AcDbSymbolTableRecord>(record);
    return open ? open->name() : QString();
}

AcGeMatrix3d FrameOf(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y) {
    if (!(x.normal().crossProduct(y.normal()).length() > AcGeContext::gTol.equalVector()))
        return AcGeMatrix3d::translation(origin.asVector());
    return AcGeMatrix3d::planeToWorld(AcGePlane(origin, x, y));
}

}  // namespace host::dxf
