// One drawing: its objects, tables, layouts and settings.

#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <unordered_set>

#include "host/drawing/entity.h"
#include "host/drawing/open.h"

namespace support {
struct Target;
}

class AcDbIdMapping;
class AcDbLayoutManager;
class AcDbTransactionManager;
class AcDbUndoController;

namespace host {
class RevisionSignal;
}

// NOLINTBEGIN(readability-identifier-naming): the platform's interface keeps its names.
class AcDbDatabaseReactor {
public:
    virtual ~AcDbDatabaseReactor() = default;

    // Each comes before the call that caused it returns, and may edit other objects. None comes
    // from undo or redo, or while a file is read.
    virtual void objectAppended(const AcDbDatabase*, const AcDbObject*) {}
    virtual void objectModified(const AcDbDatabase*, const AcDbObject*) {}
    virtual void objectErased(const AcDbDatabase*, const AcDbObject*, bool /*erased*/) {}

    // The editor passes these two on to its own reactors.
    virtual void layoutSwitched(const AcDbDatabase*, const QString& /*name*/) {}
    virtual void deepCloneEnded(const AcDbDatabase*, AcDbIdMapping&) {}
};

struct AcDbDatabaseSummaryInfo {
    QString comments;
};

// How the Model tab looks at the model. Changing it is no change to the drawing.
struct AcDbModelView {
    AcGeVector3d direction = AcGeVector3d::kZAxis;  // from the target to the eye
    AcGePoint3d target;
    AcGePoint2d center;  // in the plane through the target that has the direction as its normal
    double height = 0;   // 0: not chosen yet
    AcDbObjectId visualStyle;

    bool isChosen() const { return height > 0 || direction != AcGeVector3d::kZAxis; }
};

// The handles of records that are no objects here: the BLOCK and ENDBLK around a block, and the
// SEQEND behind the vertices or attributes of an entity, which has no begin.
struct AcDbFrameHandles {
    AcDbHandle begin;
    AcDbHandle end;
    // What else the BLOCK of a file said: the layer it stood on, null for "0", and the path that
    // its flags did not make an external reference of.
    AcDbObjectId layer;
    QString path;
};

// What a save gave to the records that exist only in the file, so that the next save gives the
// same: their handles, by a key that the writer makes of each one's owner and place, and the
// names of the blocks that hold the graphics of an entity, by the entity.
struct AcDbSaveMemory {
    QHash<QString, AcDbHandle> handles;
    std::unordered_map<AcDbObjectId, QString> blockNames;
    AcDbHandle handseed;  // the file's
};

// What a file held beside the drawing that the host models, to be written back.
struct AcDbForeignContent {
    std::map<QString, DxfGroups> sections;
    AcDbObjectIdArray tableRecords;          // that none of the host's tables lists
    AcDbObjectIdArray objects;               // that none of its dictionaries lists
    std::map<QString, AcDbObjectId> tables;  // the heads of those that it has none of, by type
    std::unordered_map<AcDbObjectId, AcDbFrameHandles> frames;  // of blocks and entities
    std::unordered_set<AcDbObjectId> unreferencedBlocks;        // of dimensions, kept all the same
};

