// Asks for the header of the quotation and for how its bill of materials is built.

#pragma once

#include "common/dialogs/dialog_kit.h"
#include "kelvaro/bom/bom_settings.h"

namespace kelvaro {

class CBomSettings : public ModuleDialog {
public:
    // None when the user cancels.
    static std::optional<BomSettings> Ask(const BomSettings& settings);

private:
    using LabelledTags = std::initializer_list<std::pair<const char*, const char*>>;

    explicit CBomSettings(BomSettings settings);

    void TakeDrawingInformation();
    QGroupBox* HeaderGroup(const QString& title, LabelledTags fields);
    QGroupBox* GeneralOptions();
    QGroupBox* Pricing();

    BomSettings m_settings;
};

}  // namespace kelvaro
