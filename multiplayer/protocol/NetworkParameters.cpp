/*
 * Resolves protocol keys through the enumeration's name table, without a separate list of strings.
 */
#include "multiplayer/protocol/NetworkParameters.h"

namespace Marivel {

std::string Key(NetworkParameters parameter) { return Common::EnumName(parameter); }

} // namespace Marivel
