#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Persistence/IPersistentData.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // The saved record "Offerwall_Data": credits the offer wall reported and not yet paid out.
    struct OfferwallData : public Korvel::Framework::Persistence::IPersistentData
    {
        int64_t CreditsToAdd = 0;

        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Local;
        }
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::OfferwallData>()
{
    using T = Scripts::Runtime::Rewards::OfferwallData;
    return Record<T>("OfferwallData").Field("CreditsToAdd", &T::CreditsToAdd);
}
