// Files and other programs, for tests of every layer.

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// Lets failed assertions show texts.
void PrintTo(const QString& text, std::ostream* out);

namespace harness {

QString AppPath(const QString& name = {});     // in the built product
QString SourcePath(const QString& name = {});  // in the source tree

void WriteFile(const QString& path, const QByteArray& bytes);  // makes the folders too
QByteArray ReadFile(const QString& path);

struct ProgramResult {
    int status = -1;
    QString out;
    QString err;
};

ProgramResult RunProgram(const QString& program, const QStringList& arguments,
                         const QString& folder = {});

// Runs Python source text, for checks by ezdxf and openpyxl. The arguments are in sys.argv[1:].
ProgramResult RunPython(const QString& source, const QStringList& arguments = {});

}  // namespace harness
