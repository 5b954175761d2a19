/*
 * Puts tutorial steps in front of live card screens. Constructing the fixture registers the fake
 * tutorial manager, builds the tutorial context and shows the hub; a test can then open the card
 * screen with ShowCards and hand its steps to Start. Start builds a definition in memory,
 * initialises a run with the shared context and keeps both the run and its task in members. The
 * overlay helpers reach the overlay through that stored run, so Start has to come before Alpha or
 * TapFrame.
 */
#pragma once

// The card tutorials' steps on the real card screen and card popups over the fake card profile,
// and a run of a small tutorial whose overlay the steps work in.

#include "game/ShellTesting/CardProfileFixture.h"

#include "engine/assets/AssetLink.h"
#include "engine/ui/Button.h"
#include "framework/Localization/TextReference.h"
#include "framework/TutorialManager/Tutorial.h"
#include "framework/TutorialManager/TutorialDefinition.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/CardScreens/CardScreensContent.h"
#include "game/CardScreens/HeroCardInfoPopup.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/FoundationTesting/FakeTutorialManager.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/ProfileTesting/InMemoryHeroes.h"
#include "game/RecordsTesting/InMemoryUnitCards.h"
#include "game/Tutorials/TutorialContent.h"
#include "game/Tutorials/TutorialContext.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CardTutorialTesting
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::TutorialManager::Tutorial;
    using Korvel::Framework::TutorialManager::TutorialStepDefinition;
    using Scripts::Cards::CardsPlayerHero;
    using Scripts::Runtime::CardScreens::CardNavigationTab;
    using Scripts::Runtime::Player::ArmyStackCard;
    using Scripts::Runtime::Screens::CardInfoPopup;
    using Scripts::Runtime::Screens::CardManagmentScreen;
    using Scripts::Runtime::Screens::HeroCardInfoPopup;

    using Heroes = HolderTesting::CardHeroes;
    using HolderTesting::AbilitySetup;

    // An empty text leaves Description unset, and the position is then dropped with it, because it
    // is stored inside the description. The offset is kept either way.
    inline TutorialStepDefinition StepRecord(const std::string& name, const std::string& text = "",
                                             Engine::Vector3 position = {}, Engine::Vector3 offset = {})
    {
        TutorialStepDefinition step;
        step.StepName = name;
        if (!text.empty())
            step.Description = Korvel::Framework::TutorialManager::StepDescription{
                Korvel::Framework::Core::Localization::TextReference::Create(text), false, position};
        step.FollowingObjectOffset = offset;
        return step;
    }

    class CardTutorialFixture : public HolderTesting::CardProfileFixture
    {
    protected:
        // Start writes this into the definition, so a test can compare Alpha() with the constant
        // instead of repeating the number.
        static constexpr float BackgroundAlpha = 0.6f;

        CardTutorialFixture()
        {
            // The registration holds the address of a fixture member, so it is good only for as
            // long as the fixture lives.
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&tutorials}});
            tutorialContext = std::make_unique<Scripts::Runtime::Tutorials::TutorialContext>(locator, tutorials,
                                                                                             context.ServiceLocator());
            ShowHub();
        }

        CardManagmentScreen* ShowCards(CardNavigationTab tab = CardNavigationTab::Army)
        {
            holder->Show(CardManagmentScreen::ID, tab, true);
            // The frames give the screen time to come up before its pointer is looked up on the
            // stack.
            runtime.RunFrames(30);
            return holder->GetOnStack<CardManagmentScreen>(true);
        }

        // A run of a small tutorial over the steps, started: each step starts on the screen on top.
        Tutorial& Start(Tutorial::StepList steps, std::vector<TutorialStepDefinition> records = {})
        {
            auto definition = std::make_shared<Korvel::Framework::TutorialManager::TutorialDefinition>();
            definition->SetName("CardLesson");
            definition->id = 41;
            definition->BackgroundAlpha = BackgroundAlpha;
            definition->TutorialOverlayPrefab = Engine::AssetLink<Engine::SceneObject>(
                std::string(Scripts::Runtime::Tutorials::TutorialOverlayTemplateAddress));
            definition->TutorialSteps = std::move(records);
            // A second Start destroys the previous run here, so a Tutorial reference returned by
            // an earlier call must not be used afterwards.
            run = std::make_unique<Tutorial>(definition, std::move(steps));
            run->Initialize(*tutorialContext);
            // The task is kept in a member so that a test can see later whether the run has ended.
            running = run->StartTutorialAsync();
            runtime.RunFrames(1);
            return *run;
        }

        // Null before the first Start, which lets a test ask for the overlay at any time; Alpha
        // and TapFrame do not check and need a started run with its overlay up.
        Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay* Overlay() const
        {
            return run != nullptr ? run->TutorialOverlayInstance() : nullptr;
        }
        float Alpha() const { return Overlay()->FocusView()->Alpha; }
        // A tap inside the frame, as the overlay reports it.
        void TapFrame()
        {
            Overlay()->HandleClick({0, 0, 0});
            runtime.RunFrames(2);
        }

        Scripts::Testing::FakeTutorialManager tutorials;
        std::unique_ptr<Scripts::Runtime::Tutorials::TutorialContext> tutorialContext;
        // Members go in reverse order of declaration: the task and the run are released before the
        // context the run was initialised with, and the context before the manager it was given.
        std::unique_ptr<Tutorial> run;
        Engine::Task<> running;
    };
} // namespace CardTutorialTesting
