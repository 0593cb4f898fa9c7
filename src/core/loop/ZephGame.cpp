/*
 * Brings the game up in stages. awake loads the configuration and sets up logging, init allows the
 * two landscape orientations and registers the save proxy and the language command, and addObjects
 * registers the subsystems. The services wait for the bundle system's callback, which runs
 * GameInitComplete; only there does isReady turn true.
 */
#include "core/loop/ZephGame.h"

#include "core/startup/GameStateSystem.h"
#include "core/scenes/SceneLoader.h"
#include "core/tasks/TaskSystem.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "data/bundles/AssetBundleSystem.h"
#include "data/resources/FlipService.h"
#include "data/localisation/LocalizationService.h"
#include "data/localisation/LocalizationServiceCommand.h"
#include "data/resources/ResourcePoolSystem.h"
#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "data/bundles/UpdateSystem.h"
#include "diagnostics/KSLogger.h"
#include "diagnostics/LogOutService.h"
#include "diagnostics/ZephCrashReport.h"
#include "engine/runtime/Runtime.h"
#include "net/NetSystem.h"
#include "ui/UIService.h"
#include "world/AudioSystem.h"

namespace Zeph {

using Kestrel::KSLogger;

void ZephGame::awake() {
    Game::awake();
    ZephConfig::Init();
    KSLogger::Log("Logger Init");
    KSLogger::Enable(ZephConfig::EnableTest());
    Engine::Runtime::Get().GetApplication().SetSleepTimeout(0);
}

void ZephGame::init() {
    Game::init();
    SetScreen();
    PartialInit();
}

void ZephGame::SetScreen() {
    Engine::Application& app = Engine::Runtime::Get().GetApplication();
    app.SetOrientation(Engine::ScreenOrientation::AutoRotation);
    app.SetRotation(
        {.portrait = false, .portraitUpsideDown = false, .landscapeLeft = true, .landscapeRight = true});
}

void ZephGame::PartialInit() {
    RegisterProxy(std::make_shared<SceneProxy>());
    RegisterCommand(ZephEventType::LANGUAGE_SET,
                    [] { return std::make_unique<LocalizationServiceCommand>(); });
}

void ZephGame::addObjects() {
    // The flags ask for init, update, fixed update and late update, in that order, and the order
    // of these lines is the order of ticking. TaskSystem, with false, true, false, false, asks for
    // update alone.
    addObject<GameStateSystem>(std::make_unique<GameStateSystem>(), true, true, false, false);
    addObject<TaskSystem>(std::make_unique<TaskSystem>(), false, true, false, false);
    auto* bundles =
        addObject<AssetBundleSystem>(std::make_unique<AssetBundleSystem>(), true, true, false, false);
    // addObject returns null when the type is registered already, hence the check. The callback
    // captures this, so it must not be called after the game object is gone.
    if (bundles) bundles->setInitCallback([this] { GameInitComplete(); });
    addObject<NetSystem>(std::make_unique<NetSystem>(), true, true, false, false);
    addObject<SceneLoader>(std::make_unique<SceneLoader>(), true, true, false, false);
    addObject<AudioSystem>(std::make_unique<AudioSystem>(), true, true, false, false);
    addObject<ResourcePoolSystem>(std::make_unique<ResourcePoolSystem>(), true, true, false, false);
    addObject<UpdateSystem>(std::make_unique<UpdateSystem>(), true, true, false, false);
}

void ZephGame::GameInitComplete() {
    if (ZephConfig::MobileMode()) InitCrashReport();
    LogOutService::CreateInstance();
    LocalizationService::CreateInstance();
    SaveService::CreateInstance();
    UIService::CreateInstance();
    FlipService::CreateInstance();
    // Set last, so that code asking isReady between these steps doesn't get true before the
    // services have been created.
    _isReady = true;
}

void ZephGame::InitCrashReport() {
    CrashInitInfo info;
    info._crashReportPlatform = CrashReportPlatform::Fault;
    info._debug = false;
    // Without a setup configuration _ver keeps its initial value; with one that has no versionId
    // it becomes an empty string.
    if (ZephConfig::setupConfig) info._ver = ZephConfig::setupConfig->versionId.value_or("");
    info._appId_Android = ZephCrashReport::settings.appId_Android;
    info._appId_IOS = ZephCrashReport::settings.appId_IOS;
    ZephCrashReport::initFault(info);
}

}  // namespace Zeph
