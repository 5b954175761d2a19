/*
 * Covers the screen manager with plain views that have no fade: finding screens, switching full
 * screens, stacking popups, filling component slots, going back and handing over parameters. The
 * fixture registers five classes, files templates for four of them, and records each reported
 * change as a pair of views, from and to. Tests drive the manager and then compare those pairs,
 * the active flags and the open popups. Some effects come a few frames after the call, so the
 * number of frames run is part of what is tested.
 */
#include "framework/ScreenManager/ScreenManager.h"
#include "framework/ScreenManager/ScreenManagerHelper.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    using namespace Korvel::Framework::ScreenManager;
    using Engine::SceneObject;

    // The type the menu asks for. The struct derived from it must be accepted in its place, while
    // the unrelated one further down must be refused.
    struct LevelParams : ScreenInitParams
    {
        int Level = 0;
    };
    struct BossLevelParams : LevelParams
    {
    };
    struct OtherParams : ScreenInitParams
    {
    };

    class MenuScreen : public Engine::Behaviour<MenuScreen, ScreenView>
    {
    public:
        std::vector<int> Levels;
        // Off by default, since most tests show the menu without parameters and the check throws
        // on null. A test that wants the check turns it on before the parameters arrive.
        bool Checked = false;
        void Init(ScreenInitParams* initParams) override
        {
            if (Checked)
                Levels.push_back(CheckParams<LevelParams>(initParams)->Level);
        }
    };
    class ShopScreen : public Engine::Behaviour<ShopScreen, ScreenView>
    {
    };
    // Opens as a popup by its name alone.
    class RewardPopup : public Engine::Behaviour<RewardPopup, ScreenView>
    {
    };
    // Registered with both flags of its attribute set; the popup test expects it to stack on the
    // reward popup and to hide the full screen.
    class ConfirmDialog : public Engine::Behaviour<ConfirmDialog, ScreenView>
    {
    };
    // Registered but given no template, for the case where a known screen cannot be shown.
    class MissingScreen : public Engine::Behaviour<MissingScreen, ScreenView>
    {
    };

    // The path must match the one in the class's view attribute: "ui/Menu" there is filed as
    // "resources/ui/Menu" here.
    template <typename TView> void FileTemplate(const std::string& path)
    {
        Engine::TemplateRegistry::Register("resources/" + path,
                                           [path]
                                           {
                                               auto* root = SceneObject::CreateTemplate(path);
                                               root->AddComponent<TView>();
                                               return root;
                                           });
    }

    class OlderScreenManagerTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime runtime;
        ScreenManager* manager = nullptr;
        // From and to of each change, in the order reported; from is null for the first screen.
        std::vector<std::pair<ScreenView*, ScreenView*>> changes;

        OlderScreenManagerTest()
        {
            Engine::Reflect::TypeRegistry::Reset();
            Engine::TemplateRegistry::Reset();
            // The shop is registered before the menu but has the higher load order, so the order
            // test passes only if the list is really sorted.
            ScreenManagerHelper::Register<ShopScreen>("ShopScreen", ViewAttribute("ui/Shop", false, false, 2));
            ScreenManagerHelper::Register<MenuScreen>("MenuScreen", ViewAttribute("ui/Menu", false, false, 1));
            ScreenManagerHelper::Register<RewardPopup>("RewardPopup", ViewAttribute("ui/Reward"));
            ScreenManagerHelper::Register<ConfirmDialog>("ConfirmDialog", ViewAttribute("ui/Confirm", true, true));
            ScreenManagerHelper::Register<MissingScreen>("MissingScreen", ViewAttribute("ui/Nowhere"));
            FileTemplate<MenuScreen>("ui/Menu");
            // The shop carries a coin counter (first) and a banner (last) in slots of its own.
            Engine::TemplateRegistry::Register("resources/ui/Shop",
                                               []
                                               {
                                                   auto* root = SceneObject::CreateTemplate("Shop");
                                                   // Stands ahead of the other children, so the top
                                                   // slot reaches index 0 only if it is actually moved
                                                   // there.
                                                   SceneObject::Create("Title", root);
                                                   auto* view = root->AddComponent<ShopScreen>();
                                                   auto* layout = root->AddComponent<ScreenComponentsLayout>();
                                                   view->m_ScreenLayout = layout;
                                                   // Keeps the component prefabs and their slots inside
                                                   // the template. The test later finds the slots
                                                   // directly under the shop, not under this object.
                                                   auto* pieces = SceneObject::Create("Pieces", root);
                                                   auto* coins = SceneObject::Create("Coins", pieces);
                                                   coins->AddComponent<Engine::UI::Text>();
                                                   auto* banner = SceneObject::Create("Banner", pieces);
                                                   banner->AddComponent<Engine::UI::Image>();
                                                   ScreenComponent top;
                                                   top.ComponentPrefab = coins;
                                                   top.PlaceHolder = SceneObject::Create("TopSlot", pieces);
                                                   top.Sibling = SiblingIndex::First;
                                                   // The sibling setting is left at its default, which
                                                   // the test expects to put the slot last.
                                                   ScreenComponent bottom;
                                                   bottom.ComponentPrefab = banner;
                                                   bottom.PlaceHolder = SceneObject::Create("BottomSlot", pieces);
                                                   layout->m_DynamicComponents = {top, bottom};
                                                   return root;
                                               });
            FileTemplate<RewardPopup>("ui/Reward");
            FileTemplate<ConfirmDialog>("ui/Confirm");

            auto* canvas = SceneObject::Create("Canvas");
            canvas->AddComponent<Engine::UI::Canvas>();
            manager = canvas->AddComponent<ScreenManager>();
            manager->OnScreenChange.Add(
                [this](ScreenManager*, ScreenChangeArgs args)
                { changes.emplace_back(static_cast<ScreenView*>(args.From), static_cast<ScreenView*>(args.To)); });
            // Run before a test begins, so that the manager has been through a frame when the
            // first screen is asked for.
            runtime.RunFrames(1);
        }

        ~OlderScreenManagerTest() override
        {
            Engine::Reflect::TypeRegistry::Reset();
            Engine::TemplateRegistry::Reset();
        }
    };

    TEST_F(OlderScreenManagerTest, FindsScreenClassesByTheirMetadataInLoadOrder)
    {
        std::vector<std::string> names;
        for (const auto& screen : ScreenManagerHelper::GetScreenTypes())
            names.push_back(screen.Name + ":" + std::to_string(screen.Attribute.LoadOrder));
        // Equal load orders keep the registry's order.
        ASSERT_EQ(names.size(), 5u);
        // Only the last two places are checked by name. The other three screens were given no load
        // order, so they come first and keep the order the registry has them in.
        EXPECT_EQ(names[3], "MenuScreen:1");
        EXPECT_EQ(names[4], "ShopScreen:2");

        auto prefabs = ProjectAssemblyScreenLoader().GetScreenPrefabs();
        EXPECT_NE(prefabs[typeid(MenuScreen)], nullptr);
        // Reading a map by key adds a null entry if there is none, so this holds whether the
        // loader stored null or left the class out.
        EXPECT_EQ(prefabs[typeid(MissingScreen)], nullptr);

        try
        {
            manager->ShowScreen<MissingScreen>();
            FAIL() << "a screen without a template was shown";
        }
        catch (const std::invalid_argument& error)
        {
            // The message gives the path as written in the attribute, without the "resources/" in
            // front that the templates are filed under.
            EXPECT_STREQ(error.what(), "Prefab at path ui/Nowhere not found for screen MissingScreen");
        }
    }

    TEST_F(OlderScreenManagerTest, ShowsOneFullScreenAtATimeAndReportsEachChange)
    {
        auto* menu = manager->ShowScreen<MenuScreen>();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->Owner()->ActiveSelf());
        // Views are placed under the manager's own object, which here is the canvas.
        EXPECT_EQ(menu->Owner()->Parent(), manager->Owner());
        EXPECT_EQ(menu->Manager(), manager);

        auto* shop = manager->ShowScreen<ShopScreen>();
        EXPECT_FALSE(menu->Owner()->ActiveSelf());
        EXPECT_TRUE(shop->Owner()->ActiveSelf());
        EXPECT_EQ(manager->CurrentScreen(), shop);

        // The current screen again: no transition, no change.
        EXPECT_EQ(manager->ShowScreen<ShopScreen>(), shop);
        // An earlier screen is reused, not made again.
        EXPECT_EQ(manager->ShowScreen<MenuScreen>(false), menu);

        using Change = std::pair<ScreenView*, ScreenView*>;
        // Four calls give three changes, because asking for the shop while it is current reports
        // nothing. The last pair holds the first menu pointer, so that view was brought back and
        // not rebuilt.
        EXPECT_EQ(changes, (std::vector<Change>{{nullptr, menu}, {menu, shop}, {shop, menu}}));
        EXPECT_EQ(manager->Screens().size(), 2u);
    }

    TEST_F(OlderScreenManagerTest, PopupsStackAndTheViewBelowComesBackAfterAClose)
    {
        auto* menu = manager->ShowScreen<MenuScreen>();
        auto* reward = manager->ShowScreen<RewardPopup>();
        auto* confirm = manager->ShowScreen<ConfirmDialog>();
        // The popups are listed from the bottom up: the last one is on top and is the one that
        // closes first.
        EXPECT_EQ(manager->OpenPopups(), (std::vector<ScreenView*>{reward, confirm}));
        // The confirm dialog hides the full screen under it.
        EXPECT_FALSE(menu->Owner()->ActiveSelf());
        EXPECT_EQ(manager->CurrentScreen(), confirm);
        // Drops the changes from the three shows, so the counts below cover closes only.
        changes.clear();

        manager->CloseLastPopup();
        EXPECT_FALSE(confirm->Owner()->ActiveSelf());
        EXPECT_TRUE(reward->Owner()->ActiveSelf());
        EXPECT_TRUE(changes.empty()) << "the change is reported a moment after the close";
        runtime.RunFrames(10);
        ASSERT_EQ(changes.size(), 1u);
        // The close leads from the dialog to the popup under it, not to the full screen further
        // down.
        EXPECT_EQ(changes[0].first, confirm);
        EXPECT_EQ(changes[0].second, reward);

        // Closing a class that is not open, or with none open, does nothing.
        manager->ClosePopup(typeid(ConfirmDialog));
        manager->CloseAllPopups();
        runtime.RunFrames(10);
        EXPECT_TRUE(manager->OpenPopups().empty());
        // The menu was hidden by the dialog and must be active again once no popup covers it.
        EXPECT_TRUE(menu->Owner()->ActiveSelf());
        EXPECT_EQ(changes.back().first, reward);
        EXPECT_EQ(changes.back().second, menu);
        manager->CloseLastPopup();
        runtime.RunFrames(10);
        // The two changes are dialog to reward and reward to menu; closing with nothing open adds
        // no third.
        EXPECT_EQ(changes.size(), 2u);
    }

    TEST_F(OlderScreenManagerTest, ScreenComponentsFillTheirSlotsWhenTheViewStarts)
    {
        std::vector<std::string> made;
        // The event is static, so handlers from elsewhere are removed before this test adds its
        // own.
        ScreenComponent::OnScreenComponentInitialised.Clear();
        ScreenComponent::OnScreenComponentInitialised.Add(
            [&made](ScreenComponent*, SceneObject* instance)
            { made.push_back(instance->Name() + (instance->ActiveSelf() ? "+" : "-")); });
        auto* shop = manager->ShowScreen<ShopScreen>();
        // The slots are filled when the view starts, which takes a frame after it is shown.
        runtime.RunFrames(1);
        // Instances are raised while still inactive.
        EXPECT_EQ(made, (std::vector<std::string>{"Coins-", "Banner-"}));
        SceneObject* object = shop->Owner();
        // The top slot asked to be first and now stands ahead of the title; the bottom slot stands
        // behind all the others.
        EXPECT_EQ(object->GetChild(0)->Name(), "TopSlot");
        EXPECT_EQ(object->GetChild(object->ChildCount() - 1)->Name(), "BottomSlot");
        // The components were inactive when announced and are switched on afterwards, so a handler
        // can still set them up unseen.
        EXPECT_TRUE(object->GetChild(0)->GetChild(0)->ActiveSelf());

        auto* coins = shop->GetScreenComponent<Engine::UI::Text>();
        ASSERT_NE(coins, nullptr);
        // The component sits inside its slot, so the slot alone decides where it appears.
        EXPECT_EQ(coins->Owner()->Parent(), object->GetChild(0));
        EXPECT_NE(shop->GetScreenComponent<Engine::UI::Image>("Banner"), nullptr);
        // The name and the type must both fit: the banner exists but has no text, so the result is
        // null, as it is for an unknown name.
        EXPECT_EQ(shop->GetScreenComponent<Engine::UI::Text>("Banner"), nullptr);
        EXPECT_EQ(shop->GetScreenComponent<Engine::UI::Image>("Nothing"), nullptr);
        // The handler refers to a local list, so it must not stay on the static event after the
        // test.
        ScreenComponent::OnScreenComponentInitialised.Clear();
    }

    TEST_F(OlderScreenManagerTest, BackGoesToTheTopmostView)
    {
        std::vector<ScreenView*> backs;
        manager->m_OnBackClick.Add([&backs](ScreenManager*, ScreenView* view) { backs.push_back(view); });
        manager->NavigationBackClicked(); // nothing on screen
        auto* menu = manager->ShowScreen<MenuScreen>();
        manager->NavigationBackClicked();
        auto* reward = manager->ShowScreen<RewardPopup>();
        manager->NavigationBackClicked();
        // Two entries from three calls: the first, with nothing on screen, reports no view, and
        // the popup takes precedence over the menu under it.
        EXPECT_EQ(backs, (std::vector<ScreenView*>{menu, reward}));
    }

    TEST_F(OlderScreenManagerTest, ParametersReachTheViewTwoFramesAfterItStartsAndAreChecked)
    {
        // Gets the view before it is shown, so the check can be turned on before the first
        // parameters arrive.
        auto* menu = manager->GetView(typeid(MenuScreen));
        static_cast<MenuScreen*>(menu)->Checked = true;
        // Must outlive the frames below, because the view keeps only a pointer to it until its
        // queue runs.
        LevelParams first;
        first.Level = 4;
        EXPECT_EQ(manager->ShowScreen<MenuScreen>(&first), menu);
        auto& levels = static_cast<MenuScreen*>(menu)->Levels;
        EXPECT_TRUE(levels.empty());
        // Start sets the countdown to 3 and the same frame's update lowers it to 2. The second
        // frame leaves 1, and the third reaches 0 and delivers the level.
        runtime.RunFrames(1); // the view starts
        EXPECT_TRUE(levels.empty());
        runtime.RunFrames(1);
        EXPECT_TRUE(levels.empty());
        runtime.RunFrames(1);
        EXPECT_EQ(levels, std::vector<int>{4});

        BossLevelParams boss;
        boss.Level = 9;
        menu->InitScreen(&boss); // started: at once
        EXPECT_EQ(levels, (std::vector<int>{4, 9}));

        struct Case
        {
            ScreenInitParams* Params;
            const char* Message;
        };
        OtherParams other;
        // A null of the right type: the static type does not help, the check still refuses it.
        LevelParams* noLevel = nullptr;
        for (const Case& c :
             {Case{&other, "Parameters passed are not correct "}, Case{noLevel, "Parameters passed are not correct "}})
        {
            try
            {
                // The view has started, so the call runs the check directly and the exception
                // arrives here instead of coming out of a later update.
                menu->InitScreen(c.Params);
                // Records the failure without leaving the test, so the second case still runs.
                ADD_FAILURE() << "wrong parameters were accepted";
            }
            catch (const ScreenInitException& error)
            {
                const std::string text = error.what();
                // Searching backwards from position 0 can match only at the start, so this tests
                // for a prefix.
                EXPECT_EQ(text.rfind(c.Message, 0), 0u) << text;
                EXPECT_NE(text.find(" but found "), std::string::npos) << text;
                if (c.Params == nullptr)
                {
                    // With no object to name, the message ends in the word null where the found
                    // type would be.
                    EXPECT_EQ(text.substr(text.size() - 4), "null");
                }
            }
        }
    }
} // namespace
