// The whole result of one SQL statement, walked row by row. It does not depend on its database
// once it is open, and copies share the rows.

#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace kelvaro {

class CDao2Database;

class CDao2Recordset {
public:
    // Binds `parameters` (texts or numbers) to the statement's "?" and reads all rows.
    // Throws CDao2Exception, and is then closed. False, with nothing changed, while it is open:
    // a result that is still being read is not thrown away.
    bool Open(CDao2Database& database, const QString& statement,
              const QVariantList& parameters = {});
    void Close() { *this = {}; }
    bool IsOpen() const { return m_result != nullptr; }

    // True when there is no current row; also while closed.
    bool IsEOF() const;
    void MoveNext() { ++m_row; }

    // `column` is "Name", "[Name]" or "Table.Name" in any case; the first match counts. The
    // variant is empty when there is no such column or no current row. Null reads as "" or 0.
    QVariant GetFieldValue(const QString& column) const;

    // The same, as "", 0 or false where the variant is empty. A value that should be a number
    // and is none is shown to the user, once in a command, and counts as 0.
    QString Text(const QString& column) const;
    double Number(const QString& column) const;
    int Integer(const QString& column) const;
    bool Flag(const QString& column) const { return Number(column) != 0; }
    // A price, weight or length, which cannot be below 0: a negative one is shown like a value
    // that is no number, and counts as 0.
    double Amount(const QString& column) const;

    // Of the current row; false when there is none.
    bool HasColumn(const QString& column) const { return ColumnOf(column).has_value(); }
    bool IsNull(const QString& column) const;  // also where there is no such column

private:
    struct Result;

    // Of the current row.
    std::optional<int> ColumnOf(const QString& column) const;
    // Shows why the cell of the current row in `column` is not used.
    void ReportCell(int column, const QString& name, const QString& fault) const;

    std::shared_ptr<const Result> m_result;
    std::size_t m_row = 0;
};

}  // namespace kelvaro
