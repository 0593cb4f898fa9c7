/*
 * Plays, stops and queries animation clips on scene objects by asset path. A clip already on the
 * object's animation component plays at once. Otherwise a request goes into _CacheLst, the asset
 * loads synchronously, and OnAnimLoaded hands the clip to the requests for that path and removes
 * them. Both lists are static, so all callers share one state.
 */
#include "world/camera/KSObjectAnimation.h"

#include <algorithm>

#include "data/bundles/ResourceMgr.h"
#include "engine/log/Log.h"
#include "engine/render/Animation.h"
#include "engine/runtime/Runtime.h"

namespace Kestrel {

// The dot is searched only after the last slash, so dots in folder names do no harm:
// "Cam/Login/open.anim" gives "open.anim", then "open". Clips are looked up by this name alone, so
// the clips of one object need distinct file names.
std::string KSObjectAnimation::ClipNameOf(std::string_view clippath) {
    const size_t slash = clippath.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? clippath : clippath.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

bool KSObjectAnimation::PlayAnimByPathName(std::string_view clippath, Engine::SceneObject* obj,
                                           bool restart) {
    if (clippath.empty() || !obj) return false;
    // The component is added and enabled before the load, so it stays on the object even when the
    // load fails.
    Engine::Animation& animation = obj->GetOrAddComponent<Engine::Animation>();
    animation.SetEnabled(true);
    const std::string name = ClipNameOf(clippath);
    if (animation.GetClip(name)) {
        if (restart) animation.Stop(name);
        return animation.Play(name);
    }
    // An object has at most one pending request: a new path overwrites the old one, and the same
    // path counts as under way.
    KSAnimTemp* request = GetAnimTemp(obj);
    if (!request) {
        _CacheLst.push_back(std::make_unique<KSAnimTemp>());
        request = _CacheLst.back().get();
    } else if (request->PathName == clippath) {
        return true;
    }
    request->Obj = obj;
    request->PathName = std::string(clippath);
    request->ClipName = name;
    const std::string path(clippath);
    const auto info = Zeph::ResourceMgr::LoadSync(path);
    if (const std::shared_ptr<Engine::Asset> main = info ? info->mainObject() : nullptr) {
        OnAnimLoaded(path, main);
        return true;
    }
    // A request left behind after a failed load would make IsAnimationPlay report true and the
    // next call for this path return true without loading.
    std::erase_if(_CacheLst, [request](const auto& r) { return r.get() == request; });
    return false;
}

void KSObjectAnimation::OnAnimLoaded(std::string_view name, const std::shared_ptr<Engine::Asset>& animclip) {
    const std::vector<KSAnimTemp*> requests = GetAnimInCache(name);
    if (requests.empty()) {
        Engine::Log::Error("KSObjectAnimation onAnimLoaded cant find animinfo: " + std::string(name));
        return;
    }
    // Clips are never changed once loaded, so every object shares the one copy.
    const auto clip = std::dynamic_pointer_cast<Engine::AnimationClip>(animclip);
    // The raw pointers stay valid while _CacheLst shifts, because its elements are unique_ptrs.
    // Each request is freed right after its use.
    for (KSAnimTemp* request : requests) {
        request->PlayAnim(clip);
        std::erase_if(_CacheLst, [request](const auto& r) { return r.get() == request; });
    }
    if (std::find(mPlayLst.begin(), mPlayLst.end(), name) == mPlayLst.end()) mPlayLst.emplace_back(name);
}

// Stopping a clip on the component still returns false; a dropped request leaves the component
// untouched.
bool KSObjectAnimation::StopAnimByPathName(std::string_view clippath, Engine::SceneObject* obj) {
    if (KSAnimTemp* request = GetAnimTemp(clippath, obj)) {
        std::erase_if(_CacheLst, [request](const auto& r) { return r.get() == request; });
        return true;
    }
    if (auto* animation = obj ? obj->GetComponent<Engine::Animation>() : nullptr)
        animation->Stop(ClipNameOf(clippath));
    return false;
}

bool KSObjectAnimation::IsAnimationPlay(Engine::SceneObject* obj, std::string_view clippath) {
    if (!obj) return false;
    // A pending request counts as playing. An empty path matches none, since PlayAnimByPathName
    // rejects empty paths.
    if (GetAnimTemp(clippath, obj)) return true;
    const auto* animation = obj->GetComponent<Engine::Animation>();
    if (!animation) return false;
    if (clippath.empty()) return animation->IsPlaying();
    return animation->IsPlaying(ClipNameOf(clippath));
}

std::vector<KSAnimTemp*> KSObjectAnimation::GetAnimInCache(std::string_view clippath) {
    std::vector<KSAnimTemp*> found;
    for (const auto& r : _CacheLst)
        if (r->PathName == clippath) found.push_back(r.get());
    return found;
}

KSAnimTemp* KSObjectAnimation::GetAnimTemp(const Engine::SceneObject* obj) {
    for (const auto& r : _CacheLst)
        if (r->Obj.Get() == obj) return r.get();
    return nullptr;
}

KSAnimTemp* KSObjectAnimation::GetAnimTemp(std::string_view clippath, const Engine::SceneObject* obj) {
    for (const auto& r : _CacheLst)
        if (r->PathName == clippath && r->Obj.Get() == obj) return r.get();
    return nullptr;
}

void KSObjectAnimation::ClearAnimClip(Engine::SceneObject* obj) {
    auto* animation = obj ? obj->GetComponent<Engine::Animation>() : nullptr;
    if (!animation) return;
    mPlayLst.clear();
    Engine::Runtime::Get().GetWorld().DestroyImmediate(*animation);
}

// Forgets requests and paths only; components already on objects keep their clips.
void KSObjectAnimation::Destroy() {
    _CacheLst.clear();
    mPlayLst.clear();
}

}  // namespace Kestrel
