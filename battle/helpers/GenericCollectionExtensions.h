#pragma once

// Moved to progression/extensions/; this forward stays until the branches that include the old
// path are merged.
#include "progression/extensions/GenericCollectionExtensions.h"
