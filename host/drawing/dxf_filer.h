// An entity brings its own DXF form, as groups: pairs of a code and a value. How groups become a
// file is host/dxf's business, as are the groups that all entities share (handle, owner, layer,
// colour, linetype, reactors, xdata).

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <variant>

#include "host/drawing/object_id.h"
#include "host/geometry/vector.h"

class AcDbEntity;

namespace AcDb {
enum AcDbDwgVersion { kDHL_1009 = 16, kDHL_1024 = 29, kDHL_CURRENT = kDHL_1024 };
}

// The code decides the kind of the value. Handles and binary chunks are hexadecimal texts, and
// each coordinate of a point is a group of its own.
struct DxfGroup {
    int code = 0;
    std::variant<QString, double, std::int64_t> value;

    bool operator==(const DxfGroup&) const = default;  // of one kind, exactly

    // Empty or 0 for a value of another kind; numbers convert.
    QString Text() const;
    double Real() const;
    std::int64_t Integer() const;
    // The text without a copy, for as long as the group lives.
    QStringView TextView() const {
        const auto* text = std::get_if<QString>(&value);
        return text ? QStringView(*text) : QStringView();
    }

    // Whether it names another object by its handle.
    bool IsPointer() const {
        return (code >= 330 && code <= 369) || (code >= 390 && code <= 399) || code == 480 ||
               code == 481;
    }
};

using DxfGroups = std::vector<DxfGroup>;

inline constexpr int kSubclassCode = 100;

// The groups of one entity, without the shared ones. Every object of the file has its id by now,
// but its fields may not have been read yet.
class DxfInFiler {
public:
    DxfInFiler(std::span<const DxfGroup> groups, AcDbDatabase& database, bool release12);

    bool IsRelease12() const { return m_release12; }
    AcDbDatabase& Database() const { return m_database; }

    // For fields that repeat. An entity that reads this way answers for all its groups.
    std::span<const DxfGroup> Groups();

    DxfGroups All(int code);  // every group of one code

    // The first group of a code. What is never asked for is kept and written back.
    bool Has(int code) const;
    QString Text(int code, const QString& fallback = {});
    double Real(int code, double fallback = 0);
    int Integer(int code, int fallback = 0);
    AcGePoint3d Point(int code, const AcGePoint3d& fallback = {});  // code, + 10 and + 20
    AcGeVector3d Vector(int code, const AcGeVector3d& fallback = {});
    AcGeVector3d Normal();  // group 210 at length 1; the z axis when absent or zero
    AcDbObjectId Id(int code);
    AcDbObjectId TextStyle(int code);  // by its name; null when the drawing has no such style

    // Each behind the marker of the subclass that it stood in.
    DxfGroups Unread() const;

private:
    // Most entities have a few groups, whose marks fit in a word: a filer is made for every
    // entity of a file, and then needs no memory of its own.
    static constexpr std::size_t kMarksInWord = 64;

    const DxfGroup* Take(int code);
    bool IsRead(std::size_t index) const;
    void MarkRead(std::size_t index);

    std::span<const DxfGroup> m_groups;
    AcDbDatabase& m_database;
    bool m_release12;
    std::uint64_t m_readInWord = 0;  // of the first groups
    std::vector<bool> m_readBeyond;  // of the others
};

class DxfOutFiler {
public:
    virtual ~DxfOutFiler() = default;

    virtual bool IsRelease12() const = 0;
    virtual void Write(DxfGroup group) = 0;

    // Writes `entities` as an anonymous block that exists only in the file, such as the graphics
    // of a dimension, and answers its name. `kind` is the letter behind the "*". The block takes
    // the name and handle of `replaced`, a block of the drawing, unless another entity has it.
    virtual QString AnonymousBlock(char kind, std::vector<std::unique_ptr<AcDbEntity>> entities,
                                   AcDbObjectId replaced = {}) = 0;
    // Writes `block`, an anonymous block of the drawing, as it stands for the entity whose
    // graphics it holds, and answers its name. Empty when another entity has claimed it.
    virtual QString ClaimBlock(AcDbObjectId block) = 0;

