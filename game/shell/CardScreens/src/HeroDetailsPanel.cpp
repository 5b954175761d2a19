/*
 * Hands one hero to the header, stats and army views. The army is copied into a common stack list
 * first, because heroes may lead different stack types.
 */
#include "game/CardScreens/HeroDetailsPanel.h"

#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IUnitArmy.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitStack.h"

#include <typeinfo>
#include <vector>

namespace Scripts::Runtime::CardScreens
{
    namespace
    {
        // The result tells whether the hero accepts stack type S, not whether it has units: a null
        // army returns true with the list unchanged. Only a bad_cast gives false, which makes
        // SetHero try the next type.
        template <typename S>
        bool ArmyOf(HeroDetailsPanel::IPlayerHero& hero,
                    std::vector<Scripts::Runtime::Screens::ArmyPanel::Stack>& stacks)
        {
            try
            {
                if (auto* units = hero.GetArmy<S>())
                    stacks.assign(units->Army().begin(), units->Army().end());
                return true;
            }
            catch (const std::bad_cast&)
            {
                return false;
            }
        }
    } // namespace

    void HeroDetailsPanel::SetHero(IPlayerHero* shown)
    {
        hero = shown;
        if (auto* header = HeroHeader.Get())
            header->SetHero(hero, 0);
        if (auto* stats = HeroStats.Get())
            stats->SetStats(hero);
        if (auto* army = HeroArmy.Get())
        {
            // An owned hero leads card stacks, a battle's hero plain ones.
            std::vector<Scripts::Runtime::Screens::ArmyPanel::Stack> stacks;
            if (hero != nullptr && !ArmyOf<Scripts::Runtime::Units::CardUnitStack>(*hero, stacks))
                ArmyOf<Scripts::Runtime::Units::UnitStack>(*hero, stacks);
            // Runs for a null hero too, with an empty list.
            army->Create(std::move(stacks));
        }
    }
} // namespace Scripts::Runtime::CardScreens
