#pragma once

#include "framework/MetaCards/GameCardRarity.h"
#include "framework/Testing/ScriptedRandom.h"
#include "game/AI/Power/IUnitPowerCalculator.h"
#include "game/Opponents/BezierCurveOpponentArmyCalculator.h"
#include "game/UnitCards/UnitCard.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace OpponentBuildersTests
{
    using Korvel::Framework::Testing::ScriptedRandom;

    // One creature's power is the card's own figure times its level.
    class FakeUnitPower final : public Scripts::AI::Power::IUnitPowerCalculator
    {
    public:
        // Keyed by card id, holding the power of one creature at level 1. A figure of 5 gives 5 x
        // 2 = 10 at level 2, and 30 for a stack of three.
        std::map<int32_t, float> PowerPerLevel;

        float CalculateBasePower(const Scripts::Cards::UnitCardReference& card, int level,
                                 const Scripts::AI::Power::BuffList* buffs) const override
        {
            // Base power and full power are the same here, because the buffs are ignored.
            return Calculate(card, level, buffs);
        }
        float Calculate(const Scripts::Cards::UnitCardReference& card, int level,
                        const Scripts::AI::Power::BuffList*) const override
        {
            const auto found = PowerPerLevel.find(card.Id());
            if (found == PowerPerLevel.end())
                throw std::logic_error("no power for the card");
            return found->second * static_cast<float>(level);
        }
        float Calculate(const Scripts::Cards::UnitCardReference& card, int level, int stackCount,
                        const Scripts::AI::Power::BuffList* buffs) const override
        {
            return Calculate(card, level, buffs) * static_cast<float>(stackCount);
        }
    };

    class FixedArmyPower final : public Scripts::Runtime::Opponents::IOpponentArmyPowerCalculator
    {
    public:
        // Returned whatever the arguments are, so a test sets it before asking for an army.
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
        // Holds a shared owner of each rarity asset for as long as the fixture lives.
        std::vector<std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity>> Rarities;

        // Builds a fresh card and rarity asset on every call, so two calls with the same id give
        // separate cards that compare equal by id only.
        Scripts::Cards::UnitCardReference Make(int32_t id, int32_t rarity, int32_t levels,
                                               const Scripts::Cards::UnitCardReference* variant = nullptr)
        {
            auto rarityAsset = std::make_shared<Korvel::Framework::MetaCards::GameCardRarity>();
            rarityAsset->Value = rarity;
            Rarities.push_back(rarityAsset);
            auto card = std::make_shared<Scripts::Cards::UnitCard>();
            card->SetId(id);
            // The number of entries is what gives the card its levels; the stats themselves stay
            // at their defaults. The count must not be negative, as the cast would turn it into a
            // huge size.
            card->SetLevelAtributes(std::vector<Scripts::Runtime::Units::UnitStats>(static_cast<size_t>(levels)));
            card->SetCardRarity(Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>(rarityAsset));
            if (variant != nullptr)
                card->SetCardVariants({*variant});
            return Scripts::Cards::UnitCardReference(card);
        }
    };
} // namespace OpponentBuildersTests
