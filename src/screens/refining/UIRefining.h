#pragma once
// The refining trial: key words float over a picture bound by moving chains, and the player picks the
// right ones (targets) among wrong ones (decoys) by holding the pick input until a word's ring fills.
// Every pick plays a movie of its own and each target breaks a group of chains; once every target of the
// stage is picked its end movie plays and the next stage of the trial starts, or the remaining chains
// race off, the screen fades out and the story goes on. There is no way out before the end.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/notify/Mediator.h"
#include "engine/reflect/Types.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "ui/UIBase.h"

namespace Zeph {

class Map;
class RefiningTable;
class UIInteractiveTopic;

class UIRefining final : public UIBase {
public:
    static constexpr uint32_t kMusic = 4;
    static constexpr uint32_t kPickSound = 317;
    static constexpr uint32_t kChainsEnterSound = 139;
    static constexpr uint32_t kChainsBreakSound = 138;
    static constexpr float kChainBreakTime = 1.5f;

    // Template fields: UIBase's, and topicParent, interferenceParent, chainParent, topicTemplate.
    static const Engine::ClassInfo& StaticClass();

    // data: [0] refiningId (uint32_t), [1] nextTID (int32_t), [2] forbiddenRestoreBgm (bool).
    void Init(const std::vector<std::any>& data) override;
    void OnFrame() override;
    void PickOn(Engine::SceneObject* obj) override;
    void EndPickOn(Engine::SceneObject* obj) override;
    void Trigger(Engine::SceneObject* obj) override;
    // Focuses the word: a pick takes a hold.
    void UIClick(Engine::SceneObject* obj) override;
    void UIPress(Engine::SceneObject* obj) override;
    void UIRelease(Engine::SceneObject* obj) override;
    void Close(Engine::SceneObject* obj) override;

    void InitPos();
    void HandleStart();
    void LoadTopic();
    void Broken(bool all);
    void HandleNext();
    void HandleClose();

    Engine::Ref<Engine::Transform> topicParent;
    Engine::Ref<Engine::Transform> interferenceParent;
    Engine::Ref<Engine::Transform> chainParent;
    Engine::Ref<Engine::SceneObject> topicTemplate;
    Engine::Ref<Map> map;
    std::shared_ptr<const RefiningTable> refiningTable;
    std::string topicTextureFolder;
    uint32_t refiningId = 0;
    int32_t nextTID = 0;
    bool forbiddenRestoreBgm = false;
    int32_t aCount = 0;
    Engine::Ref<UIInteractiveTopic> itemOnPress;
    std::map<int, std::array<int, 2>> fixedPosGridDic;
    std::vector<Engine::Vector3> fixedPosList;
    std::vector<Engine::Ref<UIInteractiveTopic>> topicInteractiveList;
    Engine::HashSet<uint32_t> selectedTopicSet;

private:
    // One word under the parent; null (logged) when its topic has no row or no place.
    UIInteractiveTopic* CreateTopicItem(uint32_t topicId, bool isTargetTopic, Engine::Transform& parent);
    void InitTopicEvent(UIInteractiveTopic& cell, int fixedPosIndex);
    // The stage's topic ids of one list; a token that is no number is logged and left out.
    std::vector<uint32_t> ParseTopics(const std::string& list) const;
    bool StageComplete() const;
    void PlayMovie(const std::string& name, void (UIRefining::*then)());
    void ResetProgress(UIInteractiveTopic* cell) const;
    Engine::Routine StartRefining();
    Engine::Routine IEClose();
    Engine::Routine FinishStage(std::string movie);

    // The targets of the stage that made it onto the screen: only those can complete it.
    std::vector<uint32_t> stageTargets_;
};

class UIRefiningMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UIRefiningMediator";

    // It listens to nothing; the panel registers it as every panel does.
    UIRefiningMediator() : Engine::Mediator(NAME) {}
};

}  // namespace Zeph
