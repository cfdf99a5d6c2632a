// Everything that Kelvaro keeps in a drawing is xdata, in which each key is a registered
// application with one value. This is a copy of one object's xdata: build it, read and set values,
// then Save. It shows no message and throws nothing.

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "common/res_buf.h"
#include "host/drawing/object.h"
#include "kelvaro/core/xdata_keys.h"

namespace kelvaro {

// Only the field of the value's kind is filled.
struct XDataValue {
    AcGePoint3d Point;
    QString Text;
    double Real = 0;
    int Integer = 0;
};

using XDataValueMap = std::map<QString, XDataValue>;

class EntityXData {
public:
    // An object that is erased or does not exist gives an empty store.
    EntityXData() = default;
    explicit EntityXData(AcDbObjectId id) { Load(id); }
    explicit EntityXData(const QString& handleText);  // in the working database
    // Also for an object that is being erased, or is in no database yet. It must outlive the
    // store. Only the second form can be saved to an object in no database.
    explicit EntityXData(const AcDbObject& openObject);
    explicit EntityXData(AcDbObject& openObject);

    void Load(AcDbObjectId id);

    AcDbObjectId ObjectId() const { return m_id; }
    bool IsEmpty() const { return m_chain.IsEmpty(); }

    // Case counts. "TEXT*" asks for any key that contains TEXT.
    bool HasKey(const QString& key) const;
    bool HasAnyKey(const QStringList& keys) const;

    // None when the key is absent or holds another kind of value.
    std::optional<QString> GetString(const QString& key) const;  // a text, or a link's handle
    std::optional<double> GetReal(const QString& key) const;
    std::optional<int> GetInt(const QString& key) const;
    std::optional<AcGePoint3d> GetPoint(const QString& key) const;
    std::optional<AcGeVector3d> GetVector(const QString& key) const;
    bool GetBool(const QString& key) const { return GetInt(key) == 1; }
    // Null when the key is absent or no object has that handle. The object may be erased.
    AcDbObjectId GetLink(const QString& key) const;

    // The indices of a list that exist, ascending. Gaps are normal.
    std::vector<int> Indices(const QString& base) const;
    // These two ignore case and count the bare base as index 0. Both are 0 for an empty list.
    int NextIndex(const QString& base) const;
    int MinIndex(const QString& base) const;

    // The values whose keys begin with `prefix`, in any case. Directions are not filled in.
    XDataValueMap CollectByPrefix(const QString& prefix, bool cutPrefix) const;

    struct Link {
        QString key;
        AcDbHandle target;
    };
    std::vector<Link> Links() const;  // in stored order
    QStringList KeysLinkingTo(AcDbObjectId target) const;
    // The first key that links to the target, or the empty text.
    QString KeyLinkingTo(AcDbObjectId target) const;

    // These change only the copy, until Save. A key that exists keeps its place, and its group
    // code unless it held another kind of value.
    void SetString(const QString& key, short code, const QString& value);
    void SetInt16(const QString& key, int value);  // the low 16 bits
    void SetReal(const QString& key, short code, double value);
    void SetPoint(const QString& key, short code, const AcGePoint3d& value);
    void SetPoint(const QString& key, short code, const AcGeVector3d& value);
    void SetLink(const QString& key, AcDbObjectId target);

    // Writes the keys that were set. This and the removals answer false when the object cannot be
    // written, as on a locked layer.
    bool Save();

    // These write to the object at once. An absent key is no failure.
    bool RemoveKey(const QString& key) { return RemoveKeys({key}); }
    bool RemoveKeys(const QStringList& keys);
    // Removes every link to the target. A link of the list `familyPrefix` takes its siblings along:
    // the keys with the same index and the same text before the last hyphen.
    bool RemoveLinksTo(AcDbObjectId target, const QString& familyPrefix = {});

private:
    void Read(const AcDbObject& object);
    void BuildKeyIndex();
    int ValuePosition(const QString& key) const;
    int EndOfValues(int position) const;
    std::vector<int> LooseIndices(const QString& base) const;
    QStringList SiblingsOf(const QString& key) const;
    ResBufItem ValueToSet(const QString& key, short code);
    void Forget(const QString& key);
    bool Write(const ResBuf& chain) const;

    AcDbObjectId m_id;
    AcDbObject* m_openObject = nullptr;
    ResBuf m_chain;
    std::map<QString, int> m_keyIndex;  // the position behind each key's own item
    std::set<QString> m_unsaved;
};

// Changes and saves the xdata of a part that follows another which the user changed, whatever the
// layer that it lies on, as the host's reactors update theirs: a lock keeps the user's hand off a
// part, and a link that is only half removed would be wrong. Nothing for an erased or missing part.
void EditFollowingPart(AcDbObjectId part, const std::function<void(EntityXData&)>& change);

bool IsExtrusion(const EntityXData& xdata);
bool IsPanel(const EntityXData& xdata);  // or a shelf or table top

}  // namespace kelvaro
