#pragma once
// The game's own scenes as the scene switcher sees them: the title scene, the game scene and a card scene
// that the game's flow never enters.

#include "core/scenes/ISceneState.h"

namespace Zeph {

class MainScene final : public ISceneState {
public:
    MainScene() {
        SceneName = "MainScene";
        SceneResource = "Scenes/MainScene.scene";
    }
};

class GameScene final : public ISceneState {
public:
    GameScene() {
        SceneName = "GameScene";
        SceneResource = "Scenes/GameScene.scene";
    }
};

class CardScene final : public ISceneState {
public:
    CardScene() {
        SceneName = "CardScene";
        SceneResource = "Scenes/CardScene.scene";
    }
};

}  // namespace Zeph
