// The commands that place parts.
// A handler of a "c:" function answers RTNORM, and reports its own errors to the user.

#pragma once

namespace kelvaro {

void VLENPLACER();
void PLACEWITHOPP();

int PlaceAnchor();         // c:placeanchor
int PlaceEndFastener();    // c:placeendfast
int PlaceTSlotCover();     // c:placetslotcvr
int PlacePanel();          // c:vareaplacer
int GeneratePanelHole();   // c:phg
int PlaceTableTop();       // c:topplacer
int PlaceClearanceHole();  // c:placeclearancehole
int PlaceTap();            // c:placetap
int ExportPanelDxf();      // c:pnldxfout
int PlaceShelf();          // c:shelfplacer

}  // namespace kelvaro
