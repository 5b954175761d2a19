/*
 * Makes a hero of a given level and rank from a random entry of a card list. The picked definition
 * is cloned and wrapped, then gets its rank, its abilities at weighted random levels, and finally
 * the stat points earned by its level, handed out one at a time. The result is null when the list
 * is empty or the picked card has no definition.
 */
#include "game/OpponentGeneration/OpponentHeroGenerator.h"

#include "framework/Extensions/ListExtensions.h"
#include "game/Cards/ZelvanCardUpgrade.h"

#include <algorithm>
#include <utility>

namespace Scripts::AI::Opponents
{
    using External_Assets::HexCombat::Scripts::Core::Players::HeroAbility;
    using External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference;
    using Scripts::Runtime::Map::WeightedItem;

    namespace
    {
        // Middle levels are the likeliest; 1 and 7 are drawn 1 time in 15.
        std::vector<WeightedItem<int32_t>> AbilityLevelWeights()
        {
            // The weights add up to 15, so levels 3, 4 and 5 come up 3 times in 15 each, and the
            // average level is 4.
            return {{1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 2}, {7, 1}};
        }

        constexpr int32_t StatCount = 5;
    } // namespace

    // The ability pool is built from m_Random, so m_Random has to be declared before it in the
    // class.
    OpponentHeroGenerator::OpponentHeroGenerator(IRandom* random, int32_t statsGainedPerLevel)
        : m_Random(random != nullptr ? random : &m_GlobalRandom), m_StatsGainedPerLevel(statsGainedPerLevel),
          m_AbilitiesLevelRandom(m_Random, AbilityLevelWeights())
    {
    }

    std::shared_ptr<Scripts::Cards::CardsPlayerHero> OpponentHeroGenerator::GenerateHero(
        const std::vector<HeroCardReference>& heroes, int32_t atLevel, int32_t atRank, IRandom* random)
    {
        IRandom* source = random != nullptr ? random : m_Random;
        if (heroes.empty())
            return nullptr;
        const HeroCardReference picked =
            Korvel::Framework::Core::Extensions::ListExtensions::SelectRandom(heroes, source);
        const auto definition = picked.GetHero();
        if (definition == nullptr)
            return nullptr;
        const auto clone = definition->CloneHero();

        auto hero = std::make_shared<Scripts::Cards::CardsPlayerHero>(clone);
        hero->SetLevel(atLevel);
        hero->SetCount(1);
        // std::clamp needs a low bound not above the high one. The inner max ensures that: with a
        // starting rank of 3 and a maximum of 2, the rank is 3.
        hero->SetRank(std::clamp(atRank, clone->StartingRank, std::max(clone->StartingRank, clone->MaxRank)));
        auto upgrade = std::make_shared<Scripts::Cards::ZelvanCardUpgrade>();
        upgrade->SetMaxLevel(100);
        hero->SetUpgradeDetails(std::move(upgrade));

        // Reads the rank back from the hero, so the abilities match the clamped rank and not the
        // requested one.
        for (const auto& setup : clone->GetAbilities(hero->Rank()))
            hero->Abilities.push_back(HeroAbility{setup, m_AbilitiesLevelRandom.Get(), true});
        hero->RefreshMana();

        // Level 1 earns nothing: at 2 points per level, level 5 gives 2 * 4 = 8 points.
        const int32_t points = atLevel > 1 ? m_StatsGainedPerLevel * (atLevel - 1) : 0;
        for (int32_t point = 0; point < points; ++point)
        {
            bool given = false;
            // A full stat costs an attempt and is drawn again; the limit ends the search when all
            // stats may be full.
            for (int32_t attempt = 0; attempt < MaxStatAttempts && !given; ++attempt)
            {
                // Stats are numbered from 1, and the exclusive upper bound makes the draw 1 to 5.
                const int32_t stat = source->Range(1, StatCount + 1);
                const auto [current, maximum] = hero->GetStat(stat);
                if (current < maximum)
                {
                    hero->AddStat(stat);
                    given = true;
                }
            }
            // Every draw found a full stat: the points left are not given.
            if (!given)
                break;
        }
        return hero;
    }
} // namespace Scripts::AI::Opponents
