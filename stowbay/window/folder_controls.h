// What the dialogs need to let the user choose a folder.

#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace stowbay {

enum class BuddySide { Left = 1, Right = 2 };

// Puts `button` inside one edge of `edit`, which then owns it.
void EnableBuddyButton(QLineEdit& edit, QAbstractButton& button, BuddySide side = BuddySide::Right);

// Lets the user pick a folder, starting from `folder`. False, and `folder` unchanged, on Cancel.
bool BrowseForFolder(QWidget* owner, QString& folder);

// Gives `edit` a "..." button. `browse` changes the edit's text, or answers false.
void AddBrowseButton(QLineEdit& edit, const std::function<bool(QString&)>& browse, BuddySide side);
void AddFolderButton(QLineEdit& edit);

}  // namespace stowbay
