/*
 * Plays a battle between two armies taken from the tutorial settings, with the combat controls
 * hidden and the time scale changed. ConstructPlayers turns each side's settings into a player
 * set-up, and OnStartAsync shows the battle, waits for its end and puts controls, speed and battle
 * ground back. Only a battle that ran through completes the step; a failure is passed on after the
 * clean-up. The battle ground service is optional, while the other services fetched in Initialize
 * are required and tested where they are used.
 */
#include "game/Tutorials/Steps/EntryTutorial/EntryBattleTutorialStep.h"

#include "engine/core/ObjectRef.h"
#include "engine/runtime/Time.h"
#include "game/Combat/CombatSetup.h"
#include "game/Interaction/BattleSetup.h"
#include "game/Interaction/HeroSetup.h"
#include "game/OpponentGeneration/IOpponentGeneratorService.h"
#include "game/PlayerSetup/IPlayerSetupFactory.h"
#include "game/Settings/SettingsManager.h"
#include "game/Settings/TutorialSettings.h"
#include "game/UI/CombatScreen/CombatScreen.h"
#include "game/UI/IBattleGroundService.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    namespace
    {
        using CombatSetup = External_Assets::HexCombat::Scripts::Core::CombatSetup;

        // Never returns null: the cast fails both for missing settings and for settings of another
        // type, and either case raises the error.
        const Settings::TutorialSettings& EntrySettings()
        {
            auto* settings = dynamic_cast<Settings::TutorialSettings*>(Settings::SettingsManager::TutorialSettings());
            if (settings == nullptr)
                throw std::logic_error("The tutorial settings are not loaded");
            return *settings;
        }

        // The settings' army as a map battle's army, its cards looked up by address.
        Interaction::BattleSetup Army(const Settings::TutorialBattleSetup& setup)
        {
            Interaction::BattleSetup battle;
            battle.Power = setup.Power;
            // Units keep the order of the settings, one entry for each.
            for (const Settings::TutorialUnitSetup& unit : setup.UnitSetup)
                battle.UnitSetup.push_back(
                    Interaction::UnitSetup{Scripts::Cards::UnitCardReference(unit.Unit), unit.Level, unit.SlotCount});
            battle.EnvironmentOverride = setup.EnvironmentOverride;
            return battle;
        }

        Interaction::HeroSetup Hero(const Settings::TutorialHeroSetup& setup)
        {
            Interaction::HeroSetup hero;
            // An empty reference is not looked up; the hero then keeps the default HeroReference.
            if (!setup.HeroReference.empty())
                hero.HeroReference =
                    External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference(setup.HeroReference);
            hero.Level = setup.Level;
            // Ranks start at 1, so a rank of 0 in the settings becomes 1 while 3 stays 3.
            hero.Rank = std::max(setup.Rank, 1);
            hero.OverrideHeroStats = setup.OverrideHeroStats;
            return hero;
        }
    } // namespace

    void EntryBattleTutorialStep::Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context)
    {
        ScreenStep::Initialize(context);
        m_ScreenHolder = Detail::ServiceOf<Screens::IScreenHolderLocator>(context);
        m_PlayerSetupFactory = Detail::ServiceOf<PlayerSetup::IPlayerSetupFactory>(context);
        m_OpponentGeneratorService = Detail::ServiceOf<AI::Opponents::IOpponentGeneratorService>(context);
        m_BattleGround = Detail::ServiceOf<::Scripts::UI::IBattleGroundService>(context);
    }

    // Builds both sides in the same way, through the opponent generator and then the set-up
    // factory, so neither side depends on the player's own cards or hero.
    std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerSetup>> EntryBattleTutorialStep::
        ConstructPlayers()
    {
        if (m_PlayerSetupFactory == nullptr || m_OpponentGeneratorService == nullptr)
            throw std::logic_error("The entry battle needs the player set-up factory and the opponent generator");
        const Settings::TutorialSettings& settings = EntrySettings();
        std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerSetup>> players;
        // The order matters, because the position in this list becomes the side number: the first
        // pair is side 0, the EntryOponent pair side 1.
        const std::pair<const Settings::TutorialBattleSetup*, const Settings::TutorialHeroSetup*> sides[] = {
            {&settings.EntryBattleSetup, &settings.EntryHeroSetup},
            {&settings.EntryOponentBattleSetup, &settings.EntryOponentHeroSetup}};
        int side = 0;
        for (const auto& [army, hero] : sides)
        {
            const auto opponent = m_OpponentGeneratorService->CreateArmyOpponent(Army(*army), Hero(*hero));
            players.push_back(m_PlayerSetupFactory->ConstructDefaultOpponent(side++, opponent, std::nullopt));
        }
        return players;
    }

    Engine::Task<> EntryBattleTutorialStep::OnStartAsync()
    {
        CombatSetup setup;
        setup.PlayersSetup = ConstructPlayers();
        // The battle's environment comes from the first side's settings; the other side's override
        // only travels with its army.
        setup.EnvironmentSetup = EntrySettings().EntryBattleSetup.EnvironmentOverride;
        auto* holder = m_ScreenHolder != nullptr ? m_ScreenHolder->GetScreenHolder() : nullptr;
        // Tested before the try block, while speed, controls and battle ground are still untouched
        // and nothing has to be put back.
        if (holder == nullptr)
            throw std::logic_error("The entry battle needs the screen stack");

        Engine::ObjectRef<::Scripts::UI::CombatScreen::CombatScreen> screen;
        // Keeps the error until the clean-up is done, so success and failure go through the same
        // restoring code.
        std::exception_ptr failure;
        try
        {
            // Shown inside the try block, so a failure here also leads to the Hide below.
            if (m_BattleGround != nullptr)
                m_BattleGround->ShowBattleGround(setup);
            screen = co_await holder->Show(::Scripts::UI::CombatScreen::CombatScreen::ID, setup, true)->WaitForShow();
            if (screen.Get() == nullptr)
                throw std::runtime_error("The combat screen could not be shown");
            // The speed changes only once the screen is known to be there, so a slow or failed
            // opening runs at the old speed.
            Engine::Time::SetTimeScale(BattleTimeScale);
            screen->SetUiVisible(false);
            co_await screen->WaitToFinish();
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        // Put back whether the battle ended or failed: a failed run must not leave the game fast
        // and without its controls.
        if (auto* live = screen.Get())
            live->SetUiVisible(true);
        // Writes normal speed outright; the scale in force before the battle is not remembered.
        Engine::Time::SetTimeScale(1.0f);
        if (m_BattleGround != nullptr)
            m_BattleGround->Hide();
        // Rethrown ahead of Complete, so a failed battle does not count as done.
        if (failure)
            std::rethrow_exception(failure);
        Complete();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
