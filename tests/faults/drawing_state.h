// The drawing as lines of text, so that two moments can be compared.

#pragma once

#include <QStringList>

namespace harness {

// One line for each entity of the model and the sheets, with its kind, layer, box and xdata,
// one for each block and layer, and the layout in front.
QStringList DrawingState();
// The variables, the UCS and the view, which a command may borrow but must give back.
QStringList EditorState();
// The first lines that only one of the two has; empty when they are equal.
QString Difference(const QStringList& before, const QStringList& after);

}  // namespace harness
