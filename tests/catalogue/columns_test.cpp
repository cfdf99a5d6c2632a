// The columns that the program names are those of the schema, and a file that lacks one is told
// so by the command that needs it.

#include <QRegularExpression>
#include <QSet>

#include "catalogue_fixture.h"
#include "kelvaro/catalogue/catalogue_columns.h"
#include "kelvaro/catalogue/dao2_table_def.h"
#include "kelvaro/catalogue/extrusion_profile.h"
#include "kelvaro/catalogue/machining_tables.h"
#include "kelvaro/catalogue/product_lookups.h"

namespace kelvaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Columns = CatalogueFixture;

// The exact text of the message, so the tests also pin the column and table that it names.
QString Lacking(const char* column) {
    return QString("The product database has no column %1 in table products.").arg(column);
}

TEST_F(Columns, EveryColumnIsSpeltAsInTheSchema) {
    WriteProducts("");
    QSet<QString> named;
    for (const CatalogueColumn& column : kCatalogueColumns) {
        CDao2TableDef table;
        table.Open(*OpenProductDatabase(), column.table);
        QStringList fields;
        for (int i = 0; i < table.GetFieldCount(); ++i) fields << table.GetFieldInfo(i).name;
        EXPECT_TRUE(fields.contains(column.name)) << column.table << '.' << column.name;
        // Table and column together form the entry, as two tables may each have a column of the
        // same name. A repeated pair collapses in the set, and the count below then falls short.
        named << QString(column.table) + '.' + column.name;
    }
    EXPECT_EQ(named.size(), std::ssize(kCatalogueColumns)) << "a column is listed twice";

    // Each column that the header names is among those that the file is checked for.
    const QString header =
        harness::ReadFile(harness::SourcePath("kelvaro/catalogue/catalogue_columns.h"));
    // Matched line by line, so a constant must stand on one line in exactly this form; one broken
    // over two lines would go uncounted and fail the comparison.
    const QRegularExpression constant(R"re(CatalogueColumn \w+\{kTable, "\w+"\})re");
    EXPECT_EQ(std::ssize(header.split('\n').filter(constant)), std::ssize(kCatalogueColumns));
}

TEST_F(Columns, AColumnThatTheFileLacksIsAnErrorOfTheCommandThatNeedsIt) {
    WriteProducts(
        "insert into products (ID, Description, SlotDepth, Ext_XDIM, ConditionalMachining)"
        " values ('A', 'Bar', 0.3, 1.5, 'E=T');"
        "alter table products drop column SlotDepth");
    // Each pass is one command with its own scope. Two lookups need SlotDepth, yet a single
    // message is expected, and the second pass must report it again.
    for (int command = 0; command < 2; ++command) {
        const CatalogueScope scope;
        EXPECT_EQ(GetProductSlotDepth("A"), 0);
        EXPECT_TRUE(LoadExtrusionProfile("A").Id.isEmpty()) << "a profile without a slot depth";
        // The other columns of the same row stay readable.
        EXPECT_EQ(GetProductDescription("A"), "Bar");
        EXPECT_THAT(TakeMessages(), ElementsAre(Lacking("SlotDepth")));
    }
    // A lacking value is never kept.
    WriteProducts("insert into products (ID, SlotDepth) values ('A', 0.3)");
    EXPECT_EQ(GetProductSlotDepth("A"), 0.3);

    // The row has conditional machining, but the column dropped here is the associated one, so the
    // message must name that one.
    WriteProducts(
        "insert into products (ID, ConditionalMachining) values ('A', 'E=T');"
        "alter table products drop column AssociatedMachining");
    LoadMachiningTables();
    EXPECT_THAT(TakeMessages(), ElementsAre(Lacking("AssociatedMachining")));
}

TEST_F(Columns, AFileMayHaveColumnsAndTablesOfItsOwn) {
    WriteProducts(
        "create table Colours (ID text, Name text);"
        "alter table products add column Colour text;"
        "insert into products (ID, SlotDepth, Colour) values ('A', 0.3, 'RED')");
    // Neither the extra column nor the extra table may disturb a lookup or raise a message.
    EXPECT_EQ(GetProductSlotDepth("A"), 0.3);
    // The lookup ignores case, and the profile carries the ID as the file spells it.
    EXPECT_EQ(LoadExtrusionProfile("a").Id, "A");
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

}  // namespace
}  // namespace kelvaro
