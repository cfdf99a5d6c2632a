// The open drawings. One of them is current, and its database is the working database.

#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "host/drawing/database.h"
#include "support/files.h"

namespace host {
struct DocumentState;
}

// NOLINTBEGIN(readability-identifier-naming): the platform's interface keeps its names.
class AcApDocument {
public:
    // `stamp` is of the file as it was when the drawing was read from it.
    AcApDocument(std::unique_ptr<AcDbDatabase> database, QString fileName,
                 support::FileStamp stamp = {});
    ~AcApDocument();

    AcDbDatabase* database() const { return m_database.get(); }
    // For a holder that may outlast the document, as a command does that closes it.
    std::shared_ptr<AcDbDatabase> sharedDatabase() const { return m_database; }

    // The native, absolute path; for a drawing that was never saved a name like "Drawing1.dxf".
    const QString& fileName() const { return m_fileName; }
    bool isNamed() const;
    QString docTitle() const;  // the file name without its folder
    QString folder() const;    // ending in "/"; the working folder until it is saved
    bool isModified() const;

    // The file that saveAs writes for `path`: always named ".dxf", and found as every path is.
    static QString fileToWrite(QString path);
    // Replaces a file that is there only as support::JudgeReplacing allows: its own file as long
    // as nobody else has changed it, and another only when that is named and agreed to. On
    // success the document takes the file's name and is unchanged.
    support::Outcome saveAs(const QString& path);

    host::DocumentState& state() const { return *m_state; }

private:
    // Nothing unless `file` is this drawing's own; else empty, or why it may hold what this drawing
    // does not: it has changed since it was read or saved.
    std::optional<QString> ownFileRisk(const QString& file) const;

    std::shared_ptr<AcDbDatabase> m_database;
    std::unique_ptr<host::DocumentState> m_state;
    QString m_fileName;
    support::FileStamp m_stamp;  // of the file when this drawing last read or wrote it
};

class AcApDocManagerReactor {
public:
    virtual ~AcApDocManagerReactor() = default;
    virtual void documentToBeDestroyed(AcApDocument*) {}
};

// It outlives every Host, so a module's static objects may use it.
class AcApDocManager {
public:
    // Makes a document current for a moment, without showing it.
    class ScopedCurrent {
    public:
        [[nodiscard]] explicit ScopedCurrent(AcApDocument* document);
        ~ScopedCurrent();
        ScopedCurrent(const ScopedCurrent&) = delete;
        ScopedCurrent& operator=(const ScopedCurrent&) = delete;

    private:
        AcApDocument* m_previous;
    };

    AcApDocument* curDocument() const { return m_current; }
    AcApDocument* documentOfFile(const QString& path) const;  // null when it is not open
    std::vector<AcApDocument*> documents() const;             // in the order of opening

    void activateDocument(AcApDocument* document);
    // From the product's template. Without one it is a default drawing, and so it is when the
    // template cannot be read, which the outcome then tells.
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
    void add(std::unique_ptr<AcDbDatabase> database, const QString& fileName,
             const support::FileStamp& stamp = {});
    void makeCurrent(AcApDocument* document);

    std::vector<std::unique_ptr<AcApDocument>> m_documents;
    AcApDocument* m_current = nullptr;
    std::vector<AcApDocManagerReactor*> m_reactors;
};
// NOLINTEND(readability-identifier-naming)

AcApDocManager* acDocManager();

inline AcApDocument* curDoc() {
    return acDocManager()->curDocument();
}
