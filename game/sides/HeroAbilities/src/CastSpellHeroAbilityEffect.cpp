/*
 * Casts a hero spell for a side at the start of a turn. ScaleType decides what m_Value means: in
 * Value mode it is the spell's level, otherwise it is the chance in per cent of casting at the
 * fixed SpelLevel. OnTurnStart checks the trigger, finds a target if the spell needs one, and
 * awaits the cast. Initialize must run first, as it supplies the random source for the chance and
 * the selector for the target.
 */
#include "game/HeroAbilities/CastSpellHeroAbilityEffect.h"

#include "HeroAbilityShared.h"

#include "engine/core/MathCs.h"
#include "engine/text/NumberFormat.h"
#include "framework/Core/ILocator.h"
#include "framework/Extensions/ColorExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/AI/Brains/SpellTargetSelectors.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/BattleDraws.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Spells/ITargetedSpell.h"
#include "game/Spells/SpellContext.h"
#include "game/Utils/VeyraRandom.h"

namespace Scripts::Runtime::Heroes
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        std::string SpellName(const Spells::HeroSpell* spell)
        {
            return spell != nullptr ? spell->CardName() : std::string();
        }
    } // namespace

    std::string CastSpellHeroAbilityEffectDefinition::GetDescription(Core::IPlayerHero*, float value, int) const
    {
        const std::string name = SpellName(m_Spell.Get());
        // In Value mode the number goes in unchanged as {1}. The other mode uses a separate text
        // with the coloured chance as {0}, the spell level as {1} and the name as {2}; a chance of
        // 12.7 shows as 12%.
        if (ScaleType == ModificationType::Value)
            return Engine::Text::Format(Description(), {name, value});
        const std::string chance =
            Engine::Text::Format("<color={0}>{1}%</color>",
                                 {Korvel::Framework::Core::Extensions::ColorExtensions::ToHexString(m_ValuesTextColor),
                                  Engine::MathCs::TruncToInt(value)});
        return Engine::Text::Format(ScaleTypeDescription.GetTranslation(), {chance, SpelLevel, name});
    }

    std::shared_ptr<Core::IHeroAbilityEffect> CastSpellHeroAbilityEffectDefinition::CreateAbility(
        std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const
    {
        // The caller gets null instead of an effect here and has to allow for it.
        if (m_Spell.Get() == nullptr)
        {
            LoggingConfiguration::GetLogger<CastSpellHeroAbilityEffectDefinition>().Error(
                "The casting ability '{}' has no spell that can be loaded; it casts nothing", Name());
            return nullptr;
        }
        return HeroAbilityShared::Create<CastSpellHeroAbilityEffect>(*this, std::move(ability), level, argValue);
    }

    int CastSpellHeroAbilityEffect::Level() const
    {
        // Meaningful only in Value mode; in the other mode m_Value is a chance, not a level.
        return Engine::MathCs::TruncToInt(m_Value);
    }

    void CastSpellHeroAbilityEffect::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        namespace Randomization = Korvel::Framework::Core::Randomization;
        // The general locator's random source is preferred; the service locator's is the fallback
        // when there is no general locator or it has none.
        if (auto* general = context.GeneralLocator())
            m_Random = general->Get<Randomization::IRandom>();
        if (m_Random == nullptr)
            m_Random = context.ServiceLocator().Get<Utils::IRandomService>();
        m_TargetSelector = std::make_shared<Scripts::AI::Brains::SpellTypeSpellTargetSelector>(
            context.ServiceLocator().Get<Scripts::AI::Power::IPowerCalculatorService>());
    }

    ::Scripts::Cards::Spells::SpellCardStats CastSpellHeroAbilityEffect::GetStats() const
    {
        // A chance-based effect takes its level from the definition, so a higher chance never
        // makes the spell stronger. Without a spell or numbers for the level, default stats are
        // returned.
        const int level = ScaleType() == ModificationType::Value ? Level() : m_Settings->SpelLevel;
        const auto* stats = Spell() != nullptr ? Spell()->GetLevelAttributes(level) : nullptr;
        return stats != nullptr ? *stats : ::Scripts::Cards::Spells::SpellCardStats{};
    }

    bool CastSpellHeroAbilityEffect::ShouldTrigger(Core::BattleContext& battle)
    {
        // Value mode makes no draw: it casts every turn, or only in turn 1 when EveryTurn is off.
        // EveryTurn has no influence on the chance-based mode.
        if (ScaleType() == ModificationType::Value)
            return m_Settings->EveryTurn || (battle.Turn != nullptr && battle.Turn->Number == 1);
        // A value of 25 triggers when the draw is at most 0.25. Each call makes a new draw, so ask
        // only once per turn start.
        return Core::BattleDraws::Value(battle, m_Random) <= m_Value / 100.0f;
    }

    std::optional<Spells::SpellTarget> CastSpellHeroAbilityEffect::GetTarget(Core::BattleContext& battle,
                                                                             Spells::ITargetedSpell& spell,
                                                                             Core::IZelvanPlayer* side)
    {
        // An empty result means that nothing is cast this turn; it also covers an effect that has
        // not been initialized.
        if (m_TargetSelector == nullptr || side == nullptr)
            return std::nullopt;
        const auto targets = m_TargetSelector->GetTargets(battle, spell, side->PlayerNumber(), {});
        return m_TargetSelector->SelectTarget(targets, battle, spell);
    }

    Engine::Task<void> CastSpellHeroAbilityEffect::OnTurnStart(Core::BattleContext& battle, Core::IZelvanPlayer* side,
                                                               Engine::CancellationToken token)
    {
        // ShouldTrigger stands last so that no draw is made when there is no spell or side. The
        // battle is held by reference across the awaits below, so it must stay alive until the
        // task has finished.
        Spells::HeroSpell* spell = Spell();
        if (spell == nullptr || side == nullptr || !ShouldTrigger(battle))
            co_return;
        const int playerNumber = side->PlayerNumber();
        Engine::Transform* origin = HeroAbilityShared::OriginOfFirstSetup(battle, playerNumber);
        auto* targeted = dynamic_cast<Spells::ITargetedSpell*>(spell);
        // A spell without the targeting interface is cast straight away, with a context that
        // carries no target.
        if (targeted == nullptr)
        {
            co_await spell->CastAsync(Spells::SpellContext(&battle, playerNumber, GetStats(), origin), token, false);
            co_return;
        }
        // Chosen after the trigger check, so a turn that finds no target has still used its draw.
        const auto target = GetTarget(battle, *targeted, side);
        if (!target.has_value())
            co_return;
        co_await spell->CastAsync(Spells::TargetedSpellContext(&battle, playerNumber, GetStats(), origin, *target),
                                  token, false);
    }

    bool CastSpellHeroAbilityEffect::CanMerge(const Core::Players::IMergeable* other) const
    {
        const auto* same = dynamic_cast<const CastSpellHeroAbilityEffect*>(other);
        // The scale types must match because m_Value is a level in one mode and a chance in the
        // other, and the two can't be combined.
        return same != nullptr && same->Spell() != nullptr && Spell() != nullptr && same->Spell()->Equals(Spell()) &&
               same->ScaleType() == ScaleType();
    }

    Core::Players::IMergeable* CastSpellHeroAbilityEffect::Merge(Core::Players::IMergeable* other)
    {
        const auto* same = dynamic_cast<const CastSpellHeroAbilityEffect*>(other);
        if (same == nullptr || same->Spell() == nullptr || Spell() == nullptr || !same->Spell()->Equals(Spell()))
            return this;
        // Chances add up: 15 and 10 per cent become one roll at 25. This effect's own settings
        // stay in force, including its SpelLevel.
        if (ScaleType() == ModificationType::Percentage && same->ScaleType() == ModificationType::Percentage)
        {
            m_Value += same->m_Value;
            return this;
        }
        // Levels don't add up; the higher one wins and a tie keeps this effect. They are compared
        // after truncation, so 2.2 and 2.9 are a tie. The caller must continue with the returned
        // pointer.
        if (same->Level() > Level())
            return other;
        return this;
    }
} // namespace Scripts::Runtime::Heroes
