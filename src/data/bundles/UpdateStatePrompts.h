#pragma once
// What the start-up's resource-update state makes of the updater's events: notifications for the update
// window, and the player's dialogs, each of whose cancel buttons quits the game. The dialogs' texts come
// from the text tables when those hold them; the tables load only after the update, so the dialogs
// carry texts of their own as well.

#include <cstdint>
#include <functional>
#include <string>

#include "data/bundles/UpdateRecords.h"
#include "ui/UIService.h"

namespace Zeph {

class UpdateStatePrompts {
public:
    // The title and texts of the dialogs (interface text keys).
    static constexpr uint32_t kTitle = 8001;
    static constexpr uint32_t kFailed = 8100;
    static constexpr uint32_t kNewApp = 8101;
    static constexpr uint32_t kAskDownload = 9100;

    // What the dialogs reach outside the update.
    struct Hooks {
        std::function<void(GlobalTipParam)> showTip;
        std::function<void()> quit;
        // As KSUtils::getNetworkReachabilityType: 2 is a local-area network.
        std::function<int32_t()> reachability;
    };
    // The panel service, the platform's quit and the device's reachability.
    static Hooks GameHooks();

    // `allowNextState` and `downloadComplete` belong to the state and outlive the update.
    static ResUpdateCallbacks Make(bool& allowNextState, bool& downloadComplete, Hooks hooks);

    // 1023 -> "1023B", 1024 -> "1K", 5000000 -> "4M".
    static std::string SizeText(float bytes);
    // The key's text in the current language.
    static std::string Text(uint32_t key);
};

}  // namespace Zeph
