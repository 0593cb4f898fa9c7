#pragma once
// One playback of a camera path: the clip moves the rig root, or, relative to an object, the camera's
// anchor, whose pose is then carried to the object and turned with its heading.

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "entity/KSObject.h"

namespace Kestrel {

struct CamAnimPlay {
    // The object the clip animates; null without a hub camera.
    Engine::SceneObject* GetCamAnimPlayObj() const;
    void PlayAnim(bool restart) const;
    void StopAnim() const;
    bool IsAnimPlaying() const;
    // While the clip plays, the pose it gives; otherwise both keep what they hold.
    void GetCamPosDir(Engine::Vector3& position, Engine::Vector3& direction) const;
    void Reset();

    std::string AnimPathName;  // empty: none
    bool HideElsePlayer = false;
    // Not owned: the caller keeps it alive while the path plays.
    KSObject* RelativeObject = nullptr;
    bool ShowCoverDlg = false;
};

}  // namespace Kestrel
