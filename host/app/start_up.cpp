#include "host/app/start_up.h"

#include "host/commands/commands.h"
#include "support/paths.h"

namespace host {

support::Outcome LoadProduct(Host& host) {
    RegisterHostCommands();
    return host.LoadModule(support::ProductFolder() + "Kelvaro18.arx");
}

}  // namespace host
