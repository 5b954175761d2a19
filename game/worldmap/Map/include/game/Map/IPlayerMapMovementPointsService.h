#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Currencies/GameCurrency.h"

#include <cstdint>

namespace Scripts::Runtime::Services::AutoHeal
{
    // The hero's movement points on the map: regeneration over time and refills for gems,
    // priced by the difficulty of the running timed event.
    class IPlayerMapMovementPointsService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPlayerMapMovementPointsService, Korvel::Framework::Core::IService);

        virtual void MapMovementPointsRefill() = 0;
        virtual void BulkMapMovementPointsRefill() = 0;
        // -1 without an event whose difficulty was chosen.
        virtual float GetBulkRefillGemCostMultiplier() = 0;
        // The gem price of the next refill (with cheapest, the price at key 1); -1 with index -1
        // without an event whose difficulty was chosen.
        virtual int32_t GetMovementRefillCost(int32_t& movementRefillCostIndex, bool cheapest) = 0;
        // Whole seconds, rounded up, until the next tick; never below 0.
        virtual float GetRemainingSecondsToNextMapMovementPoints() = 0;
        virtual const Korvel::Framework::Currencies::GameCurrency* GetMapMovementPointsID() = 0;
        virtual void ResetMapMovementPoints() = 0;
        // Restarts the running countdown only; the saved tick time stays.
        virtual void ResetMovementPointsRefreshTime() = 0;
    };
} // namespace Scripts::Runtime::Services::AutoHeal
