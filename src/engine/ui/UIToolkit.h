#pragma once
// Makes the widget toolkit known to a runtime: its components for templates (unknown fields of theirs
// are logged and skipped) and the ".atlas" decoder.

namespace Engine {

class AssetManager;
class ComponentRegistry;

void RegisterUIToolkit(ComponentRegistry& components, AssetManager& assets);

}  // namespace Engine
