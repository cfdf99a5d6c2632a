#include "host/editor/variables.h"

#include "host/drawing/drawing.h"
#include "host/drawing/entities/viewport.h"
#include "host/editor/current_space.h"
#include "host/editor/document.h"
#include "host/editor/internal/session.h"

namespace {

constexpr int kPaperViewport = 1;
constexpr int kModelTabViewport = 2;
constexpr int kHeaderRealCode = 40;

struct Variable {
    std::function<AcEdVariable()> get;
    // Gets a value of the variable's own type, and answers whether it took it. Null: read-only.
    std::function<bool(const AcEdVariable&)> set;
};

using Entry = std::pair<const QString, Variable>;

// An integer that belongs to no drawing.
Entry Setting(const QString& name, int initial, int greatest) {
    const auto stored = [=]() -> int& {
        return host::TheSession().settings.try_emplace(name, initial).first->second;
    };
    const auto set = [=](const AcEdVariable& value) {
        const int number = std::get<int>(value);
        if (number < 0 || number > greatest) return false;
        stored() = number;
        return true;
    };
    return {name, {stored, set}};
}

// A scale factor that is saved with the drawing.
Entry HeaderFactor(const QString& name) {
    const auto get = [=] { return WorkingDatabase().headerReal(name, 1); };
    const auto set = [=](const AcEdVariable& value) {
        const double factor = std::get<double>(value);
        if (factor == 0 || !std::isfinite(factor)) return false;
        WorkingDatabase().setHeaderVariable(name, {{kHeaderRealCode, factor}});
        return true;
    };
    return {name, {get, set}};
}

AcDbLayoutManager& Layouts() {
    return *WorkingDatabase().layoutManager();
}

QString CurrentLayer() {
    return OpenForRead<AcDbLayerTableRecord>(WorkingDatabase().clayer())->name();
}

bool SetCurrentLayer(const AcEdVariable& name) {
    AcDbDatabase& database = WorkingDatabase();
    const AcDbObjectId layer = LookUp(database.layerTableId(), std::get<QString>(name));
    return !layer.isNull() && database.setClayer(layer) == Acad::eOk;
}

// As the tabs do: a look at another sheet, which is no step to undo. LAYOUT is one.
bool SetCurrentTab(const AcEdVariable& name) {
    return Layouts().showLayout(std::get<QString>(name)) == Acad::eOk;
}

bool SetTileMode(const AcEdVariable& value) {
    const int mode = std::get<int>(value);
    if (mode == int(WorkingDatabase().tilemode())) return true;
    const AcDbObjectIdArray tabs = Layouts().layoutIds();
    if (mode == 0 && tabs.size() > 1) return Layouts().setCurrentLayoutId(tabs[1]) == Acad::eOk;
    return mode == 1 && Layouts().setCurrentLayout(kModelLayoutName) == Acad::eOk;
}

// What runs: 1 a command, 32 a LISP expression, which may have started the command.
int CommandsActive() {
    constexpr int kCommand = 1, kLisp = 32;
    const host::Session& session = host::TheSession();
    return (session.commandDepth > session.lispDepth ? kCommand : 0) |
           (session.lispDepth > 0 ? kLisp : 0);
}

int ViewportNumber() {
    if (WorkingDatabase().tilemode()) return kModelTabViewport;
    const auto viewport = OpenForRead<AcDbViewport>(host::ActiveViewport());
    return viewport ? viewport->number() : kPaperViewport;
}

bool SetViewportNumber(const AcEdVariable& value) {
    const int number = std::get<int>(value);
    if (number == kPaperViewport) host::SetActiveViewport({});
    for (const AcDbObjectId id : host::ModelViewports()) {
        if (OpenForRead<AcDbViewport>(id)->number() == number) host::SetActiveViewport(id);
    }
    return ViewportNumber() == number;
}

const Variable* Find(const QString& name) {
    constexpr int kGreatestShort = 32767;
    constexpr int kMostExpert = 5;
    static const std::map<QString, Variable> variables{
        Setting("CMDECHO", 1, 1),
        Setting("ERRNO", 0, kGreatestShort),
        Setting("EXPERT", 0, kMostExpert),
        Setting("FILEDIA", 1, 1),
        Setting("LAYOUTREGENCTL", 2, 2),
        Setting("PICKSTYLE", 1, 3),
        HeaderFactor("DIMLFAC"),
        HeaderFactor("DIMSCALE"),
        HeaderFactor("LTSCALE"),
        {"CLAYER", {CurrentLayer, SetCurrentLayer}},
        {"CMDACTIVE", {CommandsActive}},
        {"CTAB", {[] { return Layouts().findActiveLayout(); }, SetCurrentTab}},
        {"CVPORT", {ViewportNumber, SetViewportNumber}},
        {"TILEMODE", {[] { return int(WorkingDatabase().tilemode()); }, SetTileMode}},
        {"DBMOD", {[] { return int(curDoc()->isModified()); }}},
        {"DWGNAME", {[] { return curDoc()->docTitle(); }}},
        {"DWGPREFIX", {[] { return curDoc()->folder(); }}},
        {"DWGTITLED", {[] { return int(curDoc()->isNamed()); }}},
        {"UCSORG", {[] { return WorkingDatabase().ucs().origin(); }}},
        {"UCSXDIR", {[] { return AsPoint(WorkingDatabase().ucs().xAxis()); }}},
        {"UCSYDIR", {[] { return AsPoint(WorkingDatabase().ucs().yAxis()); }}},
    };
    const auto found = variables.find(name.toUpper());
    return found == variables.end() || !curDoc() ? nullptr : &found->second;
}

struct NodeOf {
    resbuf operator()(int number) const { return {nullptr, RTSHORT, {.rint = number}}; }
    resbuf operator()(double number) const { return {nullptr, RTREAL, {.rreal = number}}; }
    resbuf operator()(const QString& text) const { return {nullptr, RTSTR, {.rstring = text}}; }
    resbuf operator()(const AcGePoint3d& point) const {
        return {nullptr, RT3DPOINT, {.rpoint = point}};
    }
};

}  // namespace

