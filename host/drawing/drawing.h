// All of the drawing database, with the entities that own others or belong to layouts.

#pragma once

#include "host/drawing/block.h"
#include "host/drawing/database.h"
#include "host/drawing/dictionary.h"
#include "host/drawing/dim_style.h"
#include "host/drawing/entities/attribute.h"
#include "host/drawing/entities/block_reference.h"
#include "host/drawing/entities/polyline_3d.h"
#include "host/drawing/entities/viewport.h"
#include "host/drawing/host_services.h"
#include "host/drawing/id_mapping.h"
#include "host/drawing/layout.h"
#include "host/drawing/table_records.h"
#include "host/drawing/transaction.h"
