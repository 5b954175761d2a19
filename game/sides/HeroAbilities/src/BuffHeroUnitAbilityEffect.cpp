/*
 * Puts a buff on units that meet the conditions as they enter battle. The definition supplies the
 * buff template and the text; the effect creates a new buff from that template for each unit, with
 * m_Value as its strength. Like effects merge by summing m_Value, which reaches only units that
 * enter afterwards.
 */
#include "game/HeroAbilities/BuffHeroUnitAbilityEffect.h"

#include "HeroAbilityShared.h"

#include "engine/core/MathCs.h"
#include "framework/Localization/Terms.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitBuff.h"
#include "game/Combat/IZelvanPlayer.h"

namespace Scripts::Runtime::Heroes
{
    namespace Terms = Korvel::Framework::Core::Localization::Terms;

    std::string BuffHeroUnitConditionalAbilityEffectDefinition::GetDescription(Core::IPlayerHero*, float value,
                                                                               int) const
    {
        std::string text = Buff != nullptr ? Buff->GetCaption(value) : std::string();
        // No conditions, or conditions without a text, leave the caption alone, so no joining word
        // is left hanging at the end.
        const std::string conditions = Conditions != nullptr ? Conditions->GetDescription() : std::string();
        if (!conditions.empty())
            text += " " + Terms::Text("Joins/_for") + " " + conditions;
        return text;
    }

    std::shared_ptr<Core::IHeroAbilityEffect> BuffHeroUnitConditionalAbilityEffectDefinition::CreateAbility(
        std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const
    {
        return HeroAbilityShared::Create<BuffHeroUnitAbilityEffect>(*this, std::move(ability), level, argValue);
    }

    Engine::Task<void> BuffHeroUnitAbilityEffect::OnUnitEnteredBattle(Core::IUnit* unit, Core::IZelvanPlayer* side)
    {
        Core::IPlayerHero* hero = side != nullptr ? side->PlayerHero() : nullptr;
        if (unit == nullptr || !ShouldApply(unit, hero))
            return {};
        return Apply(unit, hero);
    }

    Engine::Task<void> BuffHeroUnitAbilityEffect::Apply(Core::IUnit* target, Core::IPlayerHero*)
    {
        Units::UnitBuffTemplate* kind = Buff();
        if (target == nullptr || kind == nullptr)
            return {};
        // The fraction is dropped only here, after any merging: two merged effects of 1.5 give 3,
        // where truncating each first would give 1 + 1 = 2.
        auto buff = kind->CreateBuff(-1, Engine::MathCs::TruncToInt(m_Value), -1.0f);
        // The shared template shows the hero ability's icon from now on.
        if (m_Ability != nullptr)
            kind->Icon = m_Ability->Icon();
        target->AddBuff(buff, true);
        return {};
    }

    bool BuffHeroUnitAbilityEffect::CanMerge(const Core::Players::IMergeable* other) const
    {
        const auto* same = dynamic_cast<const BuffHeroUnitAbilityEffect*>(other);
        // The conditions must agree as well as the template, because the merged effect applies the
        // summed value under this effect's conditions alone.
        return same != nullptr && HaveSameCondition(*same) && Units::SameTemplate(same->Buff(), Buff());
    }

    Core::Players::IMergeable* BuffHeroUnitAbilityEffect::Merge(Core::Players::IMergeable* other)
    {
        if (const auto* same = dynamic_cast<const BuffHeroUnitAbilityEffect*>(other))
            m_Value += same->m_Value;
        return this;
    }
} // namespace Scripts::Runtime::Heroes
