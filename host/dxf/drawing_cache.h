// Drawings that are read again and again, such as profiles, part blocks and external references,
// are parsed once.

#pragma once

#include <memory>

#include "host/drawing/database.h"

namespace host {

struct CachedDrawing {
    std::shared_ptr<const AcDbDatabase> database;  // null when the file could not be read
    Acad::ErrorStatus status = Acad::eOk;
    QString error;  // a sentence for the user

    explicit operator bool() const { return database != nullptr; }
};

// The same database as last time while the file is unchanged and among the last few dozen that
// were asked for. It is shared: open its objects only for reading. For the command thread.
CachedDrawing ReadCachedDrawing(const QString& path);

}  // namespace host
