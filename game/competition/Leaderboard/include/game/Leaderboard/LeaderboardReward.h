#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/CurrencyChange.h"

namespace Scripts::Runtime::Leaderboard
{
    // One reward of a place range: the currency's icon and the amount.
    class LeaderboardReward : public Engine::Behaviour<LeaderboardReward>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> RewardIcon;
        Engine::ObjectRef<Engine::UI::Text> Count;
        Korvel::Framework::Currencies::CurrencyChange Reward;

        void SetReward(const Korvel::Framework::Currencies::CurrencyChange& currency);
    };
} // namespace Scripts::Runtime::Leaderboard
