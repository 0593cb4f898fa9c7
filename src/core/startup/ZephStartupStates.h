#pragma once
// The six states of the game's start-up, kept together because each is a few lines. "Game" stays active
// for the whole run; its children follow one another: "Init", "Init_UpdateRes" (with the resource
// update only), "Init_Load", "Login", then "Start" for good. No state answers an event.

#include <string>

#include "core/startup/GameState.h"

namespace Zeph {

// Parent of the start-up states.
class ZephGameState : public GameState {
public:
    void start() override;
};

// Waits for the game to be ready: the bundle dependency file is read and the services exist.
class ZephInitState : public GameState {
public:
    std::string update(float deltaTime) override;
};

// Runs the resource update; the update sets allowNextState when it is done.
class ZephInit_UpdateResState : public GameState {
public:
    void start() override;
    std::string update(float deltaTime) override;

    // The download's end has been announced to the update window.
    bool downloadComplete = false;
};

// Loads every table within its start.
class ZephInit_LoadState : public GameState {
public:
    void start() override;
    std::string update(float deltaTime) override;
};

// Waits until tables, texts, panels and fades are ready; the saves are not waited for.
class ZephLoginState : public GameState {
public:
    std::string update(float deltaTime) override;
};

// Shows the logo panel and stays.
class ZephStartState : public GameState {
public:
    void start() override;
};

}  // namespace Zeph
