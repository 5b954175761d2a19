#pragma once

#include "game/Combat/BattleEnvironmentSetup.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    class ICombatModification;
    namespace Players
    {
        class Hero;
    }
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Screens::PreFightPopup
{
    // Whether a battle's faction rules bar the hero: its faction among the restricted ones, the
    // hero among the restricted heroes, or missing from a non-empty allowed list. Factions and
    // heroes are compared by id; without rules no hero is barred.
    bool IsHeroRestricted(const External_Assets::HexCombat::Scripts::Core::HeroFactionModifiers* modifiers,
                          const External_Assets::HexCombat::Scripts::Core::Players::Hero* hero);

    // The rule shown on a barred hero: the first faction constraint, else the hero rule.
    std::shared_ptr<External_Assets::HexCombat::Scripts::Core::ICombatModification> GetFirstHeroRestriction(
        const External_Assets::HexCombat::Scripts::Core::HeroFactionModifiers* modifiers);
} // namespace Scripts::Screens::PreFightPopup
