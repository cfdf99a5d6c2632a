// How Stowbay and the commands of other modules meet in LISP.
//
// A command that Stowbay starts finds the user's choice in the symbols stowbay_name,
// stowbay_repeat and stowbay_filename. Any module can get a drawing's path, in upper case, from
// (OVSTOWBAY_EXTRACT set block), and releases it with (OVSTOWBAY_FINISH path).

#pragma once

#include <QString>

namespace stowbay {

class Block;
class Library;

// In the current document.
void DefineLispFunctions();

void RunCommandEntry(const Block& entry, const Library& options);
// Sends nothing, and says why, when a web set's drawing cannot be fetched.
void RunMappedCommand(const QString& command, const Block& block, const Library& options);

}  // namespace stowbay
