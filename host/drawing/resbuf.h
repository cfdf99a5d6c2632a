// Chains of typed values: how xdata, system variables and LISP data pass between the host and its
// modules.

#pragma once

#include <QString>

#include <memory>

#include "host/drawing/object_id.h"
#include "host/geometry/vector.h"

// Type codes of nodes. Nodes of xdata and filters have a DXF group code instead.
inline constexpr short RTNONE = 5000, RTREAL = 5001, RTPOINT = 5002, RTSHORT = 5003, RTANG = 5004,
                       RTSTR = 5005, RTENAME = 5006, RTPICKS = 5007, RTORINT = 5008,
                       RT3DPOINT = 5009, RTLONG = 5010, RTVOID = 5014, RTLB = 5016, RTLE = 5017,
                       RTDOTE = 5018, RTNIL = 5019, RTT = 5021;

// Results of editor calls.
inline constexpr int RTNORM = 5100, RTERROR = -5001, RTCAN = -5002, RTREJ = -5003, RTKWORD = -5005;

// Names an entity, or a selection set.
struct ads_name {
    AcDbObjectId entity;
    int selectionSet = 0;

    bool operator==(const ads_name&) const = default;
};

// Not a union: reading a node as the wrong kind gives an empty value instead of a fault.
struct ads_val {
    QString rstring;
    AcGePoint3d rpoint;
    double rreal = 0;
    std::int32_t rint = 0;  // 16-bit integers too
    ads_name rlname;
};

struct resbuf {
    resbuf* rbnext = nullptr;
    short restype = RTNONE;
    ads_val resval;
};

resbuf* acutNewRb(short type);
void acutRelRb(resbuf* chain);  // the node and all behind it; null is allowed

struct ResbufDeleter {
    void operator()(resbuf* chain) const { acutRelRb(chain); }
};

// A chain with its owner.
using ResbufChain = std::unique_ptr<resbuf, ResbufDeleter>;

ResbufChain CopyChain(const resbuf* chain);
