#pragma once

#include "game/Tutorials/CommonTutorialSteps.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerSetup;
}

namespace Scripts::AI::Opponents
{
    class IOpponentGeneratorService;
}

namespace Scripts::Runtime::PlayerSetup
{
    class IPlayerSetupFactory;
}

namespace Scripts::UI
{
    class IBattleGroundService;
}

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // A battle the player only watches: both sides come from the tutorial settings and are
    // played by the computer, at three times the speed and without the battle controls. Whatever
    // the outcome, and also when the battle fails, the speed, the controls and the background
    // are put back.
    class EntryBattleTutorialStep final : public ScreenStep
    {
    public:
        static constexpr float BattleTimeScale = 3.0f;

        EntryBattleTutorialStep() : ScreenStep(nullptr) {}

        void Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context) override;

        // Side 0 and side 1 from the settings' entry set-ups, each under a random name; nothing
        // of the player's own army or hero. std::logic_error without the factory or the generator.
        std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerSetup>> ConstructPlayers();

    protected:
        void OnStart() override { OnStartAsync().Forget(); }
        Engine::Task<> OnStartAsync() override;

    private:
        Screens::IScreenHolderLocator* m_ScreenHolder = nullptr;
        PlayerSetup::IPlayerSetupFactory* m_PlayerSetupFactory = nullptr;
        AI::Opponents::IOpponentGeneratorService* m_OpponentGeneratorService = nullptr;
        ::Scripts::UI::IBattleGroundService* m_BattleGround = nullptr;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
