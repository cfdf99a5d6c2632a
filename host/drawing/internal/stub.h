// What an object id points at: all that the database knows about an object and that is not the
// object's own state. It outlives the object, so ids never dangle while their database lives.

#pragma once

#include <QMultiHash>

#include <map>

#include "host/drawing/internal/node_pool.h"
#include "host/drawing/object.h"

namespace host {

// The members of a block, table or dictionary that are not erased. Kept beside the owner, so that
// undo never copies them, and erased members cost a walk or a look-up nothing.
struct Members {
    NodePool nodes;  // before the list, which gives its nodes back
    std::pmr::map<std::size_t, AcDbStub*> inOrder{&nodes};
    QMultiHash<QString, AcDbStub*>
        byName;  // case-folded; two can share a name halfway through undo
};

}  // namespace host

// NOLINTBEGIN(readability-identifier-naming): the platform's interface keeps its names.
struct AcDbStub {
    host::Store* store = nullptr;
    std::unique_ptr<AcDbObject> object;  // null once nothing can bring it back
    AcDbStub* owner = nullptr;
    std::unique_ptr<host::Members> members;
    AcDbHandle handle;
    std::size_t order = 0;
    std::uint64_t revision = 0;
    std::uint64_t savedIn = 0;  // the journal's scope that can restore all of it already
    int opens = 0;
    int writers = 0;
    short changeDepth = 0;
    bool erased = false;
    bool upgraded = false;
    bool isEntity = false;
    bool isMember = false;        // its owner's Members list it
    bool isListedByName = false;  // so that taking out an unnamed member need not read its object
    bool tellingDependents = false;

    bool isErased() const { return erased || (owner && owner->isErased()); }

    // Enters it in its owner's Members, or takes it out, under its present name.
    void list();
    void unlist();

    AcDbObjectIdArray memberIds() const;
    AcDbObjectId member(const QString& name) const;
};
// NOLINTEND(readability-identifier-naming)
