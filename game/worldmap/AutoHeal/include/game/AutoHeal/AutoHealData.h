/*
 * Holds the auto-heal state that outlives a session, asks for it to be kept online, and describes
 * its fields for reflection.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Persistence/IPersistentData.h"

namespace Scripts::Runtime::Services::AutoHeal
{
    // The saved auto-heal state ("AutoHeal").
    struct AutoHealData : public Korvel::Framework::Persistence::IPersistentData
    {
        // Bought and not yet seen expired.
        bool Active = false;
        // Local time of the last activation.
        Korvel::Framework::Core::Serialization::SerializableDateTime ActivatedIn;

        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Online;
        }
    };
} // namespace Scripts::Runtime::Services::AutoHeal

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Services::AutoHeal::AutoHealData>()
{
    using T = Scripts::Runtime::Services::AutoHeal::AutoHealData;
    // A field added to the struct is not part of this description until it is listed here too. The
    // quoted names are separate from the member pointers, so renaming a member leaves them
    // unchanged.
    return Record<T>("AutoHealData").Field("Active", &T::Active).Field("ActivatedIn", &T::ActivatedIn);
}
