#pragma once
// The hidden cameras the screen effects draw single layers with.

#include <string_view>

#include "engine/physics/Camera.h"

namespace Zeph {

// A camera on a new child `name` of `parent`, in its place, seeing as far and as wide as `like`, drawing
// only the named layer at `depth`.
Engine::Camera& MakeLayerCamera(Engine::Transform& parent, std::string_view name, const Engine::Camera& like,
                                std::string_view layer, float depth);
// `camera` becomes a child of `parent` at its origin, unturned and unscaled, seeing as far and as wide
// as `like`, drawing only the named layer at `depth`.
void SetUpLayerCamera(Engine::Camera& camera, Engine::Transform& parent, const Engine::Camera& like,
                      std::string_view layer, float depth);

}  // namespace Zeph
