// Inserting and attaching. Stowbay places nothing itself: it prepares the drawing and lets the
// host's own command ask for the rest.

#pragma once

#include <QString>

namespace stowbay {

class Block;
class Library;

// `options` gives the scale, the rotation and what follows the command.
void InsertBlock(const Block& block, const Library& options);
void AttachBlock(const Block& block, const Library& options);

// The answers for scale and rotation that the options settle beforehand, each behind a blank.
QString PresetAnswers(const Library& options, double drawingScale);

}  // namespace stowbay
