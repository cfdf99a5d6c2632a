// The browser's page, made anew from the extrusion's record after every change. Each link's address
// says what to do and to which item, such as "remove/bottom/2".

#pragma once

#include <map>
#include <set>

#include "kelvaro/tools/browser/sections.h"

namespace kelvaro {

enum class Verb { ChangeColor, ShowFace, HideFace, Remove, RemoveTap, ChangeSlot, Locate, Move };

struct PageLink {
    Verb verb = Verb::ShowFace;
    Section section = Section::Start;
    int index = 0;  // in the section's entries, or in the covers

    QString Address() const;
    static std::optional<PageLink> Parse(const QString& address);
    bool operator==(const PageLink&) const = default;
};

// What the page shows besides the record.
struct PageState {
    std::map<Section, int> colors{{Section::Start, 1}, {Section::End, 7},  {Section::Bottom, 4},
                                  {Section::Top, 5},   {Section::Left, 2}, {Section::Right, 3}};
    std::set<Section> outlined;
    std::optional<PageLink> selected;
};

// The machining tables must have been loaded, for they tell the miters.
QString BrowserPage(const ExtrusionRecord& bar, const PageState& state);

}  // namespace kelvaro
