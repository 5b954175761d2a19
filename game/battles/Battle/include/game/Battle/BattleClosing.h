#pragma once

#include "engine/async/Task.h"
#include "game/Battle/BattleResult.h"
#include "game/Battle/IBattleScreens.h"

namespace Scripts::UI
{
    class IBattleGroundService;
}

namespace Scripts::Runtime::Battle
{
    // The way out of a battle: the battleground and the combat screen go, the map comes
    // back after a map battle, and the result is shown and published.
    class BattleClosing
    {
    public:
        using BattleResult = External_Assets::HexCombat::Scripts::Core::BattleResult;

        BattleClosing(UI::IBattleGroundService& battleGround, IBattleScreens& screens);

        void CloseCombat(const BattleResult& result);
        // Ends when the result popup is hidden; the result is published on BATTLE_RESULTED
        // once the popup is up and the combat screen closed behind it.
        Engine::Task<> CloseCombatAndShowResult(std::shared_ptr<BattleResult> result);

    private:
        UI::IBattleGroundService& m_BattleGround;
        IBattleScreens& m_Screens;
    };
} // namespace Scripts::Runtime::Battle
