#pragma once

#include "engine/reflect/Describe.h"
#include "engine/text/DateTime.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Persistence/IPersistentData.h"

#include <cstdint>

namespace Scripts::Runtime::Services::AutoHeal
{
    // The saved movement-points clock ("PlayerMapMovementPoints"): when the next point tick is
    // due and which price of the day the last gem refill paid.
    struct PlayerMapMovementPointsUserData : public Korvel::Framework::Persistence::IPersistentData
    {
        // Seconds since 1970-01-01 UTC; 0 is unset.
        double NextTimeSeconds = 0;
        int32_t LastMovementRefillCostIndex = 0;
        Korvel::Framework::Core::Serialization::SerializableDateTime LastMovementRefillCostUpdate;

        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Online;
        }

        bool NextTimeSecondsUnset() const { return NextTimeSeconds == 0; }
        void SetNextMapMovementPointsAdd(double nextTimeSeconds) { NextTimeSeconds = nextTimeSeconds; }
        void SetLastMovementRefillCostIndex(int32_t index, Engine::DateTime utcNow)
        {
            LastMovementRefillCostIndex = index;
            LastMovementRefillCostUpdate = utcNow;
        }
        // The index of the day's last refill; -1 once the UTC day of that refill is over, so the
        // prices start again at midnight.
        int32_t GetLastMovementRefillCostIndex(Engine::DateTime utcNow) const
        {
            return LastMovementRefillCostUpdate.Date() >= utcNow.Date() ? LastMovementRefillCostIndex : -1;
        }
    };
} // namespace Scripts::Runtime::Services::AutoHeal

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Services::AutoHeal::PlayerMapMovementPointsUserData>()
{
    using T = Scripts::Runtime::Services::AutoHeal::PlayerMapMovementPointsUserData;
    return Record<T>("PlayerMapMovementPointsUserData")
        .Field("NextTimeSeconds", &T::NextTimeSeconds)
        .Field("LastMovementRefillCostIndex", &T::LastMovementRefillCostIndex)
        .Field("LastMovementRefillCostUpdate", &T::LastMovementRefillCostUpdate);
}
