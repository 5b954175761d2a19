/*
 * Builds a running screen stack, fills a dependency locator with fakes and runs commands against
 * both. The constructor starts the stack and files the default services; a test then adds its own
 * with Provide and Register before calling Run. While the command waits on screens, the test moves
 * it along with Top, Continue and Close, then reads finished and failure.
 */
#pragma once

#include "engine/core/DescribeException.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "framework/Core/DependencyLocator.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/FakeGameStateData.h"
#include "game/FoundationTesting/FixedRewardAmount.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Popups/ChestRewardPopupTemplate.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

namespace CommandsTesting
{
    using Hub = Scripts::Testing::StackBottomScreen;
    using FixedAmount = Scripts::Testing::FixedRewardAmount;

    // A real screen stack over a hub with the chest-reward popup, and the command locator a
    // command service would hand out. A test files the services it fakes with Provide and the
    // screens it opens with Register.
    class ScreenStackFixture : public ::testing::Test
    {
    protected:
        using ChestRewardPopup = Scripts::Runtime::Screens::Popups::ChestRewardPopup;

        ScreenStackFixture()
        {
            stack.RegisterTemplate<ChestRewardPopup>("test/ChestRewardPopup",
                                                     &Scripts::Runtime::Screens::Popups::BuildChestRewardPopup);
            stack.Start(context, runtime);

            holderLocator.Holder = holder;
            Provide(holderLocator);
            Provide(store);
            Provide(rolls);
            Provide(configuration);
            Provide(progress);
            // Set after Provide but still seen by the command, since the locator was given the
            // object's address. A test can change the rank the same way before Run.
            progress.State.ArenaProgres.ArenaRank = 3;
        }

        // Stops the stack in the destructor body, while the context and runtime it was started
        // with still exist.
        ~ScreenStackFixture() override { stack.Stop(); }

        template <typename T> void Provide(T& service)
        {
            // Passes the address of the caller's object, so a service local to a test must outlive
            // the command's use of the locator.
            locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&service));
        }

        // A plain full-screen template for the screen class.
        template <typename TScreen> void Register(const char* name) { stack.RegisterPlain<TScreen>(name); }

        // Starts a run; `finished` and `failure` tell how it ended.
        void Run(Korvel::Framework::Commands::Command& command)
        {
            command.SetContexts(locator);
            // The callbacks set members through this, so the fixture must outlive the run. Neither
            // result is cleared here: after a second Run in one test, finished may still be true
            // from the first.
            command.Execute(
                Korvel::HashString("EnterMainScreen"), [this](const Korvel::HashString&) { finished = true; },
                [this](const Korvel::HashString&, std::exception_ptr error)
                { failure = Engine::DescribeException(error); });
        }

        template <typename TScreen> TScreen* Top() const { return holder->GetOnStack<TScreen>(true); }
        template <typename TScreen> void Close()
        {
            runtime.Await(holder->Close(Engine::TypeInfo::Of<TScreen>())->WaitForFinish());
        }
        // Skips the open chest-reward popup's reveal and presses its summary's continue button.
        void Continue()
        {
            // The popup must already be on the stack, as the pointer is used unchecked.
            ChestRewardPopup* popup = Top<ChestRewardPopup>();
            popup->RewardControler->SkipClick();
            popup->SummaryPanel->Owner()->GetComponentInChildren<Engine::UI::Button>(true)->Press();
        }

        Engine::Testing::HeadlessRuntime runtime;
        Engine::Log::ScopedCapture log;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        // Must stay above templates, canvas and holder, which are initialised from it in
        // declaration order.
        Scripts::Testing::TestScreenStack stack;
        Scripts::Testing::TestScreenTemplates& templates = stack.templates;
        Engine::SceneObject* canvas = stack.canvas;
        Scripts::Testing::TestScreenHolder* holder = stack.holder;
        Scripts::Testing::ScreenHolderLocatorStub holderLocator;
        Scripts::Testing::FakeGameStateData store;
        Scripts::Testing::ChestRollsRecorder rolls;
        Scripts::Testing::FakeConfiguration configuration;
        Scripts::Testing::InMemoryBattleProgress progress;
        // Declared after the fakes, so it is destroyed before the services whose addresses it was
        // given.
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{false};
        bool finished = false;
        std::string failure;
    };
} // namespace CommandsTesting
