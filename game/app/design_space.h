#pragma once
// The design space: every position of the game is written for a 768 x 1024
// portrait canvas and converted with the design scale, read from the window
// size the director reports at the moment of use.

#include "engine/base/geometry.h"

namespace splishmoor {

constexpr float kDesignWidth = 768.f;
constexpr float kDesignHeight = 1024.f;

// (W / 768, H / 1024).
stage::Vec2 designScale();
// A design point placed in the window: (X * W / 768, Y * H / 1024).
stage::Vec2 designPoint(float x, float y);
// (W / 768 + H / 1024) / 2, where one factor serves both axes.
float uniformDesignScale();

}  // namespace splishmoor
