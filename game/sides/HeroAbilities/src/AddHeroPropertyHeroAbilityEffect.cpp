/*
 * Gives one property of a side's hero a flat or percentage bonus when combat starts. The
 * definition formats the text and creates the effect; the effect turns its number into an amount
 * through GetValue and adds that amount to the hero's properties. Merging sums the numbers of like
 * effects, so it only counts if it happens before OnCombatStart has read the value.
 */
#include "game/HeroAbilities/AddHeroPropertyHeroAbilityEffect.h"

#include "HeroAbilityShared.h"

#include "engine/text/NumberFormat.h"
#include "framework/Localization/Terms.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IZelvanPlayer.h"

namespace Scripts::Runtime::Heroes
{
    namespace Terms = Korvel::Framework::Core::Localization::Terms;
    using Core::Players::HeroPropertyType;

    // MaxMana and unlisted types give an empty label, so the label's place in the description then
    // stays blank.
    std::string AddHeroPropertyHeroAbilityEffectDefinition::PropertyLabel(HeroPropertyType type)
    {
        switch (type)
        {
        case HeroPropertyType::Morale:
            return Terms::Text("Label/Morale");
        case HeroPropertyType::CriticalChange:
            return Terms::Text("Label/Critical_chance");
        case HeroPropertyType::CriticalDamageModifier:
            return "x2";
        case HeroPropertyType::MaxMana:
            return {};
        case HeroPropertyType::AttackBonus:
            return Terms::Text("Label/Attack_Bonus");
        case HeroPropertyType::DefenseBonus:
            return Terms::Text("Label/Defense_Bonus");
        }
        return {};
    }

    std::string AddHeroPropertyHeroAbilityEffectDefinition::GetDescription(Core::IPlayerHero*, float value, int) const
    {
        // Critical chance and critical damage print as percentages even when the bonus is flat. A
        // flat attack bonus of 5 prints as "5", a critical chance of 5 as "5%".
        const bool plain = CalculationType == ModificationType::Value &&
                           Modification != HeroPropertyType::CriticalChange &&
                           Modification != HeroPropertyType::CriticalDamageModifier;
        const std::string valueText = Engine::Text::Format(plain ? "{0}" : "{0:N0}%", {value});
        return Engine::Text::Format(Description(), {PropertyLabel(Modification), valueText});
    }

    std::shared_ptr<Core::IHeroAbilityEffect> AddHeroPropertyHeroAbilityEffectDefinition::CreateAbility(
        std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const
    {
        return HeroAbilityShared::Create<AddHeroPropertyHeroAbilityEffect>(*this, std::move(ability), level, argValue);
    }

    float AddHeroPropertyHeroAbilityEffect::GetValue(Core::IZelvanPlayer* side) const
    {
        const HeroPropertyType type = Modification();
        // Tested before the calculation type, so these two are scaled to a fraction in either
        // mode: 5 gives 0.05.
        if (type == HeroPropertyType::Morale || type == HeroPropertyType::CriticalDamageModifier)
            return m_Value / 100.0f;
        if (CalculationType() == ModificationType::Value)
            return m_Value;
        // A percentage is taken of what the property reads at this moment. With a current value of
        // 20 and m_Value 10 the bonus is 20 x 10 / 100 = 2; without a hero the base, and so the
        // bonus, is 0.
        Core::IPlayerHero* hero = side != nullptr ? side->PlayerHero() : nullptr;
        const float current = hero != nullptr ? hero->Properties()[type].Value() : 0.0f;
        return current * m_Value / 100.0f;
    }

    Engine::Task<void> AddHeroPropertyHeroAbilityEffect::OnCombatStart(Core::BattleContext&, Core::IZelvanPlayer* side)
    {
        if (side == nullptr || side->PlayerHero() == nullptr)
            return {};
        // Worked out before the new property is added, so a percentage never includes its own
        // bonus.
        const float value = GetValue(side);
        side->PlayerHero()->Properties().Add(
            std::make_shared<Core::Players::StaticValueHeroProperty>(Modification(), value));
        return {};
    }

    bool AddHeroPropertyHeroAbilityEffect::CanMerge(const Core::Players::IMergeable* other) const
    {
        const auto* same = dynamic_cast<const AddHeroPropertyHeroAbilityEffect*>(other);
        // Merge adds the raw numbers, so a flat 5 must not meet a 5 per cent bonus, nor a bonus to
        // another property.
        return same != nullptr && same->Modification() == Modification() &&
               same->CalculationType() == CalculationType();
    }

    Core::Players::IMergeable* AddHeroPropertyHeroAbilityEffect::Merge(Core::Players::IMergeable* other)
    {
        if (const auto* same = dynamic_cast<const AddHeroPropertyHeroAbilityEffect*>(other))
            m_Value += same->m_Value;
        return this;
    }
} // namespace Scripts::Runtime::Heroes
