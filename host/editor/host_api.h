// Everything that a module calls in the editor.

#pragma once

#include "host/editor/command_call.h"
#include "host/editor/command_stack.h"
#include "host/editor/display.h"
#include "host/editor/document.h"
#include "host/editor/document_data.h"
#include "host/editor/dynamic_linker.h"
#include "host/editor/editor_reactor.h"
#include "host/editor/file_search.h"
#include "host/editor/input.h"
#include "host/editor/lisp.h"
#include "host/editor/menu.h"
#include "host/editor/object_snap.h"
#include "host/editor/selection.h"
#include "host/editor/status.h"
#include "host/editor/ucs.h"
#include "host/editor/variables.h"
#include "host/editor/wildcard.h"
