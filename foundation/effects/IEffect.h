#pragma once

namespace Common::Effects {

// The three operations of an effect, for code that holds effects by what they drive.
template <typename T>
class IEffect {
public:
  virtual ~IEffect() = default;
  virtual float Duration() const = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

} // namespace Common::Effects
