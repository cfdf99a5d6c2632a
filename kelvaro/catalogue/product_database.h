// The way into "OrvantaProducts.db" for all of Kelvaro. Nothing here throws: an error is shown to
// the user and the caller gets no rows, which read as "" and 0.
//
//     using namespace products;
//     for (auto row = QueryProducts({"select %1 from products where %2 > ?", {ID, Ix}}, {least});
//          !row.IsEOF(); row.MoveNext()) {
//         ids << row.Text(ID);
//     }

#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <span>
#include <vector>

#include "kelvaro/catalogue/catalogue_columns.h"
#include "kelvaro/catalogue/dao2_database.h"
#include "kelvaro/catalogue/dao2_recordset.h"
#include "kelvaro/catalogue/module_values.h"

namespace kelvaro {

// A statement on the catalogue's own tables: `pattern` with %1, %2, ... for the names of the first
// of `columns`. The rest are those that its reader needs besides, as from "select *".
struct CatalogueStatement {
    CatalogueStatement(const char* pattern, std::initializer_list<CatalogueColumn> needed);

    QString text;
    std::vector<CatalogueColumn> columns;
};

// Values from outside the program go into `parameters`, never into `statement`.
// The result's IsOpen() tells an empty result from a failure.
CDao2Recordset QueryProducts(const QString& statement, const QVariantList& parameters = {});
// The same, and a failure without a statement where the file lacks one of the columns.
CDao2Recordset QueryProducts(const CatalogueStatement& statement,
                             const QVariantList& parameters = {});

// The whole row of table "products" for an id in any case; IsEOF() when there is none, and a
// failure where the file lacks one of the `columns` that the caller reads. Rows are kept from
// command to command while the file keeps its size and time.
CDao2Recordset ProductRow(const QString& id, std::span<const CatalogueColumn> columns);
inline CDao2Recordset ProductRow(const QString& id,
                                 std::initializer_list<CatalogueColumn> columns = {}) {
    return ProductRow(id, std::span(columns.begin(), columns.size()));
}

// Whether the open file has all `columns`. It is checked once for each file: while the file has
// all of the catalogue's columns, this costs nothing. The first one that it lacks is shown under
// "Database Error", once in a command.
bool HasCatalogueColumns(std::span<const CatalogueColumn> columns);

// The shared connection, opened anew when the file has changed. A failed open is tried once more
// and then reported, with null as the result. Do not keep the pointer.
CDao2Database* OpenProductDatabase();

// Shows what is wrong with a value of the file under "Database Error", once in a command.
void ReportCatalogueFault(const QString& text);
// A message box with the caption "Database Error", shown each time it is asked for.
void ShowDatabaseError(const QString& text);
// How many faults have been met, shown or not. What was read meanwhile is not to be kept.
int CatalogueFaultCount();

// Lives as long as a command runs; scopes may nest. Meanwhile a question is put to the unchanged
// file only once, even one without an answer, and an error is shown once, not for every part.
class CatalogueScope {
public:
    [[nodiscard]] CatalogueScope();
    ~CatalogueScope();
    CatalogueScope(const CatalogueScope&) = delete;
    CatalogueScope& operator=(const CatalogueScope&) = delete;
};

// How many statements have been put to the file since the module was loaded.
int CatalogueStatements();

// Closes the file and forgets all that was read from it, as when the module is unloaded.
void ResetCatalogue();

// From now on the module reads its files where `paths` say, and nothing that it read from others.
// The module opens the files of its own folder when it starts.
void OpenCatalogue(ModulePaths paths);
// Where the module's files are, as the catalogue was last opened.
const ModulePaths& TheModulePaths();

}  // namespace kelvaro
