// The commands that make the bill of materials, the drawings and their tags.
// A handler of a "c:" function answers RTNORM, and reports its own errors to the user.

#pragma once

namespace kelvaro {

int GenerateDrawings();  // c:kvrodgen
int GenerateBom();       // c:kvrobom
int TagExtrusions();     // c:kvrotag
int TagPanels();         // c:kvroptag
int OverrideQuantity();  // c:kvrooq
int ExportBom();         // c:kvrobomexport

}  // namespace kelvaro
