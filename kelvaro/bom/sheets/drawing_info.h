// The header of the drawing sheets and their units, as their title blocks hold them.

#pragma once

#include <QString>

#include <map>
#include <utility>

namespace kelvaro {

struct DrawingInfo {
    std::map<QString, QString> header;  // by attribute tag
    bool metric = false;
};

// The fields of the header, as the user sees them, and their attribute tags.
inline constexpr std::pair<const char*, const char*> kLabelledTags[] = {
    {"Quoted By:", "QUOTEDBY"}, {"Distributor:", "DISTRIBUTOR"},
    {"Branch:", "BRANCH"},      {"Contact:", "CONTACTD"},
    {"Customer:", "CUSTOMER"},  {"Quote Number:", "QUOTE"},
    {"Date:", "DATE"},          {"Revision:", "REV"}};

// From the title block of "4 View", and to those of all drawing sheets.
DrawingInfo LoadDrawingInfo();
void SaveDrawingInfo(const DrawingInfo& info);

}  // namespace kelvaro
