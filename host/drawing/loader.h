// Filling a database from a file. While a loader lives the usual calls work quietly: every object
// is writable, nothing is recorded for undo, no reactor is told, no application is registered, and
// new objects get no handle until they are given theirs.

#pragma once

#include "host/drawing/database.h"

namespace host {

class DatabaseLoader {
public:
    // Leaves the database with nothing but its empty tables, the named objects dictionary, and in
    // that the empty dictionaries of layouts and visual styles.
    explicit DatabaseLoader(AcDbDatabase& database);
    // Without finish() the database is left empty.
    ~DatabaseLoader();
    DatabaseLoader(const DatabaseLoader&) = delete;
    DatabaseLoader& operator=(const DatabaseLoader&) = delete;

    // False when the handle is null, absurdly large or taken, or the object has one already.
    bool SetHandle(AcDbObjectId id, AcDbHandle handle);
    // Keeps new objects from getting a handle below `seed`.
    void ReserveHandles(AcDbHandle seed);
    // Makes room for the handles of so many objects at once, instead of as they come.
    void ExpectObjects(std::size_t count);

    // An object that no table, block or dictionary lists, such as an extension dictionary.
    AcDbObjectId AddUnlisted(std::unique_ptr<AcDbObject> object, AcDbObjectId owner = {});

    // Adds what every drawing has and this one lacks (layer "0", standard styles and linetypes,
    // model space, a paper space, a layout for each space, visual styles, the applications of all
    // xdata), and gives new handles to the objects that have none.
    void Finish();

private:
    AcDbDatabase& m_database;
    bool m_finished = false;
};

}  // namespace host
