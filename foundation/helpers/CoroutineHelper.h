#pragma once

#include "foundation/helpers/RoutineHelper.h"

namespace Marivel {

// The persistent routine host under the name the download code knows it by: the content
// downloads wait for their answers there, across frames and scene loads.
using CoroutineHelper = RoutineHelper;

} // namespace Marivel
