#pragma once
// The illustrations page of the system menu: the story pictures seen, each with its time badge, in
// pages of the template's slots.

#include <vector>

#include "screens/collections/UICollectionGallery.h"

namespace Zeph {

class UIIllustrationInfo final : public UICollectionGallery {
public:
    static constexpr float kSmallScreenScale = 0.6f;
    static constexpr const char* kPictureFolder = "UICustom/";

    // Template fields: UICollectionGallery's, and cgPage.
    static const Engine::ClassInfo& StaticClass();

    Engine::Ref<Engine::UILabel> cgPage;
    std::vector<Engine::Ref<UIInteractive>> interactivePicArr;
    int pageCGCount = 0;

protected:
    Engine::UILabel* PageLine() const override { return cgPage.Get(); }
    std::vector<Engine::Ref<UIInteractive>>& Slots() override { return interactivePicArr; }
    int& SlotsPerPage() override { return pageCGCount; }
    std::vector<int32_t> ReadCollection() override;
    void ScaleSlot(Engine::SceneObject& slot) override;
    void RemovePageButtons() override;
    void ShowEntry(UIInteractive& slot, int32_t id) override;
    void FillMax(UIInteractive& slot) override;
    void FocusSlot(Engine::SceneObject& slot, bool isFocus) override;
};

}  // namespace Zeph
