/*
 * Gives senders and receivers one shared spelling for each name, so a mistyped constant fails to
 * compile, where a mistyped literal would just match nothing. The class holds no state and needs
 * no instance. The constants are plain pointers to characters: == between two of them compares
 * addresses, so names have to be matched by their text, for example through std::string or
 * std::string_view. A new entry needs a text that no other entry has, since two entries with equal
 * text are one and the same name to code that compares text.
 */
#pragma once
// The names of the facade's notifications and of the commands registered under them; each value is
// its own name. The red-dot keys travel as the body of CV_REDDOT_REFRESH, not as names.

namespace Zeph {

class ZephEventType {
public:
    // The identifier and its text are written separately, and the compiler does not check that
    // they agree, so a rename has to change both. Static constexpr members are implicitly inline,
    // so no source file has to define them.
    static constexpr const char* NET_SEND_NETWORK_NEWS = "NET_SEND_NETWORK_NEWS";
    static constexpr const char* NET_RECEIVES_NETWORK_NEWS = "NET_RECEIVES_NETWORK_NEWS";
    static constexpr const char* SHOW_GLOBAL_TIP = "SHOW_GLOBAL_TIP";
    static constexpr const char* SHOW_FLOAT_TEXT = "SHOW_FLOAT_TEXT";
    static constexpr const char* LANGUAGE_SET = "LANGUAGE_SET";
    static constexpr const char* SCENE_LOAD_END = "SCENE_LOAD_END";
    static constexpr const char* BACK_TO_LOGIN = "BACK_TO_LOGIN";
    // ZephGameState::start registers a factory under this name, which makes a new
    // SendMsgToGameLogicCommand each time it is called; the registration does not exist before
    // that state has started.
    static constexpr const char* SEND_MSG_TO_GAME_LOGIC = "SEND_MSG_TO_GAME_LOGIC";
    static constexpr const char* SHOW_NET_CONNECTION_TIPS = "SHOW_NET_CONNECTION_TIPS";
    static constexpr const char* HIDE_NET_CONNECTION_TIPS = "HIDE_NET_CONNECTION_TIPS";
    static constexpr const char* UPDATE_STATE = "UPDATE_STATE";
    static constexpr const char* UPDATE_PROGRESS = "UPDATE_PROGRESS";
    static constexpr const char* UPDATE_SRCBYTE = "UPDATE_SRCBYTE";
    static constexpr const char* CAM_ROTATE = "CAM_ROTATE";
    static constexpr const char* CAM_ZOOMING = "CAM_ZOOMING";
    static constexpr const char* CAM_ROTATE_BEGIN = "CAM_ROTATE_BEGIN";
    static constexpr const char* CAM_ROTATE_END = "CAM_ROTATE_END";
    static constexpr const char* CV_TOUCH_ENABLE = "CV_TOUCH_ENABLE";
    static constexpr const char* UI_GAMEOVER_SHOW = "UI_GAMEOVER_SHOW";
    static constexpr const char* CV_UI_MOTION = "CV_UI_MOTION";
    static constexpr const char* CV_CURTAIN_COLOR = "CV_CURTAIN_COLOR";
    static constexpr const char* CV_MENU_REFRESH = "CV_MENU_REFRESH";
    static constexpr const char* CV_MENU_TIP_SHOW = "CV_MENU_TIP_SHOW";
    static constexpr const char* CV_DISPLAY_GIRLNOTE = "CV_DISPLAY_GIRLNOTE";
    static constexpr const char* CV_DISPLAY_ROLELIST = "CV_DISPLAY_ROLELIST";
    static constexpr const char* CV_DISPLAY_INFO = "CV_DISPLAY_INFO";
    static constexpr const char* UI_MAIN_REFRESH = "UI_MAIN_REFRESH";
    static constexpr const char* UI_TIMER_SHOW = "UI_TIMER_SHOW";
    static constexpr const char* CV_TIMER_STOP = "CV_TIMER_STOP";
    static constexpr const char* UI_CUSTOM_CLOSE = "UI_CUSTOM_CLOSE";
    static constexpr const char* UI_CUSTOM_MOVE = "UI_CUSTOM_MOVE";
    static constexpr const char* CV_WEATHER_CLOSE = "CV_WEATHER_CLOSE";
    static constexpr const char* CV_TOPIC_ACQUIRE = "CV_TOPIC_ACQUIRE";
    static constexpr const char* CV_PORTRAIT_CREATE = "CV_PORTRAIT_CREATE";
    static constexpr const char* CV_PORTRAIT_DESTROY = "CV_PORTRAIT_DESTROY";
    static constexpr const char* CV_PORTRAIT_HIDE = "CV_PORTRAIT_HIDE";
    static constexpr const char* CV_PORTRAIT_EXPRESS = "CV_PORTRAIT_EXPRESS";
    static constexpr const char* CV_DIALOG_REFRESH = "CV_DIALOG_REFRESH";
    static constexpr const char* UI_DIALOG_SKIP = "UI_DIALOG_SKIP";
    static constexpr const char* UI_DIALOG_CONTINUE = "UI_DIALOG_CONTINUE";
    static constexpr const char* CV_TOUCH_REFRESH_INTERACTIVE = "CV_TOUCH_REFRESH_INTERACTIVE";
    static constexpr const char* CV_REDDOT_REFRESH = "CV_REDDOT_REFRESH";
    // These three have the same type as the names above, so the compiler accepts one of them where
    // a notification name is meant.
    static constexpr const char* REDDOT_NOTE_BOY = "REDDOT_NOTE_BOY";
    static constexpr const char* REDDOT_NOTE_GIRL = "REDDOT_NOTE_GIRL";
    static constexpr const char* REDDOT_NOTE_PLOT = "REDDOT_NOTE_PLOT";
};

}  // namespace Zeph
