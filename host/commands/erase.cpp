// ERASE removes the selected entities.

#include "host/commands/asking.h"
#include "host/commands/editing.h"
#include "host/commands/handlers.h"

namespace host {

void EraseCommand() {
    EraseAll(SelectForEditing());
}

}  // namespace host
