/*
 * Maps each symbol table of a file to functions that add, read and write its records. For each
 * record type a Read and a Write overload mirror each other, and FormOf wraps the pair in plain
 * function pointers, which TableForms lists in file order. What a Read does not take from the
 * filer stays with the record as foreign groups, so reading a group matters even where its value
 * is dropped.
 */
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
    return FindGroup(record.foreignGroups(), kFlagsCode).Integer();
}

void Read(AcDbLayerTableRecord& layer, DxfInFiler& in) {
    const int flags = in.Integer(kFlagsCode);
    // The sign carries the off state and the size the colour, so the range runs both ways: -300
    // becomes -255, an off layer of colour 255.
    const int color = std::clamp(in.Integer(kColorCode), -kLastColor, kLastColor);
    AcDbDatabase& database = in.Database();
    layer.setIsFrozen(flags & kFrozenFlag);
    layer.setIsLocked(flags & kLockedFlag);
    layer.setIsOff(color < 0);
    // A colour of 0 names none that a layer can have, so the record keeps the one it has.
    if (color != 0) layer.setColorIndex(std::abs(color));
    layer.setLinetypeObjectId(LookUp(database.linetypeTableId(), in.Text(kLinetypeCode)));
    // A missing group means plottable, which is why Write gives 290 only for layers that are not.
    layer.setIsPlottable(in.Integer(290, 1));
}

// One without a linetype is continuous, spelt as the drawing's record is, by which a file that
// has that record is read back the same.
QString LinetypeName(const AcDbLayerTableRecord& layer) {
    const QString continuous = QStringLiteral("Continuous");
    QString name = RecordName(layer.linetypeObjectId());
    // A layer outside a database has no linetype table to search and falls through to the literal
    // name.
    if (name.isEmpty() && layer.database())
        name = RecordName(LookUp(layer.database()->linetypeTableId(), continuous));
    return name.isEmpty() ? continuous : name;
}

void Write(const AcDbLayerTableRecord& layer, FieldList& out) {
    const QString linetype = LinetypeName(layer);
    out.Integer(kFlagsCode,
                (layer.isFrozen() ? kFrozenFlag : 0) | (layer.isLocked() ? kLockedFlag : 0));
    // Colour 7 of an off layer is written as -7, which Read takes apart again.
    out.Integer(kColorCode, layer.isOff() ? -layer.colorIndex() : layer.colorIndex());
    out.Text(kLinetypeCode, linetype);
    if (!layer.isPlottable()) out.Integer(290, 0);
}

// A pattern with texts or shapes among its dashes stays whole among the foreign groups.
void Read(AcDbLinetypeTableRecord& linetype, DxfInFiler& in) {
    linetype.setComments(in.Text(3));
    std::vector<double> dashes;
    bool plain = true;
    for (const DxfGroup& group : in.Unread()) {
        if (group.code == kDashCode) dashes.push_back(group.Real());
        if (group.code == kDashKindCode && group.Integer() != 0) plain = false;
    }
    // Set even when the pattern is not plain, since release 12 is given the bare dashes.
    linetype.setDashes(std::move(dashes));
    // Takes all that is left, so that a plain pattern, which Write makes anew from the dashes,
    // does not also come back as foreign groups.
    if (plain) in.Groups();
}

void Write(const AcDbLinetypeTableRecord& linetype, FieldList& out) {
    out.Integer(kFlagsCode, 0);
    out.Text(3, linetype.comments());
    out.Integer(72, 'A');
    out.Integer(73, std::ssize(linetype.dashes()));
    out.Real(40, linetype.patternLength());
    // The pattern is already whole among the foreign groups, and dashes written here would double
    // it. FindGroup answers code 0 when there is none.
    if (!out.IsRelease12() && FindGroup(linetype.foreignGroups(), kDashCode).code != 0) return;
    for (const double dash : linetype.dashes()) {
        out.Real(kDashCode, dash);
        if (!out.IsRelease12()) out.Integer(kDashKindCode, 0);
    }
}

void Read(AcDbTextStyleTableRecord& style, DxfInFiler& in) {
    style.setTextSize(in.Real(40));
    style.setXScale(in.Real(41, 1));
    style.setObliquingAngle(Radians(in.Real(50)));
    style.setFileName(in.Text(3));
}

void Write(const AcDbTextStyleTableRecord& style, FieldList& out) {
    // The flags were not read into the style, so they come from the foreign groups.
    out.Integer(kFlagsCode, KeptFlags(style));
    out.Real(40, style.textSize());
    out.Real(41, style.xScale());
    out.Real(50, Degrees(style.obliquingAngle()));
    out.Text(3, style.fileName());
}

