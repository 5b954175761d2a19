/*
 * Keeps hero properties in one list per type and reads a type's value as the sum of its entries.
 * Add and Remove change the lists, Of exposes one of them, and the index operator adds it up on
 * demand, so no total has to be kept in step. AddStatProperties fills such a set with entries that
 * compute their value from the hero's stats through a callback.
 */
#include "game/Combat/Players/HeroProperties.h"

#include "engine/core/MathCs.h"
#include "engine/text/Culture.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/BasePlayerHero.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroConstants.h"

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    int32_t HeroProperty::IntValue() const
    {
        return Engine::MathCs::TruncToInt(Value());
    }

    std::string HeroProperty::ToString() const
    {
        // The invariant culture keeps the text independent of the machine's regional settings.
        return Engine::Text::Culture::Invariant().Format(Value());
    }

    std::string HeroProperty::ToString(std::string_view format) const
    {
        return Engine::Text::Culture::Invariant().Format(Value(), format);
    }

    std::string HeroProperty::ToString(const Engine::Text::Culture& culture) const
    {
        return culture.Format(Value());
    }

    // Matches by address, not by type and value, and erases the first hit only. The list may hold
    // the last reference, so the caller's raw pointer must not be used afterwards unless something
    // else owns the object.
    void HeroProperties::Remove(const HeroProperty* property)
    {
        if (property == nullptr)
            return;
        const auto index = static_cast<size_t>(property->Type());
        // A type outside the table is ignored here and in Add, which keeps the index within
        // m_Lists.
        if (index >= TypeCount)
            return;
        auto& list = m_Lists[index];
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == property)
            {
                list.erase(it);
                return;
            }
    }

    // There is no check for duplicates: the same object added twice counts twice in the sum and
    // needs two calls to Remove.
    void HeroProperties::Add(std::shared_ptr<HeroProperty> property)
    {
        if (property == nullptr)
            return;
        const auto index = static_cast<size_t>(property->Type());
        if (index >= TypeCount)
            return;
        m_Lists[index].push_back(std::move(property));
    }

    // The result is a snapshot that later changes to the lists do not touch. Entries of 1.5 and 2
    // give 3.5; a type without entries gives 0.
    StaticValueHeroProperty HeroProperties::operator[](HeroPropertyType type) const
    {
        float sum = 0.0f;
        for (const auto& property : Of(type))
            sum += property->Value();
        return StaticValueHeroProperty(type, sum);
    }

    const std::vector<std::shared_ptr<HeroProperty>>& HeroProperties::Of(HeroPropertyType type) const
    {
        // Static, because the function returns a reference that has to outlive the call.
        static const std::vector<std::shared_ptr<HeroProperty>> none;
        const auto index = static_cast<size_t>(type);
        return index < TypeCount ? m_Lists[index] : none;
    }

    namespace detail
    {
        namespace
        {
            HeroStats StatsOf(const IPlayerHero& hero)
            {
                // A hero without a definition counts as having value-initialised stats, so the
                // formulas below still give a result.
                const Hero* definition = hero.Hero();
                return definition != nullptr ? definition->Stats : HeroStats{};
            }

            void AddDynamic(HeroProperties& properties, const IPlayerHero& hero, HeroPropertyType type,
                            float (*value)(const HeroStats&))
            {
                // The stats are read inside the callback, so each evaluation sees the hero's
                // current definition. The hero is handed over by address and must outlive the
                // property.
                properties.Add(std::make_shared<DynamicHeroProperty>(
                    type, &hero, [value](const IPlayerHero& owner) { return value(StatsOf(owner)); }));
            }
        } // namespace

        void AddStatProperties(HeroProperties& properties, const IPlayerHero& hero)
        {
            AddDynamic(properties, hero, HeroPropertyType::Morale,
                       [](const HeroStats& stats)
                       {
                           return static_cast<float>(stats.Leadership) * HeroConstants::HeroLeadershipMoraleModifier +
                                  HeroConstants::HeroStartingMorale;
                       });
            AddDynamic(properties, hero, HeroPropertyType::AttackBonus,
                       [](const HeroStats& stats)
                       { return static_cast<float>(stats.Attack * HeroConstants::HeroUnitAttackBonus); });
            AddDynamic(properties, hero, HeroPropertyType::DefenseBonus,
                       [](const HeroStats& stats)
                       { return static_cast<float>(stats.Defense * HeroConstants::HeroUnitDefenseBonus); });
            AddDynamic(properties, hero, HeroPropertyType::MaxMana,
                       [](const HeroStats& stats)
                       {
                           return static_cast<float>(stats.Magic * HeroConstants::HeroMagicToManaModifier +
                                                     HeroConstants::HeroMagicBaseMana);
                       });
            AddDynamic(properties, hero, HeroPropertyType::CriticalChange,
                       [](const HeroStats& stats)
                       { return static_cast<float>(stats.Luck) * HeroConstants::HeroLCriticalModifier; });
            // A step rather than a scale: luck 0 gives 1.5, luck 1 and anything above give 2.
            AddDynamic(properties, hero, HeroPropertyType::CriticalDamageModifier,
                       [](const HeroStats& stats) { return stats.Luck >= 1 ? 2.0f : 1.5f; });
        }
    } // namespace detail
} // namespace External_Assets::HexCombat::Scripts::Core::Players
