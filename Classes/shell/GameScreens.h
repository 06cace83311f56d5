#pragma once
// Every screen of the game: the class name of its layer and the factory of its scene. Tools that must
// reach each screen (the monkey run) open them from here, so a new screen is one line of this table.

#include <span>

#include "engine/scene/Scene.h"

struct GameScreen {
    const char* layerName;
    gk::Scene* (*scene)();
};

/// The game's screens in the order the player first meets them.
std::span<const GameScreen> gameScreens();
