// The description of a library set. What was read must be written in a form that can be read.

#include "stowbay/library/library_set.h"
#include "tests/fuzz/fuzzer.h"

using namespace stowbay;

QByteArrayList fuzz::Seeds() {
    LibrarySet set;
    set.SetName("Nuts & <bolts>");
    set.SetType(LibrarySetType::Web);
    Library& library = *set.AddLibrary(std::make_unique<Library>());
    library.AddCommandMap("*:ZOOM");
    library.AddLayerMap("M?*:Bolts");
    library.AddSubLibrary(std::make_unique<Library>())->SetPath("Sub\\");
    return {set.Description(),
            "<?xml version='1.0'?><!-- a --><Stowbay 0='&#65;'><Name><![CDATA[a]]>&#x42;</Name>"
            "</Stowbay>"};
}

void fuzz::Read(const QByteArray& input) {
    LibrarySet set;
    if (!set.LoadDescription(input)) return;
    for (const Library* library : set.LibrariesDepthFirst()) library->GetFullPath();
    if (!LibrarySet().LoadDescription(set.Description())) qFatal("The saved set cannot be read.");
}
