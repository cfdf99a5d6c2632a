// The letters by which the machine shop knows the slots of a profile. A profile has two sets of
// them; the operation part says which one applies (the first, if it is not in the catalogue).

#pragma once

#include <QString>

namespace kelvaro {

// The code of a slot named like "B0" or "T2"; "" for any other name and for an uncoded slot.
QString GetSlotLetterCode(const QString& slotName, const QString& extrusionId,
                          const QString& partId);

// The codes of the face opposite to the slot with this code, joined with commas.
QString GetSlotLetterCodeList(const QString& code, const QString& extrusionId,
                              const QString& partId);

}  // namespace kelvaro
