// The fields of one table, for finding out which optional columns a database has.

#pragma once

#include <QString>

#include <vector>

#include "kelvaro/catalogue/dao2_field_types.h"

namespace kelvaro {

class CDao2Database;

struct CDaoFieldInfo {
    QString name;
    DaoFieldType type = DaoFieldType::Text;
};

class CDao2TableDef {
public:
    // Never throws: for a table that is missing or cannot be read it is closed afterwards.
    void Open(CDao2Database& database, const QString& table);
    void Close() { m_fields.clear(); }
    bool IsOpen() const { return !m_fields.empty(); }

    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    const CDaoFieldInfo& GetFieldInfo(int index) const { return m_fields.at(index); }
    bool HasField(const QString& name) const;  // without regard to case

private:
    std::vector<CDaoFieldInfo> m_fields;
};

}  // namespace kelvaro