void Read(AcDbUCSTableRecord& ucs, DxfInFiler& in) {
    ucs.setFrame(FrameOf(in.Point(10), in.Vector(11), in.Vector(12)));
}

void Write(const AcDbUCSTableRecord& ucs, FieldList& out) {
    out.Integer(kFlagsCode, 0);
    out.Point(10, ucs.frame().origin());
    out.Vector(11, ucs.frame().xAxis());
    out.Vector(12, ucs.frame().yAxis());
}

void Read(AcDbRegAppTableRecord&, DxfInFiler& in) {
    // The name is all that such a record has; taking the rest keeps it from staying foreign.
    in.Groups();
}

void Write(const AcDbRegAppTableRecord&, FieldList& out) {
    out.Integer(kFlagsCode, 0);
}

void Read(AcDbDimStyleTableRecord& style, DxfInFiler& in) {
    // Read by itself, because the loop below passes over pointers.
    style.setDimtxsty(in.Id(340));
    DimVariables variables;
    for (const DxfGroup& group : in.Unread()) {
        // Groups 5 to 7 name arrowheads in old releases only; pointers stay foreign.
        if (group.code == kSubclassCode || group.IsPointer()) continue;
        // Called only to mark the group as read; the value is set from the group itself.
        in.Text(group.code);
        if (group.code != kFlagsCode && !Within(group.code, 5, 9)) variables.Set(group);
    }
    style.setVariables(std::move(variables));
}

void Write(const AcDbDimStyleTableRecord& style, FieldList& out) {
    // Programs disagree on the defaults, so none is left to them.
    DimVariables variables;
    // The fallbacks go in first, so that the style's own values replace them and each defined
    // variable is written.
    for (const auto& definition : DimVariables::Definitions())
        variables.Set(DxfGroup{static_cast<int>(definition.variable), definition.fallback});
    variables.OverrideWith(style.variables());
    out.Integer(kFlagsCode, 0);
    out.Append(variables.Groups());
    if (!style.dimtxsty().isNull()) out.Id(340, style.dimtxsty());
}

// The rest of a block is in the BLOCKS section.
void Read(AcDbBlockTableRecord&, DxfInFiler& in) {
    // The layout is dropped here because Write gives it from the block itself. Left unread, the
    // old pointer would stay among the foreign groups.
    in.Id(340);
}

void Write(const AcDbBlockTableRecord& block, FieldList& out) {
    out.Id(340, block.getLayoutId());
}

// The record type selects the Read and Write overloads. The casts are unchecked, so a form may
// only be given records of its own table. The lambdas capture nothing, which lets them become the
// function pointers of TableForm.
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
    // VPORT and VIEW give only their names; the pointers stay null, and callers have to test them
    // before use. The array is static, so the span stays valid after the call.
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
    // An existing record wins, so asking twice for a name adds it once.
    if (const AcDbObjectId id = LookUp(table, name); !id.isNull()) return id;
    for (const TableForm& form : TableForms()) {
        // The table is recognised by its id, which each form's accessor gives for this database.
        // An id that belongs to no modelled table ends in a null answer.
        if (form.table && (database.*form.table)() == table) return form.add(database, name);
    }
    return {};
}

QString RecordName(AcDbObjectId record) {
    const auto open = OpenForRead<AcDbSymbolTableRecord>(record);
    return open ? open->name() : QString();
}

AcGeMatrix3d FrameOf(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y) {
    // Unit vectors make this a test of the angle alone: (1,0,0) and (2,0,0) have a cross product
    // of length 0 and span nothing. The comparison is negated so that a length that is not a
    // number fails too. The origin is kept in either case.
    if (!(x.normal().crossProduct(y.normal()).length() > AcGeContext::gTol.equalVector()))
        return AcGeMatrix3d::translation(origin.asVector());
    // Axes that are square and of unit length but for rounding are kept as they are, so that a
    // drawing saved again gives them in the same digits.
    constexpr double kRounding = 1e-12;
    // For example (0.6,0.8,0) and (-0.8,0.6,0) have length 1 and product 0, and are kept with
    // (0,0,1) as the third axis. A pair such as (2,0,0) and (1,1,0) goes to the plane below.
    if (std::abs(x.length() - 1) < kRounding && std::abs(y.length() - 1) < kRounding &&
        std::abs(x.dotProduct(y)) < kRounding)
        return {origin, x, y, x.crossProduct(y)};
    return AcGeMatrix3d::planeToWorld(AcGePlane(origin, x, y));
}

}  // namespace host::dxf
