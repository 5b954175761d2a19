/*
 * Turns the two side panels into a battle and follows it to its result. Initialize fetches the
 * services, sets up both panels and fills the unit list. StartCombat has BuildCombatSetup describe
 * the sides and build the setup, then shows either the combat screen or a popup with the reason
 * kept in m_StartFault. While a battle is on, the screen listens to the combat screen's finish
 * event; OnCombatFinished swaps the battle for its result, and m_Listening keeps adding and
 * removing that listener in balance.
 */
#include "game/SetupScreen/SetupScreen.h"

#include "SetupBattleContent.h"

#include "engine/core/Delegate.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Configuration/ArenaObjectRepository.h"
#include "game/HeroCards/GamePlayHero.h"
#include "game/PlayerSetup/BattleDescription.h"
#include "game/PlayerSetup/BattleSetupBuilder.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/Popups/CombatFinishedPopup.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/UI/CombatScreen/CombatScreen.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::UI::SetupScreen
{
    namespace
    {
        namespace Core = External_Assets::HexCombat::Scripts::Core;
        using Scripts::UI::CombatScreen::CombatScreen;

        // Adding and removing both take their delegate from here, so the one removed matches the
        // one added.
        Engine::Delegate<void(CombatScreen*, const Scripts::Runtime::Analytics::BattleStatistics&)> Listener(
            SetupScreen* screen)
        {
            return {screen, &SetupScreen::OnCombatFinished};
        }
    } // namespace

    void SetupScreen::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        // The services come first because both panels are given the power calculator in Init.
        const auto& locator = context.ServiceLocator();
        m_PowerCalculator = locator.Get<Scripts::AI::Power::IPowerCalculatorService>();
        m_ZelvanUnitCardService = locator.Get<Scripts::Runtime::Cards::Units::IZelvanUnitCardService>();
        m_ZelvanConfiguration = locator.Get<Scripts::Runtime::Configuration::IZelvanConfiguration>();
        if (PlayerUnitsSetupPanel* first = PlayerOneSetup.Get())
            first->Init(context, m_PowerCalculator);
        if (PlayerUnitsSetupPanel* second = PlayerTwoSetup.Get())
            second->Init(context, m_PowerCalculator);

        // The list shows units at level 1; a card for which no template can be made is left out.
        std::vector<std::shared_ptr<UnitSlot::IUnitTemplate>> units;
        if (m_ZelvanUnitCardService != nullptr)
            for (const auto& card : m_ZelvanUnitCardService->GetAllUnitCards())
                if (auto unit = m_ZelvanUnitCardService->CreateUnitTemplate(card.Id(), 1, 0))
                    units.push_back(std::move(unit));
        if (UnitsPanel* list = _unitOrder.Get())
            list->Create(units);
    }

    // Rewrites the hero's map from unit id to place in the army. It runs at each start attempt, so
    // rows added or deleted since the last one are taken into account. A side without a setup,
    // player or hero is left alone.
    void SetupScreen::RefreshSetup(PlayerUnitsSetupPanel& side)
    {
        const auto& setup = side.Setup();
        if (setup == nullptr || setup->Player() == nullptr || setup->Player()->PlayerHero() == nullptr)
            return;
        auto& positions = setup->Player()->PlayerHero()->StackPositions();
        // Cleared first because emplace does not overwrite: old entries would otherwise win over
        // the new places.
        positions.clear();
        if (setup->Units == nullptr)
            return;
        // The index also counts skipped stacks, so it remains the place in Units. With units 7, 9
        // and 7 in the army, 7 maps to 0 and 9 to 1.
        for (size_t index = 0; index < setup->Units->size(); ++index)
        {
            const auto& stack = (*setup->Units)[index];
            if (stack == nullptr || stack->UnitTemplate() == nullptr)
                continue;
            // One entry per unit: a second stack of it takes the first one's place.
            positions.emplace(stack->UnitTemplate()->Id(), static_cast<int>(index));
        }
    }

    // Returns null when the battle cannot be built, with the reason in m_StartFault for
    // StartCombat to show. The sides are first written down as plain ids, counts and levels, then
    // built, and at the end given the panels' own heroes.
    std::shared_ptr<Core::CombatSetup> SetupScreen::BuildCombatSetup()
    {
        // An earlier attempt's reason must not show up again.
        m_StartFault.clear();
        PlayerUnitsSetupPanel* sides[2] = {PlayerOneSetup.Get(), PlayerTwoSetup.Get()};
        Scripts::Runtime::PlayerSetup::BattleDescription description;
        for (size_t index = 0; index < 2; ++index)
        {
            PlayerUnitsSetupPanel* side = sides[index];
            // Passing this for both sides is what lets the code after the loop use the two panels
            // without null checks.
            if (side == nullptr || side->ChosenHero() == nullptr || side->Setup() == nullptr)
            {
                m_StartFault = Core::CombatSetup::SideName(index) + " has no hero yet.";
                LoggingConfiguration::GetLogger<SetupScreen>().Error("The battle cannot start: {}", m_StartFault);
                return nullptr;
            }
            // Needed before the panel's hero is handed to the battle further down, since the
            // places are stored in that hero.
            RefreshSetup(*side);
            Scripts::Runtime::PlayerSetup::BattleSideDescription written;
            written.Hero = side->ChosenHero()->Id();
            written.HeroLevel = side->Hero() != nullptr ? side->Hero()->Level() : 1;
            // Brain 0 is the player input one. The word does not pick between the AI brains:
            // SetupBattleContent answers both kinds with the brain the panel has chosen.
            written.Brain = side->BrainIndex() == 0 ? "Human" : "Computer";
            // The level comes from the stack's template, which a typed level replaces. A stack of
            // 12 creatures of unit 7 at level 3 is written as 7, 12, 3.
            for (const auto& stack : *side->Setup()->Units)
                if (stack != nullptr && stack->UnitTemplate() != nullptr)
                    written.Units.push_back(
                        {stack->UnitTemplate()->Id(), stack->Count(), stack->UnitTemplate()->Level()});
            description.Sides.push_back(std::move(written));
        }

        SetupBattleContent content(m_ZelvanUnitCardService, {sides[0], sides[1]});
        std::shared_ptr<Core::CombatSetup> setup;
        try
        {
            // The builder reports a description it refuses as invalid_argument, whose text becomes
            // the reason shown to the player. Other exceptions pass through to the caller.
            setup = Scripts::Runtime::PlayerSetup::BattleSetupBuilder(content).Build(description);
        }
        catch (const std::invalid_argument& error)
        {
            m_StartFault = error.what();
            LoggingConfiguration::GetLogger<SetupScreen>().Error("The battle cannot start: {}", m_StartFault);
            return nullptr;
        }
        // Each side fights with the hero it shows, whose stack positions were just set, and with
        // its hero effects.
        for (size_t index = 0; index < setup->PlayersSetup.size() && index < 2; ++index)
        {
            // A player of another type keeps the hero the builder gave it.
            auto player = std::dynamic_pointer_cast<Core::Players::ZelvanPlayer>(setup->PlayersSetup[index]->Player());
            if (player == nullptr)
                continue;
            // Replaces the hero made through SetupBattleContent, which is a separate object
            // without the stack positions.
            player->ChangeHero(sides[index]->Hero());
            if (const auto* effects = sides[index]->Effects())
                player->SetPlayerEffects(*effects);
        }
        // The battle gets a new environment object made from the default arena, or a plain one
        // when there is no configuration or no arenas.
        auto* arenas = m_ZelvanConfiguration != nullptr ? m_ZelvanConfiguration->BattleArenas() : nullptr;
        setup->EnvironmentSetup = arenas != nullptr ? std::make_shared<Core::BattleEnvironmentSetup>(arenas->m_Default)
                                                    : std::make_shared<Core::BattleEnvironmentSetup>();
        setup->TestBattle = true;
        return setup;
    }

    // The holder is checked before the setup, because both the battle and the popup need it;
    // without one the failure goes to the log alone.
    void SetupScreen::StartCombat()
    {
        auto setup = BuildCombatSetup();
        auto* holder = GetScreenHolder();
        if (holder == nullptr)
        {
            LoggingConfiguration::GetLogger<SetupScreen>().Error(
                "The battle cannot start: the set-up screen is on no screen stack");
            return;
        }
        if (setup == nullptr)
        {
            // A press that starts nothing says why, rather than leaving the screen as it was.
            Scripts::Runtime::Screens::GenericZelvanScreenData data;
            data.Type = Korvel::Framework::Screens::GenericPopupType::Ok;
            data.Caption = "The battle cannot start";
            data.Description = m_StartFault;
            holder->Show(Scripts::Runtime::Screens::GenericZelvanPopup::ID, std::move(data), true);
            return;
        }
        holder->Show(CombatScreen::ID, *setup, true);
        // Pressing start again before a battle has finished must not add a second listener, or the
        // result would be handled twice.
        if (!m_Listening)
        {
            CombatScreen::OnGameFinished().Add(Listener(this));
            m_Listening = true;
        }
    }

    void SetupScreen::OnCombatFinished(CombatScreen*, const Scripts::Runtime::Analytics::BattleStatistics& statistics)
    {
        // The event belongs to the CombatScreen class, not to one battle, so a listener left on
        // would also react to battles started elsewhere. It comes off before the holder check, so
        // it is removed even when nothing can be shown.
        StopListening();
        auto* holder = GetScreenHolder();
        if (holder == nullptr)
            return;
        holder->Show(Scripts::Runtime::Screens::CombatFinishedPopup::ID, statistics, true);
        // The finished battle goes from under its result, so closing the result comes back here
        // (or to whatever the battle was started over).
        holder->Close(CombatScreen::ID);
    }

    // Can be called repeatedly; the flag makes later calls do nothing.
    void SetupScreen::StopListening()
    {
        if (!m_Listening)
            return;
        CombatScreen::OnGameFinished().Remove(Listener(this));
        m_Listening = false;
    }

    void SetupScreen::OnDestroy()
    {
        // A screen closed during a battle would otherwise leave its delegate in an event that
        // outlives it.
        StopListening();
    }
} // namespace Scripts::UI::SetupScreen
