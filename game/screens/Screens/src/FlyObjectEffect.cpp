/*
 * Flies an object along a curved path in local space while it grows from half to full size. Move
 * puts the object in its start pose at once, builds one tween sequence tied to the owner and
 * starts the flight after FlyDelay. The sequence leads to two callbacks, arrival first and finish
 * second, and the setup hooks receive it so that steps can be added around them.
 */
#include "game/Screens/FlyObjectEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "framework/Geometry/MathHelper.h"

#include <utility>

namespace Scripts::Runtime::Screens
{
    using Korvel::Framework::Core::Helpers::MathHelper;

    // Falls back to the owner's own transform when target gives nothing.
    Engine::Transform* FlyObjectEffect::Moved() const
    {
        Engine::Transform* moved = target.Get();
        return moved != nullptr ? moved : Owner()->GetTransform();
    }

    // Flattens the end point to z 0 but keeps the z of the start, so a flight from z 5 comes down
    // to 0.
    std::vector<Engine::Vector3> FlyObjectEffect::FlightPath(Engine::Vector3 from, Engine::Vector3 to) const
    {
        return MathHelper::CurvePointsBetween(from, {to.x, to.y, 0}, FlyOffset, BouncesOnPath);
    }

    FlyObjectEffect& FlyObjectEffect::Move(Engine::Vector3 from, Engine::Vector3 to)
    {
        Engine::Transform* moved = Moved();
        moved->SetLocalPosition(from);
        moved->SetLocalScale({0.5f, 0.5f, 0});
        moved->SetLocalRotation(Engine::Quaternion::Identity());

        OnBeforeSequnce();
        Engine::Sequence sequence = Engine::Sequence::Create();
        sequence.Target(Owner());
        OnBeforeFlySetup(sequence);
        // Path and scale are both inserted at FlyDelay, so they run together: a delay of 0.2 and a
        // duration of 1 end both at 1.2.
        sequence.Insert(FlyDelay,
                        Engine::Tweening::LocalPathTo(moved, FlightPath(from, to), FlyDuration, SamplesPerSegment)
                            .Ease(FlyEase, FlyOvershoot));
        sequence.Insert(FlyDelay, Engine::Tweening::ScaleTo(moved, {1, 1, 1}, FlyDuration));
        // The callbacks hold a checked reference, as the effect may be destroyed before the
        // sequence ends.
        Engine::ObjectRef<FlyObjectEffect> self(this);
        sequence.AppendCallback(
            [self]
            {
                if (FlyObjectEffect* effect = self.Get())
                    effect->OnDestinationReached();
            });
        // Steps appended here run between arrival and finish.
        OnAfterFlySetup(sequence);
        sequence.AppendCallback(
            [self]
            {
                if (FlyObjectEffect* effect = self.Get())
                    effect->OnFinished();
            });
        return *this;
    }

    // The action is looked up on arrival, so it may also be set after Move.
    FlyObjectEffect& FlyObjectEffect::SetOnDestinationReachedAction(std::function<void()> onReachedAction)
    {
        *onDestinationReached = std::move(onReachedAction);
        return *this;
    }

    FlyObjectEffect& FlyObjectEffect::SetOnFinishedAction(std::function<void()> onReachedAction)
    {
        *onFinished = std::move(onReachedAction);
        return *this;
    }

    void FlyObjectEffect::OnDestinationReached()
    {
        // A copy: the action may destroy the icon.
        if (auto action = *onDestinationReached)
            action();
    }

    void FlyObjectEffect::OnFinished()
    {
        if (auto action = *onFinished)
            action();
    }
} // namespace Scripts::Runtime::Screens
