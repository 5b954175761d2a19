#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Color.h"
#include "engine/reflect/ColorJson.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Randomization/IRandom.h"
#include "framework/Localization/LocalizedTermId.h"
#include "game/AI/Brains/ISpellTargetSelector.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Combat/Players/MergeHelper.h"
#include "game/HeroAbilities/ModificationType.h"
#include "game/Heroes/HeroAbilityEffectDefinition.h"
#include "game/Players/HeroAbilityEffectBase.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/SpellCardStats.h"

#include <memory>
#include <optional>
#include <string>

namespace Scripts::Runtime::Heroes
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    // Casts a spell for free at turn starts: with Value the effect's value is the level to cast
    // at (on the first turn, or every turn); with Percentage it is the chance per turn start of
    // a cast at SpelLevel.
    class CastSpellHeroAbilityEffectDefinition final
        : public Engine::DataAssetOf<CastSpellHeroAbilityEffectDefinition, HeroAbilityEffectDefinition>
    {
    public:
        std::string GetDescription(Core::IPlayerHero* hero, float value, int level) const override;
        // None, with an error, when the spell is missing or cannot be loaded.
        std::shared_ptr<Core::IHeroAbilityEffect> CreateAbility(
            std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const override;

        Engine::AssetLink<Spells::HeroSpell> m_Spell;
        ModificationType ScaleType = ModificationType::Percentage;
        int32_t SpelLevel = 100;
        Korvel::Framework::Localization::LocalizedTermId ScaleTypeDescription;
        Engine::Color m_ValuesTextColor{1.0f, 1.0f, 1.0f, 1.0f};
        bool EveryTurn = false;
    };

    class CastSpellHeroAbilityEffect
        : public Core::Players::HeroAbilityEffectBase<CastSpellHeroAbilityEffectDefinition>,
          public Core::Players::IMergeable,
          public Boothstrap::IInitializableContext,
          public std::enable_shared_from_this<CastSpellHeroAbilityEffect>
    {
    public:
        using HeroAbilityEffectBase::HeroAbilityEffectBase;

        Spells::HeroSpell* Spell() const { return m_Settings->m_Spell.Get(); }
        ModificationType ScaleType() const { return m_Settings->ScaleType; }
        int Level() const;

        // The random source of the general locator (else the random service) and a target
        // selector over the power calculator.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // For tests and callers that build the effect by hand.
        void SetRandom(Korvel::Framework::Core::Randomization::IRandom* random) { m_Random = random; }
        void SetTargetSelector(std::shared_ptr<Scripts::AI::Brains::ISpellTargetSelector> selector)
        {
            m_TargetSelector = std::move(selector);
        }

        // The spell's numbers at the level cast.
        ::Scripts::Cards::Spells::SpellCardStats GetStats() const;
        bool ShouldTrigger(Core::BattleContext& battle);
        virtual std::optional<Spells::SpellTarget> GetTarget(Core::BattleContext& battle, Spells::ITargetedSpell& spell,
                                                             Core::IZelvanPlayer* side);
        // The cast costs no mana and is not the side's cast of the turn.
        Engine::Task<void> OnTurnStart(Core::BattleContext& battle, Core::IZelvanPlayer* side,
                                       Engine::CancellationToken token) override;

        bool CanMerge(const Core::Players::IMergeable* other) const override;
        Core::Players::IMergeable* Merge(Core::Players::IMergeable* other) override;

    private:
        Korvel::Framework::Core::Randomization::IRandom* m_Random = nullptr;
        std::shared_ptr<Scripts::AI::Brains::ISpellTargetSelector> m_TargetSelector;
    };
} // namespace Scripts::Runtime::Heroes

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::CastSpellHeroAbilityEffectDefinition>()
{
    using T = Scripts::Runtime::Heroes::CastSpellHeroAbilityEffectDefinition;
    return Record<T>("CastSpellHeroAbilityEffectDefinition")
        .Base<Scripts::Runtime::Heroes::HeroAbilityEffectDefinition>()
        .Field("m_Spell", &T::m_Spell)
        .Field("ScaleType", &T::ScaleType)
        .Field("SpelLevel", &T::SpelLevel)
        .Field("ScaleTypeDescription", &T::ScaleTypeDescription)
        .Field("m_ValuesTextColor", &T::m_ValuesTextColor)
        .Field("EveryTurn", &T::EveryTurn);
}
