// Xdata to and from the groups that end a record.

#pragma once

#include "host/drawing/xdata.h"
#include "host/dxf/group_writer.h"

namespace host::dxf {

// A chain for setXData, without the groups that are no xdata. Null when there are none.
ResbufChain XDataChain(std::span<const DxfGroup> groups);

// `written` holds the applications that the object's class has written itself.
void WriteXData(const XData& xdata, std::span<const DxfGroup> written, GroupWriter& out);

}  // namespace host::dxf
