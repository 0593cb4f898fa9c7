#include "core/loop/ZephMain.h"

#include "core/startup/ZephConfig.h"
#include "core/loop/ZephGame.h"
#include "engine/reflect/Types.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "ui/HandleInput.h"
#include "ui/KBMouseInput.h"

namespace Zeph {

const Engine::ClassInfo& ZephMain::StaticClass() {
    static const auto info =
        Engine::ComponentClass<ZephMain>("Zeph.ZephMain").Base<Kestrel::Main>().Field<&ZephMain::cursors>("cursors").Build();
    return *info;
}

std::unique_ptr<Kestrel::Game> ZephMain::CreateGame(const std::string& type) {
    if (type == "ZephGame") return std::make_unique<ZephGame>();
    return Main::CreateGame(type);
}

void ZephMain::OnCreated() {
    Main::OnCreated();
    Engine::World& world = GetSceneObject().GetWorld();
    // Sound sources and pooled objects live under these for the whole run, across every scene change.
    if (Engine::SceneObject* audio = world.FindRootObject("Audio")) {
        world.KeepAlive(*audio);
        audioParent = &audio->GetTransform();
    }
    if (Engine::SceneObject* cache = world.FindRootObject("GoCache")) {
        world.KeepAlive(*cache);
        goParent = &cache->GetTransform();
    }
    // The gamepad library's input-test display (setup flag testInput) has no counterpart on this platform.
}

void ZephMain::OnFrame() {
    Main::OnFrame();
    DebugToggle();
}

void ZephMain::SetCursor(size_t index) {
    Engine::CursorSettings& cursor = Engine::Runtime::Get().GetInput().Cursor();
    cursor.image = index < cursors.size() && cursors[index] ? cursors[index]->Path() : std::string();
    cursor.hotspot = Engine::Vector2{12, 19};
}

void ZephMain::DebugToggle() {
    const bool allowDebug = ZephConfig::setupConfig && ZephConfig::setupConfig->allowDebug;
    if (ZephConfig::MobileMode()) {
        if (!allowDebug) return;
        const int32_t count = Engine::Runtime::Get().GetInput().TouchCount();
        const int32_t previous = lastTouchCount;
        lastTouchCount = count;
        // Three fingers landing in the same frame.
        if (count == 3 && previous == 0) ZephConfig::showDebug = !ZephConfig::showDebug;
        return;
    }
    if (KBMouseInput::GetMouseLeftDown()) SetCursor(1);
    else if (KBMouseInput::GetMouseLeftUp()) SetCursor(0);
    // Asked for its side effect: a right click makes keyboard and mouse the active device.
    KBMouseInput::GetMouseRightDown();
    if (allowDebug &&
        (Engine::Runtime::Get().GetInput().GetKeyDown(Engine::KeyCode::RightShift) || HandleInput::GetLeftStickDown()))
        ZephConfig::showDebug = !ZephConfig::showDebug;
}

}  // namespace Zeph
