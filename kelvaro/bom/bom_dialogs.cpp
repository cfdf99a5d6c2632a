#include "kelvaro/bom/bom_dialogs.h"

namespace kelvaro {
namespace {

BomDialogs handedIn;

}  // namespace

void HandBomDialogs(const BomDialogs& dialogs) {
    handedIn = dialogs;
}

const BomDialogs& TheBomDialogs() {
    return handedIn;
}

}  // namespace kelvaro
