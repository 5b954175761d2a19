/*
 * Gives the ability-driven defenses their visible effect, their magic resistance and their
 * description text. A triggered ability takes a pooled effect chosen by the unit's template and
 * reports how long to wait for it. The spell defenses answer from one list of spells, in which an
 * empty list stands for every spell, both in the resistance and in the text. The resistance
 * variant takes its figure from the ability's stats when it is set up.
 */
#include "game/Units/AbilityDefenses.h"

#include "game/Units/UnitCardAbility.h"

#include "game/Effects/EffectPools.h"
#include "game/Effects/UnitEffectPrefab.h"

#include "engine/text/Culture.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Units
{
    namespace
    {
        // Composite formatting that leaves a placeholder without an argument (and anything
        // else it does not read as "{n}") as written: the descriptions are formatted twice,
        // with one and then with two values.
        std::string FormatKeepingUnfilled(std::string_view pattern, const std::vector<std::string>& args)
        {
            // With the single argument "Fire", the pattern "{0} and {1}" gives "Fire and {1}", so
            // the second placeholder is still there for another pass. Inserted text is not scanned
            // again within the same pass.
            std::string text;
            size_t at = 0;
            while (at < pattern.size())
            {
                if (pattern[at] == '{')
                {
                    const size_t close = pattern.find('}', at + 1);
                    if (close != std::string_view::npos && close > at + 1)
                    {
                        const std::string_view digits = pattern.substr(at + 1, close - at - 1);
                        // At most three digits count as an index, which keeps std::stoi far from
                        // overflow; "{1234}" and "{a}" are copied through as text.
                        const bool number =
                            digits.size() <= 3 &&
                            std::all_of(digits.begin(), digits.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
                        if (number)
                        {
                            const size_t index = static_cast<size_t>(std::stoi(std::string(digits)));
                            if (index < args.size())
                            {
                                text += args[index];
                                at = close + 1;
                                continue;
                            }
                        }
                    }
                }
                text += pattern[at];
                ++at;
            }
            return text;
        }

        // The same spell: one object, or two with the same card.
        bool SameSpell(const Spells::ISpell* a, const Spells::ISpell* b)
        {
            // Two nulls match through the pointer comparison; a null never matches a spell.
            return a == b || (a != nullptr && b != nullptr && a->Id() == b->Id());
        }
    } // namespace

    // Returns the wait time of the effect it put on the unit. 0 also stands for nothing shown: no
    // unit, service, pool, template, prefab or pooled effect.
    float AbilityTriggeringDefense::TriggeredAbility(IUnit* myself)
    {
        Effects::CombatEffectPrefabService* service = AbilityEffectService.Get();
        Effects::UnitEffectsPool* pool = Effects::UnitEffectsPool::Instance();
        const auto unitTemplate = myself != nullptr ? myself->Template() : nullptr;
        if (service == nullptr || pool == nullptr || unitTemplate == nullptr)
            return 0.0f;
        Effects::UnitEffectPrefab* prefab = service->GetPrefab(*unitTemplate);
        Effects::UnitEffectPrefab* effect =
            prefab != nullptr ? pool->GetEffect(prefab, myself->UnitGraphicRoot()) : nullptr;
        if (effect == nullptr)
            return 0.0f;
        effect->SetSprite(Icon ? Icon->Sprite() : nullptr);
        return effect->WaitTime();
    }

    float SpellImunityDefense::GetMagicResistance(const Spells::ISpell* spell)
    {
        // any_of over an empty list is false, so the empty list, which covers every spell, has its
        // own test. A spell that is not listed falls back to the basic defense.
        const bool listed =
            ImuneSpells.empty() || std::any_of(ImuneSpells.begin(), ImuneSpells.end(),
                                               [spell](const auto& immune) { return SameSpell(immune.Get(), spell); });
        return listed ? GetResistance() : BasicDefense::GetMagicResistance(spell);
    }

    std::string SpellImunityDefense::SpellList() const
    {
        if (ImuneSpells.empty())
            return "All";
        std::string names;
        for (const auto& spell : ImuneSpells)
        {
            // The separator waits until there is text, so the result never starts with a comma.
            if (!names.empty())
                names += ", ";
            names += spell ? spell->CardName() : std::string{};
        }
        return names;
    }

    std::string SpellImunityDefense::GetDescription() const
    {
        return FormatKeepingUnfilled(Description.Value(), {SpellList()});
    }

    std::string SpellResistanceDefense::GetDescription() const
    {
        return FormatKeepingUnfilled(SpellImunityDefense::GetDescription(),
                                     {Engine::Text::Culture::Current().Format(Resistance), SpellList()});
    }

    void SpellResistanceDefense::SetAsAbility(const UnitAbilityStats* abilityValues)
    {
        // The base takes the record first, so the Value stored here has the last word on
        // Resistance.
        BasicDefense::SetAsAbility(abilityValues);
        if (abilityValues != nullptr)
            Resistance = abilityValues->Value;
    }
} // namespace Scripts::Runtime::Units
