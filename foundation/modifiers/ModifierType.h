/*
 * Names the two kinds of modifier, absolute and relative.
 */
#pragma once

namespace Common::Modifiers {

enum class ModifierType { Absolute = 0, Relative = 1 };

} // namespace Common::Modifiers
