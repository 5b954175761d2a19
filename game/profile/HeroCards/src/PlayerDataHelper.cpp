/*
 * Translates between the saved record of a hero and the live card, in both directions. Loading
 * finds the definition by id, applies the saved values to a clone and links the hero to stacks the
 * player's army already holds. Saving writes each led stack as a card id with its slot.
 * Contradictory data raises an exception in either direction, so the caller decides whether to
 * leave out one hero or stop.
 */
#include "game/HeroCards/PlayerDataHelper.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Player
{
    std::shared_ptr<Scripts::Cards::CardsPlayerHero> PlayerDataHelper::ConvertDataDetailsToHero(
        const HeroCardDetails& record, const Units::UnitCardArmy& playerArmy,
        const std::vector<HeroCardReference>& allHeroes)
    {
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::Players::Hero> definition;
        for (const HeroCardReference& reference : allHeroes)
            if (reference.Id() == record.Id)
            {
                definition = reference.GetHero();
                break;
            }
        // This covers both an id that no reference has and a reference whose definition does not
        // load.
        if (definition == nullptr)
            throw std::out_of_range("Hero card with ID " + std::to_string(record.Id) + " not found");

        // The saved stats go into a clone, since the definition is shared and also serves as the
        // lower bound for them.
        auto clone = definition->CloneHero();
        // Points only ever raise a stat from the definition's, so a stat saved below it (a record
        // written without "Stats", or with some of them left out) starts from the definition's.
        for (int stat = 1; stat <= 5; ++stat)
            clone->Stats.SetStat(std::max(record.Stats.GetStat(stat), definition->Stats.GetStat(stat)), stat);
        auto hero = std::make_shared<Scripts::Cards::CardsPlayerHero>(clone);
        for (const CardPosition& position : record.Units)
        {
            // The hero shares the army's stack instead of getting one of its own. A unit the army
            // no longer holds is passed over without an error, although its slot is still noted
            // further down.
            for (const auto& stack : playerArmy)
                if (stack != nullptr && stack->UnitTemplate() != nullptr &&
                    stack->UnitTemplate()->Id() == position.CardId)
                {
                    hero->Units->Army().push_back(stack);
                    break;
                }
        }
        hero->SetLevel(record.Level);
        hero->SetExperience(record.Experience);
        hero->SetStatsToDistribute(record.StatsToDistribute);
        hero->SetCurrentMana(record.CurrentMana);
        for (const CardPosition& position : record.Units)
            if (!hero->StackPositions().emplace(position.CardId, position.Index).second)
                throw std::invalid_argument("The saved hero " + std::to_string(record.Id) + " names the unit " +
                                            std::to_string(position.CardId) + " twice.");
        // A saved rank of 0 is read as "no rank stored" and replaced by the definition's starting
        // rank.
        hero->SetRank(record.Rank == 0 ? definition->StartingRank : record.Rank);
        hero->SetCount(record.Count);
        return hero;
    }

    HeroCardDetails PlayerDataHelper::ConvertHeroToDataDetails(const Scripts::Cards::CardsPlayerHero& hero)
    {
        HeroCardDetails record;
        record.Id = hero.CardId();
        record.Level = hero.Level();
        record.Experience = hero.Experience();
        if (hero.Hero() != nullptr)
            record.Stats = hero.Hero()->Stats.Clone();
        record.StatsToDistribute = hero.StatsToDistribute();
        record.CurrentMana = hero.CurrentMana();
        for (const auto& stack : hero.Units->Army())
        {
            const int32_t cardId = stack->UnitTemplate()->Id();
            const auto slot = hero.StackPositions().find(cardId);
            // A stack without a slot could not be placed again on loading, so saving stops here
            // rather than writing a made-up position.
            if (slot == hero.StackPositions().end())
                throw std::out_of_range("The hero " + std::to_string(record.Id) + " leads the unit " +
                                        std::to_string(cardId) + " without a slot for it.");
            record.Units.push_back(CardPosition{cardId, slot->second});
        }
        record.Count = hero.Count();
        record.Rank = hero.Rank();
        // An ability without settings is written with id 0 but keeps its level.
        for (const auto& ability : hero.Abilities)
            record.Abilites.push_back(
                AbilityData{ability.Settings != nullptr ? ability.Settings->HeroAbilityId : 0, ability.AbilityLevel});
        return record;
    }
} // namespace Scripts::Runtime::Player
