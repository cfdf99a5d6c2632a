// System variables, by their names in any case: CLAYER, CMDACTIVE, CMDECHO, CTAB, CVPORT, DBMOD,
// DIMLFAC, DIMSCALE, DWGNAME, DWGPREFIX, DWGTITLED, ERRNO, EXPERT, FILEDIA, LAYOUTREGENCTL,
// LTSCALE, PICKSTYLE, TILEMODE, UCSORG, UCSXDIR and UCSYDIR.
//
// EXPERT at kExpertReplacesNamed or more lets a file that a command names be replaced without a
// question, as a script that writes the same files each time it runs needs; it lets nothing else
// be replaced that would be asked about.

#pragma once

#include <QString>

#include <optional>
#include <stdexcept>
#include <variant>

#include "host/editor/status.h"

using AcEdVariable = std::variant<int, double, QString, AcGePoint3d>;

inline constexpr int kExpertReplacesNamed = 2;

// None for an unknown name.
std::optional<AcEdVariable> acedGetVar(const QString& name);
// RTERROR for an unknown or read-only variable, and for a value that it cannot take.
int acedSetVar(const QString& name, const AcEdVariable& value);

// The same with one node: RTSHORT (or RTLONG, to set), RTREAL, RTSTR or RT3DPOINT.
int acedGetVar(const QString& name, resbuf* result);
int acedSetVar(const QString& name, const resbuf& value);

// For a variable whose type the caller knows: `SysVar<int>("ERRNO")`.
template <class T>
T SysVar(const QString& name) {
    const auto value = acedGetVar(name);
    if (!value) throw std::out_of_range("no variable " + name.toStdString());
    return std::get<T>(*value);
}

// Gives a variable a value while it lives.
class ScopedSysVar {
public:
    [[nodiscard]] ScopedSysVar(const QString& name, const AcEdVariable& value);
    ~ScopedSysVar();
    ScopedSysVar(const ScopedSysVar&) = delete;
    ScopedSysVar& operator=(const ScopedSysVar&) = delete;

private:
    QString m_name;
    std::optional<AcEdVariable> m_saved;
};
