/*
 * Builds the callbacks that the updater fires, turning them into game notifications and dialogs.
 * The callbacks share one set of hooks for showing a dialog, quitting and asking for the network
 * type, and hand the player's choice back through the updater's retry or answer function. Two
 * flags of the calling state are written by reference.
 */
#include "data/bundles/UpdateStatePrompts.h"

#include <cmath>
#include <memory>

#include "core/loop/Game.h"
#include "core/util/KSUtils.h"
#include "data/localisation/LocalizationService.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {
namespace {

struct BuiltIn {
    uint32_t key;
    const char* chinese;
    const char* english;
};

constexpr BuiltIn kTexts[] = {
    {UpdateStatePrompts::kTitle, "更新提示", "Update"},
    {UpdateStatePrompts::kFailed, "资源更新失败，请检查网络后重试。",
     "The update failed. Check the network and try again."},
    {UpdateStatePrompts::kNewApp, "有新版本，请更新游戏。",
     "A new version of the game is out. Please update it."},
    {UpdateStatePrompts::kAskDownload, "需要下载{0}的资源，是否继续？",
     "{0} of resources must be downloaded. Go on?"},
};

// Replaces the first occurrence only; a text without the placeholder comes back unchanged.
std::string Replace(std::string text, std::string_view placeholder, const std::string& value) {
    if (const size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

UpdateStatePrompts::Hooks UpdateStatePrompts::GameHooks() {
    return {[](GlobalTipParam param) { UIService::Instance().ShowGlobalTip(std::move(param)); },
            [] { Engine::Runtime::Get().Quit(); },
            [] { return Kestrel::KSUtils::getNetworkReachabilityType(); }};
}

std::string UpdateStatePrompts::Text(uint32_t key) {
    // An empty table text counts as missing, which is the usual case before the tables are loaded.
    if (const std::string_view table = LocalizationService::GetUIText(key); !table.empty())
        return std::string(table);
    const auto language = static_cast<int32_t>(LocalizationService::Language());
    // Language values up to 1 get the Chinese text, all others the English one. A key that is not
    // listed gives an empty string.
    for (const BuiltIn& text : kTexts)
        if (text.key == key) return language <= 1 ? text.chinese : text.english;
    return {};
}

std::string UpdateStatePrompts::SizeText(float bytes) {
    const double b = bytes;
    // Rounds down at each step, so 1048575 bytes show as "1023K" and one more as "1M".
    if (b < 1024) return std::to_string(static_cast<int64_t>(std::floor(b))) + "B";
    if (b < 1048576) return std::to_string(static_cast<int64_t>(std::floor(b / 1024))) + "K";
    return std::to_string(static_cast<int64_t>(std::floor(b / 1024 / 1024))) + "M";
}

ResUpdateCallbacks UpdateStatePrompts::Make(bool& allowNextState, bool& downloadComplete, Hooks hooks) {
    // The callbacks outlive this call and are copied around, so they hold the hooks jointly.
    auto shared = std::make_shared<Hooks>(std::move(hooks));
    const auto tip = [shared](uint32_t text, std::function<void()> ok, std::function<void()> cancel) {
        shared->showTip({Text(kTitle), Text(text), std::move(ok), std::move(cancel), true, ""});
    };
    ResUpdateCallbacks callbacks;
    callbacks._downloadCompteCallback = [&allowNextState] { allowNextState = true; };
    callbacks._downloadResourceProgress = [&downloadComplete](float progress) {
        if (progress < 1.0f) {
            Kestrel::Game::Notify("UPDATE_PROGRESS", progress);
            return;
        }
        // Progress can reach 1 more than once; the flag lets the change to Load go out a single
        // time.
        if (downloadComplete) return;
        downloadComplete = true;
        Kestrel::Game::Notify("UPDATE_STATE", EUpdateState::Load);
    };
    callbacks._downloadResVersionInfoFileFailCallback = [tip, shared](std::function<void()> retry) {
        tip(
            kFailed,
            [retry] {
                // The window is set back to checking before the new fetch starts.
                Kestrel::Game::Notify("UPDATE_STATE", EUpdateState::Check);
                retry();
            },
            [shared] { shared->quit(); });
        Engine::Log::Info("下载资源失败");
    };
    callbacks._requestDownloadResCallback = [tip, shared](float bytes, ResUpdateCallbacks::Answer answer) {
        Kestrel::Game::Notify("UPDATE_SRCBYTE", bytes);
        // On a local-area network the download starts without asking; the size has been announced
        // by then in either case.
        if (shared->reachability() == 2) {
            answer(true);
            return;
        }
        const std::string text = Replace(Text(kAskDownload), "{0}", SizeText(bytes));
        // Shown directly, because `tip` takes a text key and this text has the size filled in:
        // 5000000 bytes put "4M" in place of {0}.
        shared->showTip({Text(kTitle), text, [answer] { answer(true); },
                         [answer, shared] {
                             // The updater hears the refusal before the game quits.
                             answer(false);
                             shared->quit();
                         },
                         true, ""});
    };
    callbacks._downloadResFailCallback = [tip, shared](ResUpdateCallbacks::Answer answer) {
        tip(
            kFailed, [answer] { answer(true); },
            [answer, shared] {
                answer(false);
                shared->quit();
            });
    };
    callbacks._upgradeAppCallback = [tip, shared] {
        // There is nothing to go on with here, so confirming quits too, and no cancel action is
        // given.
        tip(
            kNewApp, [shared] { shared->quit(); }, nullptr);
    };
    return callbacks;
}

}  // namespace Zeph
