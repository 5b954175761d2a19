/*
 * Sets up what a command needs to open real screens in a headless test. The constructor registers
 * templates, builds the canvas and holder, shows the hub and files the default services in the
 * locator. A test then adds its own screens and services, starts a command with Run, and uses Top,
 * Close and Continue to act as the player. The template registry is global, so the destructor
 * resets it for the next test.
 */
#pragma once

#include "FakeGameStateData.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "framework/Screens/ScreenLoaderAsset.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Screens/Popups/ChestRewardPopup.h"
#include "game/Screens/Popups/ChestRewardPopupTemplate.h"
#include "game/Testing/ChestRollsRecorder.h"
#include "game/Testing/FakeConfiguration.h"
#include "game/Testing/InMemoryBattleProgress.h"
#include "game/Testing/NoInputBlocker.h"
#include "game/Testing/ReportingExceptionsHandler.h"
#include "game/Testing/ScreenHolderLocatorStub.h"
#include "game/Testing/TestScreenHolder.h"
#include "game/Testing/TestScreenTemplates.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

namespace CommandsTesting
{
    // Has no behaviour of its own; it is the bottom screen that the others open over.
    class Hub : public Korvel::Framework::Screens::ScreenView<Hub>
    {
    };

    // A reward amount that holds just the number it is given, changed only through SetAmount.
    class FixedAmount final : public Korvel::Framework::MetaRewards::Interfaces::IRewardAmount
    {
    public:
        explicit FixedAmount(int32_t amount) : m_Amount(amount) {}
        int32_t Amount() const override { return m_Amount; }
        void SetAmount(int32_t amount) override { m_Amount = amount; }
        bool IsIncreasable() const override { return true; }

    private:
        int32_t m_Amount;
    };

    // A real screen stack over a hub with the plain chest-reward popup, and the command locator a
    // command service would hand out. A test files the services it fakes with Provide and the
    // screens it opens with Register.
    class ScreenStackFixture : public ::testing::Test
    {
    protected:
        using ChestRewardPopup = Scripts::Runtime::Screens::Popups::ChestRewardPopup;

        // The order matters: templates are registered and the holder is started before the hub is
        // shown, since showing it needs both.
        ScreenStackFixture()
        {
            Register<Hub>("Hub");
            Engine::TemplateRegistry::Register("test/ChestRewardPopup",
                                               &Scripts::Runtime::Screens::Popups::BuildChestRewardPopup, true);
            // Ties the popup class to its template address; the address must match the one
            // registered just above.
            templates.References[&Engine::TypeInfo::Of<ChestRewardPopup>()] = Engine::AssetRef("test/ChestRewardPopup");

            canvas = Engine::SceneObject::Create("Canvas");
            auto* canvasRect = canvas->AddComponent<Engine::UI::LayoutRect>();
            auto* screens = Engine::SceneObject::Create("Screens", canvas)->AddComponent<Engine::UI::LayoutRect>();
            // Anchors from 0 to 1 with no extra size make the screen root fill the canvas.
            screens->SetAnchorMin({0, 0});
            screens->SetAnchorMax({1, 1});
            screens->SetSizeDelta({0, 0});
            holder = Engine::SceneObject::Create("Holder")->AddComponent<Scripts::Testing::TestScreenHolder>();
            holder->m_ScreenRootTransform = screens;
            // The blocker goes under the canvas itself, beside the screen root and not inside it.
            holder->m_InputBlockerRootTransform = canvasRect;
            loader = std::make_unique<Korvel::Framework::Screens::ScreenLoaderAsset>(templates);
            // The holder is given fixture members, so they must stay alive until its TearDown.
            holder->Start(context, *loader, blocker, handler);
            // Waits for the show to end, so each test begins with the hub in place.
            runtime.Await(holder->Show(Hub::ID, true)->WaitForShow());

            // Code that looks up the holder through the locator reaches the same stack as the
            // test.
            holderLocator.Holder = holder;
            Provide(holderLocator);
            Provide(store);
            Provide(rolls);
            Provide(configuration);
            Provide(progress);
            // A default arena rank for the tests; one that needs another rank can overwrite it
            // before Run.
            progress.State.ArenaProgres.ArenaRank = 3;
        }

