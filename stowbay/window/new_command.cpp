/*
 * Edits a CommandEntry in place through bound fields and returns it only if the user accepts. The
 * short form shows the command alone; the others add name, description and image. An image path,
 * typed or browsed, goes through the path field's textChanged signal, which loads the thumbnail
 * into the entry and refreshes the preview.
 */
#include "stowbay/window/new_command.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include "stowbay/library/log.h"
#include "stowbay/window/folder_controls.h"
#include "support/paths.h"

namespace stowbay {
namespace {

// Centred on black, and made smaller where it does not fit.
Thumbnail ThumbnailOfFile(const QString& path) {
    // The suffix is compared in lower case, so "PNG" passes too. Another type, or a file that
    // cannot be read, gives an empty thumbnail.
    if (!QStringList{"png", "bmp", "jpg"}.contains(QFileInfo(path).suffix().toLower())) return {};
    QImage picture(support::ResolvePath(path));
    if (picture.isNull()) return {};
    if (picture.width() > kThumbnailSize.width() || picture.height() > kThumbnailSize.height())
        picture = picture.scaled(kThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // The offset is half the picture's size: one of 100 by 50 is drawn from (127 - 50, 96 - 25),
    // which is (77, 71).
    constexpr QPoint kCentre(127, 96);
    QImage canvas(kThumbnailSize, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    // The painter is a temporary, so it has finished with the canvas before the canvas is
    // converted below.
    QPainter(&canvas).drawImage(kCentre - QPoint(picture.width() / 2, picture.height() / 2),
                                picture);
    return Thumbnail::FromImage(canvas);
}

void AddLabelled(QFormLayout& layout, const QString& label, QWidget* field) {
    auto* caption = new QLabel(label);
    caption->setBuddy(field);
    layout.addRow(caption);
    layout.addRow(field);
}

}  // namespace

// The entry is taken by value and the dialog edits this copy, so cancelling leaves the caller's
// entry as it was.
std::optional<CommandEntry> NewCommand::Ask(QWidget* parent, Form form, CommandEntry entry) {
    return NewCommand(parent, form, entry).exec() ? std::optional(entry) : std::nullopt;
}

NewCommand::NewCommand(QWidget* parent, Form form, CommandEntry& entry)
    : ModuleDialog(form == Form::Edit ? "Edit Command" : "New Command", parent), m_entry(entry) {
    WriteLog("NewCommand: OnInitDialog");
    auto* layout = new QFormLayout(this);
    AddLabelled(*layout, "Enter the command that is to be run:", BoundEdit(entry.Command));
    auto* hint = new QLabel(
        "The lisp variables STOWBAY_NAME and STOWBAY_FILENAME will be set prior to the command "
        "being issued.");
    hint->setForegroundRole(QPalette::PlaceholderText);
    layout->addRow(hint);
    // In the short form m_name and m_preview stay null, and nothing that uses the preview is
    // connected.
    if (form != Form::CommandOnly) AddEntryFields(*layout);
    layout->addRow(MakeButtons());
}

void NewCommand::AddEntryFields(QFormLayout& layout) {
    // The path is not part of the entry; only the thumbnail made from it is. The field therefore
    // starts empty even when editing, and the entry's present image stays until the text changes.
    auto* path = new QLineEdit;
    auto* browse = new QToolButton;
    browse->setText("...");
    EnableBuddyButton(*path, *browse);
    connect(browse, &QToolButton::clicked, this, [this, path] { OnBrowse(*path); });
    connect(path, &QLineEdit::textChanged, this, &NewCommand::OnChangeImagePath);
    AddLabelled(layout, "Pick the image you wish to be displayed:", path);

    m_preview = new QLabel;
    m_preview->setFixedSize(kThumbnailSize);
    m_preview->setFrameShape(QFrame::StyledPanel);
    auto* texts = new QFormLayout;
    AddLabelled(*texts, "Name:", m_name = BoundEdit(m_entry.Name));
    AddLabelled(*texts, "Description:", BoundEdit(m_entry.Description));
    layout.addRow(m_preview, texts);
    ShowImage();
}

// Setting the text is enough, as its signal loads the image. Cancelling leaves the path alone.
void NewCommand::OnBrowse(QLineEdit& path) {
    QFileDialog dialog(this, {}, path.text(), "Images (*.bmp *.png);;All Files (*)");
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec()) path.setText(dialog.selectedFiles().value(0));
}

// Runs at each change of the text, so a path that is incomplete or unusable replaces the image
// with an empty one.
void NewCommand::OnChangeImagePath(const QString& path) {
    m_entry.image = ThumbnailOfFile(path);
    ShowImage();
}

void NewCommand::ShowImage() {
    m_preview->setPixmap(QPixmap::fromImage(m_entry.image.ToImage()));
}

// The name is checked only where its field exists, which m_name tells.
void NewCommand::accept() {
    // Without a name the entry could be neither seen nor deleted.
    if (m_name && m_entry.Name.trimmed().isEmpty())
        return RefuseInput(m_name, "The command needs a name.", windowTitle());
    QDialog::accept();
}

}  // namespace stowbay