class AcDbDatabase {
public:
    // Without the default drawing it is empty, and only good for reading a file into.
    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = true);
    ~AcDbDatabase();
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    // Defined in host/dxf, which reads the file too. On failure `error` gets a sentence for the
    // user. A file that is there is replaced only as support::JudgeReplacing allows; with a path
    // alone, when it is the file named. `alongside` runs while most of the file is written on
    // another thread: it may read the drawing and set its thumbnail bitmap, which is written
    // after it, but change nothing else.
    Acad::ErrorStatus dxfOut(const QString& path, AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT,
                             QString* error = nullptr) const;
    Acad::ErrorStatus dxfOut(const support::Target& target, AcDb::AcDbDwgVersion version,
                             QString* error, const std::function<void()>& alongside = {}) const;

    // Null when no object has the handle. An erased object keeps its own.
    AcDbObjectId getAcDbObjectId(AcDbHandle handle) const;

    AcDbObjectId blockTableId() const;
    AcDbObjectId layerTableId() const;
    AcDbObjectId linetypeTableId() const;
    AcDbObjectId textStyleTableId() const;
    AcDbObjectId dimStyleTableId() const;
    AcDbObjectId UCSTableId() const;
    AcDbObjectId regAppTableId() const;
    AcDbObjectId namedObjectsDictionaryId() const;
    AcDbObjectId layoutDictionaryId() const;
    AcDbObjectId visualStyleDictionaryId() const;

    AcDbObjectId modelSpaceId() const;
    AcDbObjectId currentSpaceId() const;  // model space, or the current layout's paper space
    AcDbObjectId layerZero() const;
    AcDbObjectId clayer() const;
    Acad::ErrorStatus setClayer(AcDbObjectId layer);
    bool tilemode() const;  // the Model tab is current

    AcDbObjectId continuousLinetype() const;
    AcDbObjectId byLayerLinetype() const;
    AcDbObjectId byBlockLinetype() const;

    // Carries the current user coordinate system's coordinates into the world's.
    const AcGeMatrix3d& ucs() const;
    void setUcs(const AcGeMatrix3d& ucs);

    // Variables that are saved with the drawing, by upper-case name without "$", each as its DXF
    // groups. The current layer, layout and UCS are not among them.
    const QMap<QString, DxfGroups>& headerVariables() const;
    DxfGroups headerVariable(const QString& name) const;  // empty when it is not set
    double headerReal(const QString& name, double fallback) const;
    QString headerText(const QString& name) const;
    void setHeaderVariable(const QString& name, DxfGroups value);
    AcGePoint3d insbase() const;

    const AcDbModelView& modelView() const;
    void setModelView(const AcDbModelView& view);

    // Adds the name to the application table unless it is there.
    void registerApplication(const QString& name);

    AcDbTransactionManager* transactionManager() const;
    AcDbUndoController* undoController() const;
    AcDbLayoutManager* layoutManager() const;

    // Of model space as it is now, without what is hidden.
    AcDbExtents extents() const;
    // Of each entity of model space, measured with them.
    const std::vector<std::pair<AcDbObjectId, AcDbExtents>>& entityExtents() const;

    // Makes `source`'s model space the block definition `name`, redefining one that exists.
    Acad::ErrorStatus insert(AcDbObjectId& blockId, const QString& name,
                             const AcDbDatabase& source);

    // Appends copies of `ids`, with what they own, to the block `owner`.
    Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId owner,
                                       AcDbIdMapping& mapping);

    // Grows with every change to anything in the drawing, undo and redo included.
    std::uint64_t revision() const;
    // Grows as revision does, but not with a switch of layout tabs: it tells what needs saving.
    std::uint64_t editRevision() const;
    // Grows only with changes that can alter how an unchanged entity looks: to layers, styles
    // and block definitions.
    std::uint64_t definitionsRevision() const;
    // Tells of every change of revision, as it happens.
    host::RevisionSignal& revisionSignal() const;
    AcDbHandle handseed() const;  // greater than every handle in use

    const AcDbDatabaseSummaryInfo& summaryInfo() const;
    void setSummaryInfo(AcDbDatabaseSummaryInfo info);
    // A device-independent bitmap without file header; empty when there is none.
    const QByteArray& thumbnailBitmap() const;
    void setThumbnailBitmap(QByteArray bitmap);

    // Saving keeps new objects from taking the handles that the file used.
    const AcDbSaveMemory& saveMemory() const;
    void rememberSave(AcDbSaveMemory memory) const;

    const AcDbForeignContent& foreignContent() const { return m_foreignContent; }
    void setForeignContent(AcDbForeignContent content) { m_foreignContent = std::move(content); }

    void addReactor(AcDbDatabaseReactor* reactor);
    void removeReactor(AcDbDatabaseReactor* reactor);

private:
    friend class host::Store;

    std::unique_ptr<host::Store> m_store;
    AcDbForeignContent m_foreignContent;
};
// NOLINTEND(readability-identifier-naming)
