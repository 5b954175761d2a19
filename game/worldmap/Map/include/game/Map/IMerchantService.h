#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/text/TimeSpan.h"
#include "framework/Core/IService.h"

#include <cstdint>

namespace Scripts::Runtime::Map
{
    class IMerchantButton;

    // The wandering merchant's state on each map: met or not, until when his three items are
    // offered and which were taken. Each operation on a map never asked about first makes and
    // saves a fresh entry for it.
    class IMerchantService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IMerchantService, Korvel::Framework::Core::IService);

        virtual bool IsMerchantVisited(int32_t mapId) = 0;
        // Starts the offer for the interval (a running offer keeps its end) and saves.
        virtual void MakeMerchantVisited(int32_t mapId, Engine::TimeSpan expiration) = 0;
        // False while not visited.
        virtual bool IsMerchantExpired(int32_t mapId) = 0;
        // std::out_of_range for an index outside the offered items.
        virtual bool IsRewardClaimed(int32_t mapId, int32_t rewardIndex) = 0;
        virtual void SetRewardClaimed(int32_t mapId, int32_t rewardIndex, bool claimed) = 0;
        virtual bool AreAllRewardsClaimed(int32_t mapId) = 0;
        // Replaces the map's merchant record, when it has one, by a fresh one (saved with the next
        // save; the map's timer is left alone).
        virtual void ClearData(int32_t mapId) = 0;
        // The button follows the map's timer from now on, or from the visit that starts it.
        virtual void RegisterButton(int32_t mapId, IMerchantButton& button) = 0;
        virtual void UnregisterButton(int32_t mapId, IMerchantButton& button) = 0;
    };
} // namespace Scripts::Runtime::Map
