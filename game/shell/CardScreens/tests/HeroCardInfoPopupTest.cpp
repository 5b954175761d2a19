/*
 * Tests the hero info popup: spending stat points, ranking up, levelling abilities, the tab badges
 * and the timed reactions that follow a purchase. The tests start from a hero at rank 1 with one
 * open and one locked ability, set the hero service's flags and the wallet where needed, and open
 * the popup with a listener. Clicks go through the popup into the fake hero service; its Saves
 * list tells what was done, and the listener's Heard list what was told. The flags decide whether
 * a purchase goes through, the balances which currency the shop opens at.
 */
#include "CardScreensFixture.h"

#include "engine/ui/AlphaGroup.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/CardScreens/HeroCardInfoPopup.h"
#include "game/CardScreens/RankUpHeroReaction.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ShopScreen/ShopScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace CardScreensTesting
{
    namespace
    {
        using Korvel::Framework::Currencies::CurrencyChange;
        using Korvel::Framework::Currencies::GameCurrency;
        using Scripts::Runtime::CardScreens::AbilityLevelState;
        using Scripts::Runtime::CardScreens::HeroCardInfoScreenData;
        using Scripts::Runtime::CardScreens::IHeroCardInfoListener;
        using Scripts::Runtime::CardScreens::RankUpHeroReaction;
        using Scripts::Runtime::Screens::AbilityPrefab;
        using Scripts::Runtime::Screens::HeroCardInfoPopup;
        using Scripts::Runtime::Shop::ShopScreen;
        using ::testing::ElementsAre;
        using ::testing::IsEmpty;

        // The reaction times below are checked by counting frames at this rate.
        constexpr int FramesPerSecond = 60;

        class RecordingListener final : public IHeroCardInfoListener
        {
        public:
            // Both kinds of call go into one list in the order they come, so comparing the whole
            // list also shows that nothing else was told.
            std::vector<std::string> Heard;
            void OnStatAdd(Core::IPlayerHero* hero, int stat) override
            {
                Heard.push_back("stat " + std::to_string(stat) + " of " + hero->Id());
            }
            void OnHeroUpgraded(Core::IPlayerHero* hero) override { Heard.push_back("upgraded " + hero->Id()); }
        };

        // All levels of an ability share its unlock rank. Ability(2, 2, 3) gives id 2 with levels
        // 1, 2 and 3, opening at rank 2.
        std::shared_ptr<Core::Players::HeroAbilitySetup> Ability(int32_t id, int32_t unlockRank, int levels)
        {
            auto setup = std::make_shared<Core::Players::HeroAbilitySetup>();
            setup->HeroAbilityId = id;
            setup->UnlockRank = unlockRank;
            for (int level = 1; level <= levels; ++level)
                setup->AbilityLevels.push_back({level, unlockRank, {}});
            return setup;
        }

        class HeroCardInfoPopupTest : public CardScreensFixture
        {
        protected:
            HeroCardInfoPopupTest()
            {
                context.DependencyManager().Register(
                    std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                        {&wallet}});
                RegisterShop();
                gold->SetId(1);
                gems->SetId(2);
                // Rank 1 of 5, attack 3 of 10, two free points; the first ability is open, the
                // second opens at rank 2.
                auto definition = std::make_shared<Core::Players::Hero>();
                definition->SetId(31);
                definition->MaxRank = 5;
                definition->Stats.Attack = 3;
                definition->MaxsStats.Attack = 10;
                hero = CardsPlayerHero::Create(definition, 1, 3);
                hero->SetStatsToDistribute(2);
                // The open flags are set by hand to agree with rank 1. UpgradeHeroRank works them
                // out again from the unlock ranks, so rank 2 opens the second ability.
                hero->Abilities.push_back({Ability(1, 1, 3), 1, true});
                hero->Abilities.push_back({Ability(2, 2, 3), 1, false});
                auto upgrade = std::make_shared<Scripts::Cards::ZelvanCardUpgrade>();
                // A rank costs 100 of currency 1 and 5 of currency 2; the shop checks look for
                // these ids.
                upgrade->Resources = {CurrencyChange{gold, 100}, CurrencyChange{gems, 5}};
                hero->SetUpgradeDetails(upgrade);
                heroes.Owned = {hero};
                // Takes the place of the hero that the base fixture selected.
                heroes.Selected = hero;
            }

            HeroCardInfoPopup* Open(bool navigation = true)
            {
                HeroCardInfoScreenData data;
                // The popup gets plain pointers to the hero and the listener; the fixture owns
                // both and outlives the test body.
                data.Hero = hero.get();
                data.SetNavigation = navigation;
                data.CardsCount = 1;
                data.CardInfoListener = &listener;
                holder->Show(HeroCardInfoPopup::ID, data, true);
                runtime.RunFrames(30);
                return Popup();
            }

            HeroCardInfoPopup* Popup() const { return holder->GetOnStack<HeroCardInfoPopup>(true); }
            ShopScreen* Shop() const { return holder->GetOnStack<ShopScreen>(true); }
            // The extra frame makes up for the fraction cut off, so a wait ends just past the time
            // asked for: 0.2 s runs 13 frames.
            void RunSeconds(double seconds) { runtime.RunFrames(static_cast<int>(seconds * FramesPerSecond) + 1); }

            // Looks up by ability id, not by position: id 2 is hero->Abilities[1].
            AbilityPrefab* Icon(HeroCardInfoPopup* popup, int32_t id) const
            {
                return popup->HeroAbilities->FindAbility(id);
            }

            std::shared_ptr<GameCurrency> gold = std::make_shared<GameCurrency>();
            std::shared_ptr<GameCurrency> gems = std::make_shared<GameCurrency>();
            std::shared_ptr<CardsPlayerHero> hero;
            Scripts::Testing::FakeWallet wallet;
            RecordingListener listener;
        };

        TEST_F(HeroCardInfoPopupTest, EachShowSelectsTheStatsPageAndAStatPointIsSpentThroughItsButton)
        {
            HeroCardInfoPopup* popup = Open();
            ASSERT_NE(popup, nullptr);
            EXPECT_TRUE(popup->StatsPageSelected());
            EXPECT_TRUE(popup->m_StatsPage->ActiveSelf());
            EXPECT_FALSE(popup->m_InputBlocker->ActiveSelf());
            auto* stats = popup->HeroDetails->LevelUpStats.Get();
            EXPECT_EQ(stats->AttackText->GetText(), "3 / 10");
            EXPECT_FLOAT_EQ(stats->AttackFill->FillAmount(), 0.3f);
            EXPECT_EQ(stats->StatModificationPanel->StatsToDistribute->GetText(), "2");

            // The press takes effect at once, with no frame run before the checks: attack 3
            // becomes 4 and the 2 free points become 1.
            stats->StatModificationPanel->AttackButton->Press();
            EXPECT_EQ(hero->Hero()->Stats.Attack, 4);
            EXPECT_EQ(hero->StatsToDistribute(), 1);
            EXPECT_EQ(stats->AttackText->GetText(), "4 / 10");
            EXPECT_EQ(stats->StatModificationPanel->StatsToDistribute->GetText(), "1");
            EXPECT_THAT(listener.Heard, ElementsAre("stat 1 of 31"));

            // The abilities page, then a new show: the stats page again.
            popup->GoToAbilitiesTab();
            EXPECT_FALSE(popup->StatsPageSelected());
            EXPECT_TRUE(popup->m_AbilitiesPage->ActiveSelf());
            popup->CloseClick();
            runtime.RunFrames(30);
            // The pointer is taken again, as the popup shown now need not be the object that was
            // closed.
            popup = Open();
            EXPECT_TRUE(popup->StatsPageSelected());
        }

        // The first ability is open at level 1 of 3, so level 2 may be bought in both rounds and
        // PaysAbility alone switches the abilities badge. The second ability is locked and can't
        // light it.
        TEST_F(HeroCardInfoPopupTest, TheTabBadgesFollowTheFreePointsAndAnAbilityThePlayerCanLevelAndPay)
        {
            struct Case
            {
                bool PaysAbility;
                bool AbilitiesBadge;
            };
            for (const Case& c : {Case{true, true}, Case{false, false}})
            {
                SCOPED_TRACE(c.PaysAbility);
                heroes.PaysAbility = c.PaysAbility;
                // Each round spends its point, so it is given back before the popup opens.
                hero->SetStatsToDistribute(1);
                HeroCardInfoPopup* popup = Open();
                ASSERT_NE(popup, nullptr);
                auto* badges = popup->Notifications.Get();
                EXPECT_TRUE(badges->StatsNotification->ActiveSelf());
                EXPECT_EQ(badges->AbilitiesNotification->ActiveSelf(), c.AbilitiesBadge);

                popup->HeroDetails->LevelUpStats->StatModificationPanel->AttackButton->Press();
                EXPECT_FALSE(badges->StatsNotification->ActiveSelf()) << "the last point is spent";
                popup->CloseClick();
                runtime.RunFrames(30);
            }
            HeroCardInfoPopup* popup = Open();
            popup->Notifications->EnableAbilitiesButtonNotification(true);
            EXPECT_TRUE(popup->Notifications->AbilitiesButtonNotification->ActiveSelf());
            popup->Notifications->EnableAbilitiesButtonNotification(false);
            EXPECT_FALSE(popup->Notifications->AbilitiesButtonNotification->ActiveSelf());
        }

        // A rank-up that isn't allowed neither saves nor opens the shop, even with the money
        // there. A short payment opens the shop at the currency that falls short: with 100 of 100
        // gold and 4 of 5 gems that is 2. A free rank-up goes through with both flags false.
        TEST_F(HeroCardInfoPopupTest, ARankUpIsPaidShortFreeOrRefusedAndTheListenerIsToldEachTime)
        {
            struct Case
            {
                const char* Name;
                bool Can;
                bool Pays;
                bool Free;
                int Gold;
                int Gems;
                std::vector<std::string> Saves;
                int Rank;
                // The shop's currency; 0 for no shop.
                int ShopAt;
            };
            const Case cases[] = {
                {"paid", true, true, false, 100, 5, {"rank up"}, 2, 0},
                {"gems short", true, false, false, 100, 4, {}, 1, 2},
                {"free without checks", false, false, true, 0, 0, {"rank up free"}, 2, 0},
                {"refused", false, true, false, 100, 5, {}, 1, 0},
            };
            for (const Case& test : cases)
            {
                SCOPED_TRACE(test.Name);
                // All the cases share one hero, so the rank raised by a paid or free case goes
                // back to 1.
                hero->SetRank(1);
                heroes.Saves.clear();
                listener.Heard.clear();
                heroes.CanRankUp = test.Can;
                heroes.PaysRankUp = test.Pays;
                // The fake service answers from PaysRankUp, not from here; the balances serve to
                // find the currency that is short.
                wallet.Balances = {{1, test.Gold}, {2, test.Gems}};
                HeroCardInfoPopup* popup = Open();
                ASSERT_NE(popup, nullptr);

                popup->HeroDetails->UpgradeClick(test.Free);
                runtime.RunFrames(30);

                EXPECT_EQ(heroes.Saves, test.Saves);
                EXPECT_EQ(hero->Rank(), test.Rank);
                // The listener is told even when nothing was bought, so this call is no proof of a
                // new rank.
                EXPECT_THAT(listener.Heard, ElementsAre("upgraded 31"));
                // Going to the shop closes the popup by itself, so the test closes it by hand just
                // in the other branch.
                if (test.ShopAt != 0)
                {
                    ASSERT_NE(Shop(), nullptr) << "the shop opens";
                    EXPECT_EQ(Shop()->ScrolledToCurrency(), test.ShopAt);
                    EXPECT_EQ(holder->GetOnStack<HeroCardInfoPopup>(false), nullptr) << "the popup closed";
                    holder->Close(ShopScreen::ID);
                }
                else
                {
                    EXPECT_EQ(Shop(), nullptr);
                    popup->CloseClick();
                }
                runtime.RunFrames(30);
                ASSERT_EQ(holder->GetOnStack<HeroCardInfoPopup>(false), nullptr);
            }
        }

        // Follows the reaction through its steps: the locked icon, the abilities page, the lock
        // turning away, the fade and shrink, then the press. The free rank-up takes the hero from
        // 1 to 2, which is where ability 2 opens.
        TEST_F(HeroCardInfoPopupTest, ARankThatUnlocksAnAbilityShowsItLockedThenOpensItsPageAndPressesIt)
        {
            HeroCardInfoPopup* popup = Open();
            ASSERT_NE(popup, nullptr);
            popup->HeroDetails->UpgradeClick(true);
            AbilityPrefab* unlocked = Icon(popup, 2);
            ASSERT_NE(unlocked, nullptr);
            EXPECT_TRUE(popup->m_InputBlocker->ActiveSelf());
            // The hero's data already has the ability open; the lock is put back on the icon for
            // show, while the input blocker is up.
            EXPECT_TRUE(unlocked->Locked()) << "shown locked again";

            // Stops about a tenth of a second before the page changes; the next 0.2 s carries it
            // over.
            RunSeconds(RankUpHeroReaction::LockedSeconds - 0.1);
            EXPECT_TRUE(popup->StatsPageSelected()) << "still waiting";
            RunSeconds(0.2);
            EXPECT_FALSE(popup->StatsPageSelected()) << "the abilities page after 1.5 s";
            Engine::UI::Image* lock = RankUpHeroReaction::FindLockImage(unlocked->Owner());
            ASSERT_NE(lock, nullptr);
            EXPECT_TRUE(lock->Owner()->ActiveSelf());

            RunSeconds(RankUpHeroReaction::AbilitiesPageSeconds + RankUpHeroReaction::LockTurnSeconds);
            EXPECT_FALSE(lock->Owner()->ActiveSelf()) << "the lock turned away";
            EXPECT_FALSE(unlocked->Selected());
            RunSeconds(RankUpHeroReaction::FadeSeconds + RankUpHeroReaction::ShrinkSeconds);
            EXPECT_FALSE(unlocked->Locked());
            EXPECT_TRUE(unlocked->Selected()) << "the icon was pressed";
            // Pressing the icon selects its ability, so the details now show the one just
            // unlocked.
            EXPECT_EQ(popup->AbilityDetails->Ability(), &hero->Abilities[1]);
            EXPECT_FALSE(popup->m_InputBlocker->ActiveSelf());
            EXPECT_EQ(popup->RunningReaction(), nullptr);
        }

        TEST_F(HeroCardInfoPopupTest, HidingThePopupMidReactionLeavesTheIconUnlockedAndNotPressed)
        {
            HeroCardInfoPopup* popup = Open();
            ASSERT_NE(popup, nullptr);
            popup->HeroDetails->UpgradeClick(true);
            // Held as an ObjectRef, so the test can ask after the close whether the icon is still
            // there before it reads from it.
            Engine::ObjectRef<AbilityPrefab> unlocked(Icon(popup, 2));
            // Ends 0.2 s past both waits, inside the icon's animation, so that the close has a
            // half-done animation to undo.
            RunSeconds(RankUpHeroReaction::LockedSeconds + RankUpHeroReaction::AbilitiesPageSeconds + 0.2);
            ASSERT_NE(popup->RunningReaction(), nullptr) << "the icon is being animated";

            popup->CloseClick();
            runtime.RunFrames(30);
            ASSERT_NE(unlocked.Get(), nullptr);
            // Closing ends the reaction early: the lock is off, the scale is back at 1 and the
            // overlay has no AlphaGroup, but the press that ends a full run doesn't come.
            EXPECT_FALSE(unlocked->Locked());
            EXPECT_FALSE(unlocked->Selected());
            EXPECT_EQ(unlocked->Owner()->GetTransform()->LocalScale().x, 1.0f);
            EXPECT_EQ(unlocked->Overlay->GetComponent<Engine::UI::AlphaGroup>(), nullptr);
        }

        // The ability starts at level 1 of 3. After the paid upgrade, level 3 would still be
        // allowed, so in the later steps the payment alone stops it.
        TEST_F(HeroCardInfoPopupTest, AnAbilityUpgradeIsPaidOrSendsToTheShopOnlyForAShortEntry)
        {
            heroes.AbilityCost = {CurrencyChange{gold, 50}, CurrencyChange{gems, 3}};
            HeroCardInfoPopup* popup = Open();
            ASSERT_NE(popup, nullptr);
            auto* details = popup->AbilityDetails.Get();
            ASSERT_EQ(details->Ability(), &hero->Abilities[0]) << "the first icon is selected";

            // Paid: the bought row flashes available before it shows bought.
            heroes.PaysAbility = true;
            details->UpgradeAbility(false);
            EXPECT_THAT(heroes.Saves, ElementsAre("ability 2"));
            // One row for each of the three levels, so rows[1] is level 2, the one just bought.
            auto rows = details->LevelsPanel->Rows();
            ASSERT_EQ(rows.size(), 3u);
            EXPECT_EQ(rows[1]->State, AbilityLevelState::Available);
            RunSeconds(0.6);
            EXPECT_EQ(rows[1]->State, AbilityLevelState::Purchased);
            EXPECT_EQ(popup->RunningReaction(), nullptr);

            // Every entry covered: nothing happens.
            heroes.PaysAbility = false;
            // The service says no although the balances equal the cost, so no entry is short and
            // there is no currency to open the shop at.
            wallet.Balances = {{1, 50}, {2, 3}};
            details->UpgradeAbility(false);
            runtime.RunFrames(30);
            EXPECT_EQ(Shop(), nullptr);
            EXPECT_EQ(Popup(), popup);

            // Gold short: the shop at gold.
            wallet.Balances = {{1, 49}, {2, 3}};
            details->UpgradeAbility(false);
            runtime.RunFrames(30);
            ASSERT_NE(Shop(), nullptr);
            EXPECT_EQ(Shop()->ScrolledToCurrency(), 1);
            // Still the single save from the paid step, so neither refusal reached the service's
            // UpgradeAbility.
            EXPECT_THAT(heroes.Saves, ElementsAre("ability 2"));
        }

        // The popup learns of this case through SetNavigation being false. Both arrows are hidden,
        // and a navigation request handed straight to the popup changes neither the hero nor the
        // page.
        TEST_F(HeroCardInfoPopupTest, ALockedHeroOpensWithoutPagingOnItsStatsPage)
        {
            HeroCardInfoPopup* popup = Open(false);
            ASSERT_NE(popup, nullptr);
            EXPECT_FALSE(popup->Navigation->ForwardButton->Owner()->ActiveSelf());
            EXPECT_FALSE(popup->Navigation->BackwardButton->Owner()->ActiveSelf());
            popup->HandleNavigation({Scripts::Runtime::CardScreens::CardDetailType::Hero, true, 1});
            EXPECT_EQ(popup->Hero(), hero.get());
            EXPECT_TRUE(popup->StatsPageSelected());
        }
    } // namespace
} // namespace CardScreensTesting
