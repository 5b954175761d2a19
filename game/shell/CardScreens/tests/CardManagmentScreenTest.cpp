/*
 * Drives the card management screen the way a player would: opening it on a tab, switching tabs,
 * raising a card, sorting the list. The scroll arithmetic is checked with plain numbers alone; the
 * other tests share a fixture that holds the army data, the screen stack and the frame clock. The
 * usual path is to add units to the army, show the screen, act on its panels and read the scene
 * objects back. Units go in before the show, since showing is what fills the card list. Changes
 * that are animated need frames to be run before they are read.
 */
#include "CardScreensFixture.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/CardScreens/CardScreenNavigation.h"
#include "game/Prefabs/UnitStackCardPrefabCompare.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace CardScreensTesting
{
    namespace
    {
        using Scripts::Runtime::CardScreens::FightDetailNavigationPanel;
        using Scripts::UI::Prefabs::CardOrder;
        using ::testing::ElementsAre;

        // ScrollTarget returns an optional: a value is a position to scroll to, an empty one means
        // the card is visible enough and the list stays put. The first three cases keep the card
        // at -450 and move only the content, so the same card can be below, above or inside the
        // view.
        TEST(CardManagmentScreenScroll, KeepsTheTouchedCardInView)
        {
            // Card 200 high, rows 24 apart, no offset, 300 of slots and tabs, a 1000 viewport.
            struct Case
            {
                float CardY;
                float ContentY;
                std::optional<float> Target;
            };
            const Case cases[] = {
                {-450, 100, 290.0f},       // below the view: the row comes up
                {-450, 700, -410.0f},      // above it: down again
                {-450, 500, std::nullopt}, // well inside: stays
                {0, 700, 0.0f},            // the first row: back to the top
                {20, 300, 0.0f},
            };
            for (const Case& c : cases)
            {
                // The optionals are compared whole, so a target of 0 is not the same as no target:
                // returning 0 for the card that is well inside would fail.
                const auto target = CardManagmentScreen::ScrollTarget(c.CardY, c.ContentY, 200, 24, 0, 300, 1000);
                EXPECT_EQ(target, c.Target) << "card at " << c.CardY << ", content at " << c.ContentY;
            }
        }

        class CardManagmentScreenTest : public CardScreensFixture
        {
        };

        // The first visit sets a baseline with one unit on the Heroes tab. The second visit must
        // show a unit added in between and must fill the list before it switches to the tab asked
        // for.
        TEST_F(CardManagmentScreenTest, EachShowRefillsTheTabsBeforeOpeningTheAskedTab)
        {
            auto one = Unit("One", 10);
            CardManagmentScreen* screen = Show(CardNavigationTab::Heroes);
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->CardNavigation->ActiveTab(), CardNavigationTab::Heroes);
            EXPECT_TRUE(screen->HeroesPanel->Owner()->ActiveSelf());
            EXPECT_FALSE(screen->ArmyPanel->HeroArmy->Owner()->ActiveSelf());
            EXPECT_FALSE(screen->ArmyPanel->SelectDetailObject->Owner()->ActiveSelf());
            EXPECT_EQ(screen->ArmyPanel->UnitCards->Cards().size(), 1u);

            // Data changed elsewhere shows at the next visit.
            std::vector<std::string> order;
            // Added after the first show, so only the second fill is recorded. The lambda notes
            // the card count and the active tab at the moment of the fill, which is how the order
            // of the two steps becomes visible. It refers to the local list, so the screen must
            // not be filled again once this test body has ended.
            screen->OnCardsInitialised.Add(
                [&order, screen](CardManagmentScreen*, CardManagmentScreen*)
                {
                    order.push_back("filled with " + std::to_string(screen->ArmyPanel->UnitCards->Cards().size()) +
                                    " on tab " + std::to_string(static_cast<int>(screen->CardNavigation->ActiveTab())));
                });
            Unit("Two", 20);
            holder->Close(CardManagmentScreen::ID);
            // Half a second at 60 frames a second, time for the close to run its course before the
            // screen is asked for again.
            runtime.RunFrames(30);
            ASSERT_EQ(Show(CardNavigationTab::Army), screen) << "the screen is kept and shown again";
            // The count 2 proves the refill saw the new unit. The tab number 2 is Heroes, still
            // open from the first visit; Army becomes active only after the callback has run.
            EXPECT_THAT(order, ElementsAre("filled with 2 on tab 2")) << "refilled before the tab opens";
            EXPECT_EQ(screen->CardNavigation->ActiveTab(), CardNavigationTab::Army);
            EXPECT_TRUE(screen->ArmyPanel->HeroArmy->Owner()->ActiveSelf());
            EXPECT_FALSE(screen->HeroesPanel->Owner()->ActiveSelf());
            // Both heights are quantities of the kind the scroll arithmetic works with, so a laid
            // out screen has to report them above zero.
            EXPECT_GT(screen->CardHeight(), 0);
            EXPECT_GT(screen->ViewportHeight(), 0);
        }

        TEST_F(CardManagmentScreenTest, TheHubsCardTabOpensTheArmyTab)
        {
            Unit("One", 10);
            // The cast gives null both for an empty stack and for a top screen of another type, so
            // the one assertion below covers both. The pointer starts as null for the same reason:
            // the result of the lookup call itself is not checked.
            auto* hub = dynamic_cast<Scripts::Runtime::Screens::BattleScreen*>(
                [this]
                {
                    Korvel::Framework::Screens::IScreenView* top = nullptr;
                    holder->TryGetTopOnStack(top);
                    return top;
                }());
            ASSERT_NE(hub, nullptr);
            auto* bar = hub->NavigationPanel.Get();
            ASSERT_NE(bar, nullptr);
            // The bar finds its entries by the type of the screen they open. The cast then makes
            // sure that the entry is the card tab's own navigator.
            auto* tab = dynamic_cast<Scripts::Runtime::UI::Navigation::CardScreenNavigation*>(
                bar->GetNavigator(Engine::TypeInfo::Of<CardManagmentScreen>()));
            ASSERT_NE(tab, nullptr) << "the card tab was added to the hub's bar";
            // No tab is passed here, so the Army tab checked below is the navigator's own choice.
            tab->ShowScreen();
            runtime.RunFrames(30);
            ASSERT_NE(Top(), nullptr);
            EXPECT_EQ(Top()->CardNavigation->ActiveTab(), CardNavigationTab::Army);
        }

        TEST_F(CardManagmentScreenTest, TheTabBarShowsOneTabAndLeavesTheOtherTwoPressable)
        {
            CardManagmentScreen* screen = Show();
            FightDetailNavigationPanel* tabs = screen->CardNavigation.Get();
            std::vector<CardNavigationTab> heard;
            // This handler is assigned, not added to a list as with the screen's events, so it
            // takes the place of the one before it. The panels still have to switch in the loop
            // below.
            tabs->OnTabChanged = [&heard](CardNavigationTab tab) { heard.push_back(tab); };
            struct Case
            {
                // A pointer to the member function that opens the tab, so one loop can check all
                // three. The flags then say which panel is visible.
                void (FightDetailNavigationPanel::*Open)();
                CardNavigationTab Tab;
                bool Army, Spells, Heroes;
            };
            // Each row opens a different tab from the row before it, so three changes must be
            // heard, in this order.
            const Case cases[] = {
                {&FightDetailNavigationPanel::NavigateSpell, CardNavigationTab::Spells, false, true, false},
                {&FightDetailNavigationPanel::NavigateHeroes, CardNavigationTab::Heroes, false, false, true},
                {&FightDetailNavigationPanel::NavigateArmy, CardNavigationTab::Army, true, false, false},
            };
            for (const Case& c : cases)
            {
                (tabs->*c.Open)();
                EXPECT_EQ(tabs->ActiveTab(), c.Tab);
                EXPECT_EQ(screen->ArmyPanel->HeroArmy->Owner()->ActiveSelf(), c.Army);
                EXPECT_EQ(screen->SpellsPanel->Owner()->ActiveSelf(), c.Spells);
                EXPECT_EQ(screen->HeroesPanel->Owner()->ActiveSelf(), c.Heroes);
                // The button of the open tab is switched off and the other two stay on, hence the
                // negated flags.
                EXPECT_EQ(tabs->ArmyButtn->IsInteractable(), !c.Army);
                EXPECT_EQ(tabs->SpellButton->IsInteractable(), !c.Spells);
                EXPECT_EQ(tabs->HeroesButton->IsInteractable(), !c.Heroes);
                EXPECT_EQ(tabs->GetButton(c.Tab), c.Tab == CardNavigationTab::Army     ? tabs->ArmyButtn.Get()
                                                  : c.Tab == CardNavigationTab::Spells ? tabs->SpellButton.Get()
                                                                                       : tabs->HeroesButton.Get());
            }
            EXPECT_THAT(heard,
                        ElementsAre(CardNavigationTab::Spells, CardNavigationTab::Heroes, CardNavigationTab::Army));
            // The three tabs are used up by the loop above; a value outside them must give null,
            // not some default button.
            EXPECT_EQ(tabs->GetButton(static_cast<CardNavigationTab>(3)), nullptr);
        }

        // One raised card object serves both the list and the slots. What it offers depends on
        // where the clicked card lies: Two is only in the list and can be used, One leads slot 0
        // and can be dropped.
        TEST_F(CardManagmentScreenTest, TheRaisedCardGrowsOnceAndOffersUseOrDropBySlot)
        {
            auto one = Unit("One", 10);
            Lead(one, 0);
            auto two = Unit("Two", 5);
            CardManagmentScreen* screen = Show();
            auto* selection = screen->ArmyPanel->SelectDetailObject.Get();
            int raised = 0;
            selection->OnSelected.Add([&raised](Scripts::Runtime::Screens::SelectableCardPrefab*,
                                                Scripts::Runtime::Screens::SelectableCardPrefab*) { ++raised; });

            screen->ArmyPanel->UnitCards->Find(two.Id)->Click();
            // The click above has already raised the card, so this second call must neither raise
            // the event again nor start the growth anew.
            selection->Select();
            EXPECT_EQ(raised, 1) << "selecting a raised card raises nothing";
            runtime.RunFrames(6); // 0.1 s
            EXPECT_LT(selection->Owner()->GetTransform()->LocalScale().x, 1.15f) << "still rising";
            // Together with the six frames above this makes 18, or 0.3 s, by which time the growth
            // to 1.15 has to be complete.
            runtime.RunFrames(12);
            EXPECT_FLOAT_EQ(selection->Owner()->GetTransform()->LocalScale().x, 1.15f);
            EXPECT_TRUE(selection->UseButton->ActiveSelf());
            EXPECT_FALSE(selection->DropButton->ActiveSelf());
            EXPECT_TRUE(selection->InfoButton->ActiveSelf());

            // Clicking another card while one is raised moves the selection without a deselect in
            // between, and that counts as a second raise.
            screen->ArmyPanel->HeroArmy->GetSlot(0)->CardFill->Click();
            EXPECT_EQ(raised, 2);
            EXPECT_FALSE(selection->UseButton->ActiveSelf());
            EXPECT_TRUE(selection->DropButton->ActiveSelf());
            // A lowering does not stop a rise still under way: let it end first.
            runtime.RunFrames(13);

            selection->Deselect();
            runtime.RunFrames(7); // just over 0.1 s
            EXPECT_FLOAT_EQ(selection->Owner()->GetTransform()->LocalScale().x, 1.0f);
            EXPECT_FALSE(selection->InfoButton->ActiveSelf());
            EXPECT_FALSE(selection->DropButton->ActiveSelf());
        }

        // A unit card of a rarity, at a level.
        class RatedCard final : public Scripts::Cards::UnitCard
        {
        public:
            // Only the rarity is kept here, written straight into the base card's field. The level
            // comes from the UnitDynamicStats that a test hands to Setup along with this card.
            explicit RatedCard(int rarity)
            {
                auto value = std::make_shared<Korvel::Framework::MetaCards::GameCardRarity>();
                value->Value = rarity;
                m_Rarity = value;
            }
        };

        TEST_F(CardManagmentScreenTest, SortModesOrderByWholePowerVisualLevelAndRarity)
        {
            auto rated = [this](const std::string& name, float score, int rarity, int level)
            {
                ArmyStackCard card = Unit(name, score);
                auto owned = std::make_shared<Scripts::Runtime::Cards::Units::ZelvanUnitCard>();
                auto stats = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
                stats->level = level;
                owned->Setup(std::make_shared<RatedCard>(rarity), stats, nullptr);
                // The unit just added is the last in the army, so the owned card has to be
                // attached before another unit is added. The returned copy was taken earlier and
                // does not carry it; the callers use only its Id.
                army.Cards.back().Card = owned;
                return card;
            };
            // The values pull in different directions: Low has the higher plain level, High the
            // higher rarity, and their powers differ only after the decimal point.
            auto low = rated("Low", 12.1f, 1, 3);
            auto high = rated("High", 12.9f, 4, 1);
            CardManagmentScreen* screen = Show();
            auto* lowView = screen->ArmyPanel->UnitCards->Find(low.Id);
            auto* highView = screen->ArmyPanel->UnitCards->Find(high.Id);
            using namespace Scripts::UI::Prefabs;
            // A result of 0 means a tie. Rounding would give 12 and 13 and rank them apart, so the
            // fraction has to be cut off.
            EXPECT_EQ(UnitStackCardPrefabPowerCompare{}.Compare(*lowView, *highView), 0) << "12.9 and 12.1 are 12";
            // A positive result puts the second card first. Both visual levels fit rarity + level
            // - 1: 1 + 3 - 1 = 3 for Low and 4 + 1 - 1 = 4 for High.
            EXPECT_GT(UnitStackCardPrefabLevelCompare{}.Compare(*lowView, *highView), 0)
                << "visual level 4 (rarity 4, level 1) ranks above 3 (rarity 1, level 3)";
            EXPECT_GT(UnitStackCardPrefabRarityCompare{}.Compare(*lowView, *highView), 0);

            // Sorting by plain level would put Low first with 3 against 1, so High at the front
            // shows that the visual level decides. The order indices have to follow the new order.
            screen->ArmyPanel->SortCards(static_cast<int>(CardOrder::Level));
            EXPECT_EQ(screen->ArmyPanel->UnitCards->Cards().front(), highView);
            EXPECT_EQ(highView->OrderIndex, 0);
            EXPECT_EQ(lowView->OrderIndex, 1);
        }

        // A rare unit wears the rare frame wherever the army tab shows it: its list card, its
        // slot card and the card raised over it.
        TEST_F(CardManagmentScreenTest, ARareUnitIsFramedRareInTheListInItsSlotAndRaised)
        {
            std::vector<std::shared_ptr<Engine::Render::Sprite>> frames;
            for (int32_t value = 1; value <= 3; ++value)
            {
                // Every rarity gets a sprite of its own, so a card that picks the wrong rarity is
                // caught. The catalog is filled before the screen is shown, so the frames can be
                // found when the cards are dressed.
                frames.push_back(Engine::Render::Sprite::CreatePlaceholder("frame" + std::to_string(value), 4, 4));
                Engine::Catalog::Current().Add("sprites/cards/frame" + std::to_string(value),
                                               std::make_shared<Engine::SpriteAsset>(frames.back()));
            }
            ArmyStackCard knight = Unit("Knight", 30);
            auto owned = std::make_shared<Scripts::Runtime::Cards::Units::ZelvanUnitCard>();
            owned->Setup(std::make_shared<RatedCard>(2),
                         std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>(), nullptr);
            army.Cards.back().Card = owned;
            Lead(knight, 0);
            CardManagmentScreen* screen = Show();
            ASSERT_NE(screen, nullptr);

            const auto frame = [](const Scripts::Runtime::Screens::GameCardHeader* header)
            { return header->RarityComponents->RarityPanel->GetSprite(); };
            // Rarity 2 uses frame2, which is at index 1 because the vector counts from zero. The
            // comparison is by pointer: it has to be the very sprite from the catalog, not one
            // that looks like it.
            EXPECT_EQ(frame(screen->ArmyPanel->UnitCards->Find(knight.Id)->CardDetails.Get()), frames[1]);
            auto* slotCard = screen->ArmyPanel->HeroArmy->GetSlot(0)->CardFill.Get();
            EXPECT_EQ(frame(slotCard->CardDetails.Get()), frames[1]);
            slotCard->Click();
            auto* raised = screen->ArmyPanel->SelectDetailObject.Get();
            // Without a selection the raised card's frame would say nothing about the knight, so
            // the test stops here if the click did not raise it.
            ASSERT_TRUE(raised->IsSelected());
            EXPECT_EQ(frame(raised->CardDetails.Get()), frames[1]);
        }
    } // namespace
} // namespace CardScreensTesting
