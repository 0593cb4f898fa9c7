#pragma once
// The cards page of the system menu: the cards won, each with its picture, name tag and description,
// in pages of the template's slots, and the owned / total count.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "screens/collections/UICollectionGallery.h"

namespace Zeph {

class UICardInfo final : public UICollectionGallery {
public:
    // Beyond this many rows the total shows no more than the cards owned.
    static constexpr size_t kShownCardTotal = 14;
    static constexpr uint32_t kOwnedText = 116;
    static constexpr uint32_t kTotalText = 117;
    static constexpr uint32_t kShortCard = 21;

    // Template fields: UICollectionGallery's, and cardTemplate, cardCount, cardPage, iconArr, tagArr,
    // cardItemName.
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;

    Engine::Ref<Engine::SceneObject> cardTemplate;
    Engine::Ref<Engine::UILabel> cardCount;
    Engine::Ref<Engine::UILabel> cardPage;
    // Picture and tag of card id n at index n - 1.
    std::vector<std::shared_ptr<Engine::Texture>> iconArr;
    std::vector<std::shared_ptr<Engine::Texture>> tagArr;
    std::vector<Engine::Ref<UIInteractive>> interactiveCardArr;
    int pageCardCount = 0;
    std::string cardItemName;

protected:
    Engine::UILabel* PageLine() const override { return cardPage.Get(); }
    std::vector<Engine::Ref<UIInteractive>>& Slots() override { return interactiveCardArr; }
    int& SlotsPerPage() override { return pageCardCount; }
    std::vector<int32_t> ReadCollection() override;
    void PrepareTemplate() override;
    void PrepareSlot(Engine::SceneObject& slot) override;
    void ScaleSlot(Engine::SceneObject& slot) override;
    void RemovePageButtons() override;
    void FinishInit(size_t entries) override;
    void ShowEntry(UIInteractive& slot, int32_t id) override;
    void FillMax(UIInteractive& slot) override;
    void FocusSlot(Engine::SceneObject& slot, bool isFocus) override;

private:
    // The description's line limit the language's layout gives.
    int describeLines_ = 0;
};

}  // namespace Zeph
