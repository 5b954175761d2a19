#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleContext.h"

#include <string>

namespace Scripts::UI::CombatScreen
{
    // One side's line of the debug panel: its hero's power figures, the brain playing it and
    // a toggle that shows whether that brain is the behaviour-tree one.
    struct CombatDebugPlayerPanel
    {
        int Player = 0;
        Engine::ObjectRef<Engine::UI::Text> Label;
        Engine::ObjectRef<Engine::UI::Toggle> BrainToggle;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context);
        void SetVisible(bool visible);
        // The toggle is set without notification, so nothing bound to it runs.
        void ShowBattle(const External_Assets::HexCombat::Scripts::Core::BattleContext& battle);

        // "Army: {0}\nSpellpower: {1}\nBrain: {2}\n".
        static std::string LabelText(int64_t armyScore, int64_t spellBookScore, const std::string& brainType);

        Scripts::AI::Power::IPowerCalculatorService* m_PowerCalculator = nullptr;
    };
} // namespace Scripts::UI::CombatScreen
