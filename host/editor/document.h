// The open drawings. One of them is current, and its database is the working database.

#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "host/drawing/database.h"
#include "support/files.h"

namespace host {
struct DocumentState;
}

class AcApDocument {
public:
    AcApDocument(std::unique_ptr<AcDbDatabase> database, QString fileName);
    ~AcApDocument();

    AcDbDatabase* database() const { return m_database.get(); }

    // The native, absolute path; for a drawing that was never saved a name like "Drawing1.dxf".
    const QString& fileName() const { return m_fileName; }
    bool isNamed() const;
    QString docTitle() const;  // the file name without its folder
    bool isModified() const;

    // On success the document takes that name and counts as unchanged.
    support::Outcome saveAs(const QString& path);

    host::DocumentState& state() const { return *m_state; }

private:
    std::unique_ptr<AcDbDatabase> m_database;
    std::unique_ptr<host::DocumentState> m_state;
    QString m_fileName;
};

class AcApDocManagerReactor {
public:
    virtual ~AcApDocManagerReactor() = default;
    virtual void documentToBeDestroyed(AcApDocument*) {}
};

// It outlives every Host, so a module's static objects may use it.
class AcApDocManager {
public:
    AcApDocument* curDocument() const { return m_current; }
    std::vector<AcApDocument*> documents() const;  // in the order of opening

    void activateDocument(AcApDocument* document);
    // From the product's template, or a default drawing where there is none.
    support::Outcome appContextNewDocument();
    // Activates the drawing if it is open already.
    support::Outcome appContextOpenDocument(const QString& path);
    // Asks nothing.
    void closeDocument(AcApDocument* document);

    // Queues `text` to be typed when no command is running and `document` is current. A blank or
    // line end closes each answer; the user gives those that are missing.
    void sendStringToExecute(AcApDocument* document, const QString& text);

    void addReactor(AcApDocManagerReactor* reactor);
    void removeReactor(AcApDocManagerReactor* reactor);

private:
    void add(std::unique_ptr<AcDbDatabase> database, const QString& fileName);
    void makeCurrent(AcApDocument* document);

    std::vector<std::unique_ptr<AcApDocument>> m_documents;
    AcApDocument* m_current = nullptr;
    std::vector<AcApDocManagerReactor*> m_reactors;
};

AcApDocManager* acDocManager();

inline AcApDocument* curDoc() {
    return acDocManager()->curDocument();
}
