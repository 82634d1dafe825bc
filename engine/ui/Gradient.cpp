/*
 * Stores colour and alpha keys as two independent sorted lists and samples each at the requested
 * time. One shared search finds the neighbouring keys for both, and the results are joined into a
 * single colour.
 */
#include "engine/ui/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
  SetKeys(std::move(colors), std::move(alphas));
}

void Gradient::SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
  colorKeys = std::move(colors);
  alphaKeys = std::move(alphas);
  // Sampling relies on this order. The stable sort keeps keys with equal times in the order given,
  // which matters for hard steps: at the shared time the first one wins, and just after it
  // blending starts from the last.
  std::stable_sort(colorKeys.begin(), colorKeys.end(),
                   [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                   [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
}

namespace {
// Value of a sorted key list at `time`; an empty list gives `fallback`.
template <typename Key, typename Get, typename Mix, typename Value>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Get get, Mix mix, Value fallback) {
  if (keys.empty()) {
    return fallback;
  }
  if (time <= keys.front().time) {
    return get(keys.front());
  }
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (time <= keys[i].time) {
      // Between keys at 0 and 1, time 0.3 takes the key at 1.
      if (mode == GradientMode::Fixed) {
        return get(keys[i]);
      }
      float span = keys[i].time - keys[i - 1].time;
      float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
      return mix(get(keys[i - 1]), get(keys[i]), t);
    }
  }
  return get(keys.back());
}
} // namespace

Color Gradient::Evaluate(float time) const {
  Color rgb = Sample(
      colorKeys, time, mode, [](const ColorKey& k) { return k.color; },
      [](Color a, Color b, float t) { return Color::Lerp(a, b, t); }, Color::White());
  float alpha = Sample(
      alphaKeys, time, mode, [](const AlphaKey& k) { return k.alpha; },
      [](float a, float b, float t) { return a + (b - a) * t; }, 1.0f);
  // The alpha of the colour keys is dropped; only the alpha keys count. Empty lists give opaque
  // white.
  return {rgb.r, rgb.g, rgb.b, alpha};
}

} // namespace engine
