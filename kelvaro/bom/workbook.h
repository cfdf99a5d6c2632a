// The bill of materials as a spreadsheet: twelve columns, no heading, in inches and pounds.

#pragma once

#include "kelvaro/bom/bom_line.h"
#include "support/files.h"

namespace kelvaro {

// A failure leaves the old file whole.
support::Outcome WriteWorkbook(const QString& path, const BomLines& lines);

}  // namespace kelvaro
