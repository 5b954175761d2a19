#include "engine/anim/AnimationEvents.h"

#include "engine/core/SceneObject.h"

#include <memory>

namespace Engine
{
    size_t SendAnimationEvent(SceneObject& object, const AnimationEvent& event)
    {
        if (object.IsDestroyed())
            return 0;
        size_t received = 0;
        // A receiver may add or destroy components while it runs; walk what was there.
        for (Component* component : object.AllComponents())
        {
            if (component->IsDestroyed())
                continue;
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component))
            {
                auto keep = component->weak_from_this().lock();
                if (receiver->ReceiveAnimationEvent(event))
                    ++received;
            }
        }
        return received;
    }
} // namespace Engine
