// Fetching the drawing of a web set's block from the set's archive.

#pragma once

#include <QString>

#include <optional>

#include "stowbay/library/temp_copy.h"
#include "support/files.h"

namespace stowbay {

class Block;

// Where a block's drawing is to be had. It outlives the block.
struct BlockAddress {
    static BlockAddress Of(const Block& block);

    // Names and paths come from files, which must not steer the command line or leave a folder.
    support::Outcome Check() const;
    // A web set's drawing as messages name it.
    QString Shown() const;

    QString name;
    QString path;  // of the drawing, which for a web set is the name of its archive entry
    bool onWeb = false;
    QString webLocation;
    QString sideFile;
    QString setName;
};

// Runs under the progress dialog. On failure `error` says why, or is empty after Cancel.
std::optional<TempCopy> ExtractWebBlock(const BlockAddress& block, QString& error);

}  // namespace stowbay
