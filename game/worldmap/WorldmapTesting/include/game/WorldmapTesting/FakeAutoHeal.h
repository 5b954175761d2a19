#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/text/TimeSpan.h"
#include "game/Map/IArmyAutoHeal.h"

#include <vector>

namespace Scripts::Testing
{
    // The auto-heal as the test sets it: whether it is on, whether the offer shows and the time
    // left. The healing times the offer was asked about are written down, and each purchase
    // waits in Purchases until the test answers it.
    class FakeAutoHeal final : public Scripts::Runtime::Map::IArmyAutoHeal
    {
    public:
        ENGINE_DECLARE_BASES(FakeAutoHeal, IArmyAutoHeal);

        bool Active = false;
        bool Offer = false;
        Engine::TimeSpan Remaining;
        std::vector<double> OfferAskedFor;
        std::vector<Engine::TaskCompletionSource<bool>> Purchases;

        Engine::Task<bool> TryToBuyOffer() override
        {
            Purchases.emplace_back();
            return Purchases.back().GetTask();
        }
        bool ShouldShowOffer(double getTotalHealingTime) override
        {
            OfferAskedFor.push_back(getTotalHealingTime);
            return Offer;
        }
        bool IsAutoHealActive() override { return Active; }
        Engine::TimeSpan GetAutoHealTimeRemaining() override { return Remaining; }
    };
} // namespace Scripts::Testing
