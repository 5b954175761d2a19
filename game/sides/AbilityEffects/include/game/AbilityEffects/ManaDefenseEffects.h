#pragma once

#include "game/AbilityEffects/UnitAbilityDefenseEffectBase.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IZelvanPlayer;
}

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    // At the unit's turn start, gives its own hero the value (truncated) in mana; no roll and
    // no feedback.
    class AddManaEffect final : public UnitAbilityDefenseTriggerEffectBase
    {
    public:
        AddManaEffect(const UnitAbilityStats& abilityValues,
                      std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService, bool mTriggerEveryTurn,
                      Korvel::Framework::Core::Randomization::IRandom* mRandom);

        Engine::Task<void> StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                       Engine::CancellationToken ct) override;

    private:
        float m_Value = 0.0f;
    };

    // The effects whose value is a share in percent: they roll only with a share above 0.
    class ManaShareDefenseEffect : public UnitAbilityDefenseTriggerEffectBase
    {
    public:
        ManaShareDefenseEffect(const UnitAbilityStats& abilityValues,
                               std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                               bool mTriggerEveryTurn, Korvel::Framework::Core::Randomization::IRandom* mRandom);

        // No share, no roll and no notification.
        bool ShouldApply(const BattleContext& battle, IUnit* unit) override;

    protected:
        // The value divided by 100.
        float m_Value = 0.0f;
    };

    // At the unit's turn start, by chance, takes the value in percent of the opposing hero's
    // mana, at least one point but never more than the hero has, and shows the feedback.
    class OpponentManaEffectBase : public ManaShareDefenseEffect
    {
    public:
        using ManaShareDefenseEffect::ManaShareDefenseEffect;

        Engine::Task<void> StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                       Engine::CancellationToken ct) override;
        virtual void ModifyMana(BattleContext& battleContext,
                                External_Assets::HexCombat::Scripts::Core::IZelvanPlayer* opponent, float amount) = 0;

    protected:
        // Takes the amount (truncated) from the side's hero, at most the mana it has; what was taken.
        static int32_t TakeMana(External_Assets::HexCombat::Scripts::Core::IZelvanPlayer* side, float amount);
    };

    // The taken mana is gone.
    class DestroyOpponentManaEffect final : public OpponentManaEffectBase
    {
    public:
        using OpponentManaEffectBase::OpponentManaEffectBase;
        void ModifyMana(BattleContext& battleContext,
                        External_Assets::HexCombat::Scripts::Core::IZelvanPlayer* opponent, float amount) override;
    };

    // The same as destroying it.
    class LowerOpponentManaEffect final : public OpponentManaEffectBase
    {
    public:
        using OpponentManaEffectBase::OpponentManaEffectBase;
        void ModifyMana(BattleContext& battleContext,
                        External_Assets::HexCombat::Scripts::Core::IZelvanPlayer* opponent, float amount) override;
    };

    // The taken mana goes to the first side other than the robbed one.
    class StealOpponentManaEffect final : public OpponentManaEffectBase
    {
    public:
        using OpponentManaEffectBase::OpponentManaEffectBase;
        void ModifyMana(BattleContext& battleContext,
                        External_Assets::HexCombat::Scripts::Core::IZelvanPlayer* opponent, float amount) override;
    };

    // At the unit's turn start, by chance, lowers every spell cost in its own hero's battle
    // book by the value in percent of that cost, at least one point, never below 0. Fired
    // every turn it compounds.
    class LowerSpellManaCosts final : public ManaShareDefenseEffect
    {
    public:
        using ManaShareDefenseEffect::ManaShareDefenseEffect;

        Engine::Task<void> StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                       Engine::CancellationToken ct) override;
    };
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
