/*
 * Answers what a card's next level costs by joining three lists on the card id. The first question
 * builds a map from id to rules and later ones look the card up there. A card missing from one of
 * the lists has no rules and gets maximum level 1 and zero costs instead of an error. A step is
 * addressed by the level it leads to, so level 2 is the first. Releasing the cards drops the map,
 * and the next question builds it again.
 */
#include "game/Cards/ZelvanCardUpgradeDetails.h"

#include <stdexcept>
#include <string>

namespace Scripts::Cards
{
    namespace
    {
        // The currency whose amount is a price's UpgradeCost.
        constexpr int32_t UpgradeCostCurrencyId = 2;
        // The shown level from which an unpromoted unit card needs a promotion.
        constexpr int32_t PromotionShownLevel = 16;
    } // namespace

    // The cache is left out, so a copy builds its own map from its own lists on first use.
    ZelvanCardUpgradeDetails::ZelvanCardUpgradeDetails(const ZelvanCardUpgradeDetails& other)
        : Korvel::Framework::Settings::SettingObject(other), Korvel::Framework::MetaCards::IGameCardCalculations(other),
          CardMaxLevel(other.CardMaxLevel), CardLevelCounts(other.CardLevelCounts), CardLevelCosts(other.CardLevelCosts)
    {
    }

    ZelvanCardUpgradeDetails::~ZelvanCardUpgradeDetails()
    {
        ReleaseCards();
    }

    void ZelvanCardUpgradeDetails::OnDisable()
    {
        SettingObject::OnDisable();
        ReleaseCards();
    }

    void ZelvanCardUpgradeDetails::ReleaseCards()
    {
        for (auto& entry : CardMaxLevel)
            entry.CardReference.ReleaseAsset();
        for (auto& entry : CardLevelCounts)
            entry.CardReference.ReleaseAsset();
        for (auto& entry : CardLevelCosts)
            entry.CardReference.ReleaseAsset();
        // The map holds copies of the references, so they are released separately, before the
        // reset destroys them. Pointers handed out by FindCard end here.
        if (m_Cache)
            for (auto& [id, rules] : *m_Cache)
                rules.CardReference.ReleaseAsset();
        m_Cache.reset();
    }

    const std::unordered_map<int32_t, CardAggregate>& ZelvanCardUpgradeDetails::Cache()
    {
        if (m_Cache)
            return *m_Cache;
        // Built aside and moved in only when complete: if a duplicate throws below, m_Cache stays
        // empty and no half-filled map is ever read.
        std::unordered_map<int32_t, CardAggregate> cache;
        for (const CardCount& maximum : CardMaxLevel)
        {
            const int32_t id = maximum.CardReference.Id();
            for (const CardLevelCost& costs : CardLevelCosts)
            {
                if (costs.CardReference.Id() != id)
                    continue;
                for (const CardLevelCount& counts : CardLevelCounts)
                {
                    if (counts.CardReference.Id() != id)
                        continue;
                    CardAggregate rules;
                    rules.CardReference = maximum.CardReference;
                    rules.MaxLevel = maximum.Count;
                    // Counts and costs pair up by position and the shorter list ends the steps:
                    // three counts with two costs give two steps, to levels 2 and 3.
                    for (size_t i = 0; i < counts.LevelCount.size() && i < costs.Costs.size(); ++i)
                        rules.LevelDetails.push_back({counts.LevelCount[i], costs.Costs[i].Changes});
                    // A card that stands twice in one list matches the other two lists twice, and
                    // the second match fails here.
                    if (!cache.emplace(id, std::move(rules)).second)
                        throw std::invalid_argument("The card upgrade rules name the card " + std::to_string(id) +
                                                    " twice in one list.");
                }
            }
        }
        m_Cache = std::move(cache);
        return *m_Cache;
    }

    const CardAggregate* ZelvanCardUpgradeDetails::FindCard(int32_t cardId)
    {
        const auto& cache = Cache();
        const auto found = cache.find(cardId);
        return found == cache.end() ? nullptr : &found->second;
    }

    const CardAggregate::Step& ZelvanCardUpgradeDetails::StepOf(const CardAggregate& rules, int32_t cardLevel) const
    {
        // Level 2 maps to index 0 and level 1 to -1, which throws. In 64 bits the subtraction
        // cannot overflow even for the lowest level.
        const int64_t index = static_cast<int64_t>(cardLevel) - 2;
        if (index < 0 || index >= static_cast<int64_t>(rules.LevelDetails.size()))
            throw std::out_of_range("The card " + std::to_string(rules.CardReference.Id()) +
                                    " has no upgrade step to level " + std::to_string(cardLevel) + ".");
        return rules.LevelDetails[static_cast<size_t>(index)];
    }

    int32_t ZelvanCardUpgradeDetails::GetCardMaxLevel(const IGameCard& card)
    {
        const CardAggregate* rules = FindCard(card.Id());
        return rules != nullptr ? rules->MaxLevel : 1;
    }

    int32_t ZelvanCardUpgradeDetails::GetCardsNeededForLevel(const IGameCard& card, int32_t cardLevel)
    {
        const CardAggregate* rules = FindCard(card.Id());
        // The limit is tested before StepOf, so a level beyond the maximum gives 0, while one
        // within it that has no step throws.
        if (rules == nullptr || cardLevel > rules->MaxLevel)
            return 0;
        return StepOf(*rules, cardLevel).Count;
    }

    int64_t ZelvanCardUpgradeDetails::GetCardUpgradeCost(const IGameCard& card, int32_t cardLevel)
    {
        const CardAggregate* rules = FindCard(card.Id());
        if (rules == nullptr || cardLevel > rules->MaxLevel)
            return 0;
        // The first line in this currency wins; a price without one gives 0 although it may still
        // ask for other resources.
        for (const CurrencyChange& line : StepOf(*rules, cardLevel).Costs)
            if (const auto* currency = line.Currency.Get();
                currency != nullptr && currency->Id() == UpgradeCostCurrencyId)
                return line.Value;
        return 0;
    }

    std::shared_ptr<Korvel::Framework::MetaCards::IGameCardUpgrade> ZelvanCardUpgradeDetails::
        GetNextLevelUpgradeDetails(const IGameCard& card, int32_t currentLevel)
    {
        auto details = std::make_shared<ZelvanCardUpgrade>();
        details->SetMaxLevel(GetCardMaxLevel(card));
        details->SetUpgradeCost(GetCardUpgradeCost(card, currentLevel + 1));
        details->SetCardsNeededForNextLevel(GetCardsNeededForLevel(card, currentLevel + 1));
        // A card without rules has maximum level 1, so at level 1 the test is 1 >= 2 and Resources
        // stays empty, as it does at the top level.
        if (details->MaxLevel() >= currentLevel + 1)
            if (const CardAggregate* rules = FindCard(card.Id()))
                details->Resources = StepOf(*rules, currentLevel + 1).Costs;
        const auto* rarity = card.Rarity();
        // The shown level is the stored level plus the rarity minus one. Solved for 16, this gives
        // 17 - 1 = 16 for rarity 1 and 17 - 4 = 13 for rarity 4; a card without a rarity gets 17.
        details->PromotionRequiredFromLevel = PromotionShownLevel + 1 - (rarity != nullptr ? rarity->Value : 0);
        return details;
    }
} // namespace Scripts::Cards
