/*
 * Tests the card info popup as it is reached from the army tab. A click raises a card, its info
 * button opens the popup, and the popup's arrows then move through the tab's paging order by
 * index. The popup and the tab are tied together by static events on CardInfoPopup, which the tab
 * listens to while it is open; an upgrade is reported the same way and reloads the tab's views.
 * Units not owned yet take another path, straight from a click on the locked card to a popup
 * without paging. Opening and closing take frames, so the tests run some before looking at the
 * result.
 */
#include "CardScreensFixture.h"
#include "game/RecordsTesting/OwnedUnitCard.h"

#include "game/CardScreens/CardInfoPopup.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/UnitCards/UnitCard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace CardScreensTesting
{
    namespace
    {
        using Scripts::Runtime::Cards::Units::ZelvanUnitCard;
        using Scripts::Runtime::Screens::CardInfoPopup;
        using ::testing::IsEmpty;

        // The two numbers are what the popup prints as upgrade progress: 3 and 10 give "3/10".
        std::shared_ptr<ZelvanUnitCard> OwnedCard(int32_t id, int count, int needed)
        {
            auto card = std::make_shared<Scripts::Cards::UnitCard>();
            card->SetId(id);
            return RewardRevealTesting::OwnedUnitCard(card, count, needed);
        }

        class CardInfoPopupTest : public CardScreensFixture
        {
        protected:
            // Five owned units, the strongest first by power; Fifth and Third lead in slots 0
            // and 2, so the paging order is Fifth, Third, First, Second, Fourth.
            void FiveUnitsTwoSlotted()
            {
                // Built with Owned rather than Unit, since the popup needs the unit card behind
                // the stack for its upgrade details.
                first = Owned("First", 50);
                second = Owned("Second", 40);
                third = Owned("Third", 30);
                fourth = Owned("Fourth", 20);
                fifth = Owned("Fifth", 10);
                Lead(fifth, 0);
                Lead(third, 2);
            }

            // Relies on Unit adding its card at the end of army.Cards. The copy is returned only
            // after Card is set; the value Unit itself gives back would lack it.
            ArmyStackCard Owned(const std::string& name, float score)
            {
                Unit(name, score);
                army.Cards.back().Card = OwnedCard(army.Cards.back().Id, 3, 10);
                return army.Cards.back();
            }

            // Works on the raised card, so one must be selected first. The frames let the popup
            // finish opening; the result is null if none did.
            CardInfoPopup* Info()
            {
                Panel()->SelectDetailObject->InfoClick();
                runtime.RunFrames(30);
                return Popup();
            }

            // Looked up anew on every call, so it also serves to check that the popup has gone.
            CardInfoPopup* Popup() const { return holder->GetOnStack<CardInfoPopup>(true); }

            // Gives 0 when the popup shows a card without an army stack, as for a unit not owned.
            // The popup must be open, because its data is read without a null check.
            int ShownId() const
            {
                const auto& shown = Popup()->Data().ArmyStackCard;
                return shown.has_value() ? shown->Id : 0;
            }

            ArmyStackCard first, second, third, fourth, fifth;
        };

        TEST_F(CardInfoPopupTest, InfoOpensTheCardAndPagesThroughTheArmyThenTheList)
        {
            FiveUnitsTwoSlotted();
            ASSERT_NE(Show(), nullptr);
            ListCard(first)->Click();
            CardInfoPopup* popup = Info();
            ASSERT_NE(popup, nullptr);

            EXPECT_EQ(ShownId(), first.Id);
            EXPECT_TRUE(popup->Data().SetNavigation);
            // Fifth is 0 and Third is 1, so First, the strongest in the list, comes at 2.
            EXPECT_EQ(popup->Data().CardIndex, 2);
            EXPECT_EQ(popup->Data().CardsCount, 5);
            EXPECT_EQ(popup->CardDetailPanel->UnitDetails->UpgradeDetails->UpgradeText->GetText(), "3/10");
            // Five of five creatures; unlike the list card, the popup prints the total for a full
            // stack too, in a size tag of its own.
            EXPECT_EQ(popup->CardDetailPanel->UnitDetails->CountText->GetText(), "5<size=65>/5</size>");
            EXPECT_FALSE(popup->NotOwnedNotice->ActiveSelf());
            EXPECT_TRUE(popup->Navigation->BackwardButton->Owner()->ActiveSelf());
            EXPECT_TRUE(popup->Navigation->ForwardButton->Owner()->ActiveSelf());

            // From index 2 two steps lead over Second (3) to Fourth (4), the last of five, where
            // the forward button disappears.
            popup->Navigation->ForwardClick();
            EXPECT_EQ(ShownId(), second.Id);
            popup->Navigation->ForwardClick();
            EXPECT_EQ(ShownId(), fourth.Id);
            EXPECT_FALSE(popup->Navigation->ForwardButton->Owner()->ActiveSelf()) << "the last card";
            // Four steps back from index 4 reach exactly 0.
            for (int step = 0; step < 4; ++step)
                popup->Navigation->BackwardsClick();
            EXPECT_EQ(ShownId(), fifth.Id) << "the army comes first, in slot order";
            EXPECT_FALSE(popup->Navigation->BackwardButton->Owner()->ActiveSelf());

            // Info on another card while the popup is open shows it there.
            Panel()->SelectCard(second, ListCard(second), -1);
            // The same object must come back: the open popup is refilled, not covered by a second
            // one.
            EXPECT_EQ(Info(), popup);
            EXPECT_EQ(ShownId(), second.Id);
            EXPECT_EQ(popup->Data().CardIndex, 3);

            popup->CloseButton->onClick.Invoke();
            runtime.RunFrames(30);
            EXPECT_EQ(Popup(), nullptr);
            EXPECT_NE(Top(), nullptr) << "back on the card screen";
            // The events are static and outlive the popup and the tab, so a listener left behind
            // would still be called after the tab is gone.
            EXPECT_EQ(CardInfoPopup::OnBackClick.Count(), 0u) << "the army tab stops listening once it closes";
            EXPECT_EQ(CardInfoPopup::OnUpgradeUnitClick.Count(), 0u);
        }

        TEST_F(CardInfoPopupTest, APagingPositionNoCardHasKeepsTheShownCardAndItsButtons)
        {
            FiveUnitsTwoSlotted();
            Show();
            ListCard(fourth)->Click();
            CardInfoPopup* popup = Info();
            ASSERT_NE(popup, nullptr);
            auto data = popup->Data();
            // Fourth is the last card, at index 4 of 5. Claiming 7 cards keeps the forward arrow
            // usable, so the popup can ask for index 5, which the panel does not have.
            data.CardsCount = 7;
            popup->SetCard(data);

            popup->Navigation->ForwardClick();
            EXPECT_TRUE(log.Contains("CARD NOT FOUND! at index: 5"));
            EXPECT_EQ(ShownId(), fourth.Id);
            EXPECT_EQ(popup->Data().CardIndex, 4);
            // The navigation's own index must fall back along with the data; if it stayed at 5,
            // the next tap would ask for 6.
            EXPECT_EQ(popup->Navigation->DetailIndex(), 4) << "the next tap asks for 5 again";
        }

        TEST_F(CardInfoPopupTest, AnUpgradedUnitReloadsItsSlotAndListCardAndResorts)
        {
            FiveUnitsTwoSlotted();
            Show();
            Slot(2)->CardFill->Click();
            ASSERT_NE(Info(), nullptr);
            ASSERT_EQ(ShownId(), third.Id);

            // Keeps the id and the stack of Third and changes only the unit card, so the views can
            // be matched by id and told apart by Card.
            ArmyStackCard upgraded = third;
            upgraded.Card = OwnedCard(third.Id, 0, 20);
            // Must be set before the event, since the reload sorts by power at once. 100 lifts
            // Third above First's 50.
            power.PerCreature[third.Stack->UnitTemplate().get()] = 100;
            // Raises the event directly, standing in for the upgrade button of the popup.
            CardInfoPopup::OnUpgradeUnitClick.Invoke(upgraded);

            EXPECT_EQ(ListCard(third)->StackCard().Card, upgraded.Card);
            EXPECT_EQ(Slot(2)->card.Card, upgraded.Card);
            // First in the list and second in the paging order at the same time: the list follows
            // power, while the paging order starts with the slots, where Fifth still holds slot 0.
            EXPECT_EQ(Panel()->UnitCards->Cards().front(), ListCard(third)) << "re-sorted by its new power";
            EXPECT_TRUE(ListCard(third)->InArmy());
            EXPECT_EQ(ListCard(third)->OrderIndex, 1) << "still second in the army";
            EXPECT_THAT(heroes.Saves, IsEmpty()) << "reloading a slot is no move";
        }

        // One unit not owned yet, and the service's forms of it; an unknown id is not in the
        // repository.
        class OneUnitToFind final : public Scripts::Testing::UnitCardServiceStub
        {
        public:
            ENGINE_DECLARE_BASES(OneUnitToFind, Scripts::Testing::UnitCardServiceStub);

            // Record is already created by its member initialiser when this body runs, so it can
            // be filled here. The owned form is built from the same definition with 0 of 10.
            explicit OneUnitToFind(int32_t id) : Id(id)
            {
                auto definition = std::make_shared<Scripts::Cards::UnitCard>();
                definition->SetId(id);
                Record->CardReference = Scripts::Cards::UnitCardReference(definition);
                Record->UnlockRank = 4;
                Card = RewardRevealTesting::OwnedUnitCard(definition, 0, 10);
            }

            std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanUnitCard>> GetUnOwnedCards() override
            {
                return {Record};
            }
            // An unknown id gives null here but an exception in GetZelvanCard, so a caller has to
            // cope with both.
            std::shared_ptr<IUnitTemplate> GetPlayerUnitTemplate(int32_t id) override
            {
                return id == Id ? Template : nullptr;
            }
            std::shared_ptr<ZelvanUnitCard> GetZelvanCard(int32_t id) override
            {
                if (id != Id)
                    throw std::out_of_range("Unit card with ID " + std::to_string(id) + " not found in the repository");
                return Card;
            }

            // Public so that a test can change it: the lookups then stop knowing the unit, while
            // Record still refers to the original id.
            int32_t Id;
            std::shared_ptr<Scripts::Cards::UnOwnedZelvanUnitCard> Record =
                std::make_shared<Scripts::Cards::UnOwnedZelvanUnitCard>();
            std::shared_ptr<IUnitTemplate> Template = std::make_shared<Scripts::Runtime::Units::UnitTemplate>("Ghost");
            std::shared_ptr<ZelvanUnitCard> Card;
        };

        TEST_F(CardInfoPopupTest, ANotOwnedUnitOpensItsCardWithoutPaging)
        {
            OneUnitToFind unowned(41);
            // Registered before Show, so that the tab lists this unit among the locked ones.
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&unowned}});
            FiveUnitsTwoSlotted();
            Show();
            auto locked = Panel()->LockedUnits->Cards();
            ASSERT_EQ(locked.size(), 1u);

            // A locked card opens the popup directly, without being raised first or asked for
            // info.
            locked.front()->Click();
            runtime.RunFrames(30);
            CardInfoPopup* popup = Popup();
            ASSERT_NE(popup, nullptr);
            EXPECT_FALSE(popup->Data().SetNavigation);
            EXPECT_FALSE(popup->Data().ArmyStackCard.has_value());
            // With no army stack to show, the popup is fed with the template and the unit card
            // from the service instead.
            EXPECT_EQ(popup->Data().UnitTemplate, unowned.Template);
            EXPECT_EQ(popup->Data().HeroUnitCard, unowned.Card);
            EXPECT_TRUE(popup->NotOwnedNotice->ActiveSelf());
            // Upgrade progress and health belong to owned units, so both panels are hidden here.
            EXPECT_FALSE(popup->CardDetailPanel->UnitDetails->UpgradeDetails->Owner()->ActiveSelf());
            EXPECT_FALSE(popup->CardDetailPanel->UnitDetails->HealthPanel->Owner()->ActiveSelf());
            EXPECT_FALSE(popup->Navigation->BackwardButton->Owner()->ActiveSelf());
            EXPECT_FALSE(popup->Navigation->ForwardButton->Owner()->ActiveSelf());
            // The popup must be fully closed before the second half, or the null check at the end
            // would meet this one.
            popup->CloseClick();
            runtime.RunFrames(30);

            // A record whose card the repository lacks opens nothing.
            unowned.Id = 42;
            locked.front()->Click();
            runtime.RunFrames(30);
            EXPECT_EQ(Popup(), nullptr);
            // The message is the one thrown by GetZelvanCard, so the exception was caught and
            // logged on the way and did not escape from the click.
            EXPECT_TRUE(log.Contains("Unit card with ID 41 not found in the repository"));
        }
    } // namespace
} // namespace CardScreensTesting
