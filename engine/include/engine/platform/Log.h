#pragma once
// The log call lives in engine/base/Log.h; this name stays for the screens that still include it here.
#include "engine/base/Log.h"
