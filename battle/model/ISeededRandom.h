#pragma once

namespace Marivel {

// A bot's own random generator, seeded so that every client of a match draws the same numbers.
class ISeededRandom {
public:
  virtual ~ISeededRandom() = default;
  // A whole number from min up to max (max excluded); min when the range is empty.
  virtual int Next(int min, int max) = 0;
};

} // namespace Marivel
