// One drawing: its objects, tables, layouts and settings.

#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

#include "host/drawing/entity.h"
#include "host/drawing/open.h"

class AcDbIdMapping;

class AcDbDatabaseReactor {
public:
    virtual ~AcDbDatabaseReactor() = default;

    // Each comes before the call that caused it returns, and may edit other objects. None comes
    // from undo or redo, or while a file is read.
    virtual void objectAppended(const AcDbDatabase*, const AcDbObject*) {}
    virtual void objectModified(const AcDbDatabase*, const AcDbObject*) {}
    virtual void objectErased(const AcDbDatabase*, const AcDbObject*, bool /*erased*/) {}
};

struct AcDbDatabaseSummaryInfo {
    QString comments;
};

class AcDbDatabase {
public:
    // Without the default drawing it is empty, and only good for readDwgFile.
    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = true);
    ~AcDbDatabase();
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    // These two are defined in host/dxf. On failure `error` gets a sentence for the user.
    Acad::ErrorStatus readDwgFile(const QString& path, QString* error = nullptr);
    Acad::ErrorStatus dxfOut(const QString& path, AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT,
                             QString* error = nullptr) const;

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

    AcDbObjectId modelSpaceId() const;
    AcDbObjectId currentSpaceId() const;  // model space, or the current layout's paper space
    AcDbObjectId layerZero() const;
    AcDbObjectId clayer() const;
    Acad::ErrorStatus setClayer(AcDbObjectId layer);
    bool tilemode() const;  // the Model tab is current

    // Of model space as it is now.
    AcDbExtents extents() const;

    // Makes `source`'s model space the block definition `name`, redefining one that exists.
    Acad::ErrorStatus insert(AcDbObjectId& blockId, const QString& name,
                             const AcDbDatabase& source);

    // Appends copies of `ids`, with what they own, to the block `owner`.
    Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId owner,
                                       AcDbIdMapping& mapping);

    // Grows with every change to anything in the drawing, undo and redo included.
    std::uint64_t revision() const;

    const AcDbDatabaseSummaryInfo& summaryInfo() const;
    void setSummaryInfo(AcDbDatabaseSummaryInfo info);
    // A device-independent bitmap without file header; empty when there is none.
    const QByteArray& thumbnailBitmap() const;
    void setThumbnailBitmap(QByteArray bitmap);

    void addReactor(AcDbDatabaseReactor* reactor);
    void removeReactor(AcDbDatabaseReactor* reactor);
};
