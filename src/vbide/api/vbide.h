#pragma once

// The IDE's extensibility interfaces: the only IDE header an add-in includes.

#include "vbide/api/code.h"
#include "vbide/api/command_bars.h"
#include "vbide/api/components.h"
#include "vbide/api/designer.h"
#include "vbide/api/enums.h"
#include "vbide/api/events.h"
#include "vbide/api/extensibility.h"
#include "vbide/api/vbe.h"
