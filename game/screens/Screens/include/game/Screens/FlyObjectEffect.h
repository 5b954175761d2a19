#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <vector>

namespace Scripts::Runtime::Screens
{
    // Flies an icon along a bouncing curve from where a reward was won to its counter, growing
    // from half to full size on the way; it runs the reached action on landing, then the finished
    // one. Both points are in the local space of the icon's parent.
    class FlyObjectEffect : public Engine::Behaviour<FlyObjectEffect>
    {
    public:
        static constexpr float FlyOvershoot = 0.5f;
        static constexpr int SamplesPerSegment = 10;

        // Designer fields.
        float FlyDelay = 0.0f;
        float FlyDuration = 0.8f;
        // The range of each bounce point's sideways push.
        Engine::Vector2 FlyOffset{-200, -200};
        int BouncesOnPath = 1;
        // The icons pull back before they shoot to the counter.
        Engine::Ease FlyEase = Engine::Ease::InBack;
        // What moves; without it the effect's own object.
        Engine::ObjectRef<Engine::Transform> target;

        virtual float EffectDuration() const { return FlyDelay + FlyDuration; }

        virtual FlyObjectEffect& Move(Engine::Vector3 from, Engine::Vector3 to);
        FlyObjectEffect& SetOnDestinationReachedAction(std::function<void()> onReachedAction);
        FlyObjectEffect& SetOnFinishedAction(std::function<void()> onReachedAction);

        // The start, BouncesOnPath points pushed to alternate sides of the line, and the end, all
        // at depth 0; drawn from the seeded random.
        std::vector<Engine::Vector3> FlightPath(Engine::Vector3 from, Engine::Vector3 to) const;

    protected:
        virtual void OnFinished();
        virtual void OnBeforeSequnce() {}
        virtual void OnBeforeFlySetup(Engine::Sequence& sequence) { (void)sequence; }
        virtual void OnAfterFlySetup(Engine::Sequence& sequence) { (void)sequence; }
        virtual void OnDestinationReached();

    private:
        Engine::Transform* Moved() const;

        Engine::Transient<std::function<void()>> onDestinationReached;
        Engine::Transient<std::function<void()>> onFinished;
    };
} // namespace Scripts::Runtime::Screens
