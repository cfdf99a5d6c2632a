// The commands that inspect and rework placed parts.
// A handler of a "c:" function answers RTNORM, and reports its own errors to the user.

#pragma once

namespace kelvaro {

int CheckInterference();             // c:kvroeid
int BrowseOperations();              // c:kvroeo
int EditPreferences();               // c:kvroprefs
int CutList();                       // c:kvroclist
int BrowseCustomParts();             // c:kvrocust
int TestForOpen();                   // c:testforopen
int CalculateDeflection();           // c:defcalc
int BrowseSpareParts();              // c:spares
int SetDimLfac();                    // c:setdimlfac
int TogglePickStyle();               // c:toggleps
int MiterExtrusion();                // c:domiter
int ShowHelp();                      // c:kvrohelp
int SwapExtrusions();                // c:extswap
int SwapPanels();                    // c:pnlswap
int ShowExtrusionsWithOperations();  // c:showoppedext
int AuditOperations();               // c:auditopps

}  // namespace kelvaro
