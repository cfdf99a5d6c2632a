// "Miter Settings". While it is open the cuts are shown in the drawing as red lines.

#pragma once

#include "common/dialogs/dialog_kit.h"
#include "kelvaro/tools/miter/miter_geometry.h"
#include "kelvaro/tools/miter/miter_products.h"

namespace kelvaro {

class CMiterOptions : public ModuleDialog {
public:
    // The world UCS must be current. The answer's cuts fit both the products and the extrusion.
    static std::optional<MiterOptions> Ask(const ExtrusionRecord& extrusion,
                                           const MiterProducts& products,
                                           const MiterOptions& shown);

private:
    CMiterOptions(const ExtrusionRecord& extrusion, const MiterProducts& products,
                  const MiterOptions& shown);

    QGroupBox* EndGroup(const QString& title, MiterEnd& end, QLineEdit* angle, QWidget* last);
    void MoveOffTheModel();
    void OnMiterOppositeEnd(bool on);
    void OnOptionChanged();
    bool CheckAngle(QLineEdit* edit, const MiterEnd& end);
    bool CheckLength();
    void accept() override;

    const ExtrusionRecord& m_extrusion;
    MiterProducts m_products;
    MiterOptions m_options;
    QLineEdit* m_angleSelected = new QLineEdit;
    QLineEdit* m_angleOpposite = new QLineEdit;
    RadioGroup* m_keepFace;
    RadioGroup* m_orientation;
    QGroupBox* m_oppositeEnd = nullptr;
};

}  // namespace kelvaro
