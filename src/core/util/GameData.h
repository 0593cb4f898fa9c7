#pragma once
// The base of concrete game data sets, such as the framework's text set.

#include "core/util/GameDataBase.h"

namespace Kestrel {

class GameData : public GameDataBase {};

}  // namespace Kestrel
