#pragma once
// The game's side of the app entry points: what the hosts, the Harness and the Android library call,
// and the game's Java contract they read.

#include "engine/platform/AppEntryPoints.h"

/// The game's entry points (a process-wide table; never null members).
const gk::AppEntryPoints& glimmerkinEntryPoints();
