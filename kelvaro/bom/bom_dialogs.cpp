#include "kelvaro/bom/bom_dialogs.h"

namespace kelvaro {

BomDialogs bomDialogs;

}  // namespace kelvaro
