#pragma once
// Base of the framework's timed actions: an action triggers once its local time reaches its trigger
// time.

namespace Kestrel {

class ActionBase {
public:
    virtual ~ActionBase() = default;

    virtual bool BeginAction() { return true; }
    virtual bool HasMissing() { return false; }
    virtual void OnDestroy() {}

    // Runs BeginAction the first time the trigger time is reached.
    void CheckTrigger();

    float LocalTime() const { return mCurrTime; }
    void SetLocalTime(float time) { mCurrTime = time; }
    bool Triggered() const { return mTriggered; }

    float PlayTriggerTime = 0.0f;

protected:
    float mCurrTime = 0.0f;
    bool mTriggered = false;
};

}  // namespace Kestrel
