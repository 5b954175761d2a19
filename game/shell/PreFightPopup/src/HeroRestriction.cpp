/*
 * Decides whether a battle's modifiers bar a hero, and picks one modification that can be shown as
 * the reason. Both functions read the same faction constraints and hero constraint and keep no
 * state, so the popup and the hero selector get the same answer for the same input.
 */
#include "game/PreFightPopup/HeroRestriction.h"

#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroConstrain.h"
#include "game/Heroes/Fraction.h"
#include "game/Units/UnitTemplateConstrains.h"

#include <algorithm>
#include <vector>

namespace Scripts::Screens::PreFightPopup
{
    namespace
    {
        using Hero = External_Assets::HexCombat::Scripts::Core::Players::Hero;

        bool Lists(const std::vector<Engine::AssetLink<Hero>>& heroes, const Hero& hero)
        {
            // Heroes are matched by id, not by address, and an empty link in the list is passed
            // over.
            return std::any_of(heroes.begin(), heroes.end(),
                               [&hero](const Engine::AssetLink<Hero>& listed)
                               { return listed && listed->Id() == hero.Id(); });
        }
    } // namespace

    // Any one rule is enough to bar the hero. Without modifiers or without a hero nothing is
    // barred, so callers may pass null for either.
    bool IsHeroRestricted(const External_Assets::HexCombat::Scripts::Core::HeroFactionModifiers* modifiers,
                          const Hero* hero)
    {
        if (modifiers == nullptr || hero == nullptr)
            return false;
        const auto restricted = Scripts::Runtime::Units::GetRestrictedFractions(
            modifiers->FactionConstraints.has_value() ? &*modifiers->FactionConstraints : nullptr);
        const auto* faction = hero->GetFraction();
        // A hero with no faction counts as faction 0.
        const int32_t factionId = faction != nullptr ? faction->Id() : 0;
        if (std::any_of(restricted.begin(), restricted.end(),
                        [factionId](const auto& listed) { return listed != nullptr && listed->Id() == factionId; }))
            return true;
        if (const auto& rule = modifiers->HeroConstrain)
        {
            if (!rule->RestrictedHeroes.empty() && Lists(rule->RestrictedHeroes, *hero))
                return true;
            // An empty allow list sets no limit. With allowed ids 3 and 5, hero 4 is barred; with
            // no ids listed, hero 4 passes this test.
            if (!rule->AllowedHeroes.empty() && !Lists(rule->AllowedHeroes, *hero))
                return true;
        }
        return false;
    }

    // The hero is not a parameter: the first faction constraint wins over the hero constraint,
    // whichever of them did the barring. Call it after IsHeroRestricted has said yes, and check
    // the result, which may be null.
    std::shared_ptr<External_Assets::HexCombat::Scripts::Core::ICombatModification> GetFirstHeroRestriction(
        const External_Assets::HexCombat::Scripts::Core::HeroFactionModifiers* modifiers)
    {
        if (modifiers == nullptr)
            return nullptr;
        const auto& constraints = modifiers->FactionConstraints;
        if (constraints.has_value() && !constraints->empty())
            return constraints->front();
        return modifiers->HeroConstrain;
    }
} // namespace Scripts::Screens::PreFightPopup
