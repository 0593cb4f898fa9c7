#pragma once
// Texts by key in the current language and the fonts per language; a service created at start-up.

#include "core/SingletonSceneComponent.h"

namespace Zeph {

class LocalizationService final : public Kestrel::SingletonSceneComponent<LocalizationService> {};

}  // namespace Zeph
