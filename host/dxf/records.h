// A DXF file taken apart into its sections and their records, with no meaning given to them yet.

#pragma once

#include <QByteArrayView>

#include <map>

#include "host/drawing/dxf_filer.h"

namespace host::dxf {

// A group of code 0 and the groups that follow it.
struct Record {
    QString type;
    DxfGroups groups;
    qsizetype line = 0;
};

struct Section {
    DxfGroups groups;  // those before its first record: all that a header or a preview has
    std::vector<Record> records;
};

using Sections = std::map<QString, Section>;

// Throws Damage.
Sections ParseSections(QByteArrayView bytes);

// The first group of a code; one without a value when there is none.
const DxfGroup& FindGroup(std::span<const DxfGroup> groups, int code);

// The groups that are the value of a header variable, such as "$ACADVER".
std::span<const DxfGroup> FindVariable(std::span<const DxfGroup> header, QStringView name);
QString VariableText(std::span<const DxfGroup> header, QStringView name);

// The bytes of all groups of code 310.
QByteArray BinaryData(std::span<const DxfGroup> groups);

}  // namespace host::dxf
