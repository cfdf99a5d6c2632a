// The least that any reader or writer of a drawing must do, on one core: read its bytes and, in one
// pass, parse the code and every number of each group, storing nothing; or format every group
// (numbers as their shortest round trip) into one buffer and write it. Readers and writers are
// measured against it.

#pragma once

#include <QString>

#include <string_view>
#include <vector>

namespace bench {

struct BareGroup {
    int code = 0;
    double number = 0;      // of a group whose code says it is a number
    std::string_view text;  // of the others
};

// The groups of a file, kept to be written; their texts point into the bytes.
struct BareFile {
    std::string bytes;
    std::vector<BareGroup> groups;
};

// The seconds that reading the file's bytes and parsing its groups take.
double ReadFloorSeconds(const QString& path);

BareFile ReadBareFile(const QString& path);

// The seconds that formatting the groups and writing them take.
double WriteFloorSeconds(const BareFile& file, const QString& path);

}  // namespace bench
