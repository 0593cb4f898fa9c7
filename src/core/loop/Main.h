#pragma once
// The entry object of the first scene: creates the one game object and drives it from the engine's
// callbacks. A second entry object removes itself.

#include <memory>
#include <optional>
#include <string>

#include "core/loop/Game.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Kestrel {

class Main : public Engine::Component {
public:
    static const Engine::ClassInfo& StaticClass();  // template field: gameType
    static Main* Get() { return _main; }

    Game* GetGame() const { return game_.get(); }
    void ReceiveNativeEngineSendMessage(const std::optional<std::string>& para);
    void processMsg(void* sceneObject);

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;

    // The class of the game object to create; empty or "Game" is the framework's own.
    std::string gameType = "Game";

protected:
    // Makes the game object named by `type`; derived entry objects add their game classes.
    virtual std::unique_ptr<Game> CreateGame(const std::string& type);

    std::unique_ptr<Game> game_;

private:
    inline static Main* _main = nullptr;
};

}  // namespace Kestrel
