/*
 * Builds the screens, settings and services that tutorial tests run against, and tears them down
 * again. The constructor turns the JSON definitions into loaded settings, registers the screens,
 * then starts the context, the screen stack and the tutorial context in that order, as each later
 * one takes something from those before it. A test then puts a screen up with ShowOnTop and
 * creates a tutorial with Run. The fixture's members are shared with derived fixtures, which add
 * their own scene on top.
 */
#pragma once

// The game's tutorials over a real screen stack, a real progress store and the shipped overlay
// template: a hub screen with a navigation bar whose one tab opens the target screen, that
// target screen and a popup without the bar; tutorial settings a test may extend.

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Json.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Screens/ScreenView.h"
#include "framework/TutorialManager/Tutorial.h"
#include "game/BattleHub/Navigation/INavigationScreenView.h"
#include "game/BattleHub/Navigation/NavigationItem.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Tutorials/TutorialContent.h"
#include "game/Tutorials/TutorialContext.h"
#include "game/Tutorials/TutorialService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace TutorialsTesting
{
    using namespace Scripts::Runtime::Tutorials;
    using Korvel::Framework::TutorialManager::Tutorial;
    using Json = Engine::Reflect::Json::Any;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    class TargetScreen : public Korvel::Framework::Screens::ScreenView<TargetScreen>
    {
    };

    // Does not implement INavigationScreenView, so unlike HubScreen it has no Navigation() through
    // which a bar could be found.
    class BarlessPopup : public Korvel::Framework::Screens::ScreenView<BarlessPopup>
    {
    };

    // Bar stays empty until BuildHub assigns the panel, and Navigation() hands out whatever Bar
    // holds at that moment.
    class HubScreen : public Korvel::Framework::Screens::ScreenView<HubScreen>,
                      public Scripts::Runtime::UI::Navigation::INavigationScreenView
    {
    public:
        Scripts::Runtime::UI::Navigation::NavigationPanel* Navigation() const override { return Bar.Get(); }
        Engine::ObjectRef<Scripts::Runtime::UI::Navigation::NavigationPanel> Bar;
    };

    // The bar's tab for the target screen; its button counts its presses.
    class TargetTab : public Engine::Behaviour<TargetTab, Scripts::Runtime::UI::Navigation::NavigationItem>
    {
    public:
        // Ties the tab to TargetScreen by type; the fixture registers that screen separately,
        // under "Target".
        const Engine::TypeInfo& GetScreenType() const override { return Engine::TypeInfo::Of<TargetScreen>(); }

    protected:
        void OnShowScreen() override {}
    };

    // Passed by address to RegisterTemplate, so it takes no arguments and returns the root of the
    // whole hub hierarchy.
    inline Engine::SceneObject* BuildHub()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Hub");
        auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        auto* hub = root->AddComponent<HubScreen>();
        Engine::SceneObject* bar = Engine::SceneObject::Create("NavigationPanel", root);
        auto* barRect = bar->AddComponent<Engine::UI::LayoutRect>();
        barRect->SetAnchorMin({0, 0});
        // The bar's anchors span the full width and the bottom tenth of the hub.
        barRect->SetAnchorMax({1, 0.1f});
        auto* panel = bar->AddComponent<Scripts::Runtime::UI::Navigation::NavigationPanel>();
        Engine::SceneObject* tabObject = Engine::SceneObject::Create("TargetTab", bar);
        auto* tabRect = tabObject->AddComponent<Engine::UI::LayoutRect>();
        tabRect->SetAnchorMin({0.4f, 0});
        // These anchors are relative to the bar, not the hub: with a hub of 1000 by 2000 the bar's
        // anchors enclose 1000 by 200, and the tab's run from x 400 to 600 over the bar's full
        // height.
        tabRect->SetAnchorMax({0.6f, 1});
        tabObject->AddComponent<Engine::UI::Image>();
        auto* button = tabObject->AddComponent<Engine::UI::Button>();
        auto* tab = tabObject->AddComponent<TargetTab>();
        tab->m_Button = button;
        // The tab is wired by hand: it needs its button, the panel needs the tab in Navigators,
        // and the hub needs the panel in Bar.
        panel->Navigators.emplace_back(tab);
        hub->Bar = panel;
        return root;
    }

    // One definition of the tutorial settings.
    inline Json Definition(int32_t id, Json steps = Json::array())
    {
        // "ID" comes from NewId on each call, while "id" is the tutorial number the caller picks;
        // the two keys differ only in case. Without steps the definition carries an empty array.
        return Json{{"$type", "ZelvanTutorialDefinition"},
                    {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                    {"id", id},
                    {"TutorialOverlayPrefab", TutorialOverlayTemplateAddress},
                    {"TutorialSteps", std::move(steps)}};
    }

    inline Json Settings()
    {
        Json settings{{"$type", "TutorialSettings"},
                      {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                      {"BackgroundAlpha", 0.6}};
        settings["$children"] = Json::object();
        settings["$children"]["RepairCastle"] = Definition(7);
        settings["$children"]["MapIntro"] = Definition(1);
        // The one definition here with a step in its data; the other two leave "TutorialSteps"
        // empty.
        settings["$children"]["Lead"] = Definition(
            3, Json::array({Json{{"StepName", "go_there"},
                                 {"Description", Json{{"Text", "Over here"},
                                                      {"Ofset", false},
                                                      {"TargetPosition", Json{{"x", 5}, {"y", 6}, {"z", 0}}}}}}}));
        return settings;
    }

    class TutorialsFixture : public ::testing::Test
    {
    protected:
        // The tutorial settings default to the small set above; a test may pass the shipped ones,
        // and further settings assets by name.
        explicit TutorialsFixture(Json tutorialSettings = Settings(), std::map<std::string, Json> otherSettings = {})
            : settings(WithTutorials(std::move(tutorialSettings), std::move(otherSettings)))
        {
            RegisterTutorialContent();
            stack.RegisterTemplate<HubScreen>("test/Hub", &BuildHub);
            stack.RegisterPlain<TargetScreen>("Target");
            stack.RegisterPlain<BarlessPopup>("Barless");
            // Set before the context starts with the locator, so anything that reads the holder
            // during the start finds it.
            locator.Holder = stack.holder;
            context.Start({Descriptor(&locator), Descriptor(&service)});
            stack.Start(context, runtime);
            // Created here rather than in the initialiser list because it takes the service
            // locator of a context that has already been started.
            tutorialContext = std::make_unique<TutorialContext>(locator, service, context.ServiceLocator());
        }
        // Runs while this class's members are still alive but after those of a derived fixture are
        // gone. Data that screens use until the stack stops must therefore sit in a base listed
        // ahead of this one, as MapSceneData does.
        ~TutorialsFixture() override { stack.Stop(); }

        // Runs frames until the show has finished and only then looks the screen up. The screen
        // must have been registered first, and the returned pointer does not own it.
        template <typename TScreen> TScreen* ShowOnTop(const Korvel::Framework::Screens::ScreenId<TScreen>& id)
        {
            runtime.Await(stack.holder->Show(id, true)->WaitForShow());
            return stack.holder->GetOnStack<TScreen>(true);
        }

        // A run of the named tutorial over the steps, initialised with the fixture's context.
        std::unique_ptr<Tutorial> Run(const std::string& name, Tutorial::StepList steps)
        {
            // The definition comes from the settings by name, but the steps are the caller's own.
            // The caller owns the returned run, while the context it is initialised with belongs
            // to the fixture.
            auto tutorial = std::make_unique<Tutorial>(service.GetTutorialDefinition(name), std::move(steps));
            tutorial->Initialize(*tutorialContext);
            return tutorial;
        }

        static std::map<std::string, Json> WithTutorials(Json tutorials, std::map<std::string, Json> others)
        {
            // Replaces an entry of the same name in the other settings, so the first argument
            // wins.
            others["TutorialSettings"] = std::move(tutorials);
            return others;
        }

        // Declaration order matters: the runtime is constructed before the settings load and
        // destroyed last, while tutorialContext goes first, ahead of the service and locator it
        // was built from.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::SettingsRegistryLoad settings;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        TutorialService service;
        Scripts::Testing::TestScreenStack stack;
        std::unique_ptr<TutorialContext> tutorialContext;
    };
} // namespace TutorialsTesting
