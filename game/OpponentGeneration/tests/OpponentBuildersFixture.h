#pragma once

#include "framework/Core/Randomization/IRandom.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/AI/Power/IUnitPowerCalculator.h"
#include "game/Opponents/BezierCurveOpponentArmyCalculator.h"
#include "game/UnitCards/UnitCard.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace OpponentBuildersTests
{
    using Korvel::Framework::Core::Randomization::IRandom;

    // Integer draws come from a script (each clamped into the asked range); once the script is
    // used up, every draw is the range's lowest value. Every asked range is recorded.
    class ScriptedRandom final : public IRandom
    {
    public:
        std::deque<int32_t> Script;
        std::vector<std::pair<int32_t, int32_t>> Asked;

        // Float and plain integer draws are constant; they neither use up the script nor appear in
        // Asked.
        float Value() override { return 0.0f; }
        int32_t Next() override { return 0; }
        // With 9 next in the script, Range(2, 5) gives 4, as the upper end is exclusive; with an
        // empty script it gives 2.
        int32_t Range(int32_t from, int32_t to) override
        {
            // Recorded before the early return, so empty ranges are counted too.
            Asked.emplace_back(from, to);
            // An empty range uses no script entry. The check also protects std::clamp, whose
            // behaviour is undefined when the upper bound is below the lower one.
            if (to <= from)
                return from;
            int32_t value = from;
            if (!Script.empty())
            {
                value = Script.front();
                Script.pop_front();
            }
            return std::clamp(value, from, to - 1);
        }
        float Range(float from, float) override { return from; }

        // Counts exact pairs: a request for (0, 3) does not count towards (0, 4).
        size_t CountAsked(int32_t from, int32_t to) const
        {
            return static_cast<size_t>(std::count(Asked.begin(), Asked.end(), std::make_pair(from, to)));
        }
    };

    // One creature's power is the card's own figure times its level.
    class FakeUnitPower final : public Scripts::AI::Power::IUnitPowerCalculator
    {
    public:
        // Keyed by card id; each card a test uses needs an entry here.
        std::map<int32_t, float> PowerPerLevel;

        // Equal to the full power, because buffs are ignored throughout this fake.
        float CalculateBasePower(const Scripts::Cards::UnitCardReference& card, int level,
                                 const Scripts::AI::Power::BuffList* buffs) const override
        {
            return Calculate(card, level, buffs);
        }
        float Calculate(const Scripts::Cards::UnitCardReference& card, int level,
                        const Scripts::AI::Power::BuffList*) const override
        {
            const auto found = PowerPerLevel.find(card.Id());
            // Throws instead of returning 0, so a forgotten card stops the test rather than
            // quietly weakening the army.
            if (found == PowerPerLevel.end())
                throw std::logic_error("no power for the card");
            return found->second * static_cast<float>(level);
        }
        // A figure of 10 at level 3 with a stack of 4 gives 10 * 3 * 4 = 120.
        float Calculate(const Scripts::Cards::UnitCardReference& card, int level, int stackCount,
                        const Scripts::AI::Power::BuffList* buffs) const override
        {
            return Calculate(card, level, buffs) * static_cast<float>(stackCount);
        }
    };

    // Answers both ways of asking for an army's power with the one figure the test sets, whatever
    // the curve, arena or rank.
    class FixedArmyPower final : public Scripts::Runtime::Opponents::IOpponentArmyPowerCalculator
    {
    public:
        float Power = 0.0f;
        float Calculate(Engine::Vector2, Engine::Vector2, int32_t) override { return Power; }
        float CalculateFromArenaRank(const Scripts::Runtime::Opponents::RankProgressDefinition&, int32_t) override
        {
            return Power;
        }
    };

    // Unit cards of a rarity and a number of levels, with an optional first variant.
    struct UnitCards
    {
        // Holds a shared reference to each rarity made, so these assets live at least as long as
        // this object.
        std::vector<std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity>> Rarities;

        // Each call makes a new card and a new rarity asset, even for a value used before.
        Scripts::Cards::UnitCardReference Make(int32_t id, int32_t rarity, int32_t levels,
                                               const Scripts::Cards::UnitCardReference* variant = nullptr)
        {
            auto rarityAsset = std::make_shared<Korvel::Framework::MetaCards::GameCardRarity>();
            rarityAsset->Value = rarity;
            Rarities.push_back(rarityAsset);
            auto card = std::make_shared<Scripts::Cards::UnitCard>();
            card->SetId(id);
            // The number of levels is simply the number of default stats entries. It must not be
            // negative, since the cast would turn -1 into a huge size.
            card->SetLevelAtributes(std::vector<Scripts::Runtime::Units::UnitStats>(static_cast<size_t>(levels)));
            card->SetCardRarity(Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>(rarityAsset));
            if (variant != nullptr)
                card->SetCardVariants({*variant});
            return Scripts::Cards::UnitCardReference(card);
        }
    };
} // namespace OpponentBuildersTests
