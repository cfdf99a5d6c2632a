// The tabs of a drawing: "Model", and the sheets, each with a paper space of its own.

#pragma once

#include "host/drawing/open.h"

inline const QString kModelLayoutName = QStringLiteral("Model");

// NOLINTBEGIN(readability-identifier-naming): the platform's interface keeps its names.
class AcDbLayout : public AcDbClass<AcDbLayout, AcDbObject> {
public:
    // The edges of the sheet, in the coordinates of its paper space.
    struct Limits {
        AcGePoint2d min;
        AcGePoint2d max{11, 8.5};
    };

    const char* className() const override { return "AcDbLayout"; }

    const QString& getLayoutName() const { return entryName(); }  // its key in the dictionary
    Acad::ErrorStatus setLayoutName(const QString& name) { return setEntryName(name); }
    bool modelType() const;

    AcDbObjectId getBlockTableRecordId() const { return m_block; }
    void setBlockTableRecordId(AcDbObjectId block);  // links the block back to this layout
    int getTabOrder() const { return m_tabOrder; }
    void setTabOrder(int order) { set(m_tabOrder, order); }
    const Limits& limits() const { return m_limits; }
    void setLimits(const Limits& limits) { set(m_limits, limits); }
    // How a file had them, such as empty for a sheet never shown, which the host replaces.
    const DxfAsRead& limitsAsRead() const { return m_limitsAsRead; }
    void setLimitsAsRead(DxfAsRead asRead) { set(m_limitsAsRead, std::move(asRead)); }

    // By number: the paper's own viewport comes first.
    AcDbObjectIdArray getViewportArray() const;
    // The viewport through which the user works on the model; null while on the paper.
    AcDbObjectId activeViewportId() const;
    void setActiveViewportId(AcDbObjectId viewport) { set(m_activeViewport, viewport); }

private:
    AcDbObjectId m_block;
    int m_tabOrder = 0;
    Limits m_limits;
    DxfAsRead m_limitsAsRead;
    AcDbObjectId m_activeViewport;
};

// Names are compared without regard to case. No layout ever gets a viewport onto the model
// unasked, and the window's tabs follow the drawing by themselves.
class AcDbLayoutManager {
public:
    explicit AcDbLayoutManager(AcDbDatabase& database) : m_database(database) {}

    AcDbObjectId findLayoutNamed(const QString& name) const;  // null when there is none
    AcDbObjectId findLayoutBlock(const QString& name) const;  // its block table record, or null
    AcDbObjectIdArray layoutIds() const;                      // in tab order, "Model" first

    AcDbObjectId currentLayoutId() const;
    QString findActiveLayout() const;  // its name
    AcDbObjectId getActiveLayoutBTRId() const;
    // Reactors hear of it unless the layout is current already.
    Acad::ErrorStatus setCurrentLayout(const QString& name);
    Acad::ErrorStatus setCurrentLayoutId(AcDbObjectId layout);
    // As setCurrentLayout, for a user who only looks at another tab: the switch is no step to
    // undo, but what reactors change on hearing of it is.
    Acad::ErrorStatus showLayout(const QString& name);

    // An empty sheet, as the last tab.
    Acad::ErrorStatus createLayout(const QString& name);
    // With all its entities. The copy's tab takes the place `tabOrder`; 0 puts it last.
    Acad::ErrorStatus cloneLayout(AcDbObjectId layout, const QString& newName, int tabOrder = 0);
    // Neither "Model" nor the only sheet can go. When it is current, the tab before it takes over.
    Acad::ErrorStatus deleteLayout(const QString& name);
    Acad::ErrorStatus renameLayout(const QString& oldName, const QString& newName);

private:
    Acad::ErrorStatus switchTo(AcDbObjectId layout, bool recorded);

    AcDbDatabase& m_database;
};
// NOLINTEND(readability-identifier-naming)

namespace host {

// Gives the layouts the tab orders 0, 1, 2 and so on.
void NumberTabs(const AcDbObjectIdArray& layouts);

}  // namespace host
