/*
 * Shows the quotation settings in one dialog and hands back an edited copy. The constructor first
 * merges title block texts from the drawing into the header and then builds the groups, whose
 * widgets work on m_settings. Ask returns that member when the dialog is accepted and drops it
 * otherwise. The pricing group appears only where the internal ini file exists.
 */
#include "kelvaro/bom/dialogs/bom_settings_dialog.h"

#include <QComboBox>
#include <QFormLayout>

#include "kelvaro/bom/template_layouts.h"
#include "kelvaro/catalogue/product_database.h"
#include "kelvaro/catalogue/product_lookups.h"
#include "support/paths.h"

namespace kelvaro {

std::optional<BomSettings> CBomSettings::Ask(const BomSettings& settings) {
    CBomSettings dialog(settings);
    return dialog.exec() ? std::optional(dialog.m_settings) : std::nullopt;
}

CBomSettings::CBomSettings(BomSettings settings)
    : ModuleDialog("BOM Settings"), m_settings(std::move(settings)) {
    // Must run before the header groups, which are built on the texts that it fills in.
    TakeDrawingInformation();
    auto* type = new RadioGroup("Assembly type:", {"Complete Assembly", "Sub-Assembly"},
                                m_settings.assemblyType, Qt::Horizontal);
    // The position of the label is the stored value. BuildBomTotals takes 1 as a sub-assembly, so
    // the order of the labels matters.
    type->OnChange([this, type] { m_settings.assemblyType = type->Chosen(); });
    auto* units = new RadioGroup("Units:", {"English", "Metric"}, m_settings.units, Qt::Horizontal);
    units->OnChange([this, units] { m_settings.units = units->Chosen(); });

    auto* grid = new QGridLayout(this);
    grid->setColumnMinimumWidth(0, 340);
    grid->setColumnMinimumWidth(1, 340);
    grid->addWidget(HeaderGroup("Distributor", {{"Name:", "DISTRIBUTOR"},
                                                {"Branch:", "BRANCH"},
                                                {"Contact:", "CONTACTD"},
                                                {"Phone Number:", "PHONENOD"},
                                                {"Fax:", "FAXD"},
                                                {"Email Address:", "EMAILD"}}),
                    0, 0);
    grid->addWidget(HeaderGroup("Customer", {{"Name:", "CUSTOMER"},
                                             {"Contact:", "CONTACTC"},
                                             {"Phone Number:", "PHONENOC"},
                                             {"Fax:", "FAXC"},
                                             {"Email Address:", "EMAILC"}}),
                    0, 1);
    grid->addWidget(HeaderGroup("Drawing Information", {{"Drawing #:", "DRAWING#"},
                                                        {"Date:", "DATE"},
                                                        {"Rev:", "REV"},
                                                        {"Quoted By:", "QUOTED_BY"},
                                                        {"Reference:", "REFERENCE"}}),
                    1, 0);
    grid->addWidget(GeneralOptions(), 1, 1);
    grid->addWidget(type, 2, 0);
    grid->addWidget(units, 3, 0);
    if (support::FileExists(TheModulePaths().InternalIniPath)) {
        grid->addWidget(Pricing(), 2, 1, 2, 1);
    } else {
        // Without the group the user cannot choose a level, so one that came in with the settings
        // is set back to 0.
        m_settings.pricingLevel = 0;
    }
    grid->addWidget(MakeButtons(), 4, 0, 1, 2);
}

// What the user has told the drawing generator need not be typed again.
void CBomSettings::TakeDrawingInformation() {
    // Each pair is the tag on the drawing sheet, then the tag in the BOM header. They can differ:
    // QUOTE feeds DRAWING#.
    const LabelledTags tags{{"QUOTEDBY", "QUOTED_BY"}, {"DISTRIBUTOR", "DISTRIBUTOR"},
                            {"BRANCH", "BRANCH"},      {"CONTACTD", "CONTACTD"},
                            {"CUSTOMER", "CUSTOMER"},  {"QUOTE", "DRAWING#"},
                            {"DATE", "DATE"},          {"REV", "REV"}};
    for (const auto& [drawingTag, bomTag] : tags) {
        // A missing attribute counts as an empty one, and either leaves the header text from the
        // settings in place.
        const QString text = GetTitleAttribute(drawingTag, SheetSpace(FourViewLayout)).value_or("");
        if (!text.isEmpty()) m_settings.header[bomTag] = text;
    }
}

QGroupBox* CBomSettings::HeaderGroup(const QString& title, LabelledTags fields) {
    auto* group = new QGroupBox(title);
    auto* form = new QFormLayout(group);
    // Indexing creates the entry for a tag that the header does not have yet. The list itself is
    // read only during the call, since its array lives no longer than the caller's expression.
    for (const auto& [label, tag] : fields) form->addRow(label, BoundEdit(m_settings.header[tag]));
    return group;
}

QGroupBox* CBomSettings::GeneralOptions() {
    QCheckBox* metric = BoundCheckBox("Use Metric Fasteners", m_settings.useMetric);
    QCheckBox* stainless = BoundCheckBox("Use Stainless Steel Fasteners", m_settings.useStainless);
    for (const auto& [one, other] : {std::pair{metric, stainless}, std::pair{stainless, metric}}) {
        // setChecked does not send clicked, so unchecking the other box here does not set off that
        // box's own handler. The pointer is copied into the lambda because the loop variable is
        // gone when the user clicks.
        connect(one, &QCheckBox::clicked, other, [other = other](bool on) {
            if (on) other->setChecked(false);
            other->setEnabled(!on);
        });
    }
    auto* group = new QGroupBox("General Options");
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(BoundCheckBox("Include Fasteners", m_settings.includeFasteners));
    layout->addWidget(BoundCheckBox("Include Operations", m_settings.includeOperations));
    layout->addWidget(metric);
    layout->addWidget(stainless);
    layout->addStretch();
    return group;
}

QGroupBox* CBomSettings::Pricing() {
    auto* levelList = new QComboBox;
    for (const PricingLevel& level : ListedPricingLevels())
        levelList->addItem(level.text, level.number);
    // findData gives -1 for a level that is not listed. The first entry is then taken, and the
    // next line brings the setting in step with the list.
    levelList->setCurrentIndex(std::max(0, levelList->findData(m_settings.pricingLevel)));
    m_settings.pricingLevel = levelList->currentData().toInt();
    // Connected after the first choice is set, so that merely opening the dialog does not clear
    // the price cache.
    connect(levelList, &QComboBox::currentIndexChanged, this, [this, levelList](int index) {
        m_settings.pricingLevel = levelList->itemData(index).toInt();
        ClearProductPriceCache();
    });

    QCheckBox* show = BoundCheckBox("Show Pricing", m_settings.showPricing);
    QCheckBox* assembled = BoundCheckBox("Include Assembled Price", m_settings.includeAssembled);
    auto* group = new QGroupBox("Pricing");
    auto* form = new QFormLayout(group);
    form->addRow(show);
    form->addRow("Pricing Level:", levelList);
    form->addRow(assembled);
    // The label exists only once its row has been added, so this follows addRow. toggled reports
    // changes only, which is why the first state is set by hand.
    for (QWidget* dependent : QWidgetList{levelList, form->labelForField(levelList), assembled}) {
        dependent->setEnabled(m_settings.showPricing);
        connect(show, &QCheckBox::toggled, dependent, &QWidget::setEnabled);
    }
    return group;
}

}  // namespace kelvaro
