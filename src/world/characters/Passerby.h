#pragma once
// A passer-by of the ambient crowd; map snapshots leave passers-by out, and several of the same id may
// walk a map at once. Four in ten like a chat: two of those who meet stop and talk.

#include <memory>

#include "world/characters/NPC.h"

namespace Zeph {

class CharacterOperation;

class Passerby final : public NPC {
public:
    void SetParam() override;
    void InitAI() override;
    // Stays by the guitar, now and then by the cat (the schoolgirls) or a shop, and stops to chat when
    // two talkative passers-by meet; nothing while it already stays.
    void HandleTriggerEnter(Engine::Collider& other) override;

    // The walk the crowd gives it; its moving behaviour starts it.
    void SetAIParam(std::shared_ptr<CharacterOperation> operation, bool allowMoving);

    bool allowAiTalk = false;
    std::shared_ptr<CharacterOperation> characterOperation;  // the walk the crowd gave it
    bool allowMoving = false;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
