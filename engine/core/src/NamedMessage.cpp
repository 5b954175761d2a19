/*
 * Offers a named message to each receiver component of a live object and reports whether at least
 * one took it.
 */
#include "engine/core/NamedMessage.h"

#include "engine/core/SceneObject.h"

namespace Engine
{
    bool SendMessage(SceneObject* target, const std::string& name, Vector2 argument)
    {
        if (target == nullptr || target->IsDestroyed())
            return false;
        bool taken = false;
        // ReceiveMessage stands left of ||, so later receivers are still called after one has
        // accepted.
        for (INamedMessageReceiver* receiver : target->GetComponents<INamedMessageReceiver>())
            taken = receiver->ReceiveMessage(name, argument) || taken;
        return taken;
    }
} // namespace Engine
