#pragma once

#include "engine/core/Random.h"
#include "engine/log/Logger.h"
#include "game/AI/Brains/BaseAiPlayerBrain.h"

#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IZelvanPlayer;
}

namespace Scripts::Runtime::Spells
{
    class DynamicHeroSpell;
}

namespace Scripts::AI::Brains
{
    // Attacks a random enemy it can hit; otherwise walks towards the nearest place to attack
    // from and attacks if it then can.
    class ZelvanSimpleAiPlayerBrain : public BaseAiPlayerBrain
    {
    public:
        using UnitList = std::vector<IUnit*>;

        ZelvanSimpleAiPlayerBrain(Power::IPowerCalculatorService* powerCalculator, int playerNumber);

        // Reseeds the brain's own picks from the battle's seed.
        void InitializeBattle(BattleContext& battleContext) override;
        Engine::Task<void> PlayAsync(BattleContext& battleContext,
                                     Engine::CancellationToken cancellationToken) override;

        // The units of the other sides the unit can attack from where it stands.
        UnitList GetEnemiesInRange(BattleContext& battleContext, IUnit* unit);
        Engine::Task<void> AttackRandomEnemy(IUnit* attacker, UnitList enemies, BattleContext& battleContext,
                                             Engine::CancellationToken ct);
        Engine::Task<void> Attack(BattleContext& battleContext, IUnit* unit, IUnit* target,
                                  Engine::CancellationToken ct);

    protected:
        // The brain's class name for the start line.
        virtual const char* BrainTypeName() const { return "ZelvanSimpleAiPlayerBrain"; }

        // Which enemy to strike: a stream of the brain's own, seeded from the battle's seed and
        // the side, so the same battle picks alike at any frame rate while the battle's stream
        // is left to the rules (a replay of the brain's recorded picks draws the same from it).
        Engine::RandomGenerator m_rnd{0};
        Engine::Logger Log;
    };

    // The simple brain that may first cast a hero spell.
    class ZelvanSimpleCasterAiBrain : public ZelvanSimpleAiPlayerBrain
    {
    public:
        ZelvanSimpleCasterAiBrain(Power::IPowerCalculatorService* powerCalculator, int playerNumber);

        float CastChance = 0.2f;

        Engine::Task<void> PlayAsync(BattleContext& battleContext,
                                     Engine::CancellationToken cancellationToken) override;
        Engine::Task<void> CastSpellAsync(External_Assets::HexCombat::Scripts::Core::IZelvanPlayer* player,
                                          BattleContext& battleContext, Engine::CancellationToken ct);

        // Attack and heal spells go to a random candidate; buffs and debuffs to the strongest.
        static bool IsFriendlySpell(const Scripts::Runtime::Spells::DynamicHeroSpell& spell);
        // The first unit with the highest level-1 score of its template.
        IUnit* GetMostPowerfull(const UnitList& units) const;

    protected:
        const char* BrainTypeName() const override { return "ZelvanSimpleCasterAiBrain"; }
    };

    // Only walks; never attacks or casts.
    class NonAttackingAiBrain : public BaseAiPlayerBrain
    {
    public:
        NonAttackingAiBrain(Power::IPowerCalculatorService* powerCalculator, int playerNumber);

        Engine::Task<void> PlayAsync(BattleContext& battleContext,
                                     Engine::CancellationToken cancellationToken) override;

    private:
        Engine::Logger Log;
    };
} // namespace Scripts::AI::Brains
