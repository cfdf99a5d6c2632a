// Kelvaro's side of its talk with the block library, all of which goes through LISP: the library
// hands over the part that the user chose, and finds the drawing of a part that is known by name.

#pragma once

#include <QString>

#include <optional>

namespace kelvaro {

struct LibraryPart {
    QString number;
    QString drawing;  // the path; only from ChosenDrawing
    bool repeat = false;
};

// By "stowbay_name", for commands that need no drawing. None when the symbol holds no text.
std::optional<LibraryPart> ChosenPart();
// By "stowbay_filename", whose file title is the part number. None likewise.
std::optional<LibraryPart> ChosenDrawing();

// The file title of a path; a bare name is its own part number.
QString PartNumberOf(const QString& pathOrName);

// The path of a block's drawing, or the empty text. It is to be given back when it has been read.
QString ExtractLibraryBlock(const QString& blockName);
void FinishLibraryBlock(const QString& path);

}  // namespace kelvaro
