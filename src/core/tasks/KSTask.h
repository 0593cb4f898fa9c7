#pragma once
// A piece of work ticked once per frame by TaskSystem until its update answers false.

namespace Kestrel {

class KSTask {
public:
    virtual ~KSTask() = default;

    virtual bool enable() {
        _isEnable = true;
        return true;
    }
    virtual void disable() { _isEnable = false; }
    // True to be ticked again next frame; a plain task is done at once.
    virtual bool update(float /*deltaTime*/) { return false; }
    virtual bool isEnable() const { return _isEnable; }
    virtual bool isUpdating() const { return _isUpdating; }

    // One tick: a false answer ends the task's updating for good.
    bool doUpdate(float deltaTime);

private:
    bool _isEnable = false;
    bool _isUpdating = true;
};

}  // namespace Kestrel
