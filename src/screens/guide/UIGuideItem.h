#pragma once
// The page set of one tutorial topic: a picture per page under textureParent, and under keyMapGo one node
// per language code holding a node per page with its explanation ("Text") and one child per device kind
// holding that device's key icons. Only the pictures that loaded are pages, so a missing picture makes
// the topic shorter and every page index stays inside the loaded list.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "screens/ScreenEnums.h"

namespace Engine {
class UILabel;
}

namespace Zeph {

class UIZephButton;

class UIGuideItem final : public Engine::Component {
public:
    static constexpr uint32_t kPageSound = 105;
    static constexpr const char* kPictureFolder = "引导\\";
    static constexpr const char* kTextNode = "Text";
    static constexpr const char* kTouchNode = "触控";
    static constexpr const char* kGamepadNode = "手柄";
    static constexpr const char* kKeyboardNode = "键鼠";

    // Template fields: textureParent, guideTextureTemplate, keyMapGo.
    static const Engine::ClassInfo& StaticClass();

    // Shows the current language's node.
    void OnEnabled() override;

    // Each page name is both its picture's name and its text node's name.
    static std::vector<std::string> PageNames(EGameGuide guide);
    void Init(EGameGuide guide);
    // One page per name whose picture "引导\" + name + ".png" loads, in order.
    void InitPages(std::vector<std::string> names);
    // Moves by offset within the pages and shows that page, its texts and the device's keys; the
    // arrows and the label may be missing.
    void SwitchGuide(int offset, UIZephButton* leftBtn, UIZephButton* rightBtn, Engine::UILabel* pageLabel);

    Engine::Ref<Engine::Transform> textureParent;
    Engine::Ref<Engine::SceneObject> guideTextureTemplate;
    Engine::Ref<Engine::SceneObject> keyMapGo;
    int32_t guideCount = 0;
    EGameGuide gameGuide = EGameGuide::None;
    std::vector<std::string> fileNameArr;
    std::vector<Engine::Ref<Engine::SceneObject>> guideList;
    int32_t nowIndex = 0;
    Engine::Ref<Engine::Transform> languageNode;

private:
    void ShowTexts(const std::string& page);
};

}  // namespace Zeph
