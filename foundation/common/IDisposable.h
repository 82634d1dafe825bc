#pragma once

namespace Common {

// Something that holds resources or subscriptions and lets them go when asked. Dispose may be
// called more than once; later calls should do nothing harmful.
class IDisposable {
public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

} // namespace Common
