#include "host/editor/editor_reactor.h"

void AcEditor::addReactor(AcEditorReactor* reactor) {
    if (!std::ranges::count(m_reactors, reactor)) m_reactors.push_back(reactor);
}

void AcEditor::removeReactor(AcEditorReactor* reactor) {
    std::erase(m_reactors, reactor);
}

AcEditor* acedEditor() {
    // Never destroyed: a module's static reactor may remove itself while the process ends.
    static auto* const editor = new AcEditor;
    return editor;
}
