// The model's folders build without Qt Widgets, so that a dialog cannot creep into them: built with
// what one of them sees, this file must not find the header of a dialog.

#include <QDialog>
