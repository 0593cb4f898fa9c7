#pragma once
// Plays clips stored under asset paths on objects' animation components, loading each on first use.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/scene/SceneObject.h"
#include "world/camera/KSAnimTemp.h"

namespace Kestrel {

class KSObjectAnimation {
public:
    // True when the clip plays (or its load is under way).
    static bool PlayAnimByPathName(std::string_view clippath, Engine::SceneObject* obj, bool restart);
    // True when a pending request was dropped.
    static bool StopAnimByPathName(std::string_view clippath, Engine::SceneObject* obj);
    // An empty path asks whether any clip of the object plays.
    static bool IsAnimationPlay(Engine::SceneObject* obj, std::string_view clippath);
    static void OnAnimLoaded(std::string_view name, const std::shared_ptr<Engine::Asset>& animclip);
    static std::vector<KSAnimTemp*> GetAnimInCache(std::string_view clippath);
    static KSAnimTemp* GetAnimTemp(const Engine::SceneObject* obj);
    static KSAnimTemp* GetAnimTemp(std::string_view clippath, const Engine::SceneObject* obj);
    static void ClearAnimClip(Engine::SceneObject* obj);
    static void Destroy();

    static const std::vector<std::string>& PlayList() { return mPlayLst; }

private:
    static std::string ClipNameOf(std::string_view clippath);

    inline static std::vector<std::unique_ptr<KSAnimTemp>> _CacheLst;
    inline static std::vector<std::string> mPlayLst;
};

}  // namespace Kestrel
