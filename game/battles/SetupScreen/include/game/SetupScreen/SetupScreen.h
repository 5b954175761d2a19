#pragma once

#include "engine/core/ObjectRef.h"
#include "framework/Screens/ScreenView.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/SetupScreen/PlayerUnitsSetupPanel.h"
#include "game/SetupScreen/UnitsPanel.h"

#include <memory>
#include <string>

namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}
namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}
namespace Scripts::UI::CombatScreen
{
    class CombatScreen;
}

namespace Scripts::UI::SetupScreen
{
    // A test battle between two freely composed sides, played on the combat screen; its result
    // is shown in the result popup.
    class SetupScreen : public Korvel::Framework::Screens::ScreenView<SetupScreen>,
                        public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(SetupScreen, Korvel::Framework::Screens::Screen,
                             Scripts::Runtime::Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/SetupScreen";

        Engine::ObjectRef<UnitsPanel> _unitOrder;
        Engine::ObjectRef<PlayerUnitsSetupPanel> PlayerOneSetup;
        Engine::ObjectRef<PlayerUnitsSetupPanel> PlayerTwoSetup;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // The test battle of both sides as it stands, first side first, on the default arena; null
        // (with an error logged) when a side cannot fight as set up.
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::CombatSetup> BuildCombatSetup();
        // Bound to the start control: shows the combat screen with the battle and waits for its end,
        // whose result is shown over this screen. A battle that cannot start says why on a popup.
        void StartCombat();
        // The side's stack positions become the order of its stacks; a second stack of a unit
        // takes the first one's place.
        void RefreshSetup(PlayerUnitsSetupPanel& side);
        void OnCombatFinished(Scripts::UI::CombatScreen::CombatScreen* sender,
                              const Scripts::Runtime::Analytics::BattleStatistics& statistics);

        bool ListensForTheBattle() const { return m_Listening; }

    protected:
        void OnDestroy() override;

    private:
        void StopListening();

        Scripts::AI::Power::IPowerCalculatorService* m_PowerCalculator = nullptr;
        Scripts::Runtime::Cards::Units::IZelvanUnitCardService* m_ZelvanUnitCardService = nullptr;
        Scripts::Runtime::Configuration::IZelvanConfiguration* m_ZelvanConfiguration = nullptr;
        bool m_Listening = false;
        // Why the last BuildCombatSetup made no battle.
        std::string m_StartFault;
    };
} // namespace Scripts::UI::SetupScreen
