#pragma once
// Keeps a file that could not be read out of the way of the write that would replace it, so a player's
// damaged data can still be looked at or mended by hand.

#include <cstddef>

#include "engine/core/DateTime.h"
#include "engine/core/Result.h"
#include "engine/io/FileSystem.h"

namespace Engine::FileSystem {

// Renames `file` to its path + ".damaged-" + localNow as yyyyMMdd-HHmmss, with "-2", "-3", … when that
// name is taken, then deletes the oldest copies of `file` until `keep` are left, the new one included
// and never deleted. Copies that cannot be deleted are logged as warnings: the file is aside all the
// same. The copy's path; an empty path when there is no file to set aside.
Result<Path> SetAside(const Path& file, DateTime localNow, size_t keep);

}  // namespace Engine::FileSystem
