// A drawing fetched from a web set. It lies alone in a new private folder under its block's name,
// because those who receive it take the part number from the file's title.

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace stowbay {

// An unpredictable name in the temporary folder, which begins with the process's id. Nothing is
// created.
QString MakeTempPath();

// Removes the copies that a killed run left behind: the folders that MakeTempPath named for a
// process that has ended. Those of a copy of the program that still runs stay.
void RemoveStaleCopies();

// `text` in which each quoted path inside a folder that MakeTempPath named becomes `shown`. The
// user knows the drawing by its block, and the private copy would tell nothing.
QString NamingTheBlock(QString text, const QString& shown);

class TempCopy {
public:
    static std::optional<TempCopy> Make(const QString& blockName, const QByteArray& drawing,
                                        QString& error);

    TempCopy(TempCopy&& other) noexcept;
    TempCopy& operator=(TempCopy&& other) noexcept;
    ~TempCopy();  // removes the file and its folder

    // Ends in ".dwg" like the path of every block: a text for the path resolver.
    QString Path() const { return m_folder + '/' + m_title + ".dwg"; }

private:
    TempCopy(QString folder, QString title);

    QString m_folder;
    QString m_title;
};

}  // namespace stowbay
