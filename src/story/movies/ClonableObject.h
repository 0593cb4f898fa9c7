#pragma once
// The base of the story records (movies, tasks, maps, NPC placements, reasoning). It stores nothing of
// its own: the records' files hold only the derived classes' members.

#include "engine/reflect/Record.h"

namespace Zeph {

class ClonableObject : public Engine::Record {};

}  // namespace Zeph
