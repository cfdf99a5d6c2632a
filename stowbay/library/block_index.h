// Finds a drawing by the names of its set and its block. Other modules ask for every part they
// place, so the sets are loaded again only when their files have changed.

#pragma once

#include <QHash>
#include <QString>

#include <optional>

#include "stowbay/library/web_block.h"
#include "support/files.h"

namespace stowbay {

class BlockIndex {
public:
    // Letter case does not count. Only the first set of that name is searched, level by level,
    // and only the blocks in its cache are known.
    std::optional<BlockAddress> Find(const QString& setName, const QString& blockName);

private:
    struct IndexedSet {
        support::FileStamp description;
        support::FileStamp cache;
        std::optional<QString> name;          // none for a file that is no set
        QHash<QString, BlockAddress> blocks;  // by name in lower case
    };

    const IndexedSet& UpToDate(const QString& path);

    QHash<QString, IndexedSet> m_sets;  // by path
};

}  // namespace stowbay