        ~ScreenStackFixture() override
        {
            // Runs while the loader, context and blocker still exist, since members are destroyed
            // only after this body. The registry is reset after it, once the screens are torn
            // down.
            holder->TearDown();
            Engine::TemplateRegistry::Reset();
        }

        // Files the address and not a copy, so the service must outlive its use and the test can
        // still change it afterwards. The fakes are filed under their bases, which
        // ENGINE_DECLARE_BASES declares.
        template <typename T> void Provide(T& service)
        {
            locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&service));
        }

        // A plain full-screen template for the screen class.
        template <typename TScreen> void Register(const char* name)
        {
            // Register<Hub>("Hub") gives the address "test/Hub". The builder below keeps the name
            // as a bare pointer, so pass a string literal.
            const std::string address = std::string("test/") + name;
            Engine::TemplateRegistry::Register(
                address,
                [name]
                {
                    Engine::SceneObject* root = Engine::SceneObject::CreateTemplate(name);
                    auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
                    rect->SetAnchorMin({0, 0});
                    rect->SetAnchorMax({1, 1});
                    // Marks the screen as transparent on the template, so each instance starts
                    // with that setting.
                    root->AddComponent<TScreen>()->m_IsTransparentScreen = true;
                    return root;
                },
                true);
            // Keyed by the address of the type's info, the same way as the popup's entry in the
            // constructor.
            templates.References[&Engine::TypeInfo::Of<TScreen>()] = Engine::AssetRef(address);
        }

        // Starts a run; `finished` and `failure` tell how it ended.
        void Run(Korvel::Framework::Commands::Command& command)
        {
            // Comes before Execute so that the command can fetch its services; whatever it needs
            // must have been provided by now.
            command.SetContexts(locator);
            // Execute can return before the command ends, so a test runs frames before it checks
            // the outcome. The callbacks capture the fixture, which must outlive the run.
            command.Execute(
                Korvel::HashString("EnterMainScreen"), [this](const Korvel::HashString&) { finished = true; },
                [this](const Korvel::HashString&, std::exception_ptr error)
                {
                    try
                    {
                        // An exception_ptr gives no access to its message, so it is thrown again
                        // here to be caught by type.
                        std::rethrow_exception(error);
                    }
                    catch (const std::exception& e)
                    {
                        // Only the message is kept, and finished stays as it was, so a failed
                        // first run leaves it false.
                        failure = e.what();
                    }
                });
        }

        // Continue uses the result without a null check, so the popup has to be on the stack when
        // it is called.
        template <typename TScreen> TScreen* Top() const { return holder->GetOnStack<TScreen>(true); }
        template <typename TScreen> void Close()
        {
            // Returns once the close has finished, so the next check sees the stack without the
            // screen.
            runtime.Await(holder->Close(Engine::TypeInfo::Of<TScreen>())->WaitForFinish());
        }
        // Presses the continue button of the open chest-reward popup.
        void Continue() { Top<ChestRewardPopup>()->Owner()->GetComponentInChildren<Engine::UI::Button>(true)->Press(); }

        // Declared first and so destroyed last, after the members that depend on a running engine.
        Engine::Testing::HeadlessRuntime runtime;
        // Captures log output for the life of the fixture, so tests can inspect what was logged.
        Engine::Log::ScopedCapture log;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        Scripts::Testing::TestScreenTemplates templates;
        Scripts::Testing::NoInputBlocker blocker;
        Scripts::Testing::ReportingExceptionsHandler handler;
        // Created in the constructor body, because it is built from templates that are registered
        // there first.
        std::unique_ptr<Korvel::Framework::Screens::ScreenLoaderAsset> loader;
        Engine::SceneObject* canvas = nullptr;
        // A component of a scene object, so the fixture keeps a plain pointer and doesn't delete
        // it.
        Scripts::Testing::TestScreenHolder* holder = nullptr;
        Scripts::Testing::ScreenHolderLocatorStub holderLocator;
        FakeGameStateData store;
        Scripts::Testing::ChestRollsRecorder rolls;
        Scripts::Testing::FakeConfiguration configuration;
        Scripts::Testing::InMemoryBattleProgress progress;
        // Declared after the services it points to, so it is destroyed before them.
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{false};
        // Not reset by Run; a test that runs two commands has to clear it in between.
        bool finished = false;
        // Empty until a run fails, then the text of the exception.
        std::string failure;
    };
} // namespace CommandsTesting
