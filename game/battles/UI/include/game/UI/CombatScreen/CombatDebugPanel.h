#pragma once

#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/ICombatController.h"
#include "game/UI/CombatScreen/CombatDebugPlayerPanel.h"

#include <vector>

namespace Scripts::UI::CombatScreen
{
    // The developer's battle widget, shown only in debug games: each side's power figures and
    // brain, and a button that kills every enemy of the side playing now.
    class CombatDebugPanel
        : public Engine::Behaviour<CombatDebugPanel, Korvel::Framework::Screens::ScreenWidget>,
          public Korvel::Framework::Core::IInitializable<Scripts::Runtime::Boothstrap::IZelvanGameContext>
    {
    public:
        using BattleContext = External_Assets::HexCombat::Scripts::Core::BattleContext;
        using ICombatController = External_Assets::HexCombat::Scripts::Core::ICombatController;

        // So that a press meant for one side does not land on the other.
        static constexpr float SwitchLockSeconds = 0.1f;
        static constexpr Engine::Color PlayerColor{0, 1, 0, 1};
        static constexpr Engine::Color OpponentColor{1, 0, 0, 1};

        std::vector<CombatDebugPlayerPanel> PlayerPanels;
        Engine::ObjectRef<Engine::UI::Button> KillAllButton;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void Enable();
        void Disable();
        // Started, not awaited; nothing without a running battle.
        void KillAllClick();
        // The kills one after another, each death awaited before the next hit.
        static Engine::Task<void> KillAllAsync(ICombatController* controller);

        int LastPlayerNumber() const { return m_LastPlayerNumber; }

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void Update() override;
        void OnDestroy() override { DeInitialize(); }

    private:
        void OnBattleStarted(BattleContext* battle);
        void SetButtonColor(Engine::Color color);

        ICombatController* m_CombatController = nullptr;
        int m_LastPlayerNumber = -1;
        float m_SwitchLockUntil = 0;
    };
} // namespace Scripts::UI::CombatScreen
