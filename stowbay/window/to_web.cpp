#include "stowbay/window/to_web.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>

#include "stowbay/library/file_name.h"
#include "stowbay/library/settings_data.h"
#include "stowbay/library/web_export.h"
#include "stowbay/window/folder_controls.h"
#include "stowbay/window/progress.h"
#include "support/message_box.h"
#include "support/paths.h"

namespace stowbay {
namespace {

constexpr const char* kCaption = "To Web";
constexpr qsizetype kMostNamedDrawings = 10;

QLineEdit* AddField(QBoxLayout& layout, const QString& caption, const QString& text) {
    auto* label = new QLabel(caption);
    auto* edit = new QLineEdit(text);
    label->setBuddy(edit);
    layout.addSpacing(layout.spacing());
    layout.addWidget(label);
    layout.addWidget(edit);
    return edit;
}

void ReportExport(const QString& archive, const QStringList& leftOut) {
    const QString created =
        QString("The web file has been created at:\n%1\nPlease upload this to a http location.")
            .arg(archive);
    if (leftOut.isEmpty()) return support::ShowInformation(created, kCaption);

    QStringList reasons = leftOut.mid(0, kMostNamedDrawings);
    if (leftOut.size() > reasons.size())
        reasons << QString("And %1 more.").arg(leftOut.size() - reasons.size());
    support::ShowWarning(created + "\n\nThese drawings were left out:\n" + reasons.join('\n'),
                         kCaption);
}

}  // namespace

ToWeb::ToWeb(QWidget* parent, const QString& folder, const QString& url) : QDialog(parent) {
    setWindowTitle("Convert Library to Web format");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        "This will generate a web file suitable for a library set loadable from the web."));
    m_folder =
        AddField(*layout, "Pick a directory to place the new files:", support::NativePath(folder));
    m_url = AddField(*layout, "Url that the .web file will be available at:", url);
    AddFolderButton(*m_folder);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &ToWeb::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addStretch();
    layout->addSpacing(layout->spacing());
    layout->addWidget(buttons);
}

QString ToWeb::Folder() const {
    return m_folder->text();
}

QString ToWeb::Url() const {
    return m_url->text().trimmed();
}

void ToWeb::OnOK() {
    if (!Folder().isEmpty()) return accept();
    support::ShowWarning("Please fill out the location before proceeding.", "Stowbay");
}

void RunToWeb(LibrarySet& set, QWidget* parent) {
    SettingsData& settings = Settings();
    ToWeb dialog(parent, settings.WebExportFolder, settings.WebExportUrl);
    if (dialog.exec() != QDialog::Accepted) return;
    settings.WebExportFolder = AsFolder(dialog.Folder());
    settings.WebExportUrl = dialog.Url();

    const WebExport plan(set, settings.WebExportFolder, settings.WebExportUrl);
    if (const auto agreed = ConfirmReplacing(plan); !agreed) {
        if (!agreed.declined) support::ShowError(agreed.error, kCaption);
        return;
    }
    QStringList leftOut;
    Progress progress(parent);
    if (progress.Run([&](Progress& job) { return GenerateWebFile(plan, job, leftOut); })) {
        // Only a web set's file holds the location, so any other stays as it is.
        const bool modified = set.GetModified() || set.IsWeb();
        set.SetWebLocation(settings.WebExportUrl);
        set.SetModified(modified);
        ReportExport(support::NativePath(support::ResolvePath(plan.ArchivePath())), leftOut);
    } else if (!progress.Error().isEmpty()) {
        support::ShowError(progress.Error(), kCaption);
    }
}

}  // namespace stowbay
