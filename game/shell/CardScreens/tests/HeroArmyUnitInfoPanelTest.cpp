/*
 * Tests the unit page of the card info popup from the player's side: a unit is built with its
 * levels, copies and price, its card is clicked in the army tab, and the page's texts, buttons and
 * icons are checked. Own gives the army, the unit card service and the test one shared card
 * object, so a change made by the page is seen in all three. Open needs the card to be listed in
 * the army tab, and Page reads the popup on top. Delays of the page's animations are checked by
 * counting frames.
 */
#include "CardScreensFixture.h"

#include "engine/ui/LayoutRect.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Localization/TextReference.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/InMemoryUnitCards.h"
#include "game/ShopScreen/ShopScreen.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Units/UnitCardAbility.h"
#include "game/WorldmapTesting/FakeMapPromotions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CardScreensTesting
{
    namespace
    {
        using Korvel::Framework::Core::Localization::TextReference;
        using Korvel::Framework::Currencies::CurrencyChange;
        using Korvel::Framework::Currencies::GameCurrency;
        using Scripts::Runtime::Cards::Units::ZelvanUnitCard;
        using Scripts::Runtime::CardScreens::HeroArmyUnitInfoPanel;
        using Scripts::Runtime::Screens::AbilityPrefab;
        using Scripts::Runtime::Screens::CardInfoPopup;
        using Scripts::Runtime::Shop::ShopScreen;
        using Scripts::Runtime::Units::UnitCardAbility;
        using Scripts::Runtime::Units::UnitStats;
        using ::testing::ElementsAre;
        using ::testing::IsEmpty;

        // The waits in these tests rest on the runtime stepping at this rate.
        constexpr int FramesPerSecond = 60;

        // The unit cards the army's stacks hold; an upgrade also spends the copies, and each is
        // written down.
        class FakeUnitCards final : public Scripts::Testing::InMemoryUnitCards
        {
        public:
            ENGINE_DECLARE_BASES(FakeUnitCards, Scripts::Testing::InMemoryUnitCards);

            // One entry for each card upgraded through the service, so an empty list shows that a
            // refused click got no further than the page.
            std::vector<std::string> Upgrades;

            using InMemoryUnitCards::UpgradeZelvanCard;
            // The using line above keeps the base's other overloads visible, which this override
            // would otherwise hide.
            ZelvanUnitCard& UpgradeZelvanCard(ZelvanUnitCard& card) override
            {
                Upgrades.push_back("upgrade " + std::to_string(card.Id()));
                InMemoryUnitCards::UpgradeZelvanCard(card);
                // With no copies left, the page drawn at the new level finds too few for another
                // upgrade.
                card.CurrentState()->SetCount(0);
                return card;
            }
        };

        class HeroArmyUnitInfoPanelTest : public CardScreensFixture
        {
        protected:
            HeroArmyUnitInfoPanelTest()
            {
                context.DependencyManager().Register(
                    std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                        {&unitCards}, {&wallet}, {&promotions}});
                RegisterShop();
                gold->SetId(1);
                for (const char* name : {"Charge", "Guard", "Rage", "Leap", "Dodge"})
                {
                    auto ability = std::make_shared<UnitCardAbility>();
                    // Ids count from 1 in the order of the names, so abilities[1] is Guard with id
                    // 2.
                    ability->SetId(static_cast<int32_t>(abilities.size()) + 1);
                    ability->Name = TextReference::Create(name);
                    ability->Description = TextReference::Create(std::string(name) + " does something");
                    abilities.push_back(ability);
                }
            }

            // A level: damage, attack and the first `abilityCount` abilities.
            UnitStats Level(Engine::Vector2 damage, float attack, size_t abilityCount) const
            {
                // The fields not taken from the parameters are the same for each level built here,
                // so two levels of a unit differ just in damage, attack and abilities.
                UnitStats stats;
                stats.Health = 20;
                stats.Movement = 3;
                stats.Damage = damage;
                stats.Attack = attack;
                stats.Defense = 4;
                stats.AttackRange = 1;
                stats.ActionPoints = 1;
                // The levels take raw pointers, and the fixture's abilities list keeps the objects
                // alive. It holds five, so abilityCount may be 5 at most. Levels made with 1, 2
                // and 3 each add one ability to the level before.
                for (size_t i = 0; i < abilityCount; ++i)
                    stats.Abilities.push_back({abilities[i].get(), 10, 0.2f, 0});
                return stats;
            }

            // An owned unit at level 1 holding `copies` of the `needed` its next level takes for
            // 100 gold; the stack has `alive` creatures of 10.
            ArmyStackCard Own(const std::string& name, std::vector<UnitStats> levels, int copies, int needed,
                              int alive = 10)
            {
                ArmyStackCard card = Unit(name, 10);
                auto definition = std::make_shared<Scripts::Cards::UnitCard>();
                definition->SetId(card.Id);
                // Numbers the levels from 1 in the order given, whatever Level left in them.
                for (size_t i = 0; i < levels.size(); ++i)
                    levels[i].level = static_cast<int32_t>(i) + 1;
                // Read before the move below, after which the size of levels can't be relied on.
                const auto top = static_cast<int32_t>(levels.size());
                definition->SetLevelAtributes(std::move(levels));
                auto stats = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
                stats->id = card.Id;
                stats->count = copies;
                // Taken from the fixture's field at the time of the call, like promotionLevel
                // below, so a test sets both before it calls Own.
                definition->SetIsVariant(promoted);
                auto upgrade = std::make_shared<Scripts::Cards::ZelvanCardUpgrade>();
                upgrade->PromotionRequiredFromLevel = promotionLevel;
                upgrade->SetCardsNeededForNextLevel(needed);
                upgrade->SetMaxLevel(top);
                // An upgrade costs 100 of currency 1 besides the copies; the tests put 99 or 100
                // in the wallet to stand on either side of that price.
                upgrade->Resources = {CurrencyChange{gold, 100}};
                auto owned = std::make_shared<ZelvanUnitCard>();
                owned->Setup(definition, stats, upgrade);
                card.Card = owned;
                card.Stack->SetMaxCount(10);
                card.Stack->SetCount(alive);
                // The finished card goes back over the army's last entry, because card is a local
                // copy and the Card set above would not reach the army otherwise.
                army.Cards.back() = card;
                unitCards.Owned[card.Id] = owned;
                return card;
            }

            // From the army tab, as the player does: raise the card, then its info.
            CardInfoPopup* Open(const ArmyStackCard& card)
            {
                // The card screen stays on the stack between cases, so later calls go straight to
                // its list.
                if (holder->GetOnStack<CardManagmentScreen>(false) == nullptr)
                    Show();
                ListCard(card)->Click();
                // The info button belongs to the detail object that the card click raises, so the
                // two clicks must come in this order.
                Panel()->SelectDetailObject->InfoClick();
                runtime.RunFrames(30);
                return holder->GetOnStack<CardInfoPopup>(true);
            }

            // Null when the info popup isn't on top, for instance once the shop has opened.
            HeroArmyUnitInfoPanel* Page() const
            {
                auto* popup = holder->GetOnStack<CardInfoPopup>(true);
                return popup != nullptr ? popup->CardDetailPanel->UnitDetails.Get() : nullptr;
            }

            // Reads the icons anew at each call, in the order shown, because an upgrade rebuilds
            // them and pointers kept from before would go stale.
            std::vector<bool> LockedIcons() const
            {
                std::vector<bool> locked;
                for (AbilityPrefab* icon : Page()->AbilitiesPanel->Icons())
                    locked.push_back(icon->Locked());
                return locked;
            }

            // Cuts off to whole frames: 0.2 s runs 12 frames and 1 s runs 60.
            void RunSeconds(float seconds) { runtime.RunFrames(static_cast<int>(seconds * FramesPerSecond)); }

            // The level from which the next cards need promoting, and whether they are promoted.
            int32_t promotionLevel = 99;
            // Has no effect on an upgrade while promotionLevel is 99, as no unit here has more
            // than three levels.
            bool promoted = false;
            FakeUnitCards unitCards;
            Scripts::Testing::FakeWallet wallet;
            Scripts::Testing::FakeMapPromotions promotions;
            std::shared_ptr<GameCurrency> gold = std::make_shared<GameCurrency>();
            std::vector<std::shared_ptr<UnitCardAbility>> abilities;
        };

        // Both cards have the same three levels, so the copies decide whether gains are shown.
        // From level 1 to 2, damage goes from 10 - 14 to 12 - 14, shown as + (2 - 0), and attack
        // from 5 to 7, shown as + 2. Level 3's damage of 16 doesn't appear, as the page looks one
        // level ahead.
        TEST_F(HeroArmyUnitInfoPanelTest, TheUnitPageShowsTheStackTheNextLevelsGainsAndTheAbilitiesOfLaterLevelsLocked)
        {
            struct Case
            {
                const char* Name; // copies 10 of 10, or 3
                int Copies;
                const char* Damage;
                const char* Attack;
            };
            const Case cases[] = {
                {"Knight", 10, "10 - 14 <color=green>+ (2 - 0)</color>", "5 <color=green>+ 2</color> "},
                {"Archer", 3, "10 - 14", "5"},
            };
            // This text, with promoted left at false, makes both pages show the promotion row.
            promotions.Location = "Promoted at Hills";
            std::vector<ArmyStackCard> cards;
            // Both cards are owned before the first Open, which brings up the card screen and its
            // list.
            for (const Case& c : cases)
                cards.push_back(Own(c.Name, {Level({10, 14}, 5, 1), Level({12, 14}, 7, 2), Level({12, 16}, 7, 3)},
                                    c.Copies, 10, 7));
            for (size_t i = 0; i < cards.size(); ++i)
            {
                const Case& c = cases[i];
                const ArmyStackCard& card = cards[i];
                SCOPED_TRACE(c.Name);
                ASSERT_NE(Open(card), nullptr);
                HeroArmyUnitInfoPanel* page = Page();
                ASSERT_TRUE(page->Owner()->ActiveInHierarchy());
                EXPECT_EQ(page->UnitStats->DamageText->GetText(), c.Damage);
                EXPECT_EQ(page->UnitStats->AttackText->GetText(), c.Attack);
                EXPECT_EQ(page->CountText->GetText(), "7<size=65>/10</size>");
                EXPECT_TRUE(page->HealButton->Owner()->ActiveSelf()) << "three creatures short";
                ASSERT_THAT(LockedIcons(), ElementsAre(false, true, true)) << "levels 2 and 3 open the others";
                // Icon 1 is the ability that level 2 adds, hence the 2.
                EXPECT_EQ(page->AbilitiesPanel->Icons()[1]->Ability().UnlockLevel, 2);
                EXPECT_TRUE(page->PromotionLockedObject->ActiveSelf()) << "not promoted yet";
                EXPECT_EQ(page->PromotionLocation->GetText(), "Promoted at Hills");
                // The popup has to go before the next card, since Open clicks in the list beneath
                // it.
                holder->GetOnStack<CardInfoPopup>(true)->CloseClick();
                runtime.RunFrames(30);
            }
        }

        // A unit that no map or dungeon promotes shows no promotion row rather than a caption
        // with nothing after it.
        TEST_F(HeroArmyUnitInfoPanelTest, ThePromotionRowShowsOnlyWithAPlaceToBePromoted)
        {
            // The unit stays unpromoted in both rounds, so the location text alone decides whether
            // the row is active.
            for (const std::string location : {"Promoted at Hills", ""})
            {
                SCOPED_TRACE(location);
                promotions.Location = location;
                ASSERT_NE(Open(Own("Knight", {Level({10, 14}, 5, 1)}, 1, 10)), nullptr);
                EXPECT_EQ(Page()->PromotionLockedObject->ActiveSelf(), !location.empty());
                holder->GetOnStack<CardInfoPopup>(true)->CloseClick();
                runtime.RunFrames(30);
            }
        }

        // Both units have a single level, one with three abilities and one with four, so the count
        // of current abilities is what sets them apart.
        TEST_F(HeroArmyUnitInfoPanelTest, FourCurrentAbilitiesScrollToTheEndHalfASecondAfterTheCardShowsThreeDoNot)
        {
            const ArmyStackCard three = Own("Knight", {Level({10, 14}, 5, 3)}, 1, 10);
            const ArmyStackCard four = Own("Archer", {Level({10, 14}, 5, 4)}, 1, 10);
            for (const ArmyStackCard& card : {three, four})
            {
                const size_t count = card.Card->CurrentAtributes().Abilities.size();
                SCOPED_TRACE(count);
                ASSERT_NE(Open(card), nullptr);
                auto* scroll = Page()->ScrollRect.Get();
                // The row wider than its view, as the canvas lays it out (this stack has no canvas).
                scroll->Content()->GetComponent<Engine::UI::LayoutRect>()->SetSizeDelta({2000, 0});
                // Open has already run 30 frames, which is the whole half second of waiting.
                // Refreshing starts the wait again, now with the widened content.
                Page()->RefreshCard(card, true);
                // 27 frames, three short of the half second.
                RunSeconds(0.45f);
                EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f) << "still waiting";
                RunSeconds(1.0f);
                // After 1.45 s in all, the row of four has travelled to 0.9 and the row of three
                // hasn't moved.
                EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), count > 3 ? 0.9f : 0.0f, 0.01f);
                holder->GetOnStack<CardInfoPopup>(true)->CloseClick();
                runtime.RunFrames(30);
            }
        }

        // Gold and copies are exactly enough: 100 of 100 and 10 of 10. Level 2 brings attack from
        // 5 to 7 and one more ability, while level 3 equals level 2, so a next level remains after
        // the upgrade but with no gain to show.
        TEST_F(HeroArmyUnitInfoPanelTest, APaidUpgradeTakesTheNextLevelPaysItAndTurnsTheGainsIntoTheNewNumbers)
        {
            const ArmyStackCard card =
                Own("Knight", {Level({10, 14}, 5, 1), Level({10, 14}, 7, 2), Level({10, 14}, 7, 2)}, 10, 10);
            wallet.Balances = {{1, 100}};
            CardInfoPopup* popup = Open(card);
            ASSERT_NE(popup, nullptr);
            HeroArmyUnitInfoPanel* page = Page();
            ASSERT_TRUE(page->UpgradeDetails->UpgradeButton->Owner()->ActiveSelf());
            std::vector<ArmyStackCard> heard;
            // The handler writes into a local list; the fixture's destructor clears the event, so
            // the handler isn't carried into the next test.
            CardInfoPopup::OnUpgradeUnitClick.Add(Engine::Event<const ArmyStackCard&>::Handler(
                [&heard](const ArmyStackCard& upgraded) { heard.push_back(upgraded); }));
            // Two icons for three levels, as level 3 adds no ability.
            ASSERT_THAT(LockedIcons(), ElementsAre(false, true));

            // Copied before the click, because the same label is given its new text during it.
            const std::string levelBefore = popup->CardDetailPanel->CardDetails->LevelPanel->LevelText->GetText();
            page->UpgradeClick();
            // No frame has run since the click: the button, the upgrade, the payment, the event
            // and the header are all done within UpgradeClick. The numbers and icons follow over
            // the next frames.
            EXPECT_FALSE(page->UpgradeDetails->UpgradeButton->Owner()->ActiveSelf()) << "hidden once paid for";
            EXPECT_THAT(unitCards.Upgrades, ElementsAre("upgrade " + std::to_string(card.Id)));
            EXPECT_EQ(card.Card->CurrentState()->Level(), 2);
            EXPECT_THAT(wallet.Log,
                        ElementsAre(Scripts::Testing::FakeWallet::Entry{"card_upgrade", "<none>", 1, -100}));
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].Id, card.Id);
            EXPECT_NE(popup->CardDetailPanel->CardDetails->LevelPanel->LevelText->GetText(), levelBefore)
                << "the card's header shows its new level at once";

            // Only the attack grew: one step, then the page is drawn at its new level, which
            // rebuilds the icons before the unlock's own steps come; those skip the icon gone.
            EXPECT_EQ(page->UnitStats->AttackText->GetText(), "5 <color=green>+ 2</color> ");
            // After 12 frames the old text still stands and after 24 the new number is there, so
            // the page is redrawn between 0.2 and 0.4 s.
            RunSeconds(0.2f);
            EXPECT_EQ(page->UnitStats->AttackText->GetText(), "5 <color=green>+ 2</color> ");
            RunSeconds(0.2f);
            EXPECT_EQ(page->UnitStats->AttackText->GetText(), "7");
            EXPECT_THAT(LockedIcons(), ElementsAre(false, false));
            // Runs on past the unlock's own steps to show that they don't lock an icon of the
            // rebuilt row again.
            RunSeconds(1.0f);
            EXPECT_THAT(LockedIcons(), ElementsAre(false, false));
            EXPECT_EQ(Page(), page) << "the popup stays open";
        }

        // All three units are at level 1 with copies and gold enough for level 2, so the promotion
        // is the one thing that can stop them. With PromotionLevel 2, level 2 asks for a promoted
        // unit; with 3, level 2 is still below the limit and goes through unpromoted.
        TEST_F(HeroArmyUnitInfoPanelTest,
               AnUpgradeIntoThePromotionLevelWaitsForThePromotionAndOneTakenHealsTheStackFree)
        {
            struct Case
            {
                const char* Name;
                int32_t PromotionLevel;
                bool Promoted;
                bool Upgrades;
            };
            const Case cases[] = {
                {"one level below its promotion", 2, false, false},
                {"one level below, already promoted", 2, true, true},
                {"two levels below its promotion", 3, false, true},
            };
            // The two upgrades that go through take 200 together, so no case fails for gold.
            wallet.Balances = {{1, 1000}};
            // Set back to 0 in each case. The handler is added once, outside the loop, as adding
            // it in each round would count one upgrade several times.
            int heard = 0;
            CardInfoPopup::OnUpgradeUnitClick.Add(
                Engine::Event<const ArmyStackCard&>::Handler([&heard](const ArmyStackCard&) { ++heard; }));
            // All owned before the card screen lists them.
            std::vector<ArmyStackCard> cards;
            for (const Case& c : cases)
            {
                promotionLevel = c.PromotionLevel;
                promoted = c.Promoted;
                cards.push_back(Own(c.Name, {Level({10, 14}, 5, 1), Level({10, 14}, 7, 1)}, 10, 10, 4));
            }
            for (size_t i = 0; i < cards.size(); ++i)
            {
                const Case& c = cases[i];
                const ArmyStackCard& card = cards[i];
                SCOPED_TRACE(c.Name);
                ASSERT_NE(Open(card), nullptr);
                // Cleared after the page is open and before the click, so the lists hold what the
                // click alone brought about.
                unitCards.Upgrades.clear();
                wallet.Log.clear();
                army.Heal.FreeHeals.clear();
                heard = 0;

                Page()->UpgradeClick();
                runtime.RunFrames(30);
                // A unit held back by its promotion isn't sent to the shop, unlike one the player
                // can't pay for.
                EXPECT_EQ(holder->GetOnStack<ShopScreen>(true), nullptr) << "no shop either way";
                ASSERT_NE(holder->GetOnStack<CardInfoPopup>(true), nullptr);
                EXPECT_EQ(card.Card->CurrentState()->Level(), c.Upgrades ? 2 : 1);
                EXPECT_EQ(heard, c.Upgrades ? 1 : 0);
                // Own gave the stack 4 of 10. A taken upgrade fills it through HealUnitStack,
                // which logs to FreeHeals; a refused one leaves the 4.
                EXPECT_EQ(card.Stack->Count(), c.Upgrades ? 10 : 4);
                EXPECT_EQ(army.Heal.FreeHeals.size(), c.Upgrades ? 1u : 0u);
                EXPECT_THAT(army.Heal.Healed, IsEmpty()) << "no paid heal";
                if (c.Upgrades)
                    EXPECT_THAT(wallet.Log,
                                ElementsAre(Scripts::Testing::FakeWallet::Entry{"card_upgrade", "<none>", 1, -100}))
                        << "the upgrade alone is paid";
                else
                    EXPECT_THAT(wallet.Log, IsEmpty());
                holder->GetOnStack<CardInfoPopup>(true)->CloseClick();
                runtime.RunFrames(30);
            }
        }

        // In each case one thing is short by one: 9 of 10 copies with the full 100 gold, or 99
        // gold with all 10 copies.
        TEST_F(HeroArmyUnitInfoPanelTest, AnUpgradeThePlayerCannotPayOpensTheShopAndChangesNothing)
        {
            struct Case
            {
                const char* Name;
                int32_t Gold, Copies;
                int32_t ShopCurrency; // 0: the shop opens unscrolled
            };
            // The shop keeps where it was scrolled: the unscrolled case comes first.
            const Case cases[] = {{"copies short", 100, 9, 0}, {"gold short", 99, 10, 1}};
            const ArmyStackCard card = Own("Knight", {Level({10, 14}, 5, 1), Level({10, 14}, 7, 1)}, 10, 10);
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.Name);
                // Changes the state of the card object the army shares, so the next page reads the
                // new count. One unit serves both cases because a refused upgrade leaves it at
                // level 1.
                card.Card->CurrentState()->SetCount(c.Copies);
                wallet.Balances = {{1, c.Gold}};
                ASSERT_NE(Open(card), nullptr);

                Page()->UpgradeClick();
                runtime.RunFrames(30);
                EXPECT_THAT(unitCards.Upgrades, IsEmpty());
                EXPECT_EQ(card.Card->CurrentState()->Level(), 1);
                EXPECT_THAT(wallet.Log, IsEmpty());
                auto* shop = holder->GetOnStack<ShopScreen>(true);
                ASSERT_NE(shop, nullptr);
                EXPECT_EQ(holder->GetOnStack<CardInfoPopup>(true), nullptr) << "the popup closes behind the shop";
                // Copies aren't a currency, so that case leaves the shop without a target and
                // reads as 0; short gold scrolls it to currency 1.
                EXPECT_EQ(shop->ScrolledToCurrency().value_or(0), c.ShopCurrency);
                holder->Close(ShopScreen::ID);
                runtime.RunFrames(30);
            }
        }

        // Heals once through the button's own click event and once through HealClick, the first
        // time paid and the second time refused.
        TEST_F(HeroArmyUnitInfoPanelTest, AHealFillsTheStackAndTheHealButtonGoes)
        {
            const ArmyStackCard card = Own("Knight", {Level({10, 14}, 5, 1)}, 1, 10, 7);
            ASSERT_NE(Open(card), nullptr);
            HeroArmyUnitInfoPanel* page = Page();
            ASSERT_TRUE(page->HealButton->Owner()->ActiveSelf());
            std::vector<int> heardHeals;
            CardInfoPopup::OnHealClick.Add(Engine::Event<HeroArmyUnitInfoPanel*, const ArmyStackCard&>::Handler(
                [&heardHeals, page](HeroArmyUnitInfoPanel* sender, const ArmyStackCard& healed)
                {
                    EXPECT_EQ(sender, page);
                    heardHeals.push_back(healed.Id);
                }));

            page->HealButton->onClick.Invoke();
            EXPECT_THAT(heardHeals, ElementsAre(card.Id));
            // Healed holds a list for each call, so [0].front() is the first heal's stack, the
            // very object the card holds.
            ASSERT_EQ(army.Heal.Healed.size(), 1u);
            EXPECT_EQ(army.Heal.Healed[0].front(), card.Stack);
            EXPECT_EQ(page->CountText->GetText(), "10<size=65>/10</size>");
            EXPECT_FALSE(page->HealButton->Owner()->ActiveSelf());

            // A refused heal leaves the stack as it was.
            card.Stack->SetCount(4);
            army.Heal.Pays = false;
            // The count was changed without telling the page, so the 4 and the button appear
            // because HealClick redraws the page even when the heal is refused.
            page->HealClick();
            EXPECT_EQ(army.Heal.Healed.size(), 1u);
            EXPECT_EQ(page->CountText->GetText(), "4<size=65>/10</size>");
            EXPECT_TRUE(page->HealButton->Owner()->ActiveSelf());
            EXPECT_THAT(heardHeals, ElementsAre(card.Id, card.Id)) << "a refused heal is told as well";
        }

        TEST_F(HeroArmyUnitInfoPanelTest, AnAbilityTapShowsWhatItDoesAsATooltip)
        {
            const ArmyStackCard card = Own("Knight", {Level({10, 14}, 5, 2)}, 1, 10);
            ASSERT_NE(Open(card), nullptr);
            ASSERT_EQ(Page()->AbilitiesPanel->Icons().size(), 2u);
            Page()->AbilitiesPanel->Icons()[1]->Click();
            ASSERT_TRUE(tooltips.IsShown());
            // The second icon is Guard, and the tooltip shows its description, not its name.
            EXPECT_EQ(tooltips.ShownText(), "Guard does something");
        }
    } // namespace
} // namespace CardScreensTesting
