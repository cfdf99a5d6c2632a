// A command is added to its module's table of commands; this finds what else it needs: that the
// module registers it, an item in the menu unless its row says why it has none, a section in the
// help, and a visit on the walk that its row names.

#include <QRegularExpression>

#include "host/editor/editor_reactor.h"
#include "host/editor/menu.h"
#include "kelvaro/command_table.h"
#include "stowbay/command_table.h"
#include "tests/faults/tours.h"

namespace harness {
namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Both modules' commands, as their tables list them.
std::vector<CommandRow> ModuleCommands() {
    std::vector<CommandRow> rows(std::begin(kelvaro::kCommandRows),
                                 std::end(kelvaro::kCommandRows));
    rows.insert(rows.end(), std::begin(stowbay::kCommandRows), std::end(stowbay::kCommandRows));
    return rows;
}

QStringList Matches(const QString& text, const QString& pattern) {
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    return found;
}

// Notes every command that starts, and every "c:" function run as one.
class Visits : public AcEditorReactor {
public:
    Visits() { acedEditor()->addReactor(this); }
    ~Visits() override { acedEditor()->removeReactor(this); }
    Visits(const Visits&) = delete;
    Visits& operator=(const Visits&) = delete;

    void commandWillStart(const QString& name) override { names.insert(name); }
    void lispWillStart(const QString& firstLine) override {
        static const QRegularExpression function(R"(^\(C:(\w+)\)$)");
        if (const auto match = function.match(firstLine); match.hasMatch())
            names.insert(match.captured(1));
    }

    std::set<QString> names;
};

// Takes one walk in a session of its own, as the fault tests do.
class Walker : public TouringSession {
public:
    std::set<QString> Take(const Walk& walk) {
        Prepare(walk);
        const Visits visits;
        Play(ReadFile(SourcePath(walk.script)));
        return visits.names;
    }

private:
    void TestBody() override {}
};

using CommandTable = Session;

TEST_F(CommandTable, TheModulesRegisterEachOfItsCommandsOnce) {
    const QStringList known = TheHost().CommandNames();
    QStringList names;
    for (const CommandRow& row : ModuleCommands()) names << Text(TypedName(row));
    for (const QString& name : names) {
        EXPECT_EQ(names.count(name), 1) << name.toStdString();
        EXPECT_TRUE(known.contains(name)) << name.toStdString();
    }
    for (const char* name :
         {"KVROEID", "SHELFPLACER", "VLENPLACER", "PLACEWITHOPP", "OVSTOWBAY", "OVSBOPEN"})
        EXPECT_TRUE(names.contains(name)) << name;
}

TEST(CommandRegistry, EveryCommandHasAMenuItemAndAHelpSection) {
    const QStringList menu = Matches(ReadFile(AppPath("ORVANTA18.MNU")), R"(\^C\^C(\w+))");
    const QString help = ReadFile(SourcePath("data/help/orvanta.html"));
    for (const CommandRow& row : ModuleCommands()) {
        const QString name = Text(TypedName(row));
        SCOPED_TRACE(name.toStdString());
        EXPECT_NE(menu.contains(name), !row.withoutMenuItem.empty());
        EXPECT_TRUE(help.contains("<code>" + name + "</code>"));
    }
}

// The lines of a menu as the table writes them: each item after its submenu's title, one deeper.
void Flatten(const std::vector<host::MenuItem>& items, int depth,
             std::vector<std::pair<int, const host::MenuItem*>>& lines) {
    for (const host::MenuItem& item : items) {
        lines.emplace_back(depth, &item);
        Flatten(item.children, depth + 1, lines);
    }
}

TEST(CommandRegistry, TheMenuFileIsTheTablesMenu) {
    const host::MenuGroup group = host::ParseMenuFile(ReadFile(AppPath("ORVANTA18.MNU")));
    EXPECT_EQ(group.name, "ORVANTA");
    ASSERT_EQ(group.menus.size(), 1U);
    const host::Menu& menu = group.menus.front();
    EXPECT_EQ(menu.name, "ORVANTA.POP1");
    EXPECT_EQ(menu.id, "ID_mainpop");
    EXPECT_EQ(menu.title, "&Orvanta");
    std::vector<std::pair<int, const host::MenuItem*>> lines;
    Flatten(menu.items, 0, lines);
    ASSERT_EQ(lines.size(), std::size(kelvaro::kMenu));
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const kelvaro::MenuRow& row = kelvaro::kMenu[at];
        const auto& [depth, item] = lines[at];
        SCOPED_TRACE(row.id);
        EXPECT_EQ(depth, row.depth);
        EXPECT_EQ(item->id, row.id);
        EXPECT_EQ(item->label, row.label);
        const QString command(row.command);
        EXPECT_EQ(item->macro, command.isEmpty() ? "" : command + '\n');
        EXPECT_EQ(item->help, command.isEmpty() ? "" : row.help + QString(": ") + command);
    }
}

TEST(CommandRegistry, EveryCommandIsVisitedOnItsWalk) {
    std::map<QString, std::set<QString>> visited;
    for (const Walk& walk : Walks()) {
        SCOPED_TRACE(walk.name);
        visited[walk.name] = Walker().Take(walk);
    }
    for (const CommandRow& row : ModuleCommands()) {
        const QString walk = Text(row.walk);
        ASSERT_TRUE(visited.contains(walk)) << walk.toStdString();
        EXPECT_TRUE(visited[walk].contains(Text(TypedName(row))))
            << TypedName(row) << " on " << row.walk;
    }
}

}  // namespace
}  // namespace harness
