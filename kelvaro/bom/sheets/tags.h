// The extrusion tags, which the drawing generator also offers to place on its tag sheets.

#pragma once

namespace kelvaro {

// KVROTAG on the current sheet: answers RTNORM, and reports its own errors to the user.
int TagExtrusions();

}  // namespace kelvaro
