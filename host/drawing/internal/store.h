// The inside of a database. Every change passes through here, so that the journal, the revisions
// and the reactors all learn of it.

#pragma once

#include <deque>
#include <memory_resource>

#include "host/drawing/database.h"
#include "host/drawing/internal/extents_sink.h"
#include "host/drawing/internal/handle_index.h"
#include "host/drawing/internal/journal.h"
#include "host/drawing/layout.h"
#include "host/drawing/revision_signal.h"
#include "host/drawing/transaction.h"

namespace host {

// The settings that undo restores.
struct Header {
    QMap<QString, DxfGroups> variables;
    AcGeMatrix3d ucs;
    AcDbObjectId layer;
    AcDbObjectId layout;
    AcDbDatabaseSummaryInfo summary;
};

// The objects that every drawing has.
struct Roots {
    AcDbObjectId blocks, layers, linetypes, textStyles, dimStyles, coordinateSystems, applications;
    AcDbObjectId namedObjects, layouts, visualStyles;
    AcDbObjectId modelSpace, layerZero, continuous, byLayer, byBlock;
};

class Store {
public:
    explicit Store(AcDbDatabase& database);
    ~Store();

    static Store& Of(const AcDbDatabase& database) { return *database.m_store; }

    // The doors into an object that only the database may use.
    static const QString& EntryName(const AcDbObject& object) { return object.m_entryName; }
    static std::unique_ptr<AcDbObject> CopyState(const AcDbObject& object) {
        return object.copyState();
    }
    static void SwapState(AcDbObject& object, std::unique_ptr<AcDbObject>& state);
    static void LoosenParts(AcDbObject& copy);  // replaces the ids of its parts by copies

    void Clear();

    // These tell no reactor. An entity's loose parts come into the database with it.
    AcDbStub& AddMember(std::unique_ptr<AcDbObject> object, AcDbObjectId owner,
                        const QString& name = {});
    AcDbStub& AddUnlisted(std::unique_ptr<AcDbObject> object, AcDbObjectId owner);

    void BeforeChange(AcDbStub& stub);
    void Touch(AcDbStub& stub);
    bool IsIndispensable(AcDbObjectId id) const;
    void SetErased(AcDbStub& stub, bool erased);
    void RegisterApplications(XData xdata);  // a copy: reactors may change the object

    void TellAppended(AcDbStub& stub);
    void TellModified(AcDbStub& stub);
    template <class Call>
    void TellReactors(Call call) {
        // By index: a callback may add and remove reactors.
        for (std::size_t i = 0; i < reactors.size() && !IsQuiet(); ++i) {
            if (reactors[i]) call(*reactors[i]);
        }
    }

    // While it is quiet every object is writable, and no reactor is told anything.
    class Quiet {
    public:
        [[nodiscard]] explicit Quiet(Store& store) : m_store(store) { ++m_store.m_quiet; }
        ~Quiet() { --m_store.m_quiet; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        Store& m_store;
    };
    bool IsQuiet() const { return m_quiet > 0 || m_loading; }

    void BeginLoading();
    void ExpectObjects(std::size_t count) { m_byHandle.Reserve(count); }
    void EndLoading();
    bool SetHandle(AcDbStub& stub, AcDbHandle handle);
    void ReserveHandles(AcDbHandle seed);
    AcDbObjectId Find(AcDbHandle handle) const;
    AcDbHandle Handseed() const { return AcDbHandle(m_nextHandle); }

    const Header& TheHeader() const;
    Header& ChangeHeader();

    std::uint64_t Revision() const { return m_revision; }
    // As revision, less the changes that only showed another part of the drawing.
    std::uint64_t EditRevision() const { return m_revision - m_viewRevisions; }
    // The changes since the edit revision was `editRevision` need no saving.
    void CountAsView(std::uint64_t editRevision) {
        m_viewRevisions += this->EditRevision() - editRevision;
    }
    std::uint64_t DefinitionsRevision() const { return m_definitionsRevision; }
    // One for each of the latest revisions, the newest last.
    const std::deque<AcDbStub*>& LastTouched() const { return m_lastTouched; }

    AcDbDatabase& database;
    Roots roots;
    Journal journal;
    std::vector<AcDbDatabaseReactor*> reactors;  // null where one was removed
    AcDbTransactionManager transactionManager{*this};
    AcDbUndoController undoController{*this};
    AcDbLayoutManager layoutManager{database};
    AcDbModelView modelView;
    QByteArray thumbnail;
    AcDbSaveMemory saveMemory;
    SpaceExtents extents;
    std::uint64_t extentsRevision = 0;
    RevisionSignal revisionSignal;

private:
    AcDbStub& NewStub(std::unique_ptr<AcDbObject> object, AcDbObjectId owner);
    void SettleEntity(AcDbEntity& entity);
    bool IsDefinition(const AcDbStub& record) const;
    void TellDependents(AcDbStub& source);

    // The stubs lie side by side in chunks of their own, and not each few of them wherever the heap
    // had room, so that a walk through many of them stays within a few pages.
    std::pmr::unsynchronized_pool_resource m_stubMemory;
    std::pmr::deque<AcDbStub> m_stubs{&m_stubMemory};  // the header's is the first
    HandleIndex m_byHandle;
    AcDbObjectIdArray m_applications;  // by XDataApplication::key
    std::deque<AcDbStub*> m_lastTouched;
    std::uint64_t m_nextHandle = 1;
    std::uint64_t m_revision = 0;
    std::uint64_t m_viewRevisions = 0;
    std::uint64_t m_definitionsRevision = 0;
    int m_quiet = 0;
    bool m_loading = false;
};

}  // namespace host
