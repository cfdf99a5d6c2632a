// What becomes of the block that the user chose in the window.

#pragma once

namespace stowbay {

class Block;

// The results with which the main window ends.
enum class Action { None = 0, Insert = 1, Xref = 2, Open = 3 };

// Queues the commands that carry `action` out, with the options of the current library.
void ActOnBlock(Action action, const Block& block);

}  // namespace stowbay
