#pragma once
// The type binder of the table loader: a table file's records are found among the game's table classes
// by their type name alone, whatever library the stream names; a stream naming any other class does not
// load.

#include "engine/nrbf/Reader.h"
#include "engine/reflect/ClassRegistry.h"

namespace Zeph {

class UBinder {
public:
    // Every table class of the game.
    static const Engine::ClassRegistry& TableClasses();
    // Reader settings that bind as above.
    static Engine::Nrbf::ReadOptions ReadOptions();
};

}  // namespace Zeph
