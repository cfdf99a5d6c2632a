// A folder of drawings as one node of the tree: its blocks and sub-libraries, its insertion
// options, the user's view of its list, and the maps that tie block names to commands and layers.

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "stowbay/library/block.h"

namespace stowbay {

class FolderWalk;
class LibrarySet;
struct XmlElement;

// These are stored as numbers, and a file may hold one that has no name here.
enum class ScaleMode { English, Metric, OneToOne, Drawing, Prompt };
enum class RotationMode { User, Prompt };
enum class BlockView { Large, Small, Report };
enum class SortColumn { Name = 1, Description, Release, Size, Time };

using BlockFilter = std::function<bool(const Block&)>;

// Libraries nest no deeper, so that no file can exhaust the stack.
constexpr int kMaxLibraryDepth = 100;

class Library : public QObject {
    Q_OBJECT

public:
    Library();  // with a new key
    explicit Library(QString key);
    // Leaves the validation queues, and ceases to be the current library.
    ~Library() override;

    const QString& GetName() const { return m_name; }
    const QString& GetPath() const { return m_path; }  // as stored; see AsFolder
    bool GetPathIsRelative() const { return m_pathIsRelative; }
    const QString& GetKey() const { return m_key; }
    bool GetExplode() const { return m_explode; }
    bool GetMultipleInsert() const { return m_multipleInsert; }
    bool GetRepeat() const { return m_repeat; }
    ScaleMode GetScale() const { return m_scale; }
    RotationMode GetRotation() const { return m_rotation; }
    double GetRotationValue() const { return m_rotationValue; }  // degrees
    bool GetIsMetric() const { return m_isMetric; }
    bool GetAllowExplode() const { return m_allow.explode; }
    bool GetAllowMultiple() const { return m_allow.multiple; }
    bool GetAllowRotate() const { return m_allow.rotate; }
    bool GetAllowScale() const { return m_allow.scale; }
    bool GetAllowXref() const { return m_allow.xref; }
    bool GetAllowOpen() const { return m_allow.open; }
    bool GetModified() const { return m_modified; }
    LibrarySet* GetLibrarySet() const { return m_set; }
    Library* GetParent() const { return m_parent; }

    // These mark the library modified, but not its set: the user's own choices pass here too.
    void SetName(const QString& name) { Change(m_name, name); }
    void SetPath(const QString& folder) { Change(m_path, folder); }
    void SetPathIsRelative(bool relative) { Change(m_pathIsRelative, relative); }
    void SetExplode(bool on) { Change(m_explode, on); }
    void SetMultipleInsert(bool on) { Change(m_multipleInsert, on); }
    void SetRepeat(bool on) { Change(m_repeat, on); }
    void SetScale(ScaleMode mode) { Change(m_scale, mode); }
    void SetRotation(RotationMode mode) { Change(m_rotation, mode); }
    void SetRotationValue(double degrees) { Change(m_rotationValue, degrees); }
    void SetIsMetric(bool on) { Change(m_isMetric, on); }
    void SetAllowExplode(bool on) { Change(m_allow.explode, on); }
    void SetAllowMultiple(bool on) { Change(m_allow.multiple, on); }
    void SetAllowRotate(bool on) { Change(m_allow.rotate, on); }
    void SetAllowScale(bool on) { Change(m_allow.scale, on); }
    void SetAllowXref(bool on) { Change(m_allow.xref, on); }
    void SetAllowOpen(bool on) { Change(m_allow.open, on); }
    void SetModified(bool modified) { m_modified = modified; }
    // For the sub-libraries too. Adding a library to a set or to a parent does this.
    void SetLibrarySet(LibrarySet* set);

    // The view state, kept for each user.
    BlockView GetView() const { return m_view; }
    SortColumn GetSort() const { return m_sort; }
    bool GetReverse() const { return m_reverse; }
    const QString& GetFilter() const { return m_filter; }
    int GetTopItem() const { return m_topItem; }
    int GetSelectedItem() const { return m_selectedItem; }
    bool GetExpanded() const { return m_expanded; }
    void SetView(BlockView view) { m_view = view; }
    void SetSort(SortColumn column) { m_sort = column; }
    void SetReverse(bool reverse) { m_reverse = reverse; }
    void SetFilter(const QString& filter) { m_filter = filter; }
    void SetTopItem(int row) { m_topItem = row; }
    void SetSelectedItem(int row) { m_selectedItem = row; }
    void SetExpanded(bool expanded) { m_expanded = expanded; }

    // An index out of range throws std::out_of_range.
    const std::vector<std::unique_ptr<Block>>& Blocks() const { return m_blocks; }
    int GetBlockCount() const { return int(m_blocks.size()); }
    Block* GetBlock(int index) const { return m_blocks.at(index).get(); }
    Block* AddBlock(std::unique_ptr<Block> block);
    // Takes it out of the shown list and the validation queue too. Null when it is not here.
    std::unique_ptr<Block> RemoveBlock(const Block* block);

