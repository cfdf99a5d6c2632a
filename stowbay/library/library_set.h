// A named collection of libraries, stored as two files that share a path: "<path>.xml" describes
// the libraries, "<path>.dat" caches their blocks and is the only home of command entries.

#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <vector>

#include "stowbay/library/library.h"
#include "support/files.h"

namespace stowbay {

// A library of an OEM set is scanned only while it has no blocks. A web set is never scanned: its
// drawings are in an archive.
enum class LibrarySetType { Standard, Local, Oem, Web };
constexpr std::array<const char*, 4> SetTypeNames{"Standard", "Local", "OEM", "Web"};

class LibrarySet : public QObject {
    Q_OBJECT

public:
    // Ceases to be the current set.
    ~LibrarySet() override;

    const QString& GetName() const { return m_name; }
    const QString& GetPath() const { return m_path; }  // of its files, without extension
    const QString& GetLogo() const { return m_logo; }
    const QString& GetHomePage() const { return m_homePage; }
    const QString& GetWebLocation() const { return m_webLocation; }
    const QString& GetRelativePathsFrom() const { return m_relativePathsFrom; }
    bool GetLibrariesUseRelativePaths() const { return m_useRelativePaths; }
    LibrarySetType GetType() const { return m_type; }
    bool IsWeb() const { return m_type == LibrarySetType::Web; }

    // These mark the set modified.
    void SetName(const QString& name) { Change(m_name, name); }
    void SetPath(const QString& path) { Change(m_path, path); }
    void SetLogo(const QString& logo) { Change(m_logo, logo); }
    void SetHomePage(const QString& page) { Change(m_homePage, page); }
    void SetWebLocation(const QString& location) { Change(m_webLocation, location); }
    void SetRelativePathsFrom(const QString& folder) { Change(m_relativePathsFrom, folder); }
    void SetLibrariesUseRelativePaths(bool on) { Change(m_useRelativePaths, on); }
    void SetType(LibrarySetType type) { Change(m_type, type); }

    bool GetEditable() const { return m_editable; }
    void SetEditable(bool editable) { m_editable = editable; }
    bool GetModified() const { return m_modified; }  // the XML file must be written
    void SetModified(bool modified) { m_modified = modified; }
    bool GetCacheModified() const { return m_cacheModified; }  // the cache file must be written
    void SetCacheModified(bool modified) { m_cacheModified = modified; }

    // An index out of range throws std::out_of_range.
    const std::vector<std::unique_ptr<Library>>& Libraries() const { return m_libraries; }
    int GetLibraryCount() const { return int(m_libraries.size()); }
    Library* GetLibrary(int index) const { return m_libraries.at(index).get(); }
    Library* AddLibrary(std::unique_ptr<Library> library);
    std::unique_ptr<Library> RemoveLibrary(const Library* library);  // null when it is not here
    void SortLibraries() { Library::SortByName(m_libraries); }

    // All libraries with their sub-libraries: each ahead of its own, or level by level.
    std::vector<Library*> LibrariesDepthFirst() const;
    std::vector<Library*> LibrariesBreadthFirst() const;

    // Makes a library of every folder in `folder`, with the options of `model` if there is one,
    // and queues them for validation. With `scan`, their folders become sub-libraries.
    void AddDirectory(const QString& folder, const Library* model, bool scan);
    void Revalidate();
    void RenewKeys();

    // The absolute folder that relative paths start from, ending in "/".
    QString RelativeBase() const;
    void MakePathsAbsolute();
    void MakePathsRelative();
    // Changes how the libraries' paths are stored; their folders stay the same.
    void Rebase(const QString& folder, bool relative);

    // Fills a new set from its files and queues its libraries for validation. False when the XML
    // file is no set. Of a damaged cache nothing is used, and Save sets it aside.
    bool Load();
    // Writes the files whose flag is set. After a failure the flags and the old files remain.
    support::Outcome Save();

    // The contents of the two files. The cache holds the blocks that `keep` takes, or all.
    QByteArray Description() const;
    bool LoadDescription(const QByteArray& xml);
    QByteArray Cache(const BlockFilter& keep = {}) const;

private:
    template <typename T>
    void Change(T& field, const T& value) {
        field = value;
        SetModified(true);
    }

    Library* Adopt(std::unique_ptr<Library> library);
    bool LoadCache(const QByteArray& file);
    support::Outcome SaveCache();

    QString m_name;
    QString m_path;
    QString m_logo;
    QString m_homePage;
    QString m_webLocation;
    QString m_relativePathsFrom;
    LibrarySetType m_type = LibrarySetType::Standard;
    bool m_useRelativePaths = false;
    bool m_editable = false;
    bool m_modified = false;
    bool m_cacheModified = false;
    QString m_damagedCache;  // the file that Load could not use
    std::vector<std::unique_ptr<Library>> m_libraries;
};

}  // namespace stowbay
