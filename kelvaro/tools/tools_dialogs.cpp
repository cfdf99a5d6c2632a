#include "kelvaro/tools/tools_dialogs.h"

namespace kelvaro {
namespace {

ToolsDialogs handedIn;

}  // namespace

void HandToolsDialogs(const ToolsDialogs& dialogs) {
    handedIn = dialogs;
}

const ToolsDialogs& TheToolsDialogs() {
    return handedIn;
}

}  // namespace kelvaro
