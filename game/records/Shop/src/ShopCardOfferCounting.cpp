/*
 * Decides how many copies of a card one shop offer holds. The configurable counting reads a table
 * by arena rank and then by card rarity, while the basic one draws at random from the number of
 * cards still wanted for an upgrade. Initialize fetches the service that supplies the rank;
 * without it the rank is taken as 0.
 */
#include "game/Shop/ShopCardOfferCounting.h"

#include "engine/core/MathCs.h"
#include "engine/core/Random.h"
#include "framework/Core/ILocator.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <algorithm>

namespace Scripts::Shop
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    void ConfigurableShopCardOfferCounting::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_BattleProgress = context.ServiceLocator().Get<Scripts::Runtime::Arena::IBattleProgressService>();
    }

    int32_t ConfigurableShopCardOfferCounting::GetCount(int32_t,
                                                        const Korvel::Framework::MetaCards::IConcreteCard& card)
    {
        if (m_CardRarityRewards.empty())
            return 1;
        const int32_t rank = m_BattleProgress != nullptr ? m_BattleProgress->ArenaRank() : 0;
        const auto found = std::find_if(m_CardRarityRewards.begin(), m_CardRarityRewards.end(),
                                        [rank](const ShopOfferRarityCounts& entry) { return entry.Rank == rank; });
        // An exact rank wins. Otherwise ranks from 5 up use the last entry and lower ones the
        // first: with entries for ranks 1 to 4, rank 7 reads the entry of 4 and rank 0 that of 1.
        const ShopOfferRarityCounts& entry = found != m_CardRarityRewards.end() ? *found
                                             : rank >= 5                        ? m_CardRarityRewards.back()
                                                                                : m_CardRarityRewards.front();
        if (entry.Counts.empty())
            return 1;
        const int32_t rarity = RarityValueOf(card);
        const auto count = std::find_if(entry.Counts.begin(), entry.Counts.end(),
                                        [rarity](const RarityCount& line)
                                        { return line.Key.Get() != nullptr && line.Key->Value == rarity; });
        if (count == entry.Counts.end())
        {
            LoggingConfiguration::GetLogger<ConfigurableShopCardOfferCounting>().Error(
                "Missing rarity {} definition for card {}", card.Rarity() != nullptr ? card.Rarity()->Name() : "",
                card.DisplayName());
            // A rarity without a line falls back to the last count of the entry, which exists
            // because an empty entry has already returned 1.
            return Engine::MathCs::TruncToInt(entry.Counts.back().Value);
        }
        return Engine::MathCs::TruncToInt(count->Value);
    }

    int32_t BasicShopCardOfferCounting::GetCount(int32_t cardsToUpgrade,
                                                 const Korvel::Framework::MetaCards::IConcreteCard& card)
    {
        if (RarityValueOf(card) > 5)
            return 1;
        // Small needs get a fixed pack, which can exceed the need: a need of 1 gives 2 or 5, a
        // need of 7 gives 5 or 10.
        if (cardsToUpgrade <= 5)
            return Engine::Random::Value() > 0.5f ? 5 : 2;
        if (cardsToUpgrade < 10)
            return Engine::Random::Value() > 0.65f ? 10 : 5;
        // Rounds the need down to a full ten, sometimes one ten higher, and caps it at 25. A need
        // of 17 gives 10 or 20, a need of 34 gives 25 either way. The sum is 64-bit so that adding
        // 10 to a huge need cannot overflow.
        int64_t count = cardsToUpgrade;
        if (Engine::Random::Value() > 0.6f)
            count += 10;
        count -= cardsToUpgrade % 10;
        return static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(count, 25), 1));
    }
} // namespace Scripts::Shop
