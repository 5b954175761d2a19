/*
 * Checks the shared behaviour of a card view: which notifications its clicks raise, which buttons
 * selection shows, how the raycaster is switched and what the header displays for an owned card.
 * Each test starts a headless runtime first and then builds a fresh view with ViewSetup, so scene
 * objects exist only while the runtime does. Listeners write into a list, which lets one
 * comparison prove what was raised, in which order, and that nothing else was.
 */
#include "PrefabsTestSupport.h"

#include "game/CardWidgets/CardUpgradeDetail.h"
#include "game/CardWidgets/GameCardHeader.h"
#include "game/CardWidgets/RarityBasedComponents.h"

namespace PrefabsTests
{
    namespace
    {
        using CardPtr = std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard>;
        using View = Scripts::UI::Prefabs::CardBasePrefab<CardPtr>;

        // A card view with its information and upgrade buttons and a raycaster graphic.
        struct ViewSetup
        {
            // Plain pointers into the scene; the setup does not delete what they point to.
            ConcreteCardPrefab* Card = nullptr;
            Engine::SceneObject* Info = nullptr;
            Engine::SceneObject* Upgrade = nullptr;
            Engine::UI::Image* Graphic = nullptr;

            // Builds the card object first, since the buttons and the graphic are its children,
            // and then assigns them to the view's references. No header or upgrade detail is
            // attached, so tests that need one add it themselves.
            ViewSetup()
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

        TEST(CardBasePrefab, UseRaisesOnlyTheUseNotificationWithTheCard)
        {
            Engine::Testing::HeadlessRuntime runtime;
            ViewSetup setup;
            auto card = std::make_shared<FakeCard>();
            setup.Card->SetCard(card);
            // Must follow SetCard, which deselects the view; the last check needs a view that was
            // selected before the click.
            setup.Card->Select();
            std::vector<std::string> heard;
            // A wrong view or card changes the recorded text to "use wrong", so the single list
            // comparison below covers the arguments as well.
            setup.Card->OnUseClick.Add(
                [&](View* view, CardPtr c)
                { heard.push_back(std::string("use") + (view == setup.Card && c == card ? "" : " wrong")); });
            // The information and card listeners are there to stay silent: an entry from either
            // would make the list longer than expected.
            setup.Card->OnInfoClick.Add([&](View*, CardPtr) { heard.push_back("info"); });
            setup.Card->OnCardClick.Add([&](View*, CardPtr) { heard.push_back("card"); });

            setup.Card->UseClick();
            EXPECT_EQ(heard, (std::vector<std::string>{"use"}));
            EXPECT_TRUE(setup.Card->IsSelected()) << "the base use action does not run";
        }

        TEST(CardBasePrefab, InformationDeselectsFirstAndThenTellsWithTheCard)
        {
            Engine::Testing::HeadlessRuntime runtime;
            ViewSetup setup;
            auto card = std::make_shared<FakeCard>();
            setup.Card->SetCard(card);
            setup.Card->Select();
            std::vector<std::string> heard;
            // The handler reads the selection at the moment it is called, so the recorded text
            // shows whether deselecting came before the notification or after it.
            setup.Card->OnInfoClick.Add(
                [&](View* view, CardPtr c)
                {
                    heard.push_back(std::string(view->IsSelected() ? "info while selected" : "info after deselect") +
                                    (c == card ? "" : " wrong card"));
                });
            setup.Card->OnUseClick.Add([&](View*, CardPtr) { heard.push_back("use"); });

            setup.Card->InfoClick();
            EXPECT_EQ(heard, (std::vector<std::string>{"info after deselect"}));
            // The information button goes away together with the selection.
            EXPECT_FALSE(setup.Info->ActiveSelf());
        }

