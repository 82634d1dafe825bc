#pragma once

namespace Marivel::GUI::QTEMarkers {

// Seconds of a marker's fade-in. The Bubble ratio clock starts at minus this value, and the
// Bubble icon and ring scale over the event's life time plus this value.
inline constexpr float MARKER_FADE_IN_TIME = 0.7f;

} // namespace Marivel::GUI::QTEMarkers
