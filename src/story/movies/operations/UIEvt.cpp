// Movie steps that show pictures, motions, tutorials and panels.

#include <any>
#include <vector>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "data/saves/SaveService.h"
#include "diagnostics/LogOutService.h"
#include "story/movies/EventMgr.h"
#include "story/movies/operations/UIOperation.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {

// Moving and closing send a notification that carries the step's own address, and opening hands
// the same address to the picture screen, so the step has to stay alive while a receiver uses it.
void ShowTexture(UIOperation& operation) {
    if (!operation.ImageName) return;
    // Tested before onOff, so a moving step ignores its open or close setting and writes no log
    // line.
    if (operation.movable) {
        Kestrel::Game::Notify("UI_CUSTOM_MOVE", &operation);
        return;
    }
    if (operation.onOff == EOnOff::关闭)
        Kestrel::Game::Notify("UI_CUSTOM_CLOSE", &operation);
    else if (operation.onOff == EOnOff::开启)
        UIService::Instance().OpenUI(UIName::UICustom, {&operation});
    LogOutService::Instance().LogInfo(NameOf(operation.onOff) + "UI图片：" + *operation.ImageName, Engine::LogType::Log);
}

void PlayMotion(const UIOperation& operation) {
    // One motion value opens the illustration screen with its picture, scale and offsets; the
    // others are broadcast with their play flag.
    if (operation.motion != MotionUI::插画开启) {
        Kestrel::Game::Notify(ZephEventType::CV_UI_MOTION, std::vector<std::any>{operation.motion, operation.isPlay});
        return;
    }
    UIService::Instance().OpenUI(UIName::UIIllustration, {operation.picture, operation.Scale, operation.OffsetX,
                                                          operation.OffsetY, operation.isPlay});
    // The picture is recorded whatever isPlay says, since that flag only travels to the screen.
    SaveService::Instance().SaveIllustration(static_cast<int32_t>(operation.picture));
}

// Reads the opened state without setting it here.
void ShowGuide(const UIOperation& operation) {
    // A normal run shows a tutorial once; the test modes show it every time.
    if (ZephConfig::runningMode == ERunningMode::正常运行 &&
        SaveService::SystemSave().CheckGuideOpened(static_cast<int32_t>(operation.gameGuide)))
        return;
    UIService::Instance().OpenUI(UIName::UIGuide, {operation.gameGuide});
}

}  // namespace

// Picks the handler by the step's kind; a kind without a case does nothing.
void EventMgr::UIEvt(UIOperation& operation) {
    switch (operation.eUIOperation) {
        case EUIOperation::图片: ShowTexture(operation); break;
        case EUIOperation::动画: PlayMotion(operation); break;
        case EUIOperation::打开关闭UI:
            // Both values are tested by name, so any other onOff value leaves the panels as they
            // are.
            if (operation.onOff == EOnOff::开启)
                UIService::Instance().OpenUI(operation.uiName);
            else if (operation.onOff == EOnOff::关闭) {
                // A name may be open as a screen and as pop-ups at once; the step closes them all.
                UIService::Instance().CloseUI(operation.uiName);
                UIService::Instance().ClosePop(operation.uiName);
            }
            break;
        case EUIOperation::新手教程: ShowGuide(operation); break;
        case EUIOperation::女手帐:
            Kestrel::Game::Notify(ZephEventType::CV_DISPLAY_GIRLNOTE, operation.showNote);
            break;
        default: break;
    }
}

}  // namespace Zeph