        TEST(CardBasePrefab, SelectionShowsTheUpgradeButtonExactlyWhenTheCardIsUpgradable)
        {
            Engine::Testing::HeadlessRuntime runtime;
            ViewSetup setup;
            auto card = std::make_shared<FakeCard>();
            auto* marker = Engine::SceneObject::Create("Marker", setup.Card->Owner());
            auto* detail = setup.Card->Owner()->AddComponent<Scripts::Runtime::Screens::CardUpgradeDetail>();
            // The marker is tested before Select is called, which shows that it follows the card
            // and not the selection.
            detail->UpgradeMarkers = {Engine::ObjectRef<Engine::SceneObject>(marker)};
            setup.Card->CardUpgradeDetail = Engine::ObjectRef<Scripts::Runtime::Screens::CardUpgradeDetail>(detail);

            // Both cases run on the same view, so the second round also proves that what the first
            // one left behind is replaced: false shows the information button, true shows the
            // upgrade button instead.
            for (bool upgradable : {false, true})
            {
                card->Upgradable = upgradable;
                // The same card is set again after its flag changes, so the view has to read it
                // anew. In the second round the view is still selected from the first, which gives
                // the deselect check below something to detect.
                setup.Card->SetCard(card);
                EXPECT_FALSE(setup.Card->IsSelected()) << "showing a card deselects the view";
                EXPECT_EQ(marker->ActiveSelf(), upgradable);
                setup.Card->Select();
                EXPECT_EQ(setup.Info->ActiveSelf(), !upgradable) << upgradable;
                EXPECT_EQ(setup.Upgrade->ActiveSelf(), upgradable) << upgradable;
                EXPECT_EQ(setup.Card->Card(), card);
            }
        }

        TEST(CardBasePrefab, RaycastSwitchesTheRaycasterAndDoesNothingWithoutOne)
        {
            Engine::Testing::HeadlessRuntime runtime;
            ViewSetup setup;
            // Switched off and on again, so both directions are seen whatever state the graphic
            // began in.
            setup.Card->Raycast(false);
            EXPECT_FALSE(setup.Graphic->RaycastTarget());
            setup.Card->Raycast(true);
            EXPECT_TRUE(setup.Graphic->RaycastTarget());
            // The graphic was just switched on; with the reference cleared, Raycast(false) must
            // neither throw nor reach it, so it stays on.
            setup.Card->raycaster = {};
            EXPECT_NO_THROW(setup.Card->Raycast(false));
            EXPECT_TRUE(setup.Graphic->RaycastTarget());
            setup.Card->SetId(12);
            EXPECT_EQ(setup.Card->Id(), 12);
        }

        // An owned card is no definition itself: its header still shows the definition's name
        // and the frame of its rarity, a rare card a rare one.
        TEST(CardBasePrefab, TheHeaderShowsTheOwnedCardsNameAndRarityFrame)
        {
            Engine::Testing::HeadlessRuntime runtime;
            ViewSetup setup;
            auto* header = setup.Card->Owner()->AddComponent<Scripts::Runtime::Screens::GameCardHeader>();
            header->NameText =
                Engine::SceneObject::Create("Name", setup.Card->Owner())->AddComponent<Engine::UI::Text>();
            auto* look = setup.Card->Owner()->AddComponent<Scripts::Runtime::Screens::RarityBasedComponents>();
            look->RarityPanel =
                Engine::SceneObject::Create("Frame", setup.Card->Owner())->AddComponent<Engine::UI::Image>();
            Korvel::Framework::ScriptableAssets::IdBasedGraphic frames;
            auto common = Engine::Render::Sprite::CreatePlaceholder("common", 4, 4);
            auto rare = Engine::Render::Sprite::CreatePlaceholder("rare", 4, 4);
            frames.m_IdGraphics = {{1, common}, {2, rare}};
            // The default is the common frame on purpose: getting the rare one can then only come
            // from looking up id 2, not from the fallback.
            frames.m_Default = common;
            // The frames, like the rarity below, are locals handed over by address, so they must
            // live until the last check.
            look->RarityPanelGraphics = &frames;
            header->RarityComponents = look;
            // Attached before SetCard, which is the call that fills the header.
            setup.Card->CardDetails = header;
            Korvel::Framework::MetaCards::GameCardRarity rarity;
            rarity.Value = 2;
            auto card = std::make_shared<FakeCard>();
            card->CardRarity = &rarity;

            setup.Card->SetCard(card);
            // The test sets no name itself; this one comes from the fake card's definition.
            EXPECT_EQ(header->NameText->GetText(), "Archer");
            EXPECT_EQ(look->RarityPanel->GetSprite(), rare);
        }
    } // namespace
} // namespace PrefabsTests
