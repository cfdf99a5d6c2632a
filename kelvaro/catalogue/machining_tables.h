// The machining that placing a part calls for. The tables are keyed by product id exactly as it
// is stored; a command calls LoadMachiningTables once before it reads them.

#pragma once

#include <QString>

#include <map>

#include "kelvaro/catalogue/catalogue_map.h"

namespace kelvaro {

// Operation parts by the part number of the extrusion that receives them.
using MachiningRules = std::map<QString, QString>;

extern CatalogueMap<MachiningRules> ConditionalMachiningTable;
extern CatalogueMap<QString> AssociatedMachiningTable;  // the operation part
extern CatalogueMap<QString> MiterPerDrawingTable;      // "Per Drawing" for every miter part

// Refreshes the three tables, and loads the notch rules if that has not been done.
void LoadMachiningTables();

// The operation part that `part` needs wherever it sits, and the one that it needs on a certain
// extrusion. Empty when there is none.
QString AssociatedOperation(const QString& part);
QString ConditionalOperation(const QString& part, const QString& extrusion);

// Of a text such as "1010=7042,1515=7040".
MachiningRules ParseMachiningRules(const QString& text);

}  // namespace kelvaro
