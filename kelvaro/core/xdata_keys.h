// Every xdata key of the system, with the one kind of value that it holds. A list is a family of
// numbered keys: `key::kOppPt[3]` is "KVRO-OPP-PT3". Drawings keep these texts, so none may change.

#pragma once

#include <QString>

#include <array>

namespace kelvaro {

// The kinds of value, as their group codes.
inline constexpr short kXdText = 1000;
inline constexpr short kXdLink = 1005;       // the handle of another object
inline constexpr short kXdPoint = 1010;      // stays where it is
inline constexpr short kXdPosition = 1011;   // moves with its entity
inline constexpr short kXdDirection = 1013;  // turns and mirrors with its entity
inline constexpr short kXdReal = 1040;
inline constexpr short kXdInt16 = 1070;

inline constexpr int kXdInt16Max = 32767;

// Stands wherever a QString is wanted.
struct XDataKey {
    QStringView text;

    operator QString() const { return QString::fromRawData(text.data(), text.size()); }
};

// On its own it is the list's base.
struct XDataList : XDataKey {
    QString operator[](int index) const { return QString(*this) + QString::number(index); }
};

namespace key {

// An extrusion. Its frame follows the solid when that is moved, turned or mirrored.
constexpr XDataKey kExtPn{u"KVRO-EXT-PN"};              // text: product id; panels have it too
constexpr XDataKey kExtOrigin{u"KVRO-EXT-ORIGIN"};      // position: profile's (0, 0) at the start
constexpr XDataKey kExtNormal{u"KVRO-EXT-NORMAL"};      // direction: start end to far end
constexpr XDataKey kExtXDir{u"KVRO-EXT-XDIR"};          // direction
constexpr XDataKey kExtYDir{u"KVRO-EXT-YDIR"};          // direction
constexpr XDataKey kExtRotation{u"KVRO-EXT-ROTATION"};  // real: as placed
constexpr XDataKey kExtLen{u"KVRO-EXT-LEN"};            // real
constexpr XDataKey kExtXDim{u"KVRO-EXT-XDIM"};          // real
constexpr XDataKey kExtYDim{u"KVRO-EXT-YDIM"};          // real
constexpr XDataList kExtBSlot{{u"KVRO-EXT-BSLOT"}};     // real: slot offsets, bottom face
constexpr XDataList kExtRSlot{{u"KVRO-EXT-RSLOT"}};     // real: right face
constexpr XDataList kExtTSlot{{u"KVRO-EXT-TSLOT"}};     // real: top face
constexpr XDataList kExtLSlot{{u"KVRO-EXT-LSLOT"}};     // real: left face
constexpr XDataList kSEndFast{{u"KVRO-SEND-FAST"}};     // link: fasteners of the start end
constexpr XDataList kEEndFast{{u"KVRO-EEND-FAST"}};     // link: fasteners of the far end
constexpr XDataKey kSEndTap{u"KVRO-SEND-TAP"};          // text: tap part of the start end
constexpr XDataKey kEEndTap{u"KVRO-EEND-TAP"};          // text: tap part of the far end
constexpr XDataList kPanelLink{{u"KVRO-PANEL-LINK"}};   // link: the panels that it frames
constexpr XDataList kTsCoverPn{{u"KVRO-TSCOVERPN"}};    // text: T-slot covers
constexpr XDataKey kTag{u"KVRO-TAG"};                   // text
constexpr XDataKey kSheet{u"KVRO-SHEET"};               // text: its generated sheet; panels too
constexpr XDataKey kIsHighlighted{u"KVRO-ISHIGHLIGHTED"};  // text: its layer before

// The miter of an extrusion, and the lines that show its counterbores.
constexpr XDataKey kMiter1{u"MITER1"};                  // real: angle
constexpr XDataKey kMiter2{u"MITER2"};                  // real: angle
constexpr XDataKey kMiterKeepFace{u"MITER_KEEP_FACE"};  // integer
constexpr XDataKey kMiterMode{u"MITER_MODE"};           // integer
constexpr XDataKey kCb1Link{u"CB1_LINK"};               // link: to a counterbore line
constexpr XDataKey kCb2Link{u"CB2_LINK"};               // link
constexpr XDataKey kCbRep{u"CB_REP"};                   // integer: 1 on a counterbore line
constexpr XDataKey kExLink{u"EX_LINK"};                 // link: from it to the extrusion

// The operations of an extrusion or panel, one index each. A hole curve has the bare kOppPn.
constexpr XDataList kOppPt{{u"KVRO-OPP-PT"}};        // position
constexpr XDataList kOppPn{{u"KVRO-OPP-PN"}};        // text
constexpr XDataList kOppDir{{u"KVRO-OPP-DIR"}};      // direction
constexpr XDataList kOppFHndl{{u"KVRO-OPP-FHNDL"}};  // link: its fastener or mount block
constexpr XDataList kOppNotch{{u"KVRO-OPP-NOTCH"}};  // integer: 1 when it notches panels

// A panel, shelf or table top. It is told from an extrusion by having kExtThickness.
constexpr XDataKey kExtWidth{u"KVRO-EXT-WIDTH"};          // real
constexpr XDataKey kExtDepth{u"KVRO-EXT-DEPTH"};          // real
constexpr XDataKey kExtThickness{u"KVRO-EXT-THICKNESS"};  // real: 0 for a panel
constexpr XDataList kExtLink{{u"KVRO-EXT-LINK"}};         // link: the frame's extrusions
constexpr XDataKey kGasketPn{u"KVRO-GASKET-PN"};          // text
constexpr XDataKey kGasketLen{u"KVRO-GASKET-LEN"};        // real
constexpr XDataKey kMountBraket{u"KVRO-MOUNT-BRAKET"};    // text: parts, between ","
constexpr XDataKey kMountQty{u"KVRO-MOUNT-QTY"};          // integer
constexpr XDataKey kPanelTag{u"KVRO-PANEL-TAG"};          // integer: BOM item number
constexpr XDataKey kPTag{u"KVRO-PTAG"};                   // text
constexpr XDataKey kEopp{u"KVRO-EOPP"};                   // text: only ever read
constexpr XDataList kEoppLink{{u"KVRO-EOPP-LINK"}};       // link: only ever read

// The block reference of a fastener or other part.
constexpr XDataKey kPn{u"KVRO-PN"};                     // text: product id
constexpr XDataKey kTapLink{u"KVRO-TAP-LINK"};          // link: the tapped extrusion
constexpr XDataKey kThruLink{u"KVRO-THRU-LINK"};        // link: the one it passes through
constexpr XDataKey kCbLink{u"KVRO-CB-LINK"};            // link: the counterbored one
constexpr XDataKey kNotchLinkPl{u"KVRO-NOTCH-LINKPL"};  // link: the notched outline
constexpr XDataList kNotchLink{{u"KVRO-NOTCH-LINK"}};   // link: 1 moved, 2 and 3 added vertices
constexpr XDataKey kNotchCrPt{u"KVRO-NOTCH-CRPT"};      // point: the corner before
constexpr XDataList kOppLink{{u"KVRO-OPP-LINK"}};       // link: a mount block's panel
constexpr XDataList kOppPoint{{u"KVRO-OPP-POINT"}};     // position: its mount point

// Generated graphics.
constexpr XDataKey kGenerated{u"KVRO-GENERATED"};         // integer: 1
constexpr XDataKey kGeneratedBom{u"KVRO-GENERATED-BOM"};  // integer: 1
constexpr XDataKey kVpTag{u"KVRO-VP-TAG"};                // text
constexpr XDataKey kBomQtyPn{u"KVRO-BOM-QTYPN"};          // text: a quantity's part
constexpr XDataKey kAuditError{u"KVRO-AUDIT-ERROR"};      // integer: 1

// On the layout of a sheet that a generator made: integer 1.
constexpr XDataKey kGeneratedSheet{u"KVRO-GENERATED-SHEET"};

// The title block of the BOM layout. All are integers.
constexpr XDataKey kBomIncFast{u"KVRO-BOM-INCFAST"};
constexpr XDataKey kBomIncOpps{u"KVRO-BOM-INCOPPS"};
constexpr XDataKey kBomIncAssem{u"KVRO-BOM-INCASSEM"};
constexpr XDataKey kBomUseMet{u"KVRO-BOM-USEMET"};
constexpr XDataKey kBomUseSs{u"KVRO-BOM-USESS"};
constexpr XDataKey kBomAssemType{u"KVRO-BOM-ASSEMTYPE"};
constexpr XDataKey kBomUnits{u"KVRO-BOM-UNITS"};  // 0 inches, 1 millimetres
constexpr XDataKey kBomPLevel{u"KVRO-BOM-PLEVEL"};
constexpr XDataKey kBomShowPrice{u"KVRO-BOM-SHOWPRICE"};

// The quantity that is added to a part's line.
inline QString BomQty(const QString& partNumber) {
    return "KVRO-BOM-QTY-" + partNumber.toUpper();
}

// Custom parts, on layer "0", one index each.
constexpr XDataList kIdCustom{{u"KVRO-IDCUSTOM"}};            // text: block name
constexpr XDataList kCustNo{{u"KVRO-CUSTNO"}};                // text
constexpr XDataList kDes{{u"KVRO-DES"}};                      // text
constexpr XDataList kLeadTime{{u"KVRO-LEADTIME"}};            // text
constexpr XDataList kManufMatNo{{u"KVRO-MANUFMATNO"}};        // text
constexpr XDataList kPlating{{u"KVRO-PLATING"}};              // text
constexpr XDataList kIsGraphic{{u"KVRO-ISGRAPHIC"}};          // integer
constexpr XDataList kIsManuf{{u"KVRO-ISMANUF"}};              // integer
constexpr XDataList kIsPurch{{u"KVRO-ISPURCH"}};              // integer
constexpr XDataList kPcs{{u"KVRO-PCS"}};                      // integer
constexpr XDataList kQty{{u"KVRO-QTY"}};                      // integer
constexpr XDataList kListPrice{{u"KVRO-LISTPRICE"}};          // real
constexpr XDataList kManufHardCost{{u"KVRO-MANUFHARDCOST"}};  // real
constexpr XDataList kPartLen{{u"KVRO-PARTLEN"}};              // real
constexpr XDataList kPartWt{{u"KVRO-PARTWT"}};                // real
constexpr XDataList kPlatingCost{{u"KVRO-PLATINGCOST"}};      // real
constexpr XDataList kPricePerPart{{u"KVRO-PRICEPERPART"}};    // real
constexpr XDataList kTotalPartWt{{u"KVRO-TOTALPARTWT"}};      // real
constexpr XDataList kVenCost{{u"KVRO-VENCOST"}};              // real
constexpr XDataList kVenHardCost{{u"KVRO-VENHARDCOST"}};      // real

// Spare parts, on layer "0", one index each.
constexpr XDataList kSparePn{{u"KVRO-SPARE-PN"}};    // text
constexpr XDataList kSpareQty{{u"KVRO-SPARE-QTY"}};  // integer
constexpr XDataList kSpareLen{{u"KVRO-SPARE-LEN"}};  // real
constexpr XDataList kSpareWid{{u"KVRO-SPARE-WID"}};  // real

}  // namespace key

// Every key that links one part to another begins with one of these.
constexpr auto LinkKeyList = std::to_array<XDataKey>(
    {key::kOppFHndl, key::kSEndFast, key::kEEndFast, key::kTapLink, key::kNotchLink, key::kEoppLink,
     key::kThruLink, key::kCbLink, key::kExLink, key::kCb1Link, key::kCb2Link, key::kPanelLink,
     key::kOppLink, key::kExtLink});

}  // namespace kelvaro
