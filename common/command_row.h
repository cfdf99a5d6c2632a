// What the tests and the build need to know of a module's command, beside the function that runs
// it. Each module lists its commands once, in a table whose rows also name their handlers; this is
// the form of a row that reads without them, so that a program of the build that links neither
// module can write the menu from the tables.

#pragma once

#include <string>
#include <string_view>

struct CommandRow {
    std::string_view name;             // as registered: "c:kvroeid", "VLENPLACER"
    std::string_view walk;             // the walk of the fault tests that visits it
    std::string_view withoutMenuItem;  // why it has no item in the menu; empty when it has one
};

// The command as the user types it: a "c:" function is offered under its name without the prefix.
inline std::string TypedName(const CommandRow& row) {
    std::string_view name = row.name;
    if (name.starts_with("c:")) name.remove_prefix(2);
    std::string typed(name);
    for (char& letter : typed) {
        if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    }
    return typed;
}
