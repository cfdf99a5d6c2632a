// Opening an object for the length of a scope. Opens nest: an object that is open, in any mode,
// can be opened again, and is writable while any holder has it for write.

#pragma once

#include <span>
#include <type_traits>
#include <utility>

#include "host/drawing/object.h"

// Each success is paired with one acdbCloseAcDbObject in the same mode. Entities on a locked layer
// refuse kForWrite, unless `openLocked` is set.
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false, bool openLocked = false);
void acdbCloseAcDbObject(AcDbObject& object, AcDb::OpenMode mode);

namespace host {

// While one lives, its thread reads a drawing beside the thread that owns it, which waits for the
// reading to end and changes nothing meanwhile. What this thread opens for read is not counted:
// counts are its owner's, and no two threads may change them at once.
class ReadingAlongside {
public:
    ReadingAlongside();
    ~ReadingAlongside();
    ReadingAlongside(const ReadingAlongside&) = delete;
    ReadingAlongside& operator=(const ReadingAlongside&) = delete;

private:
    bool m_before;
};

}  // namespace host

// NOLINTBEGIN(readability-identifier-naming): the platform's interface keeps its names.
// Holds an open object, or nothing when it could not be opened or is of another class.
template <class Object>
class AcDbObjectPointer {
public:
    AcDbObjectPointer() = default;
    explicit AcDbObjectPointer(Acad::ErrorStatus failure) : m_status(failure) {}
    [[nodiscard]] AcDbObjectPointer(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false,
                                    bool openLocked = false)
        : m_mode(mode) {
        AcDbObject* object = nullptr;
        m_status = acdbOpenAcDbObject(object, id, mode, openErased, openLocked);
        if (m_status != Acad::eOk) return;
        if constexpr (std::is_same_v<std::remove_const_t<Object>, AcDbEntity>) {
            m_object = object->asEntity();
        } else {
            m_object = dynamic_cast<Object*>(object);
        }
        if (m_object) return;
        acdbCloseAcDbObject(*object, mode);
        m_status = Acad::eWrongObjectType;
    }
    AcDbObjectPointer(AcDbObjectPointer&& other) noexcept { swap(other); }
    AcDbObjectPointer& operator=(AcDbObjectPointer other) noexcept {
        swap(other);
        return *this;
    }
    ~AcDbObjectPointer() { close(); }

    explicit operator bool() const { return m_object != nullptr; }
    Acad::ErrorStatus openStatus() const { return m_status; }
    Object* get() const { return m_object; }
    // Using an object that is not there fails the command instead of the program.
    Object* operator->() const { return m_object ? m_object : throw AcadError(m_status); }
    Object& operator*() const { return *operator->(); }

    void close() {
        if (m_object) acdbCloseAcDbObject(*std::exchange(m_object, nullptr), m_mode);
        m_status = Acad::eNullObjectId;
    }

private:
    void swap(AcDbObjectPointer& other) {
        std::swap(m_object, other.m_object);
        std::swap(m_mode, other.m_mode);
        std::swap(m_status, other.m_status);
    }

    Object* m_object = nullptr;
    AcDb::OpenMode m_mode = AcDb::kForRead;
    Acad::ErrorStatus m_status = Acad::eNullObjectId;
};
// NOLINTEND(readability-identifier-naming)

template <class Object = AcDbObject>
[[nodiscard]] AcDbObjectPointer<Object> OpenForRead(AcDbObjectId id) {
    return {id, AcDb::kForRead};
}

template <class Object = AcDbObject>
[[nodiscard]] AcDbObjectPointer<Object> OpenForWrite(AcDbObjectId id) {
    return {id, AcDb::kForWrite};
}

// For a walk that opens `ids` one after the other: asks the memory for what is opened a few places
// after `next`, which a walk over many objects would otherwise wait for at each one. Only a
// hint: it opens nothing and changes nothing.
void FetchAhead(std::span<const AcDbObjectId> ids, std::size_t next);

// Whatever its layer: for an object that was just made, or that follows another.
template <class Object = AcDbObject>
[[nodiscard]] AcDbObjectPointer<Object> ForceOpenForWrite(AcDbObjectId id) {
    return {id, AcDb::kForWrite, false, true};
}
