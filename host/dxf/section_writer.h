// Writes the records of one section, with the groups that all objects share.

#pragma once

#include "host/drawing/database.h"
#include "host/dxf/group_writer.h"

namespace host::dxf {

// The groups that open a record.
struct RecordHead {
    QString type;
    AcDbHandle handle;
    AcDbHandle owner;
    AcDbHandle extensionDictionary;  // one that exists only in the file
    bool reactsToOwner = false;      // as the members of dictionaries do
    bool opensTable = false;         // the TABLE before the records of this type
};

class SectionWriter {
public:
    SectionWriter(const AcDbDatabase& database, bool release12, const QString& name);
    // Records to be joined to a section, which this does not open.
    SectionWriter(const AcDbDatabase& database, bool release12);

    // A record that exists only in the file.
    void Write(const RecordHead& head, std::span<const DxfGroup> fields);
    // An object with its reactors, foreign groups and xdata. `defaults` fill in the codes that it
    // has no value for. `fields` are then the caller's again, changed, to fill anew.
    void Write(const RecordHead& head, const AcDbObject& object, DxfGroups& fields,
               std::span<const DxfGroup> defaults = {});
    // Groups as they are, but for those that the release does not have.
    void Write(std::span<const DxfGroup> groups);

    // The records that `part` holds follow those written so far.
    void Append(SectionWriter&& part) { m_out.Append(std::move(part.m_out)); }

    // Makes null those pointers that lead to nothing.
    void ClearDeadPointers(DxfGroups& groups) const;

    std::vector<std::string_view> Finish();  // the bytes, in pieces

private:
    AcDbObjectId LiveTarget(const DxfGroup& pointer) const;
    void WriteHead(const RecordHead& head, const AcDbObject* object);
    void WriteBracket(const QString& name, int code, std::span<const AcDbHandle> handles);
    void WriteForeignBrackets(const AcDbObject& object);

    const AcDbDatabase& m_database;
    bool m_release12;
    GroupWriter m_out;
};

}  // namespace host::dxf
