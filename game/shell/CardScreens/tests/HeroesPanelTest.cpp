/*
 * Opens the card screen on its hero tab with chosen owned and not owned heroes, then checks the
 * lists, the change of current hero and the info popup. Owned heroes go into the fixture's hero
 * store, while the others come from a fake catalogue registered as a service. Both have to be
 * filled before Show, as the tests read the lists straight after it. Clicks then run through the
 * tab's own views, with frames run before popups or saves are checked.
 */
#include "CardScreensFixture.h"

#include "framework/MetaCards/GameCardRarity.h"
#include "game/CardScreens/HeroCardInfoPopup.h"
#include "game/CardScreens/HeroesPanel.h"
#include "game/CardScreens/LockedHeroCardPrefab.h"
#include "game/HeroCards/IHeroCardsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CardScreensTesting
{
    namespace
    {
        using Scripts::Runtime::CardScreens::HeroesPanel;
        using Scripts::Runtime::CardScreens::LockedHeroCardPrefab;
        using Scripts::Runtime::Screens::HeroCardInfoPopup;
        using ::testing::ElementsAre;

        // Previews of heroes not owned, as the test lists them.
        class FakeHeroCatalogue final : public Scripts::Cards::IHeroCardsService
        {
        public:
            ENGINE_DECLARE_BASES(FakeHeroCatalogue, IHeroCardsService);

            std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> UnOwned;

            // Returns a reference, so the empty list is a member; a list made inside the method
            // would be gone by the time the caller read it.
            const std::vector<HeroCardReference>& GetAll() const override { return m_None; }
            std::vector<HeroCardReference> GetUnlockedCards() override { return {}; }
            std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards(
                Scripts::Runtime::Player::IPlayerHeroes&) override
            {
                // The player's heroes are ignored: a test alone decides which heroes count as not
                // owned, even if it also lists the same id as owned.
                return UnOwned;
            }

        private:
            std::vector<HeroCardReference> m_None;
        };

        using Rarity = Korvel::Framework::MetaCards::GameCardRarity;

        // A hero card of a rarity.
        class RatedHero final : public Core::Players::Hero
        {
        public:
            explicit RatedHero(const std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity>& rarity)
            {
                m_Rarity = rarity;
            }
        };

        class HeroesPanelTest : public CardScreensFixture
        {
        protected:
            HeroesPanelTest()
            {
                // The catalogue is registered by address, so changes a test makes to `UnOwned`
                // afterwards are seen by whoever asks the service.
                context.DependencyManager().Register(
                    std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                        {&catalogue}});
                // The three rarities get rising values, which is what places an epic hero before a
                // common one of the same level.
                common->Value = 1;
                rare->Value = 2;
                epic->Value = 3;
            }

            std::shared_ptr<Core::Players::Hero> Definition(int32_t id, const std::shared_ptr<Rarity>& rarity)
            {
                auto definition = std::make_shared<RatedHero>(rarity);
                definition->SetId(id);
                return definition;
            }

            // Takes the level before the rank, while Create wants the rank first. Heroes are
            // stored in call order, so the third call in a test is `heroes.Owned[2]`.
            std::shared_ptr<CardsPlayerHero> Owned(int32_t id, int level, const std::shared_ptr<Rarity>& rarity,
                                                   int rank)
            {
                auto hero = CardsPlayerHero::Create(Definition(id, rarity), rank, level);
                heroes.Owned.push_back(hero);
                return hero;
            }

            void NotOwned(int32_t id, const std::shared_ptr<Rarity>& rarity, int32_t unlockRank)
            {
                auto card = std::make_shared<Scripts::Cards::UnOwnedZelvanCard>();
                card->Card = Definition(id, rarity);
                card->UnlockRank = unlockRank;
                catalogue.UnOwned.push_back(card);
            }

            // Gives null when the card screen is not on the stack. Listed and the tests use the
            // result unchecked, hence the ASSERT on Show that comes before them.
            HeroesPanel* Tab() const
            {
                auto* screen = holder->GetOnStack<CardManagmentScreen>(false);
                return screen != nullptr ? screen->HeroesPanel.Get() : nullptr;
            }

            // The listed heroes' ids in list order, hidden ones in brackets.
            std::vector<std::string> Listed() const
            {
                std::vector<std::string> ids;
                for (auto* view : Tab()->HeroCards->Cards())
                {
                    const std::string id = view->Hero()->Id();
                    ids.push_back(view->Owner()->ActiveSelf() ? id : "(" + id + ")");
                }
                return ids;
            }

            std::shared_ptr<Rarity> common = std::make_shared<Rarity>();
            std::shared_ptr<Rarity> rare = std::make_shared<Rarity>();
            std::shared_ptr<Rarity> epic = std::make_shared<Rarity>();
            FakeHeroCatalogue catalogue;
        };

        TEST_F(HeroesPanelTest, TheListRunsByLevelRarityAndRankAndNeverShowsTheCurrentHeroTwice)
        {
            // Hero 2 leads with level 5. The other three share level 2, so rarity puts 3 and 4
            // before 1, and rank 3 puts 4 before 3. Hero 2 is also the current one, so its view
            // keeps its position but is hidden.
            Owned(1, 2, common, 1);
            auto current = Owned(2, 5, common, 1);
            Owned(3, 2, epic, 1);
            Owned(4, 2, epic, 3);
            heroes.Selected = current;
            ASSERT_NE(Show(CardNavigationTab::Heroes), nullptr);

            EXPECT_THAT(Listed(), ElementsAre("(2)", "4", "3", "1"));
            EXPECT_EQ(Tab()->PlayerHero->Hero(), current.get());

            // Hero 3 becomes current: saved, the old one is back in the list.
            auto* three = Tab()->HeroCards->Cards()[2];
            three->Click();
            auto* selector = Tab()->HeroSelector.Get();
            ASSERT_TRUE(selector->IsSelected());
            ASSERT_TRUE(selector->UseButton->ActiveSelf());
            selector->UseClick();
            runtime.RunFrames(10);
            EXPECT_THAT(heroes.Saves, ElementsAre("hero 3"));
            EXPECT_EQ(Tab()->PlayerHero->Hero(), heroes.Owned[2].get());
            // The order is as before, since no level, rarity or rank has changed; just the hidden
            // view moves from hero 2 to hero 3.
            EXPECT_THAT(Listed(), ElementsAre("2", "4", "(3)", "1"));
            EXPECT_FALSE(selector->IsSelected());

            // The large card of the current hero rises without its use button.
            Tab()->PlayerHero->Click();
            EXPECT_TRUE(selector->IsSelected());
            EXPECT_EQ(selector->Card(), heroes.Owned[2].get());
            EXPECT_FALSE(selector->UseButton->ActiveSelf());
        }

        TEST_F(HeroesPanelTest, RareHeroesNotOwnedAreListedByUnlockRankAndOpenWithoutPaging)
        {
            // Hero 20 has the lowest unlock rank and would come first if it were listed, yet it is
            // left out. The two epic heroes follow in rank order: 31 at rank 4, then 30 at rank 9.
            heroes.Selected = Owned(1, 1, common, 1);
            NotOwned(20, rare, 1);
            NotOwned(30, epic, 9);
            NotOwned(31, epic, 4);
            ASSERT_NE(Show(CardNavigationTab::Heroes), nullptr);

            std::vector<int32_t> locked;
            for (auto* view : Tab()->LockedHeroes->Cards())
                locked.push_back(view->Id());
            EXPECT_THAT(locked, ElementsAre(31, 30));

            Tab()->LockedHeroes->Cards()[0]->Click();
            runtime.RunFrames(30);
            auto* popup = holder->GetOnStack<HeroCardInfoPopup>(true);
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->Hero()->Id(), "31");
            EXPECT_FALSE(popup->Navigation->ForwardButton->Owner()->ActiveSelf());
        }

        TEST_F(HeroesPanelTest, TheInfoPopupPagesThroughTheListViewsIncludingTheHiddenCurrentHero)
        {
            // Levels 9, 5 and 1 fix the list order as heroes 1, 2, 3, with hero 1 hidden at index
            // 0.
            heroes.Selected = Owned(1, 9, common, 1);
            Owned(2, 5, common, 1);
            Owned(3, 1, common, 1);
            ASSERT_NE(Show(CardNavigationTab::Heroes), nullptr);

            // The click selects hero 2 first, because the info button belongs to the selector and
            // not to the card view.
            Tab()->HeroCards->Cards()[1]->Click();
            Tab()->HeroSelector->InfoClick();
            runtime.RunFrames(30);
            auto* popup = holder->GetOnStack<HeroCardInfoPopup>(true);
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->Hero()->Id(), "2");
            EXPECT_EQ(popup->Navigation->DetailIndex(), 1);

            popup->Navigation->BackwardsClick();
            EXPECT_EQ(popup->Hero()->Id(), "1") << "the hidden card of the current hero";
            // From index 0, two steps forward pass hero 2 and end on hero 3, so the hidden view
            // counts as a page in both directions.
            popup->Navigation->ForwardClick();
            popup->Navigation->ForwardClick();
            EXPECT_EQ(popup->Hero()->Id(), "3");
        }
    } // namespace
} // namespace CardScreensTesting
