#pragma once

#include "engine/core/Event.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class ICombatEvents;
    struct CombatSetup;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::UI::CombatScreen
{
    // The battles the combat screen runs, for whoever follows them from outside the screen (a
    // test playing each again, say).
    struct CombatScreenBattles
    {
        // Each battle the screen prepared, with what it was built from and its events, before
        // it starts.
        static Engine::Event<const External_Assets::HexCombat::Scripts::Core::CombatSetup&,
                             External_Assets::HexCombat::Scripts::Core::BattleContext&,
                             External_Assets::HexCombat::Scripts::Core::ICombatEvents&>&
        Prepared();
        // A battle the screen ran, as it ends, before its clean-up; abandoned when the player left
        // it (it then has no result of its own).
        static Engine::Event<External_Assets::HexCombat::Scripts::Core::BattleContext&, bool>& Ended();
    };
} // namespace Scripts::UI::CombatScreen
