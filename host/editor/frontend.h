// The one interface through which input reaches the editor and output leaves it. The window and
// the script player both implement it. All points here are in world coordinates.

#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

#include "host/drawing/object_id.h"
#include "host/editor/menu.h"
#include "host/geometry/geometry.h"

class AcApDocument;
class QWidget;

namespace host {

// A block that follows the cursor. At a Point request the cursor gives its position; at an Angle
// request it stays at the base point and the cursor gives its rotation.
struct DraggedBlock {
    AcDbObjectId block;  // a block table record
    AcGeVector3d scale{1, 1, 1};
    double rotation = 0;  // from the x axis of `InputRequest::ucs`
};

struct InputRequest {
    enum class Kind {
        Command,   // no command is running; Enter repeats the last one
        Point,     // with a rubber band when there is a base point
        Corner,    // with a rectangle from the base point, along the UCS axes
        Distance,  // typed, or a point that is measured from the base point
        Angle,     // likewise
        Number,    // typed only, as are the next three
        Integer,
        Keyword,
        Text,       // the only kind that may hold blanks
        Entity,     // one pick
        Selection,  // asked again and again until Enter
    };

    Kind kind = Kind::Command;
    QString prompt;  // one line, for the frontend to show
    QStringList keywords;
    AcGeMatrix3d ucs;  // carries UCS coordinates to the world
    std::optional<AcGePoint3d> basePoint;
    std::optional<DraggedBlock> draggedBlock;
    // At a Point request, these follow the cursor by its offset from the base point.
    std::vector<AcDbObjectId> draggedEntities;
    // At a Selection request, what has been selected so far.
    std::vector<AcDbObjectId> selected;
};

struct InputAnswer {
    enum class Kind {
        Text,      // as typed; the editor parses it. Empty text is Enter
        Point,     // a click
        Entities,  // a click on one entity, at `point`, or a window around several
        Miss,      // a click on nothing, where an entity was asked for
        Enter,
        Escape,
        Macro,  // a menu item or button: cancels the running command, then types `text`
        End,    // no more input will come: cancels the running command and ends Host::Run
    };

    Kind kind = Kind::Escape;
    QString text;
    AcGePoint3d point;
    // In pick order. With Text or Macro that starts a command: what was selected beforehand.
    std::vector<AcDbObjectId> entities;

    static InputAnswer Typed(const QString& text) { return {Kind::Text, text}; }
    static InputAnswer Clicked(const AcGePoint3d& point) { return {Kind::Point, {}, point}; }
    static InputAnswer Picked(std::vector<AcDbObjectId> entities, const AcGePoint3d& point = {}) {
        return {Kind::Entities, {}, point, std::move(entities)};
    }
    static InputAnswer Miss() { return {Kind::Miss}; }
    static InputAnswer Enter() { return {Kind::Enter}; }
    static InputAnswer Escape() { return {Kind::Escape}; }
    // Blanks and line ends in `text` each end one answer, as in "ZOOM E\n".
    static InputAnswer Macro(const QString& text) { return {Kind::Macro, text}; }
    static InputAnswer End() { return {Kind::End}; }
};

struct FileRequest {
    QString title;
    QString path;       // the file or folder to start with
    QString extension;  // without its point; empty for any file
    bool forSaving = false;
    bool warnsOnReplace = false;  // the frontend asks before an existing file is chosen
};

struct TemporaryVector {
    AcGePoint3d from;
    AcGePoint3d to;
    int colorIndex = 7;
};

enum class ShadeMode { Wireframe, Hidden, Shaded };

class Frontend {
public:
    virtual ~Frontend() = default;

    // Blocks until the user has answered. The window runs an event loop meanwhile.
    virtual InputAnswer Ask(const InputRequest& request) = 0;
    // Text for the command history. It brings its own line ends, often in front.
    virtual void Print(const QString& text) = 0;
    // An answer could not be used, or a command failed. The editor has not printed `reason`.
    virtual void ReportFailure(const QString& reason) = 0;
    // A file that a command was asked to write was not written, and `sentence` names it. The
    // command has told the user already; a script must not end as if it had succeeded.
    virtual void FileNotWritten(const QString& /*sentence*/) {}
    virtual std::optional<QString> AskFile(const FileRequest& request) = 0;
    // With `allowLogical`, 0 (by block) and 256 (by layer) may be chosen too.
    virtual std::optional<int> AskColor(int colorIndex, bool allowLogical) = 0;

    // What follows matters only to a frontend that shows something.

    virtual QWidget* MainWindow() { return nullptr; }
    // Whether a person answers who can be asked what nobody foresaw, such as whether to replace a
    // file. A script was written beforehand, so what would need such a question is refused.
    virtual bool IsInteractive() const { return false; }

    // Vectors and highlights last until ClearTemporaryGraphics, which also follows every command.
    virtual void DrawVectors(std::span<const TemporaryVector>) {}
    virtual void Highlight(AcDbObjectId, bool /*on*/) {}
    virtual void ClearTemporaryGraphics() {}
    // The drawing as it is now should be on the screen before the running command goes on.
    virtual void UpdateDisplay() {}

    // Long work. These may nest; progress belongs to the innermost.
    virtual void BeginBusy(const QString& /*label*/) {}
    virtual void ShowProgress(int /*done*/, int /*total*/) {}
    virtual void EndBusy() {}

    // Adds the menu to the menu bar, in place of an earlier one of the same `Menu::name`.
    virtual void ShowMenu(const Menu&) {}

    // These concern the current document's model view, or for ZoomExtents whatever it shows. The
    // direction and the mode are in AcDbDatabase::modelView by then.
    virtual void ZoomExtents() {}
    virtual void SetViewDirection(const AcGeVector3d& /*towardsViewer*/) {}
    virtual void SetShadeMode(ShadeMode) {}
    virtual void Regenerate() {}

    virtual void DocumentOpened(AcApDocument&) {}
    virtual void DocumentActivated(AcApDocument&) {}
    // The moment to store the view in its database, before it is written.
    virtual void DocumentSaving(AcApDocument&) {}
    // Stores a preview image in its database while another thread writes the rest of it: reads
    // the drawing and changes nothing else.
    virtual void DocumentPreview(AcApDocument&) {}
    virtual void DocumentClosing(AcApDocument&) {}
    // A command has ended: its name, modified state, layouts, UCS and undo state may be new.
    virtual void DocumentChanged(AcApDocument&) {}
};

// The running host's. Throws while there is no Host.
Frontend& TheFrontend();

}  // namespace host
