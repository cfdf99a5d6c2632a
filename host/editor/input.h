// Asking the user for a value. Points are in the current UCS and angles in radians. Each function
// answers RTNORM, RTNONE (Enter), RTKWORD or RTCAN, and asks again after an unusable answer.

#pragma once

#include <QString>

#include <optional>

#include "host/editor/status.h"
#include "host/geometry/vector.h"

inline constexpr int RSG_NONULL = 1;  // Enter is no answer, except at a pause of acedCommand
inline constexpr int RSG_NOZERO = 2;
inline constexpr int RSG_NONEG = 4;
inline constexpr int RSG_OTHER = 128;  // any other text comes back as RTKWORD

// Holds for the next input function only. `keywords` are separated by blanks; each may be typed
// in any case and cut short down to its leading capitals.
void acedInitGet(int flags, const QString& keywords = {});
// After RTKWORD: the keyword as acedInitGet spelled it, or the other text.
QString acedGetInput();

AcEdResult<AcGePoint3d> acedGetPoint(const QString& prompt,
                                     const std::optional<AcGePoint3d>& base = {});
AcEdResult<AcGePoint3d> acedGetCorner(const QString& prompt, const AcGePoint3d& base);
// A number, or a point that is measured from `base`, or without a base two points.
AcEdResult<double> acedGetDist(const QString& prompt, const std::optional<AcGePoint3d>& base = {});
// Typed in degrees, or shown by points in the same way.
AcEdResult<double> acedGetAngle(const QString& prompt, const std::optional<AcGePoint3d>& base = {});
AcEdResult<double> acedGetReal(const QString& prompt);
AcEdResult<int> acedGetInt(const QString& prompt);
// One of the keywords of acedInitGet, with RTNORM.
AcEdResult<QString> acedGetKword(const QString& prompt);
// The rest of the line, blanks included.
AcEdResult<QString> acedGetString(const QString& prompt);

// The flags of acedGetFileD that matter here.
inline constexpr int kFileDialogSave = 1;
// With kFileDialogSave: the caller asks itself before it replaces the file that it really writes.
inline constexpr int kFileDialogNoReplaceWarning = 32;

// A native, absolute path; RTCAN when none was chosen. A file to open is found as every path is; a
// file to save keeps the name given, and gets `extension` when it has none, so that its writer can
// tell whether the file it finds is the one named. With FILEDIA 0, or when a caller has supplied
// the answer, no dialog is shown.
AcEdResult<QString> acedGetFileD(const QString& title, const QString& defaultPath,
                                 const QString& extension, int flags = 0);
