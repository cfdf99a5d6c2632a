// From the contents of a multi-line text, with its format codes, to the lines that are shown.

#pragma once

#include <QStringList>

namespace host {

// Paragraphs wrap between words at `width`, unless that is 0.
QStringList MTextLines(const QString& contents, double height, double width);

}  // namespace host
