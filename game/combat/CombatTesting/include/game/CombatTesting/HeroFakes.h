#pragma once

#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/CombatTesting/BattleSideStub.h"
#include "game/CombatTesting/GamePlayHeroStub.h"

#include <functional>
#include <memory>

namespace UnitsTests
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    // A hero that is only its property lists.
    class FakeHero final : public Scripts::Testing::GamePlayHeroStub
    {
    public:
        void Add(Core::Players::HeroPropertyType type, float value)
        {
            HeroProperties.Add(std::make_shared<Core::Players::StaticValueHeroProperty>(type, value));
        }
    };

    // A side that is only its hero.
    class FakePlayer final : public Scripts::Testing::BattleSideStub
    {
    public:
        Core::IGamePlayHero* PlayerHero() const override { return const_cast<FakeHero*>(&Hero); }
        Engine::Task<void> OnUnitAttackAsync(Core::BattleContext&, Core::IUnit* attacker, Core::IUnit* defender,
                                             Core::AttackResultPtr) override
        {
            if (AttackHook)
                AttackHook(attacker, defender);
            return {};
        }

        FakeHero Hero;
        // Called for each attack made while this side plays.
        std::function<void(Core::IUnit*, Core::IUnit*)> AttackHook;
    };
} // namespace UnitsTests