std::optional<AcEdVariable> acedGetVar(const QString& name) {
    const Variable* variable = Find(name);
    return variable ? std::optional(variable->get()) : std::nullopt;
}

int acedSetVar(const QString& name, const AcEdVariable& value) {
    const Variable* variable = Find(name);
    if (!variable || !variable->set) return RTERROR;
    const AcEdVariable current = variable->get();
    if (std::holds_alternative<double>(current) && std::holds_alternative<int>(value)) {
        return acedSetVar(name, double(std::get<int>(value)));
    }
    return value.index() == current.index() && variable->set(value) ? RTNORM : RTERROR;
}

int acedGetVar(const QString& name, resbuf* result) {
    const auto value = acedGetVar(name);
    if (!value) return RTERROR;
    const resbuf node = std::visit(NodeOf(), *value);
    result->restype = node.restype;
    result->resval = node.resval;
    return RTNORM;
}

int acedSetVar(const QString& name, const resbuf& value) {
    switch (value.restype) {
        case RTSHORT:
        case RTLONG: return acedSetVar(name, AcEdVariable(value.resval.rint));
        case RTREAL: return acedSetVar(name, AcEdVariable(value.resval.rreal));
        case RTSTR: return acedSetVar(name, AcEdVariable(value.resval.rstring));
        default: return RTERROR;
    }
}

ScopedSysVar::ScopedSysVar(const QString& name, const AcEdVariable& value)
    : m_name(name), m_saved(acedGetVar(name)) {
    acedSetVar(name, value);
}

ScopedSysVar::~ScopedSysVar() {
    if (m_saved) acedSetVar(m_name, *m_saved);
}
