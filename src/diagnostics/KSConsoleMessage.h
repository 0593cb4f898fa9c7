#pragma once
// One developer-console message: its shown text with time stamp and tag, its kind and colour, and its
// log-file and window forms. KSConsole names these KSConsole::Message and KSConsole::MessageType.

#include <string>
#include <string_view>

#include "diagnostics/LogText.h"
#include "engine/math/Color.h"

namespace Kestrel {

enum class KSConsoleMessageType : int {
    NORMAL = 0,
    WARNING = 1,
    ERROR = 2,
    SYSTEM = 3,
    INPUT = 4,
    OUTPUT = 5,
    ENGINE = 6,
};

class KSConsoleMessage {
public:
    // Written with the namespace: the factory Engine below hides it inside the class.
    static constexpr ::Engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr ::Engine::Color warningColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr ::Engine::Color errorColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr ::Engine::Color systemColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr ::Engine::Color inputColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr ::Engine::Color outputColor{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr ::Engine::Color engineColor{0.3882f, 0.7725f, 1.0f, 1.0f};

    KSConsoleMessage() = default;
    KSConsoleMessage(LogText object, KSConsoleMessageType kind, ::Engine::Color colour, std::string_view tag);

    // Kinds written by callers get "[HH:mm:ss] " before the text; a tag goes in front of everything.
    void Set(LogText object, KSConsoleMessageType kind, ::Engine::Color colour, std::string_view tag);

    // The log-file form, one line end at the end.
    std::string ToString() const;
    // The window and remote form with its colour markup, built once.
    const std::string& ToGUIString();

    // The console's own kinds, untagged in their kind's colour, queued as they are made.
    static KSConsoleMessage System(LogText object);
    static KSConsoleMessage Output(LogText object);
    static KSConsoleMessage Input(LogText object);
    static KSConsoleMessage Engine(LogText object);

    std::string text;
    std::string formatted;
    std::string customType;
    KSConsoleMessageType type = KSConsoleMessageType::NORMAL;
    ::Engine::Color color = defaultColor;
};

}  // namespace Kestrel
