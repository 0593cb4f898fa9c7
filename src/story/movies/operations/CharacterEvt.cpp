// Movie steps of the character family: each kind is one method of the operation.

#include "story/movies/EventMgr.h"
#include "story/movies/operations/CharacterOperation.h"

namespace Zeph {

// Each kind calls one method, which finds its character through the operation's own ids. There is
// no default label, so a stored value outside the listed kinds matches nothing and the step has no
// effect.
void EventMgr::CharacterEvt(CharacterOperation& operation, RunNeed& rn) {
    switch (operation.eCharacterOperation) {
        case ECharacterOperation::None:
            break;
        case ECharacterOperation::创建角色:
            operation.Create();
            break;
        case ECharacterOperation::走路:
            operation.Walk();
            break;
        case ECharacterOperation::闲置:
            operation.Idle();
            break;
        case ECharacterOperation::角色移动控制:
            operation.MoveAble();
            break;
        case ECharacterOperation::动作:
            operation.PlayMotion();
            break;
        case ECharacterOperation::角色跟随:
            operation.FollowCharacter();
            break;
        case ECharacterOperation::销毁角色:
            operation.DestroyCharacter();
            break;
        case ECharacterOperation::角色缩放:
            operation.ScaleCharacter();
            break;
        case ECharacterOperation::移动到角色:
            // Called without a mover, so the parameter is null and the character comes from
            // characterId. The walking time it returns is dropped: this dispatcher does not wait
            // for the walk.
            operation.MoveCharacterToCharacter();
            break;
        case ECharacterOperation::移动到位置:
            operation.MoveCharacterToPos();
            break;
        case ECharacterOperation::移动一段距离:
            operation.MoveCharacterByPos();
            break;
        case ECharacterOperation::角色皮肤:
            operation.SkinCharacter();
            break;
        case ECharacterOperation::角色朝向:
            operation.DirectionCharacter();
            break;
        case ECharacterOperation::角色显示:
            operation.ShowCharacter();
            break;
        case ECharacterOperation::角色层级:
            operation.SortingLayerRole();
            break;
        case ECharacterOperation::角色特效:
            operation.CharacterEffect();
            break;
        case ECharacterOperation::角色互动事件:
            operation.ShowInteractiveEvent();
            break;
        case ECharacterOperation::卡牌游戏:
            // The one kind that needs the running movie. The task to accept again on cancelling is
            // the movie's, held in RunNeed; the operation's own taskId is a different value, the
            // task the bus carries, and must not be passed instead.
            operation.CardGame(rn.taskId);
            break;
    }
}

}  // namespace Zeph
