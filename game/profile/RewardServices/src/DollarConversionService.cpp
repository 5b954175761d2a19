/*
 * Converts a dollar value into a number of currency units or cards. The arena rank selects a table
 * of rates, the matching rate is multiplied by the dollars, and ToCount makes a whole number of
 * the product. The GetCount overload for a card works out its type and rarity and passes them to
 * the overload that looks up rarity rates.
 */
#include "game/RewardServices/DollarConversionService.h"

#include "engine/core/MathCs.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/Players/Hero.h"
#include "game/RewardServices/ForRank.h"
#include "game/Rewards/RewardsSettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/UnitCard.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        // Compares rarities by Value and not by pointer, so two assets with the same Value match;
        // the first match wins. An unlisted or null rarity gets rate 0.
        float RarityRateOf(const std::vector<Settings::RarityRate>& rates,
                           const Korvel::Framework::MetaCards::GameCardRarity* rarity)
        {
            for (const Settings::RarityRate& rate : rates)
                if (rate.Rarity && rarity != nullptr && rate.Rarity->Value == rarity->Value)
                    return rate.m_Rate;
            return 0;
        }
    } // namespace

    void DollarConversionService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Progress = context.ServiceLocator().Get<Arena::IBattleProgressService>();
        // The cast gives null when the settings are absent or of another type, and both tables
        // then stay as they were.
        if (const auto* settings = dynamic_cast<const Settings::RewardsSettings*>(Settings::SettingsManager::Rewards()))
        {
            // Rates or rounding that are already set take precedence; the settings just fill the
            // gaps.
            if (m_Rates == nullptr)
                m_Rates = settings->ExhangeRate;
            if (m_Rounding == nullptr)
                m_Rounding = settings->Rounding;
        }
    }

    const Settings::RankRates& DollarConversionService::RatesFor(int32_t toArena)
    {
        // The value -1 asks for the highest arena reached. Any other rank is used as given and
        // needs no battle progress.
        if (toArena == -1)
        {
            if (m_Progress == nullptr)
                throw std::logic_error("Converting at the highest arena reached needs the battle progress.");
            toArena = m_Progress->MaxArenaReached();
        }
        const Settings::RankRates* entry =
            m_Rates != nullptr ? ForRank(m_Rates->Rates, toArena,
                                         [](const Settings::RankRates& candidate) { return candidate.GetRank(); })
                               : nullptr;
        // Throwing here lets the callers use the returned reference without a check.
        if (entry == nullptr)
            throw std::invalid_argument("Trying to get rewards for rank where rewards are empty GetCount");
        return *entry;
    }

    int32_t DollarConversionService::ToCount(float value, Settings::RoundingType type) const
    {
        // The fraction is cut before the rounding settings apply: 2.9 becomes 2 first.
        const int32_t count = Engine::MathCs::FloorToInt(value);
        const int32_t rounded = m_Rounding != nullptr ? m_Rounding->Round(count, type) : count;
        // A priced reward is worth at least one: 0.4 floors to 0 and, without rounding settings,
        // comes out as 1.
        return std::max(1, rounded);
    }

    int32_t DollarConversionService::GetCount(const Korvel::Framework::Currencies::GameCurrency* currency,
                                              float dollars, int32_t toArena)
    {
        const Settings::RankRates& rates = RatesFor(toArena);
        float rate = 0;
        // Currencies match by Id and the first match wins. At a rate of 100, 0.25 dollars give 25
        // before rounding. An unlisted currency keeps rate 0, and ToCount still lifts the result
        // to at least 1.
        for (const Settings::CurrencyRate& candidate : rates.CurrencyRates)
            if (candidate.Currency && currency != nullptr && candidate.Currency->Id() == currency->Id())
            {
                rate = candidate.m_Rate;
                break;
            }
        return ToCount(rate * dollars, Settings::RoundingType::Currency);
    }

    int32_t DollarConversionService::GetCount(::Scripts::Cards::CardType cardType,
                                              const Korvel::Framework::MetaCards::GameCardRarity* rarity, float dollars,
                                              int32_t toArena)
    {
        const Settings::RankRates& rates = RatesFor(toArena);
        const std::vector<Settings::RarityRate>* list = nullptr;
        switch (cardType)
        {
        case ::Scripts::Cards::CardType::Spell:
            list = &rates.SpellRarityRates;
            break;
        case ::Scripts::Cards::CardType::Hero:
            list = &rates.HeroRarityRates;
            break;
        case ::Scripts::Cards::CardType::Unit:
            list = &rates.UnitRarityRates;
            break;
        }
        // A card type outside the three cases gives 0, since it skips ToCount and its minimum of
        // 1.
        if (list == nullptr)
            return 0;
        return ToCount(RarityRateOf(*list, rarity) * dollars, Settings::RoundingType::Card);
    }

    int32_t DollarConversionService::GetCount(const ::Scripts::Cards::GameCard* card, float dollars, int32_t toArena)
    {
        using ::Scripts::Cards::CardType;
        // A null card fails all three casts and returns 0 at the end, before any rates are looked
        // up, so it doesn't throw even for a rank without rates.
        if (dynamic_cast<const ::Scripts::Cards::UnitCard*>(card) != nullptr)
            return GetCount(CardType::Unit, card->Rarity(), dollars, toArena);
        if (dynamic_cast<const ::Scripts::Cards::Spells::SpellCard*>(card) != nullptr)
            return GetCount(CardType::Spell, card->Rarity(), dollars, toArena);
        if (dynamic_cast<const External_Assets::HexCombat::Scripts::Core::Players::Hero*>(card) != nullptr)
            return GetCount(CardType::Hero, card->Rarity(), dollars, toArena);
        return 0;
    }
} // namespace Scripts::Runtime::Rewards
