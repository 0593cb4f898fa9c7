/*
 * Forwards the engine's callbacks to the one game object. Creation builds it and runs awake; the
 * later callbacks pass on init, update, fixedUpdate and lateUpdate. Each forwarder first checks
 * that a game exists, because an unknown type name leaves the entry object in place without one.
 * Destruction shuts the game down before freeing it.
 */
#include "core/loop/Main.h"

#include "diagnostics/KSLogger.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/reflect/Types.h"
#include "engine/scene/SceneObject.h"

namespace Kestrel {

const Engine::ClassInfo& Main::StaticClass() {
    static const auto info = Engine::ComponentClass<Main>("Kestrel.Main").Field<&Main::gameType>("gameType").Build();
    return *info;
}

std::unique_ptr<Game> Main::CreateGame(const std::string& type) {
    if (type.empty() || type == "Game") return std::make_unique<Game>();
    return nullptr;
}

void Main::OnCreated() {
    Engine::World& world = GetSceneObject().GetWorld();
    if (_main) {
        world.DestroyImmediate(GetSceneObject());
        return;
    }
    world.KeepAlive(GetSceneObject());
    _main = this;
    game_ = CreateGame(gameType);
    if (!game_) {
        KSLogger::LogError("Main: no game class named " + gameType);
        return;
    }
    game_->awake();
}

void Main::OnFirstFrame() {
    if (game_) game_->init();
}

void Main::OnFrame() {
    if (game_) game_->update();
}

void Main::OnPhysicsStep() {
    if (game_) game_->fixedUpdate();
}

void Main::OnAfterFrame() {
    if (game_) game_->lateUpdate();
}

void Main::OnDestroyed() {
    // An entry object that found another already in place never became _main, so its own end must
    // neither clear that pointer nor run a shutdown.
    if (_main != this) return;
    if (game_) game_->shutdown();
    game_.reset();
    _main = nullptr;
}

void Main::OnApplicationPause(bool paused) {
    if (!game_) return;
    game_->SetIsPause(paused);
    if (paused) Engine::Runtime::Get().GetAssets().FreeUnused();
}

void Main::ReceiveNativeEngineSendMessage(const std::optional<std::string>& para) {
    if (game_) game_->ReceiveNativeEngineSendMessage(para);
}

void Main::processMsg(void* sceneObject) {
    if (game_) game_->processMsg(sceneObject);
}

}  // namespace Kestrel
