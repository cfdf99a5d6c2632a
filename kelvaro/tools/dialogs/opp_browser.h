// The dialog that lists what is fixed to and cut into one extrusion, and lets the user find, move
// and remove each item. Every change goes into the drawing at once.

#pragma once

#include "common/dialogs/dialog_kit.h"
#include "kelvaro/tools/browser/highlight.h"
#include "kelvaro/tools/browser/page.h"

namespace kelvaro {

class CHTMLayout;

class CExtrusionOppBrowser : public ModuleDialog {
public:
    explicit CExtrusionOppBrowser(ExtrusionRecord record);

    void done(int result) override;

private:
    void OnHyperlink(const QUrl& address);
    void Follow(const PageLink& link);
    void ShowPage();

    void Remove(const PageLink& item);
    void Mark(const PageLink& item);
    void NextSlot(const PageLink& item);
    void Move(const PageLink& item);
    void Place(const PageLink& item, const AcGePoint3d& point);
    void ShiftEntries(const OperationEntry& moved, const AcGeVector3d& offset);

    const OperationEntry& EntryOf(const PageLink& item) const;
    bool IsPart(const PageLink& item) const;

    ExtrusionRecord m_record;
    PageState m_page;
    std::map<Section, Highlight> m_outlines;
    Highlight m_marker;
    CHTMLayout* m_html;
};

}  // namespace kelvaro
