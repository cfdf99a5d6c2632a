#include "kelvaro/catalogue/product_database.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <vector>

#include "kelvaro/catalogue/catalogue_map.h"
#include "kelvaro/catalogue/dao2_exception.h"
#include "support/files.h"
#include "support/message_box.h"

namespace kelvaro {
namespace {

struct Catalogue {
    ModulePaths paths;
    CDao2Database database;
    support::FileStamp stamp;
    std::vector<std::function<void()>> forgetters;
    // Whole rows of "products" by upper-case id, kept while the file is unchanged: placing a
    // thousand bars of one profile then reads its row once.
    QHash<QString, CDao2Recordset> rows;

    // These last for one command.
    int scopes = 0;
    QHash<QStringList, CDao2Recordset> answers;
    QSet<QString> shownErrors;
    int faults = 0;
    int statements = 0;
};

// A function, because the maps of other files register while the module is being loaded.
Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

// Whether a command has yet to show the text.
bool IsNews(const QString& text) {
    Catalogue& catalogue = TheCatalogue();
    if (catalogue.shownErrors.contains(text)) return false;
    if (catalogue.scopes > 0) catalogue.shownErrors.insert(text);
    return true;
}

void Report(const CDao2Exception& error) {
    if (IsNews(error.GetErrorMessage())) error.ReportError();
}

void OpenWithRetry(CDao2Database& database, const QString& path) {
    try {
        database.Open(path);
    } catch (const CDao2Exception&) {
        database.Open(path);
    }
}

QStringList QuestionOf(const QString& statement, const QVariantList& parameters) {
    QStringList question{statement};
    for (const QVariant& parameter : parameters) question << parameter.toString();
    return question;
}

CDao2Recordset WholeRow(const QString& id) {
    if (!OpenProductDatabase()) return {};
    QHash<QString, CDao2Recordset>& rows = TheCatalogue().rows;
    if (const auto kept = rows.constFind(id); kept != rows.cend()) return *kept;
    CDao2Recordset row = QueryProducts("select * from products where ID = ?", {id});
    if (row.IsOpen()) rows.insert(id, row);
    return row;
}

bool HasColumns(const CDao2Recordset& row, const QString& columns) {
    const QStringList names = columns.split(u',');
    return !row.IsEOF() && std::ranges::all_of(names, [&](const QString& name) {
        return row.HasColumn(name.trimmed());
    });
}

}  // namespace

CDao2Database* OpenProductDatabase() {
    Catalogue& catalogue = TheCatalogue();
    const auto stamp = support::FileStamp::Of(catalogue.paths.ProductDatabasePath);
    if (catalogue.database.IsOpen() && stamp == catalogue.stamp) return &catalogue.database;

    catalogue.stamp = stamp;
    catalogue.answers.clear();
    catalogue.rows.clear();
    try {
        OpenWithRetry(catalogue.database, catalogue.paths.ProductDatabasePath);
    } catch (const CDao2Exception& error) {
        Report(error);
        return nullptr;
    }
    return &catalogue.database;
}

CDao2Recordset QueryProducts(const QString& statement, const QVariantList& parameters) {
    CDao2Database* database = OpenProductDatabase();
    if (!database) return {};

    Catalogue& catalogue = TheCatalogue();
    const QStringList question = QuestionOf(statement, parameters);
    CDao2Recordset rows = catalogue.answers.value(question);
    if (rows.IsOpen()) return rows;
    ++catalogue.statements;
    try {
        rows.Open(*database, statement, parameters);
        if (catalogue.scopes > 0) catalogue.answers.insert(question, rows);
    } catch (const CDao2Exception& error) {
        Report(error);
    }
    return rows;
}

// A part is asked for in several ways. Its whole row answers them all with the same values, once
// it is seen to have their columns; a column that it lacks is asked for, so that the error is
// shown. A failure is shown once, by the question for the whole row.
CDao2Recordset ProductRow(const QString& id, const char* columns) {
    const QString key = id.toUpper();
    const QString listed(columns);
    const CDao2Recordset row = WholeRow(key);
    if (!row.IsOpen() || listed == u"*" || HasColumns(row, listed)) return row;
    return QueryProducts("select ID," + listed + " from products where ID = ?", {key});
}

int CatalogueStatements() {
    return TheCatalogue().statements;
}

void ReportCatalogueFault(const QString& text) {
    ++TheCatalogue().faults;
    if (IsNews(text)) ShowDatabaseError(text);
}

void ShowDatabaseError(const QString& text) {
    support::ShowError(text, "Database Error");
}

int CatalogueFaultCount() {
    return TheCatalogue().faults;
}

CatalogueScope::CatalogueScope() {
    ++TheCatalogue().scopes;
}

CatalogueScope::~CatalogueScope() {
    Catalogue& catalogue = TheCatalogue();
    if (--catalogue.scopes > 0) return;
    catalogue.answers.clear();
    catalogue.shownErrors.clear();
}

void OnCatalogueReset(std::function<void()> forget) {
    TheCatalogue().forgetters.push_back(std::move(forget));
}

void ResetCatalogue() {
    Catalogue& catalogue = TheCatalogue();
    catalogue.database.Close();
    for (const auto& forget : catalogue.forgetters) forget();
}

void OpenCatalogue(ModulePaths paths) {
    ResetCatalogue();
    TheCatalogue().paths = std::move(paths);
}

const ModulePaths& TheModulePaths() {
    return TheCatalogue().paths;
}

}  // namespace kelvaro
