// Anything that lives in a drawing. Once in a database an object stays at its address until the
// database goes; erasing only marks it. Undo works on copies of whole objects, so a class keeps
// its state in plain members and begins each change with `const auto change = modify();`.

#pragma once

#include <memory>

#include "host/drawing/dxf_filer.h"
#include "host/drawing/error_status.h"
#include "host/drawing/object_id.h"
#include "host/drawing/resbuf.h"

class AcDbIdMapping;

namespace AcDb {
enum OpenMode { kForRead, kForWrite };
}

class AcDbObject {
public:
    virtual ~AcDbObject();

    virtual const char* className() const = 0;  // such as "AcDbLine"
    // A copy that is in no database, with the xdata.
    virtual std::unique_ptr<AcDbObject> clone() const = 0;

    AcDbObjectId objectId() const;
    AcDbHandle handle() const;
    AcDbObjectId ownerId() const;
    AcDbDatabase* database() const;

    // Grows with every change, undo and redo included: a key for caches.
    std::uint64_t revision() const;

    // An object in no database is always writable.
    bool isWriteEnabled() const;
    Acad::ErrorStatus upgradeOpen();
    void downgradeOpen();

    bool isErased() const;
    Acad::ErrorStatus erase(bool erasing = true);

    // The xdata of one application, or of all in their order. Null when there is none.
    ResbufChain xData(const QString& application = {}) const;
    bool hasXData() const;
    bool hasXData(QStringView application) const;  // copies nothing
    // Replaces the data of each application in the chain and keeps the others. A 1001 item
    // without values deletes its application's data.
    Acad::ErrorStatus setXData(const resbuf* chain);

    // Objects that are told of this one's changes, such as the hatch of an outline.
    const AcDbObjectIdArray& reactors() const;
    void addPersistentReactor(AcDbObjectId id);
    void removePersistentReactor(AcDbObjectId id);
    // Called on a persistent reactor, which is open for write, after `source` changed or was
    // erased.
    virtual void sourceChanged(const AcDbObject& /*source*/) {}

    // The objects that are cloned and erased with this one: vertices and attributes.
    virtual AcDbObjectIdArray ownedIds() const { return {}; }
    // Points the ids that a clone holds at the clones of what they named.
    virtual void translateIds(const AcDbIdMapping& mapping);

    // Groups of the file that the host does not model and writes back.
    const DxfGroups& foreignGroups() const;
    void setForeignGroups(DxfGroups groups);

protected:
    AcDbObject();
    AcDbObject(const AcDbObject& other);
    AcDbObject& operator=(const AcDbObject& other);

    // Checks that the object is open for write and saves its state for undo. When the outermost
    // change of an object ends, the reactors hear of it.
    class [[nodiscard]] Change {
    public:
        explicit Change(AcDbObject& object);
        ~Change() noexcept(false);
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        AcDbObject& m_object;
    };
    Change modify() { return Change(*this); }

    // A whole setter: `void setRadius(double radius) { set(m_radius, radius); }`
    template <class Member, class Value>
    void set(Member& member, Value&& value) {
        const auto change = modify();
        member = std::forward<Value>(value);
    }

    // Takes the state of an object of the same class.
    virtual void assign(const AcDbObject& other) = 0;
};

// Gives a concrete class its copying: `class AcDbLine : public AcDbClass<AcDbLine, AcDbCurve>`.
template <class Self, class Base>
class AcDbClass : public Base {
public:
    using Base::Base;

    std::unique_ptr<AcDbObject> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

protected:
    void assign(const AcDbObject& other) override {
        static_cast<Self&>(*this) = static_cast<const Self&>(other);
    }
};
