#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Color.h"
#include "engine/reflect/ColorJson.h"
#include "engine/reflect/Describe.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Combat/Players/MergeHelper.h"
#include "game/Effects/UnitEffectPrefabReference.h"
#include "game/Heroes/HeroAbilityEffectDefinition.h"
#include "game/Players/HeroAbilityEffectBase.h"
#include "game/UnitCards/UnitCard.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Heroes
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    // What the definitions of the unit-bringing effects share: the stack size grows with the
    // hero's level, BaseFraction plus the value in per cent per level.
    class UnitBringingAbilityEffectDefinition : public HeroAbilityEffectDefinition
    {
    public:
        // BaseFraction + value x level / 100, in single precision.
        float LevelFactor(float value, int heroLevel) const;
        // "{total}%", "{base}%" and the coloured per-level value.
        std::string TotalText(Core::IPlayerHero* hero, float value) const;
        std::string BaseText() const;
        std::string PerLevelText(float value) const;
        // The description with {0} total, {1} base, {2} per level.
        std::string ShareDescription(Core::IPlayerHero* hero, float value) const;

        float BaseFraction = 0.0f;
        Engine::Color ValuesTextColor{1.0f, 1.0f, 1.0f, 1.0f};
        std::shared_ptr<Effects::UnitEffectPrefabReference> SpawnPrefabReference;
        std::shared_ptr<Effects::UnitEffectPrefabReference> TriggerPrefabReference;
    };

    // A definition that names the unit it brings.
    class UnitCardBringingAbilityEffectDefinition : public UnitBringingAbilityEffectDefinition
    {
    public:
        // The card's name in its colour.
        std::string UnitText() const;

        Engine::AssetLink<::Scripts::Cards::UnitCard> Unit;
        Engine::Color UnitTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    };

    // Brings a stack of a unit onto the battlefield at combat start, sized from the side's army.
    class SummonUnitHeroAbilityEffectDefinition final
        : public Engine::DataAssetOf<SummonUnitHeroAbilityEffectDefinition, UnitCardBringingAbilityEffectDefinition>
    {
    public:
        // {0} unit, {1} total, {2} base, {3} per level.
        std::string GetDescription(Core::IPlayerHero* hero, float value, int level) const override;
        std::shared_ptr<Core::IHeroAbilityEffect> CreateAbility(
            std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const override;
    };

    // Turns the first enemy stack that dies into a stack of a unit of the side.
    class ConvertDeadUnitAbilityEffectDefinition final
        : public Engine::DataAssetOf<ConvertDeadUnitAbilityEffectDefinition, UnitCardBringingAbilityEffectDefinition>
    {
    public:
        // {0} total, {1} base, {2} per level, {3} unit.
        std::string GetDescription(Core::IPlayerHero* hero, float value, int level) const override;
        std::shared_ptr<Core::IHeroAbilityEffect> CreateAbility(
            std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const override;
    };

    // Brings the first enemy stack that dies back to life on the side.
    class RaiseDeadHeroAbilityEffectDefinition final
        : public Engine::DataAssetOf<RaiseDeadHeroAbilityEffectDefinition, UnitBringingAbilityEffectDefinition>
    {
    public:
        // {0} total, {1} base, {2} per level.
        std::string GetDescription(Core::IPlayerHero* hero, float value, int level) const override;
        std::shared_ptr<Core::IHeroAbilityEffect> CreateAbility(
            std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const override;
    };

    // Brings the first own stack that dies back to life.
    class ResurrectionHeroAbilityEffectDefinition final
        : public Engine::DataAssetOf<ResurrectionHeroAbilityEffectDefinition, UnitBringingAbilityEffectDefinition>
    {
    public:
        std::string GetDescription(Core::IPlayerHero* hero, float value, int level) const override;
        std::shared_ptr<Core::IHeroAbilityEffect> CreateAbility(
            std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const override;
    };

    // What the summoning and conversion effects share: the unit they bring, made through the
    // unit card service.
    template <typename TDefinition>
    class UnitCardBringingEffect : public Core::Players::HeroAbilityEffectBase<TDefinition>,
                                   public Core::Players::IMergeable,
                                   public Boothstrap::IInitializableContext
    {
    public:
        using Core::Players::HeroAbilityEffectBase<TDefinition>::HeroAbilityEffectBase;

        ::Scripts::Cards::UnitCard* SummonedUnit() const { return this->m_Settings->Unit.Get(); }
        float Value() const { return this->m_Value; }
        int AbilityId() const { return this->m_Ability != nullptr ? this->m_Ability->HeroAbilityId : 0; }

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void SetUnitCardService(Cards::Units::IZelvanUnitCardService* service) { m_ZelvanUnitCardService = service; }

    protected:
        bool m_Triggered = false;
        Cards::Units::IZelvanUnitCardService* m_ZelvanUnitCardService = nullptr;
    };

    class SummonUnitHeroAbilityEffect final : public UnitCardBringingEffect<SummonUnitHeroAbilityEffectDefinition>,
                                              public std::enable_shared_from_this<SummonUnitHeroAbilityEffect>
    {
    public:
        using UnitCardBringingEffect::UnitCardBringingEffect;

        // Once per battle: queues a stack sized from the side's army at set-up.
        Engine::Task<void> OnCombatStart(Core::BattleContext& battle, Core::IZelvanPlayer* side) override;

        bool CanMerge(const Core::Players::IMergeable* other) const override;
        Core::Players::IMergeable* Merge(Core::Players::IMergeable* other) override;
    };

    class ConvertDeadUnitAbilityEffect final : public UnitCardBringingEffect<ConvertDeadUnitAbilityEffectDefinition>,
                                               public std::enable_shared_from_this<ConvertDeadUnitAbilityEffect>
    {
    public:
        using UnitCardBringingEffect::UnitCardBringingEffect;

        Engine::Task<void> OnCombatStart(Core::BattleContext& battle, Core::IZelvanPlayer* side) override;
        // Once per battle, for the first enemy stack of the set-up that dies into at least one
        // creature of the unit.
        Engine::Task<void> OnUnitDied(Core::BattleContext& battle, Core::IUnit* unit) override;

        bool CanMerge(const Core::Players::IMergeable* other) const override;
        Core::Players::IMergeable* Merge(Core::Players::IMergeable* other) override;

    private:
        int m_PlayerNumber = -1;
    };

    // Raise dead (an enemy stack joins the side) and resurrection (an own stack comes back):
    // the same rules on the other side of the death.
    template <typename TDefinition, bool OwnStacks>
    class RevivingHeroAbilityEffect final
        : public Core::Players::HeroAbilityEffectBase<TDefinition>,
          public Core::Players::IMergeable,
          public std::enable_shared_from_this<RevivingHeroAbilityEffect<TDefinition, OwnStacks>>
    {
    public:
        using Core::Players::HeroAbilityEffectBase<TDefinition>::HeroAbilityEffectBase;

        float Value() const { return this->m_Value; }

        Engine::Task<void> OnCombatStart(Core::BattleContext& battle, Core::IZelvanPlayer* side) override;
        // Ready again for the next battle.
        Engine::Task<void> OnCombatEnd(Core::BattleContext& battle, Core::IZelvanPlayer* side) override;
        // Once per battle, for the first stack of the set-up that dies on a death cell that
        // is free; without a free death cell it stays ready.
        Engine::Task<void> OnUnitDied(Core::BattleContext& battle, Core::IUnit* unit) override;

        bool CanMerge(const Core::Players::IMergeable* other) const override
        {
            return dynamic_cast<const RevivingHeroAbilityEffect*>(other) != nullptr;
        }
        Core::Players::IMergeable* Merge(Core::Players::IMergeable* other) override
        {
            const auto* same = dynamic_cast<const RevivingHeroAbilityEffect*>(other);
            if (same != nullptr && same->m_Value > this->m_Value)
                return other;
            return this;
        }

    private:
        bool m_Triggered = false;
        int m_PlayerNumber = -1;
    };

    using RaiseDeadHeroAbilityEffect = RevivingHeroAbilityEffect<RaiseDeadHeroAbilityEffectDefinition, false>;
    using ResurrectionHeroAbilityEffect = RevivingHeroAbilityEffect<ResurrectionHeroAbilityEffectDefinition, true>;
    extern template class UnitCardBringingEffect<SummonUnitHeroAbilityEffectDefinition>;
    extern template class UnitCardBringingEffect<ConvertDeadUnitAbilityEffectDefinition>;
    extern template class RevivingHeroAbilityEffect<RaiseDeadHeroAbilityEffectDefinition, false>;
    extern template class RevivingHeroAbilityEffect<ResurrectionHeroAbilityEffectDefinition, true>;
} // namespace Scripts::Runtime::Heroes

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::UnitBringingAbilityEffectDefinition>()
{
    using T = Scripts::Runtime::Heroes::UnitBringingAbilityEffectDefinition;
    return Record<T>("UnitBringingAbilityEffectDefinition")
        .Base<Scripts::Runtime::Heroes::HeroAbilityEffectDefinition>()
        .Field("BaseFraction", &T::BaseFraction)
        .Field("ValuesTextColor", &T::ValuesTextColor)
        .Field("SpawnPrefabReference", &T::SpawnPrefabReference)
        .Field("TriggerPrefabReference", &T::TriggerPrefabReference);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::UnitCardBringingAbilityEffectDefinition>()
{
    using T = Scripts::Runtime::Heroes::UnitCardBringingAbilityEffectDefinition;
    return Record<T>("UnitCardBringingAbilityEffectDefinition")
        .Base<Scripts::Runtime::Heroes::UnitBringingAbilityEffectDefinition>()
        .Field("Unit", &T::Unit)
        .Field("UnitTextColor", &T::UnitTextColor);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::SummonUnitHeroAbilityEffectDefinition>()
{
    using T = Scripts::Runtime::Heroes::SummonUnitHeroAbilityEffectDefinition;
    return Record<T>("SummonUnitHeroAbilityEffectDefinition")
        .Base<Scripts::Runtime::Heroes::UnitCardBringingAbilityEffectDefinition>();
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::ConvertDeadUnitAbilityEffectDefinition>()
{
    using T = Scripts::Runtime::Heroes::ConvertDeadUnitAbilityEffectDefinition;
    return Record<T>("ConvertDeadUnitAbilityEffectDefinition")
        .Base<Scripts::Runtime::Heroes::UnitCardBringingAbilityEffectDefinition>();
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::RaiseDeadHeroAbilityEffectDefinition>()
{
    using T = Scripts::Runtime::Heroes::RaiseDeadHeroAbilityEffectDefinition;
    return Record<T>("RaiseDeadHeroAbilityEffectDefinition")
        .Base<Scripts::Runtime::Heroes::UnitBringingAbilityEffectDefinition>();
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::ResurrectionHeroAbilityEffectDefinition>()
{
    using T = Scripts::Runtime::Heroes::ResurrectionHeroAbilityEffectDefinition;
    return Record<T>("ResurrectionHeroAbilityEffectDefinition")
        .Base<Scripts::Runtime::Heroes::UnitBringingAbilityEffectDefinition>();
}
