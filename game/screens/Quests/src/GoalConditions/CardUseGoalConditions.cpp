/*
 * Turns the recorded use of heroes and units into progress numbers for quest conditions. Each
 * condition recomputes its number from the tracked statistics when asked and keeps no count of its
 * own. Some look for one configured hero or unit, some weigh entries by the card's type, faction
 * and rarity, and some count distinct factions in the current session. When a needed service or
 * configured asset is absent, the answer is 0 rather than an error.
 */
#include "game/Quests/GoalConditions/CardUseGoalConditions.h"

#include "framework/MetaCards/GameCardRarity.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/Players/Hero.h"
#include "game/HeroCards/IHeroCardsService.h"
#include "game/Heroes/Fraction.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/UnitCardsRepositoryService.h"
#include "game/Units/UnitType.h"

#include <algorithm>
#include <set>

namespace Scripts::Game::GoalConditions
{
    namespace
    {
        // Unset links are skipped before they are dereferenced. An empty list matches nothing, so
        // a criterion left unconfigured adds 0 instead of accepting every card.
        template <typename T, typename Match> bool AnyOf(const std::vector<Engine::AssetLink<T>>& listed, Match&& match)
        {
            return std::any_of(listed.begin(), listed.end(),
                               [&match](const auto& link) { return link && match(*link.Get()); });
        }
    } // namespace

    int32_t UseHeroCondition::GetGoalConditionValue()
    {
        // Without a configured hero there is no name to compare, so the condition reports no
        // progress.
        if (!Hero)
            return 0;
        const auto& used = Stats().HerosUsed;
        return static_cast<int32_t>(
            std::count_if(used.begin(), used.end(), [this](const auto& entry) { return entry.Hero == Hero->Name(); }));
    }

    int32_t UseUnitsCondition::GetGoalConditionValue()
    {
        if (!Unit)
            return 0;
        const auto& used = Stats().UnitsUsed;
        return static_cast<int32_t>(
            std::count_if(used.begin(), used.end(), [this](const auto& entry) { return entry.CardId == Unit->Id(); }));
    }

    // Adds an entry's count once for each of the three lists its card matches. A card used 3 times
    // that fits the type list and the rarity list but not the faction list gives 3 + 0 + 3 = 6.
    int32_t UnitCategoryCondition::CategorySum(const std::vector<Entry>& entries) const
    {
        const auto* cards = UnitCards();
        if (cards == nullptr)
            return 0;
        int32_t byType = 0, byFaction = 0, byRarity = 0;
        for (const Entry& entry : entries)
        {
            const auto* card = cards->GetCardReference(entry.CardId);
            // A recorded id with no card in the repository is passed over; the other entries still
            // count.
            if (card == nullptr)
                continue;
            const std::string type = card->CardTypeName();
            const int32_t faction = card->FractionId();
            const std::string rarity = card->RarityName();
            if (AnyOf(m_UnitTypes, [&type](const auto& listed) { return listed.Name() == type; }))
                byType += entry.Count;
            if (AnyOf(m_Fractions, [faction](const auto& listed) { return listed.Id() == faction; }))
                byFaction += entry.Count;
            if (AnyOf(m_Rarities, [&rarity](const auto& listed) { return listed.Name() == rarity; }))
                byRarity += entry.Count;
        }
        return byType + byFaction + byRarity;
    }

    int32_t UnitUsedDynamicCondition::GetGoalConditionValue()
    {
        // Used and killed units are recorded in different structures, with the id in CardId here
        // and in Id for kills. Both are copied into Entry so that one summing method serves the
        // two conditions.
        std::vector<Entry> entries;
        for (const auto& used : Stats().UnitsUsed)
            entries.push_back({used.CardId, used.Count});
        return CategorySum(entries);
    }

    int32_t UnitsKilledDynamicCondition::GetGoalConditionValue()
    {
        std::vector<Entry> entries;
        for (const auto& killed : Stats().SpecificUnitsKilled)
            entries.push_back({killed.Id, killed.Count});
        return CategorySum(entries);
    }

    int32_t UseDifferentFractionsInSession::GetGoalConditionValue()
    {
        const auto* cards = UnitCards();
        if (cards == nullptr || StatsService() == nullptr)
            return 0;
        // The set drops repeats: units of factions 1, 1 and 2 give a progress of 2.
        std::set<int32_t> factions;
        for (const auto& used : StatsService()->CurrentSessionUnitsUsed())
            if (const auto* card = cards->GetCardReference(used.CardId))
                factions.insert(card->FractionId());
        return static_cast<int32_t>(factions.size());
    }

    void UseDifferentFractionsHeroesInSession::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        // The base call fetches the statistics service; without it StatsService() would be null
        // and the progress would stay 0.
        GameStatsGoalCondition::Initialize(context);
        m_HeroCards = context.ServiceLocator().Get<Scripts::Cards::IHeroCardsService>();
    }

    int32_t UseDifferentFractionsHeroesInSession::GetGoalConditionValue()
    {
        if (m_HeroCards == nullptr || StatsService() == nullptr)
            return 0;
        std::set<int32_t> factions;
        // Session records carry a hero's name, so the faction is found by searching all hero cards
        // for that name. A name that matches no card adds nothing.
        for (const auto& used : StatsService()->CurrentSessionHeroUsed())
            for (const auto& hero : m_HeroCards->GetAll())
                if (hero.Name() == used.Hero)
                    factions.insert(hero.FractionId());
        return static_cast<int32_t>(factions.size());
    }
} // namespace Scripts::Game::GoalConditions
