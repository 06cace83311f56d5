#pragma once
// Fitting the 768 x 1024 design canvas: the per-scene factors POSX and POSY by which every position and
// sprite scale is multiplied, and the vertical squash five screens apply to their own layer.

#include "engine/base/Geometry.h"

namespace gk {
class Layer;
}

/// The design canvas every position of the game is given on, in points.
inline constexpr float kDesignWidth = 768.f;
inline constexpr float kDesignHeight = 1024.f;

/// A scene's two layout factors (both 1.0 under the launch configuration).
struct ScaleFactors {
    float POSX = 1.f;
    float POSY = 1.f;
};

/// Window form: the window size over the canvas, POSY = height * 0.0009765625.
ScaleFactors windowScaleFactors();
/// Canvas-size form from My_ScreenSize: POSX = w / (w < h ? 768 : 1024), POSY = h / (w > h ? 768 : 1024).
ScaleFactors canvasScaleFactors();
/// The mean scale (POSX + POSY) / 2.
inline float meanScale(float POSX, float POSY) { return (POSX + POSY) / 2; }

/// Vertical scale of a squashed layer: its content spans canvas y 76.8 .. 947.2.
inline constexpr float kLayerSquash = 0.85f;
/// Squashes `layer` vertically about the canvas centre (the last step of five screens' creation).
void squashLayer(gk::Layer* layer);
