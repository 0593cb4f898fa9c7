/*
 * Builds a message's text once in Set and derives two forms from it: a plain one for the log file
 * and a coloured one for display, which is cached. Both mark the kind with the same prefixes. The
 * factories at the end go through KSConsole::CreateNew, so their message is already queued when
 * the caller gets its copy; writing it to the file takes a separate LogMessage call.
 */
#include "diagnostics/KSConsoleMessage.h"

#include "diagnostics/KSConsole.h"
#include "engine/time/Time.h"

namespace Kestrel {

namespace {

using Kind = KSConsoleMessageType;

bool IsStamped(Kind kind) {
    return kind == Kind::NORMAL || kind == Kind::WARNING || kind == Kind::ERROR;
}

// The mark of a kind in both forms; OUTPUT puts it before every line, the others once.
std::string_view Prefix(Kind kind) {
    switch (kind) {
        case Kind::NORMAL:
            return "";
        case Kind::WARNING:
            return "* ";
        case Kind::ERROR:
            return "** ";
        case Kind::SYSTEM:
            return "# ";
        case Kind::INPUT:
            return ">>> ";
        case Kind::OUTPUT:
            return "= ";
        case Kind::ENGINE:
            return "*** ";
    }
    // Reached only by a value outside the enum, which then gets no mark.
    return "";
}

// Answers a view into the given text, valid only as long as that text is. Line ends inside it
// stay.
std::string_view TrimLineEnds(std::string_view text) {
    while (!text.empty() && text.front() == '\n') text.remove_prefix(1);
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    return text;
}

// "= " before each line of the text, a line end after each; empty lines are kept.
void AppendOutputLines(std::string& out, std::string_view text) {
    // "a\n\nb" becomes "= a\n= \n= b\n", and an empty text still gives one "= " line. At the last
    // line end is npos, which substr cuts to the rest.
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        out += Prefix(Kind::OUTPUT);
        out += text.substr(start, end - start);
        out += '\n';
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

void AppendTwoDigits(std::string& out, int value) {
    // Holds for 0 to 99, enough for clock values: 7 gives "07" and 42 gives "42".
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

KSConsoleMessage::KSConsoleMessage(LogText object, KSConsoleMessageType kind, ::Engine::Color colour,
                                   std::string_view tag) {
    Set(object, kind, colour, tag);
}

void KSConsoleMessage::Set(LogText object, KSConsoleMessageType kind, ::Engine::Color colour,
                           std::string_view tag) {
    color = colour;
    // Text is rebuilt from nothing because a recycled record still holds its old message. Tag
    // "net" and text "up" at 9:05:07 give "[net][09:05:07] up".
    text.clear();
    if (!tag.empty()) {
        text += '[';
        text += tag;
        text += ']';
    }
    // A null object gets no time stamp, whatever its kind.
    if (object && IsStamped(kind)) {
        const auto now = ::Engine::Time::LocalNow().Split();
        text += '[';
        AppendTwoDigits(text, now.hour);
        text += ':';
        AppendTwoDigits(text, now.minute);
        text += ':';
        AppendTwoDigits(text, now.second);
        text += "] ";
    }
    text += TextOrNull(object);
    // Drops the cached display form; otherwise ToGUIString would go on answering the previous
    // message's.
    formatted.clear();
    customType.assign(tag);
    type = kind;
}

std::string KSConsoleMessage::ToString() const {
    const std::string_view body = TrimLineEnds(text);
    std::string line;
    // The longest prefix has four characters and the line end adds one, so eight spare bytes cover
    // a single-prefix message. OUTPUT with many lines may still grow.
    line.reserve(body.size() + 8);
    if (type == Kind::OUTPUT) {
        AppendOutputLines(line, body);
        return line;
    }
    line += Prefix(type);
    line += body;
    line += '\n';
    return line;
}

const std::string& KSConsoleMessage::ToGUIString() {
    // The cache is not rebuilt if text, type or color is changed directly; only Set clears it.
    if (!formatted.empty()) return formatted;
    formatted = "<color=#" + KSConsole::ColorToHex(color) + ">";
    if (type == Kind::OUTPUT) {
        AppendOutputLines(formatted, TrimLineEnds(text));
        formatted += "</color>";
        return formatted;
    }
    formatted += Prefix(type);
    // Untrimmed, unlike the file form, so line ends at the edges of the text are shown.
    formatted += text;
    // ENGINE text already ends with a line end.
    formatted += type == Kind::ENGINE ? "</color>" : "</color>\n";
    return formatted;
}

KSConsoleMessage KSConsoleMessage::System(LogText object) {
    return KSConsole::CreateNew(object, Kind::SYSTEM, systemColor, {});
}

KSConsoleMessage KSConsoleMessage::Output(LogText object) {
    return KSConsole::CreateNew(object, Kind::OUTPUT, outputColor, {});
}

KSConsoleMessage KSConsoleMessage::Input(LogText object) {
    return KSConsole::CreateNew(object, Kind::INPUT, inputColor, {});
}

KSConsoleMessage KSConsoleMessage::Engine(LogText object) {
    return KSConsole::CreateNew(object, Kind::ENGINE, engineColor, {});
}

}  // namespace Kestrel
