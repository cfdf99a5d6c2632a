// The third page of the window, and the About box. Both tell the version.

#pragma once

#include <QDialog>

namespace stowbay {

class OptionsPage : public QWidget {
public:
    OptionsPage();
};

class About : public QDialog {
public:
    explicit About(QWidget* parent);
};

}  // namespace stowbay
