// The user's commands that are "c:" functions of each document's LISP: the LISP rows of
// kelvaro/command_table.h, whose function codes are their places among those rows.

#pragma once

namespace kelvaro {

int DefineLispFunctions();
int UndefineLispFunctions();

// Runs the handler of the function that the host is calling.
int InvokeLispFunction();

}  // namespace kelvaro
