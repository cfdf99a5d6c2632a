// What the whole module shares and never changes once it has started: where its files are, how
// near counts as equal, and the names of its layers and template layouts.

#pragma once

#include <QString>

#include <map>

#include "host/geometry/tolerance.h"

namespace kelvaro {

// Where the module's files are, fixed once the module knows its folder.
struct ModulePaths {
    QString ModuleFolder;  // ends in "/"
    QString IniFilePath;
    QString HelpFilePath;
    QString InternalIniPath;
    QString ProductDatabasePath;
    QString LibraryName;  // the block library's set that holds the part drawings
};

// The paths of the module's files in `folder`.
ModulePaths LoadModuleValues(const QString& folder);

inline constexpr AcGeTol ModuleTolerance{0.01, 0.01};

// The greatest length of a panel's edge that one mount bracket serves.
inline constexpr double MountSpacing = 18.0;

// The program layers with their colour indexes.
extern const std::map<QString, int> LayerColourMap;

inline const QString FourViewLayout = "4 View";
inline const QString IsoViewLayout = "SE ISO View";
inline const QString TagViewLayout = "Tag_2 View";
inline const QString TagIsoLayout = "Tag_SE ISO";

// Sheets are named by a base and a number. Number 1 is the template.
inline const QString PartSheetBase = "P";
inline const QString CmSheetBase = "CM";
inline const QString CmFormBase = "CMForm";
inline const QString BomSheetBase = "BOM";
inline const QString SheetBase = "S";

}  // namespace kelvaro
