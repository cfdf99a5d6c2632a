// Pull-down menus as a module describes them in a ".MNU" file.

#pragma once

#include <QString>

#include <vector>

namespace host {

struct MenuItem {
    QString id;
    QString label;  // "&" marks the accelerator; empty for a separator
    QString macro;  // ready for InputAnswer::Macro, such as "kvrobom\n"
    QString help;   // from the file's ***HELPSTRINGS
    std::vector<MenuItem> children;

    bool IsSeparator() const { return label.isEmpty(); }
};

struct Menu {
    QString name;  // group and section in upper case, such as "ORVANTA.POP1"
    QString id;
    QString title;
    std::vector<MenuItem> items;
};

struct MenuGroup {
    QString name;  // in upper case
    std::vector<Menu> menus;
};

// Reads ***MENUGROUP=, ***POPn and ***HELPSTRINGS, and skips every other section.
MenuGroup ParseMenuFile(const QString& text);

// Replaces a loaded group of the same name. Its menus appear once acedMenuCmd asks for them.
void AddMenuGroup(MenuGroup group);

}  // namespace host

// "Pn=+GROUP.POPm" shows a loaded menu: RTNORM. "GGROUP.ID=?" answers RTKWORD when the group has
// that item. Everything else answers RTERROR.
int acedMenuCmd(const QString& text);
