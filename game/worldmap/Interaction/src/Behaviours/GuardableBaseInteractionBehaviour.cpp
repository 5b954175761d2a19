/*
 * Blocks an interaction while any of its guards still exists.
 */
#include "game/Interaction/Behaviours/GuardableBaseInteractionBehaviour.h"

#include "game/Interaction/IPingable.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    int32_t GuardableBaseInteractionBehaviour::Guardsleft() const
    {
        // Cleared references count as beaten guards: of three guards with one gone, two are left.
        int32_t left = 0;
        for (const auto& guard : m_Guards)
            if (guard.Get() != nullptr)
                ++left;
        return left;
    }

    // Not a pure query: each remaining guard that can be pinged is, and one that cannot still
    // blocks.
    bool GuardableBaseInteractionBehaviour::IsGuarded() const
    {
        if (Guardsleft() == 0)
            return false;
        for (const auto& guard : m_Guards)
            if (Engine::SceneObject* object = guard.Get())
                if (IPingable* pingable = object->GetComponentInChildren<IPingable>(false))
                    pingable->Ping();
        return true;
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
