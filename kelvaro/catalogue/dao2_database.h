// A read-only connection to a SQLite file. It keeps the statements it has compiled, because the
// same few are run over and over.

#pragma once

#include <QString>

#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace kelvaro {

class CDao2Database {
public:
    // Throws CDao2Exception, and then stays closed. Never creates a file.
    void Open(const QString& path);
    void Close();
    bool IsOpen() const { return m_connection != nullptr; }

private:
    friend class CDao2Recordset;

    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt& Prepare(const QString& statement);
    [[noreturn]] void ThrowLastError() const;

    std::unique_ptr<sqlite3, Release> m_connection;
    std::map<QString, std::unique_ptr<sqlite3_stmt, Release>> m_statements;
};

}  // namespace kelvaro
