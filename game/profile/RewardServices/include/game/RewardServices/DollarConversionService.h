#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/RewardServices/IDollarConversionService.h"
#include "game/Rewards/RewardExchangeRateSettings.h"
#include "game/Rewards/RoundingSettings.h"

namespace Scripts::Cards
{
    class GameCard;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Rewards
{
    // Dollar prices into counts: the rate of the rank's entry times the dollars, rounded down,
    // then by the rounding table, and at least 1 (also without a rate).
    class DollarConversionService final : public IDollarConversionService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(DollarConversionService, IDollarConversionService, Boothstrap::IInitializableContext);

        DollarConversionService() = default;
        // Over the given tables instead of the rewards settings'.
        DollarConversionService(const Settings::RewardExchangeRateSettings* rates,
                                const Settings::RoundingSettings* rounding)
            : m_Rates(rates), m_Rounding(rounding)
        {
        }

        // Takes the battle progress, and the tables from the rewards settings unless given.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // std::invalid_argument "Trying to get rewards for rank where rewards are empty GetCount"
        // without rates.
        int32_t GetCount(const Korvel::Framework::Currencies::GameCurrency* currency, float dollars,
                         int32_t toArena) override;
        int32_t GetCount(::Scripts::Cards::CardType cardType,
                         const Korvel::Framework::MetaCards::GameCardRarity* rarity, float dollars,
                         int32_t toArena) override;
        // By the card's kind and rarity; 0 for no card or a card of no kind.
        int32_t GetCount(const ::Scripts::Cards::GameCard* card, float dollars, int32_t toArena);

    private:
        const Settings::RankRates& RatesFor(int32_t toArena);
        int32_t ToCount(float value, Settings::RoundingType type) const;

        Arena::IBattleProgressService* m_Progress = nullptr;
        const Settings::RewardExchangeRateSettings* m_Rates = nullptr;
        const Settings::RoundingSettings* m_Rounding = nullptr;
    };
} // namespace Scripts::Runtime::Rewards