    void Subclass(const char* name);  // a literal; nothing in release 12
    void Text(int code, const QString& value);
    void Real(int code, double value);
    void Integer(int code, std::int64_t value);
    void Point(int code, const AcGePoint3d& value);
    void Point(int code, const AcGePoint2d& value);
    void Vector(int code, const AcGeVector3d& value);
    void Normal(const AcGeVector3d& value);        // nothing for the z axis
    void Id(int code, AcDbObjectId value);         // "0" for a null or erased one
    void TextStyle(int code, AcDbObjectId style);  // its name; nothing for a null one
};

// Gathers groups instead of writing them, such as the fields of an entity, to tell whether they
// changed. It makes no blocks.
class DxfGroupList : public DxfOutFiler {
public:
    explicit DxfGroupList(bool release12 = false) : m_release12(release12) {}

    bool IsRelease12() const override { return m_release12; }
    void Write(DxfGroup group) override;
    QString AnonymousBlock(char, std::vector<std::unique_ptr<AcDbEntity>>, AcDbObjectId) override;
    QString ClaimBlock(AcDbObjectId) override;

    DxfGroups groups;

private:
    bool m_release12;
};

// Tells whether a writer writes exactly the groups that it is given, and keeps nothing.
class DxfGroupMatch : public DxfOutFiler {
public:
    explicit DxfGroupMatch(std::span<const DxfGroup> expected, bool release12 = false)
        : m_expected(expected), m_release12(release12) {}

    bool IsRelease12() const override { return m_release12; }
    void Write(DxfGroup group) override;
    QString AnonymousBlock(char, std::vector<std::unique_ptr<AcDbEntity>>, AcDbObjectId) override;
    QString ClaimBlock(AcDbObjectId) override;

    bool Matches() const { return m_matches && m_next == m_expected.size(); }

private:
    std::span<const DxfGroup> m_expected;
    std::size_t m_next = 0;
    bool m_matches = true;
    bool m_release12;
};

// The file keeps some fields in another form than the host, such as a point in the coordinates
// of its entity's plane or an angle in degrees, and the way there and back is not exact. A field
// that nothing changed since it was read is written as it was read, so that a drawing saved again
// and again does not move.
class DxfAsRead {
public:
    // `read` is the field as the file had it, in the form that `write` gives it; `write` writes
    // the field as the host holds it, just read.
    template <class Writer>
    void Remember(DxfGroups read, const Writer& write) {
        DxfGroupMatch same(read);
        write(same);
        if (same.Matches()) return m_forms.reset();
        DxfGroupList written;
        write(written);
        m_forms = std::make_shared<const Forms>(Forms{std::move(read), std::move(written.groups)});
    }

    // What `write` writes, or the field as it was read while that is what it still comes to.
    template <class Writer>
    void Write(DxfOutFiler& out, const Writer& write) const {
        if (!m_forms) return write(out);
        DxfGroupList now(out.IsRelease12());
        write(now);
        const DxfGroups& chosen = now.groups == m_forms->written ? m_forms->read : now.groups;
        for (const DxfGroup& group : chosen) out.Write(group);
    }

private:
    struct Forms {
        DxfGroups read;
        DxfGroups written;
    };

    std::shared_ptr<const Forms> m_forms;  // none while both forms are the same
};

// Makes a class of entity known to the reader. Define one beside each class:
//   const DxfEntityType kType("LINE", DxfEntityType::Make<AcDbLine>);
// The factory sees the groups, as one name can stand for several classes; it answers null for a
// form that it does not model.
struct DxfEntityType {
    using Factory = std::unique_ptr<AcDbEntity> (*)(std::span<const DxfGroup>);

    DxfEntityType(const char* name, Factory factory);

    template <class Entity>
    static std::unique_ptr<AcDbEntity> Make(std::span<const DxfGroup>) {
        return std::make_unique<Entity>();
    }

    static std::unique_ptr<AcDbEntity> Create(const QString& name,
                                              std::span<const DxfGroup> groups);
};