    const std::vector<std::unique_ptr<Library>>& SubLibraries() const { return m_subLibraries; }
    Library* GetSubLibrary(int index) const { return m_subLibraries.at(index).get(); }
    Library* AddSubLibrary(std::unique_ptr<Library> library);
    std::unique_ptr<Library> RemoveSubLibrary(const Library* library);
    void SortSubLibraries();  // by name, on all levels

    // The blocks that passed the filter, in order, as of the last FilterAndSort.
    const std::vector<Block*>& ShownBlocks() const { return m_shownBlocks; }
    int GetShownBlockCount() const { return int(m_shownBlocks.size()); }
    Block* GetShownBlock(int index) const { return m_shownBlocks.at(index); }
    void FilterAndSort();
    int CompareBlocks(const Block& a, const Block& b) const;

    // An entry is a pattern for block names, a colon, and a command or a layer. The first entry
    // whose pattern matches the block's name, or equals it, gives the value; none gives "".
    void AddCommandMap(const QString& entry);
    void AddLayerMap(const QString& entry);
    QString LookupCommandMap(const Block& block) const;
    QString LookupLayerMap(const Block& block) const;
    // Replaces the block's own entry by one that stands ahead of all patterns. An empty value only
    // removes it.
    void AssociateCommand(const Block& block, const QString& command);
    void AssociateLayer(const Block& block, const QString& layer);

    // The absolute folder, with forward slashes and ending in one.
    QString GetFullPath() const;
    // Both go through the sub-libraries too. A folder outside its base stays absolute.
    void MakePathAbsolute();
    void MakePathRelative();
    // Takes a folder as the user gave it, absolute or not. With `relative` it is stored relative to
    // the parent's folder, or to the set's base, unless it lies outside.
    void Locate(const QString& folder, bool relative);

    void InheritOptions(const Library& other);
    void NewKey();

    // Replaces every drawing's block by one freshly read. Command entries stay, and a library of a
    // web set, which has no folder here, stays as it is.
    void RefreshDir();
    // Makes a sub-library of every folder below this one and queues them for validation.
    void ScanSubFolders();

    // Queues the library and its sub-libraries for ValidateNext, each at most once.
    void Revalidate();
    // Matches the blocks with the folder's drawings and queues them to be checked one by one.
    void Validate();
    int GetPercent() const { return m_percent; }  // of the validation; 0 while none runs
    void SetPercent(int percent);                 // and emits LibraryProgressSignal

    // The library's element in the set's XML file, and its record in the cache file, which holds
    // the blocks that `keep` takes, or all.
    void SaveInfo(XmlElement& parent) const;
    void LoadInfo(const XmlElement& element);
    qsizetype GetDataSize() const;
    void SaveData(ByteWriter& stream, const BlockFilter& keep = {}) const;
    void LoadData(ByteReader& stream);
    void DeleteBlocks();

private:
    friend class LibrarySet;

    struct Allowed {
        bool explode = true;
        bool multiple = true;
        bool rotate = true;
        bool scale = true;
        bool xref = true;
        bool open = true;
    };

    template <typename T>
    void Change(T& field, const T& value) {
        field = value;
        SetModified(true);
    }

    static std::unique_ptr<Library> ForSubFolder(const QString& name, const QString& folder,
                                                 bool relative);
    static void SortByName(std::vector<std::unique_ptr<Library>>& libraries);
    void ScanSubFolders(FolderWalk& walk);
    Library* Adopt(std::unique_ptr<Library> library);
    Block* Adopt(std::unique_ptr<Block> block);
    Block* AdoptDrawing(const DrawingFile& file);
    std::vector<std::unique_ptr<Block>> TakeBlocks(const std::function<bool(const Block&)>& which);
    std::vector<std::unique_ptr<Block>> MatchBlocksWithFolder();
    void LoadAttributeForm(const XmlElement& element);
    void LoadSubLibraries(const XmlElement* list);

    // Calls `visit(name, field)` for each stored option or permission, in the order of the file.
    template <typename Self, typename Visit>
    static void VisitOptions(Self& self, Visit visit);
    template <typename Self, typename Visit>
    static void VisitAllowed(Self& self, Visit visit);

    QString m_name;
    QString m_path;
    QString m_key;
    bool m_pathIsRelative = false;
    bool m_explode = false;
    bool m_multipleInsert = false;
    bool m_repeat = false;
    bool m_isMetric = false;
    ScaleMode m_scale = ScaleMode::English;
    RotationMode m_rotation = RotationMode::User;
    double m_rotationValue = 0;
    Allowed m_allow;
    QStringList m_commandMaps;
    QStringList m_layerMaps;

    BlockView m_view = BlockView::Report;
    SortColumn m_sort = SortColumn::Name;
    bool m_reverse = false;
    bool m_expanded = false;
    QString m_filter;
    int m_topItem = 0;
    int m_selectedItem = 0;

    bool m_modified = false;
    int m_percent = 0;
    LibrarySet* m_set = nullptr;
    Library* m_parent = nullptr;
    std::vector<std::unique_ptr<Block>> m_blocks;
    std::vector<Block*> m_shownBlocks;
    std::vector<std::unique_ptr<Library>> m_subLibraries;
};

}  // namespace stowbay
