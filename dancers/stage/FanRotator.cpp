/*
 * Scales the turn by frame time: at 12 degrees a second, 0.5 s gives 6 degrees.
 */
#include "dancers/stage/FanRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Marivel::Misc {

void FanRotator::Update() { transform()->Rotate(engine::Vector3::Up(), rotateSpeed * engine::Time::DeltaTime()); }

} // namespace Marivel::Misc
