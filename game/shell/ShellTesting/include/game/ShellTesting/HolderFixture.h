/*
 * Gives a test a live screen holder on a small canvas, with the services it needs faked or
 * recorded and the settings loaded from a content folder. The constructor clears the process-wide
 * registries, fills them again, builds the scene and registers the services, but shows no screen.
 * ShowHub then initializes the holder and waits for the first screen, so whatever a test or
 * derived fixture adds to the context goes in before that call. Screen changes can be read from
 * two sides in the same text form: as the holder's event reports them, and as the command service
 * recorded them.
 */
#pragma once

#include "engine/assets/Catalog.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Screens/InputBlocker.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "framework/Settings/SettingsAssets.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/ScreenContent.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/BoothstrapCore/IZelvanGameState.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/RecordingCommands.h"
#include "game/Screens/ScreenHolderLocator.h"
#include "game/Screens/ZelvanScreenHolder.h"
#include "game/Settings/ScreenSettings.h"
#include "game/Settings/SettingsManager.h"

#include "engine/input/InputInjector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HolderTesting
{
    using namespace Scripts::Runtime::Screens;
    using Korvel::Framework::Core::IService;
    using Scripts::Runtime::Boothstrap::IZelvanGameContext;
    using ::testing::ElementsAre;
    using ::testing::IsEmpty;

    // Cuts the name after its last colon, so "A::B::Popup" gives "Popup". Without a colon, rfind
    // returns npos and adding 1 wraps to 0, which keeps the whole name. A null type reads "null",
    // so a change with no screen on one side still prints.
    inline std::string Short(const Engine::TypeInfo* type)
    {
        if (type == nullptr)
            return "null";
        const std::string& name = type->Name();
        return name.substr(name.rfind(':') + 1);
    }

    // A popup the test's registry lists (a row of the registry), and one without row.
    class SettingsPopup : public Korvel::Framework::Screens::ScreenView<SettingsPopup>
    {
    };
    class ScreenUnlisted : public Korvel::Framework::Screens::ScreenView<ScreenUnlisted>
    {
    };

    // The top-screen changes the command service was told of, as "from -> to".
    inline std::vector<std::string> ScreenChanges(const Scripts::Testing::RecordingCommands& commands)
    {
        std::vector<std::string> changes;
        for (const auto& [from, to] : commands.ScreenChanges)
            changes.push_back(Short(from) + " -> " + Short(to));
        return changes;
    }

    using FakeContext = Scripts::Testing::FakeGameContext;

    // A template the catalogue knows that no screen can be made of: it has no screen component.
    inline Engine::SceneObject* TemplateWithoutScreen()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Unbuilt");
        root->AddComponent<Engine::UI::LayoutRect>();
        return root;
    }

    // These registries are static and outlive a single test. The fixture clears them on both ends,
    // so a test neither inherits entries from an earlier one nor leaves its own behind.
    inline void ResetStatics()
    {
        Korvel::Framework::Settings::BaseSettingsManager::Reset();
        Scripts::Runtime::Settings::SettingsManager::ResetRegistry();
        Korvel::Framework::Settings::SettingsAssets::Reset();
        Engine::Reflect::TypeRegistry::Reset();
        Engine::TemplateRegistry::Reset();
    }

    class HolderFixture : public ::testing::Test
    {
    protected:
        // The settings come from the test folder's fixtures unless the test names a content folder.
        explicit HolderFixture(const std::string& contentRoot = std::string(ZELVAN_TEST_DIR) + "/fixtures/content")
        {
            ResetStatics();
            Scripts::Runtime::Settings::SettingsManager::RegisterTypes();
            RegisterScreenContent();
            Engine::TemplateRegistry::Register(
                "test/Popup",
                []
                {
                    Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Popup");
                    root->AddComponent<Engine::UI::LayoutRect>();
                    root->AddComponent<SettingsPopup>()->m_IsTransparentScreen = true;
                    return root;
                },
                true);
            Engine::Catalog::Current().SetContentRoot(contentRoot);
            // Loading comes after the setting types are registered and the content root is set,
            // because it depends on both.
            Korvel::Framework::Settings::BaseSettingsManager::LoadSetting("");

            // The screens' root and the blocker are siblings under the canvas, with the blocker
            // created second. The holder sits on an object of its own outside the canvas and
            // reaches them through the pointers set below.
            Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
            auto* canvasRect = canvas->AddComponent<Engine::UI::LayoutRect>();
            auto* screens = Engine::SceneObject::Create("Screens", canvas)->AddComponent<Engine::UI::LayoutRect>();
            Engine::SceneObject* blockerObject = Engine::SceneObject::Create("InputBlocker", canvas);
            blockerObject->AddComponent<Engine::UI::LayoutRect>();
            blocker = blockerObject->AddComponent<Korvel::Framework::Screens::InputBlocker>();
            holder = Engine::SceneObject::Create("ScreenHolder")->AddComponent<ZelvanScreenHolder>();
            holder->m_ScreenRootTransform = screens;
            holder->m_InputBlockerRootTransform = canvasRect;
            holder->m_InputBlocker = blocker;

            // The services are registered by address and remain members of the fixture, which owns
            // them.
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<IService>>{{&commands}, {&locator}});
            holder->OnScreenChange().Add(Engine::Delegate<void(const Engine::TypeInfo*, const Engine::TypeInfo*)>(
                [this](const Engine::TypeInfo* from, const Engine::TypeInfo* to)
                { heard.push_back(Short(from) + " -> " + Short(to)); }));
        }

        // This body runs before the fixture's own members are destroyed, so the registries are
        // cleared while the runtime and the context still exist.
        ~HolderFixture() override { ResetStatics(); }

        void ShowHub()
        {
            holder->Initialize(context);
            runtime.Await(holder->ShowFirstScreen<Scripts::Runtime::Screens::BattleScreen>());
        }

        // Declared first, so it is constructed before the other members and before the constructor
        // body creates scene objects, and is destroyed after the other members.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Log::ScopedCapture log;
        FakeContext context;
        Scripts::Testing::RecordingCommands commands;
        ScreenHolderLocator locator;
        Korvel::Framework::Screens::InputBlocker* blocker = nullptr;
        // Set in the constructor body, so a derived fixture's member initializers can already use
        // it, as ArmyScreenFixture does to place its tooltip panel under the canvas.
        ZelvanScreenHolder* holder = nullptr;
        std::vector<std::string> heard;
    };
} // namespace HolderTesting
