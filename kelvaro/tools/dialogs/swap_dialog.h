// What swapping extrusions and swapping panels have in common: the part numbers of the selection on
// the left, and on the right the products that may replace the chosen one.

#pragma once

#include <map>

#include "common/dialogs/dialog_kit.h"
#include "host/drawing/object_id.h"
#include "kelvaro/tools/dialogs/part_list.h"

namespace kelvaro {

class SwapDialog : public ModuleDialog {
protected:
    // `kind` is "Extrusions" or "Panels".
    SwapDialog(const QString& caption, const QString& kind);

    // `candidates` is called for the first part of each part number.
    void AddPart(AcDbObjectId id, const QString& partNumber,
                 const std::function<QStringList()>& candidates);

    // Called for each part that has got its new number.
    virtual void OnSwapped(AcDbObjectId /*part*/, const QString& /*product*/) {}

private:
    struct Part {
        AcDbObjectId id;
        QString number;
    };

    void ShowCandidates();
    QString Target() const;
    bool Convert(const QString& source, const QString& target);
    void OnDoConversion();

    std::vector<Part> m_parts;
    std::map<QString, QStringList> m_candidates;
    PartList* m_partList;
    PartList* m_candidateList;
};

}  // namespace kelvaro
