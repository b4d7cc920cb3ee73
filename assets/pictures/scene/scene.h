// SPDX-License-Identifier: GPL-3.0-or-later
// Where things sit in the background picture: the window is exactly this
// picture, so these are window coordinates as well.
#pragma once

namespace scene {

inline constexpr int Width = 794;
inline constexpr int Height = 575;

// The planet's horizon: dark sky above, the ground seen in perspective below.
inline constexpr double Horizon = 150.0;
inline constexpr double SkyTop = 45.0;
inline constexpr double ViewCentreX = 412.0;
// Distance from eye to picture in pixels; the eye is one ground unit high.
inline constexpr double Focal = 300.0;

// Where the cards are played: the ground there is kept calm and dark.
inline constexpr double TableCentreX = 412.0;
inline constexpr double TableCentreY = 262.0;
inline constexpr double TableRadiusX = 310.0;
inline constexpr double TableRadiusY = 150.0;

}  // namespace scene
