#pragma once
// A label's font swapped for the current language's font of the same name: the language's UI-font
// template of that name holds a label whose font names the file to use.

namespace Engine {
class UILabel;
}

namespace Zeph {

// Keeps the label's font when it has none, or the language has no usable template of its name.
void UseLanguageLabelFont(Engine::UILabel& label);

}  // namespace Zeph
