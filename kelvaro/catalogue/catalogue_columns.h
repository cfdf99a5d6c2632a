// Every column of the product database that Kelvaro reads, each named here once, by its table. A
// reader and the statement that it runs take their names from here; the columns of the pricing
// levels are the exception, because "IsInternal.ini" names them. When the file is opened it is
// checked against this table, so that a column that the file lacks is an error of the command that
// needs it and never a value of "" or 0.

#pragma once

#include <QString>

namespace kelvaro {

struct CatalogueColumn {
    const char* table;
    const char* name;

    // As the readers of a result ask for it.
    operator QString() const { return QString::fromLatin1(name); }
};

namespace products {

inline constexpr const char* kTable = "products";

inline constexpr CatalogueColumn ID{kTable, "ID"};
inline constexpr CatalogueColumn Description{kTable, "Description"};

inline constexpr CatalogueColumn Wt{kTable, "Wt"};
inline constexpr CatalogueColumn BOMsortGroup{kTable, "BOMsortGroup"};
inline constexpr CatalogueColumn BOMQtyAdjust{kTable, "BOMQtyAdjust"};
inline constexpr CatalogueColumn BlockQtyOverrides{kTable, "BlockQtyOverrides"};
inline constexpr CatalogueColumn AssyTime{kTable, "AssyTime"};
inline constexpr CatalogueColumn NStock{kTable, "NStock"};
inline constexpr CatalogueColumn Hardware1{kTable, "Hardware1"};
inline constexpr CatalogueColumn Hardware2{kTable, "Hardware2"};
inline constexpr CatalogueColumn Hardware3{kTable, "Hardware3"};
inline constexpr CatalogueColumn Hardware4{kTable, "Hardware4"};
inline constexpr CatalogueColumn Hardware5{kTable, "Hardware5"};
inline constexpr CatalogueColumn Hardware6{kTable, "Hardware6"};
inline constexpr CatalogueColumn Qty1{kTable, "Qty1"};
inline constexpr CatalogueColumn Qty2{kTable, "Qty2"};
inline constexpr CatalogueColumn Qty3{kTable, "Qty3"};
inline constexpr CatalogueColumn Qty4{kTable, "Qty4"};
inline constexpr CatalogueColumn Qty5{kTable, "Qty5"};
inline constexpr CatalogueColumn Qty6{kTable, "Qty6"};

inline constexpr CatalogueColumn Ext_XDIM{kTable, "Ext_XDIM"};
inline constexpr CatalogueColumn Ext_YDIM{kTable, "Ext_YDIM"};
inline constexpr CatalogueColumn SlotDepth{kTable, "SlotDepth"};
inline constexpr CatalogueColumn BottomSlotCls{kTable, "BottomSlotCls"};
inline constexpr CatalogueColumn RightSlotCls{kTable, "RightSlotCls"};
inline constexpr CatalogueColumn TopSlotCls{kTable, "TopSlotCls"};
inline constexpr CatalogueColumn LeftSlotCls{kTable, "LeftSlotCls"};
inline constexpr CatalogueColumn SlotLetterCodes1{kTable, "SlotLetterCodes1"};
inline constexpr CatalogueColumn SlotLetterCodes2{kTable, "SlotLetterCodes2"};
inline constexpr CatalogueColumn MaxLen{kTable, "MaxLen"};
inline constexpr CatalogueColumn Ix{kTable, "Ix"};
inline constexpr CatalogueColumn Iy{kTable, "Iy"};
inline constexpr CatalogueColumn SawCut{kTable, "SawCut"};
inline constexpr CatalogueColumn PanelGasketRule{kTable, "PanelGasketRule"};

inline constexpr CatalogueColumn AssociatedMachining{kTable, "AssociatedMachining"};
inline constexpr CatalogueColumn AssociatedMachiningNotes{kTable, "AssociatedMachiningNotes"};
inline constexpr CatalogueColumn ConditionalMachining{kTable, "ConditionalMachining"};
inline constexpr CatalogueColumn IsEndTap{kTable, "IsEndTap"};
inline constexpr CatalogueColumn FixedPosition{kTable, "FixedPosition"};
inline constexpr CatalogueColumn DisableOppPlacement{kTable, "DisableOppPlacement"};
inline constexpr CatalogueColumn UseSlotGroup{kTable, "UseSlotGroup"};
inline constexpr CatalogueColumn PanelNotchOpp{kTable, "PanelNotchOpp"};

inline constexpr CatalogueColumn MiterXWids{kTable, "MiterXWids"};
inline constexpr CatalogueColumn MiterYWids{kTable, "MiterYWids"};
inline constexpr CatalogueColumn MiterAngleRange{kTable, "MiterAngleRange"};
inline constexpr CatalogueColumn MiterIncludesCBore{kTable, "MiterIncludesCBore"};

inline constexpr CatalogueColumn Table_top_Thickness{kTable, "Table_top_Thickness"};
inline constexpr CatalogueColumn MaxPanelWid{kTable, "MaxPanelWid"};
inline constexpr CatalogueColumn MaxPanelHt{kTable, "MaxPanelHt"};
inline constexpr CatalogueColumn PanelHatch{kTable, "PanelHatch"};
inline constexpr CatalogueColumn PanelHatchScale{kTable, "PanelHatchScale"};

inline constexpr CatalogueColumn RetainerExtFilter{kTable, "RetainerExtFilter"};
inline constexpr CatalogueColumn PanelRetainerSpacing{kTable, "PanelRetainerSpacing"};
inline constexpr CatalogueColumn PanelRetainerSizeOffset{kTable, "PanelRetainerSizeOffset"};
inline constexpr CatalogueColumn PanelREtainerOppEdgeOffset{kTable, "PanelREtainerOppEdgeOffset"};

// What each placed piece needs besides: first the parts, then how many of each, in the same order.
inline constexpr int kHardwareParts = 6;
inline constexpr CatalogueColumn kHardware[2 * kHardwareParts] = {
    Hardware1, Hardware2, Hardware3, Hardware4, Hardware5, Hardware6,
    Qty1,      Qty2,      Qty3,      Qty4,      Qty5,      Qty6};

}  // namespace products

namespace panel_swap_filter {

inline constexpr const char* kTable = "PanelSwapFilter";

inline constexpr CatalogueColumn ID{kTable, "ID"};
// Whether the sheet may replace a panel in a frame of the 15 series, and of the 10 series. The
// names begin with a digit, so a statement writes them in square brackets.
inline constexpr CatalogueColumn kSuits15Series{kTable, "25andWire"};
inline constexpr CatalogueColumn kSuits10Series{kTable, "188andWire"};

}  // namespace panel_swap_filter

namespace fastener_cross_table {

inline constexpr const char* kTable = "FastenerCrossTable";

inline constexpr CatalogueColumn FractionalFastener{kTable, "FractionalFastener"};
inline constexpr CatalogueColumn MetricFastener{kTable, "MetricFastener"};
inline constexpr CatalogueColumn StainlessSteelFastener{kTable, "StainlessSteelFastener"};
inline constexpr CatalogueColumn Quantity{kTable, "Quantity"};

}  // namespace fastener_cross_table

// All of the above, which the file is checked against when it is opened.
inline constexpr CatalogueColumn kCatalogueColumns[] = {
    products::ID,
    products::Description,
    products::Wt,
    products::BOMsortGroup,
    products::BOMQtyAdjust,
    products::BlockQtyOverrides,
    products::AssyTime,
    products::NStock,
    products::Hardware1,
    products::Hardware2,
    products::Hardware3,
    products::Hardware4,
    products::Hardware5,
    products::Hardware6,
    products::Qty1,
    products::Qty2,
    products::Qty3,
    products::Qty4,
    products::Qty5,
    products::Qty6,
    products::Ext_XDIM,
    products::Ext_YDIM,
    products::SlotDepth,
    products::BottomSlotCls,
    products::RightSlotCls,
    products::TopSlotCls,
    products::LeftSlotCls,
    products::SlotLetterCodes1,
    products::SlotLetterCodes2,
    products::MaxLen,
    products::Ix,
    products::Iy,
    products::SawCut,
    products::PanelGasketRule,
    products::AssociatedMachining,
    products::AssociatedMachiningNotes,
    products::ConditionalMachining,
    products::IsEndTap,
    products::FixedPosition,
    products::DisableOppPlacement,
    products::UseSlotGroup,
    products::PanelNotchOpp,
    products::MiterXWids,
    products::MiterYWids,
    products::MiterAngleRange,
    products::MiterIncludesCBore,
    products::Table_top_Thickness,
    products::MaxPanelWid,
    products::MaxPanelHt,
    products::PanelHatch,
    products::PanelHatchScale,
    products::RetainerExtFilter,
    products::PanelRetainerSpacing,
    products::PanelRetainerSizeOffset,
    products::PanelREtainerOppEdgeOffset,
    panel_swap_filter::ID,
    panel_swap_filter::kSuits15Series,
    panel_swap_filter::kSuits10Series,
    fastener_cross_table::FractionalFastener,
    fastener_cross_table::MetricFastener,
    fastener_cross_table::StainlessSteelFastener,
    fastener_cross_table::Quantity,
};

}  // namespace kelvaro
