#pragma once
// Reads both save files when created and writes them at their moments; a service created at start-up.

#include "core/SingletonSceneComponent.h"

namespace Zeph {

class SaveService final : public Kestrel::SingletonSceneComponent<SaveService> {};

}  // namespace Zeph
