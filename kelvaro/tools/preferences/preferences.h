// The drawing preferences, as they are kept in "Kelvaro.ini". Only their dialog reads them.

#pragma once

#include <QStringList>

#include "support/files.h"

namespace kelvaro {

struct LinePreference {
    QString kind;  // the first word of its keys
    QString layer;
    int colour = 7;
    QString linetype;
};

struct Preferences {
    LinePreference object{"Object", "KVRO_OBJ", 7, "continuous"};
    LinePreference hidden{"Hidden", "KVRO_HID", 7, "HIDDEN"};
    LinePreference center{"Center", "KVRO_CEN", 7, "CENTER"};
    LinePreference interference{"Interference", "KVRO_INF", 1};  // solids have no linetype
    QString linetypeFile;
    bool showFeatureLines = false;
};

Preferences LoadPreferences();
support::Outcome SavePreferences(const Preferences& preferences);
support::Outcome SaveLinetypeFile(const QString& path);

// "CONTINUOUS", then those that the file defines, in its order.
QStringList LinetypeNames(const QString& path);

}  // namespace kelvaro
