#include "stowbay/library/toolbar.h"

#include <dlfcn.h>

#include "host/editor/dynamic_linker.h"
#include "stowbay/library/settings_data.h"
#include "support/paths.h"

namespace stowbay {
namespace {

constexpr const char* kToolbarModule = "pelmoratoolbar-18-64.arx";
constexpr const wchar_t* kMacro = L"OVSTOWBAY\n";
constexpr unsigned kButtonImage = 136;  // the resource ":/stowbay/136"

using AddToToolbar = int(const wchar_t* macro, const wchar_t* name, void* module, unsigned image,
                         int, quint32);
using RemoveFromToolbar = int(const wchar_t* macro);

// Null unless the toolbar module is loaded and has the function.
template <typename Function>
Function* Bind(const char* name) {
    return reinterpret_cast<Function*>(acrxDynamicLinker()->getSymbolAddress(kToolbarModule, name));
}

// The address at which this module is loaded.
void* ModuleInstance() {
    Dl_info module{};
    dladdr(reinterpret_cast<void*>(&ModuleInstance), &module);
    return module.dli_fbase;
}

}  // namespace

void RemoveToolbarButton() {
    if (const auto remove = Bind<RemoveFromToolbar>("RemoveFromToolbar")) remove(kMacro);
}

}  // namespace stowbay

int PelmoraSetupToolbar() {
    using namespace stowbay;
    const QString file = Settings().BaseDirectory + '/' + kToolbarModule;
    if (support::FileExists(file)) std::ignore = acrxDynamicLinker()->loadModule(file);
    if (const auto add = Bind<AddToToolbar>("AddToToolbar"))
        add(kMacro, L"Stowbay", ModuleInstance(), kButtonImage, 0, 0);
    return 1;
}
