/*
 * Checks how a card view reacts to clicks, selection and raycast switching, using a small scene of
 * real components and a fake card. Listeners append to a list of strings, so one comparison shows
 * which notifications came, in what order and with which arguments. Each test creates the headless
 * runtime before the view parts, because building the parts already creates scene objects.
 */
#include "PrefabsTestSupport.h"

#include "game/Screens/CardUpgradeDetail.h"

namespace PrefabsTests
{
    namespace
    {
        using CardPtr = std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard>;
        using View = Scripts::UI::Prefabs::CardBasePrefab<CardPtr>;

        // A card view with its information and upgrade buttons and a raycaster graphic.
        struct ViewParts
        {
            ConcreteCardPrefab* Card = nullptr;
            Engine::SceneObject* Info = nullptr;
            Engine::SceneObject* Upgrade = nullptr;
            Engine::UI::Image* Graphic = nullptr;

            // Builds the view with its buttons and graphic as child objects and links the
            // references by hand. CardUpgradeDetail is left unset; the test that needs it adds it.
            ViewParts()
            {
                auto* object = Engine::SceneObject::Create("Card");
                Card = object->AddComponent<ConcreteCardPrefab>();
                Info = Engine::SceneObject::Create("Info", object);
                Upgrade = Engine::SceneObject::Create("Upgrade", object);
                Graphic = Engine::SceneObject::Create("Hit", object)->AddComponent<Engine::UI::Image>();
                Card->InfoButton = Engine::ObjectRef<Engine::SceneObject>(Info);
                Card->UpgradeButton = Engine::ObjectRef<Engine::SceneObject>(Upgrade);
                Card->raycaster = Engine::ObjectRef<Engine::UI::Graphic>(Graphic);
            }
        };

        // All three notifications are listened to, so an unwanted information or card event would
        // show up as an extra entry.
        TEST(CardBasePrefab, UseRaisesOnlyTheUseNotificationWithTheCard)
        {
            Engine::Testing::HeadlessRuntime runtime;
            ViewParts parts;
            auto card = std::make_shared<FakeCard>();
            parts.Card->SetCard(card);
            // Selected beforehand so that the last check means something: a view that was never
            // selected could not show whether using it deselects.
            parts.Card->Select();
            std::vector<std::string> heard;
            parts.Card->OnUseClick.Add(
                [&](View* view, CardPtr c)
                { heard.push_back(std::string("use") + (view == parts.Card && c == card ? "" : " wrong")); });
            parts.Card->OnInfoClick.Add([&](View*, CardPtr) { heard.push_back("info"); });
            parts.Card->OnCardClick.Add([&](View*, CardPtr) { heard.push_back("card"); });

            parts.Card->UseClick();
            EXPECT_EQ(heard, (std::vector<std::string>{"use"}));
            EXPECT_TRUE(parts.Card->IsSelected()) << "the base use action does not run";
        }

        TEST(CardBasePrefab, InformationDeselectsFirstAndThenTellsWithTheCard)
        {
            Engine::Testing::HeadlessRuntime runtime;
            ViewParts parts;
            auto card = std::make_shared<FakeCard>();
            parts.Card->SetCard(card);
            parts.Card->Select();
            std::vector<std::string> heard;
            parts.Card->OnInfoClick.Add(
                [&](View* view, CardPtr c)
                {
                    // Reads the selection at the moment the event arrives. Looking only after
                    // InfoClick() returned could not tell whether deselecting came before or after
                    // the notification.
                    heard.push_back(std::string(view->IsSelected() ? "info while selected" : "info after deselect") +
                                    (c == card ? "" : " wrong card"));
                });
            parts.Card->OnUseClick.Add([&](View*, CardPtr) { heard.push_back("use"); });

            parts.Card->InfoClick();
            EXPECT_EQ(heard, (std::vector<std::string>{"info after deselect"}));
            // Deselecting hides the information button that Select() had shown for this card.
            EXPECT_FALSE(parts.Info->ActiveSelf());
        }

        TEST(CardBasePrefab, SelectionShowsTheUpgradeButtonExactlyWhenTheCardIsUpgradable)
        {
            Engine::Testing::HeadlessRuntime runtime;
            ViewParts parts;
            auto card = std::make_shared<FakeCard>();
            auto* marker = Engine::SceneObject::Create("Marker", parts.Card->Owner());
            auto* detail = parts.Card->Owner()->AddComponent<Scripts::Runtime::Screens::CardUpgradeDetail>();
            // The marker is driven through the detail component, which is why it must follow
            // Upgradable as soon as the card is set, before any selection.
            detail->UpgradeMarkers = {Engine::ObjectRef<Engine::SceneObject>(marker)};
            parts.Card->CardUpgradeDetail = Engine::ObjectRef<Scripts::Runtime::Screens::CardUpgradeDetail>(detail);

            // The order of rounds matters little for the buttons, but running two on one view
            // does: the first round ends selected, so the second SetCard has a selection to clear.
            for (bool upgradable : {false, true})
            {
                // Changed before SetCard, since the marker is checked straight after that call.
                card->Upgradable = upgradable;
                parts.Card->SetCard(card);
                EXPECT_FALSE(parts.Card->IsSelected()) << "showing a card deselects the view";
                EXPECT_EQ(marker->ActiveSelf(), upgradable);
                parts.Card->Select();
                // Exactly one of the two buttons shows for a selected card: information when it
                // cannot be upgraded, upgrade when it can.
                EXPECT_EQ(parts.Info->ActiveSelf(), !upgradable) << upgradable;
                EXPECT_EQ(parts.Upgrade->ActiveSelf(), upgradable) << upgradable;
                EXPECT_EQ(parts.Card->Card(), card);
            }
        }

        TEST(CardBasePrefab, RaycastSwitchesTheRaycasterAndDoesNothingWithoutOne)
        {
            Engine::Testing::HeadlessRuntime runtime;
            ViewParts parts;
            parts.Card->Raycast(false);
            EXPECT_FALSE(parts.Graphic->RaycastTarget());
            parts.Card->Raycast(true);
            EXPECT_TRUE(parts.Graphic->RaycastTarget());
            parts.Card->raycaster = {};
            EXPECT_NO_THROW(parts.Card->Raycast(false));
            // Still true from the earlier call. The reference was cleared, so the view no longer
            // reaches the graphic and Raycast(false) leaves it alone.
            EXPECT_TRUE(parts.Graphic->RaycastTarget());
            parts.Card->SetId(12);
            EXPECT_EQ(parts.Card->Id(), 12);
        }
    } // namespace
} // namespace PrefabsTests
