/*
 * Fills one reward view with a currency's icon and amount, and keeps the change in Reward, from
 * which the league popup later starts its flight. A missing currency or icon clears the sprite, so
 * a reused view cannot show the previous picture.
 */
#include "game/Leaderboard/LeaderboardReward.h"

#include "engine/assets/SpriteAsset.h"

#include <string>

namespace Scripts::Runtime::Leaderboard
{
    void LeaderboardReward::SetReward(const Korvel::Framework::Currencies::CurrencyChange& currency)
    {
        Reward = currency;
        if (Engine::UI::Image* icon = RewardIcon.Get())
        {
            const Korvel::Framework::Currencies::GameCurrency* game = currency.Currency.Get();
            const Engine::SpriteAsset* sprite = game != nullptr ? game->Icon.Get() : nullptr;
            icon->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
        }
        if (Engine::UI::Text* count = Count.Get())
            count->SetText(std::to_string(currency.Value));
    }
} // namespace Scripts::Runtime::Leaderboard
