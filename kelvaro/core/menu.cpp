#include "kelvaro/core/menu.h"

#include "host/editor/lisp.h"
#include "host/editor/menu.h"
#include "support/paths.h"

namespace kelvaro {

namespace {

// A folder's name may hold anything, and must not end the string and go on as LISP.
QString LispPath(const QString& path) {
    return '"' + support::NativePath(path).replace('"', "\\\"") + '"';
}

}  // namespace

void QueueMenuLoad(const QString& folder) {
    if (acedMenuCmd("GORVANTA.ID_mainpop=?") == RTKWORD) return;
    for (const char* extension : {".CUI", ".MNC", ".MNU"}) {
        const QString path = folder + "ORVANTA18" + extension;
        if (!support::FileExists(path)) continue;
        ads_queueexpr("(command \"._menuload\" " + LispPath(path) + ")\n");
        ads_queueexpr("(menucmd \"p15=+ORVANTA.pop1\")\n");
        return;
    }
}

}  // namespace kelvaro
