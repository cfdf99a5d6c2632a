// Looking at dialogs and at the bill of materials, and changing the product's files.

#pragma once

#include <QFile>

#include "kelvaro/bom/bom_builder.h"
#include "kelvaro/catalogue/product_database.h"
#include "tests/harness/module_files.h"
#include "tests/harness/tool_session.h"

namespace kelvaro {

MATCHER_P(Says, text, "") {
    return arg.contains(text);
}

class ToolsFixture : public ToolSession {
protected:
    static BomLines Lines() {
        return BuildBomLines(GroupIdenticalExtrusions(CollectModelExtrusions()), {}, 1, {}).lines;
    }

    // A line with quantity 0 when the part is not listed.
    static BomLine LineOf(const QString& part) {
        const BomLines lines = Lines();
        const auto line = std::ranges::find(lines, part, &BomLine::partNumber);
        return line == lines.end() ? BomLine() : *line;
    }

    // From now on Kelvaro reads a copy of the catalogue, changed by these statements.
    void ChangeCatalogue(const QString& statements) {
        harness::UseCatalogueCopy(Path("changed.db"));
        const auto run = harness::RunPython(
            "import sqlite3, sys; sqlite3.connect(sys.argv[1]).executescript(sys.argv[2])",
            {Path("changed.db"), statements});
        EXPECT_EQ(run.err, "");
    }
};

}  // namespace kelvaro
