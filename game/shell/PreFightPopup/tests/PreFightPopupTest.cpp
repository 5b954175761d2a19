/*
 * Drives the pre-fight popup the way a player would and checks its answer to the battle, the army
 * it shows and the requests it sends to the hero service. A test usually leads some cards, builds
 * a record, shows the popup, clicks, and closes it again. Results are read from the pending wait,
 * from the popup's own parts and from the log the fake heroes keep. Many tests loop over a table
 * of cases on one fixture, so what a round leaves in the hero, the wallet or the logs is still
 * there in the next unless the loop resets it.
 */
#include "PreFightFixture.h"

#include "game/Combat/Players/HeroConstrain.h"
#include "game/CombatModificators/UnitTemplateStackDisplay.h"
#include "game/Heroes/Fraction.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/PreFightPopup/PreFightPopupEvents.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitTemplateConstrains.h"

#include <gtest/gtest.h>

namespace PreFightTesting
{
    namespace
    {
        using ::testing::ElementsAre;

        class PreFightPopupTest : public PreFightFixture
        {
        };

        // Follows one wait through the ways a popup can end. With 25 gems the bribe completes it
        // as {false, true}; with 24 the bribe leaves it pending and the fight click that follows
        // completes it as {true, false}. Closing without a click gives {false, false}.
        TEST_F(PreFightPopupTest, TheWaitEndsWithTheDecisionAndAClosedPopupAnswersNeither)
        {
            Lead(Card("Archers"));
            struct Case
            {
                const char* Name;
                int Gems;
                bool Fight;
                bool Bribe;
                PreFightChoice Expected;
            };
            for (const Case& c :
                 {Case{"closed", 0, false, false, {false, false}}, Case{"fight", 0, true, false, {true, false}},
                  Case{"bribe with 25 gems", 25, false, true, {false, true}},
                  Case{"fight after a bribe without the gems", 24, true, true, {true, false}}})
            {
                SCOPED_TRACE(c.Name);
                // Set anew in each round, since a bribe that went through in an earlier one may
                // have changed the balance.
                wallet.Balances[2] = c.Gems;
                PreFightPopup* popup = Show(Data());
                ASSERT_NE(popup, nullptr);
                // Taken before any click, so the test sees the wait go from pending to completed.
                auto wait = prompt.WaitForFinished();
                runtime.RunFrames(2);
                if (c.Bribe)
                {
                    popup->BribeClick();
                    runtime.RunFrames(2);
                    // The limit is inclusive: exactly 25 gems are enough, 24 are not. In the
                    // second case the same wait must survive the refused bribe and still accept
                    // the fight click below.
                    EXPECT_EQ(wait.IsCompleted(), c.Gems >= 25) << "without the gems the popup keeps waiting";
                }
                if (c.Fight)
                    popup->FightClick();
                runtime.RunFrames(2);
                if (!c.Fight && !c.Bribe)
                {
                    // Has to be checked before Close, which completes the wait and would hide an
                    // answer given too early.
                    EXPECT_FALSE(wait.IsCompleted());
                    Close(); // the clean-up ends the pending wait
                }
                ASSERT_TRUE(wait.IsCompleted());
                EXPECT_EQ(wait.Result().GoToFight, c.Expected.GoToFight);
                EXPECT_EQ(wait.Result().Bribe, c.Expected.Bribe);
                if (c.Fight || c.Bribe)
                {
                    // After a decision the popup stays until the battle service closes it.
                    EXPECT_NE(holder->GetOnStack<PreFightPopup>(false), nullptr);
                    Close();
                }
                EXPECT_EQ(holder->GetOnStack<PreFightPopup>(false), nullptr);
            }
        }

        // Covers the two orders the previous test leaves out: the click comes before anyone waits,
        // and the popup goes away without Close. The wait is taken from the popup itself here, not
        // from the prompt.
        TEST_F(PreFightPopupTest, ADecisionBeforeTheWaitAnswersAtOnceAndADestroyedPopupAnswersNeither)
        {
            Lead(Card("Archers"));
            PreFightPopup* popup = Show(Data());
            ASSERT_NE(popup, nullptr);
            popup->FightClick();
            // Asked for after the click, so the popup has to remember its decision; a wait that
            // listened for later clicks alone would never complete here.
            auto decided = popup->WaitForFinished();
            ASSERT_TRUE(decided.IsCompleted());
            EXPECT_TRUE(decided.Result().GoToFight);
            Close();

            popup = Show(Data());
            ASSERT_NE(popup, nullptr);
            auto wait = popup->WaitForFinished();
            // Destroys the popup's owner directly, past the prompt's closing. The frame after it
            // gives the wait the chance to complete, and its answer must be neither fight nor
            // bribe.
            Engine::DestroyNow(popup->Owner());
            runtime.RunFrames(1);
            ASSERT_TRUE(wait.IsCompleted());
            EXPECT_FALSE(wait.Result().GoToFight);
            EXPECT_FALSE(wait.Result().Bribe);
        }

        // Three separate reasons make an army unfit: nobody is led, the battle bars a led unit, or
        // it restricts the hero. In each the fight click must show the tooltip and leave the wait
        // pending, so that the player can still change the army.
        TEST_F(PreFightPopupTest, AnArmyThatCannotFightIsRefusedWithTheTooltipAndTheWaitGoesOn)
        {
            // Made once, outside the loop, so the card exists in the empty-army case too; there it
            // is simply not led by the hero.
            const ArmyStackCard archers = Card("Archers");
            auto barred = std::make_shared<Core::BattleEnvironmentSetup>();
            barred->UnitConstrain = std::make_shared<BarUnit>("Archers");
            auto heroRule = std::make_shared<Core::BattleEnvironmentSetup>();
            heroRule->HeroFactionModifiers = std::make_shared<Core::HeroFactionModifiers>();
            heroRule->HeroFactionModifiers->HeroConstrain = std::make_shared<Core::Players::HeroConstrain>();
            // The restriction lists the very definition of the selected hero, held through an
            // aliasing pointer that keeps the hero's card alive with it.
            heroRule->HeroFactionModifiers->HeroConstrain->RestrictedHeroes = {
                std::shared_ptr<Core::Players::Hero>(heroes.Selected, heroes.Selected->Hero())};
            struct Case
            {
                const char* Name;
                bool Led;
                std::shared_ptr<Core::BattleEnvironmentSetup> Environment;
            };
            for (const Case& c : {Case{"empty army", false, nullptr}, Case{"barred unit", true, barred},
                                  Case{"restricted hero", true, heroRule}})
            {
                SCOPED_TRACE(c.Name);
                // The same hero serves all rounds, so what the previous one led has to go first;
                // otherwise the army would grow from case to case.
                heroes.Selected->Units->Army().clear();
                if (c.Led)
                    Lead(archers);
                PreFightPopup* popup = Show(Data(c.Environment));
                ASSERT_NE(popup, nullptr);
                // Hidden before the click, so that a tooltip seen afterwards comes from this
                // refusal and not from an earlier round.
                tooltips.Hide();
                auto wait = prompt.WaitForFinished();
                EXPECT_FALSE(popup->CanFightWithArmy());
                popup->FightClick();
                runtime.RunFrames(2);
                EXPECT_FALSE(wait.IsCompleted());
                EXPECT_TRUE(tooltips.IsShown());
                EXPECT_EQ(tooltips.ShownText(), popup->m_ArmyNotPlayableTooltipLocalization.GetTranslation());
                if (c.Environment == barred)
                {
                    EXPECT_TRUE(popup->HeroArmy->GetSlot(0)->CardFill->Disabled()) << "the barred card is dimmed";
                }
                if (c.Environment == heroRule)
                {
                    // A saturation of -1 marks the greyed portrait; the admitted hero at the end
                    // of this test has 0.
                    EXPECT_FLOAT_EQ(popup->HeroIcon->Saturation, -1.0f);
                    const auto& listed = popup->HeroCombatModifiersPanel->Instances();
                    ASSERT_EQ(listed.size(), 1u) << "the restriction is listed";
                }
                Close();
                // The refused click must not have been stored as a decision: closing now ends the
                // wait without a fight.
                ASSERT_TRUE(wait.IsCompleted());
                EXPECT_FALSE(wait.Result().GoToFight);
            }
            // A fighting army under a hero the rules admit goes: the portrait is not greyed.
            auto admitted = std::make_shared<Core::BattleEnvironmentSetup>();
            // The modifiers are present, but no hero is put on the restricted list. The archers
            // led in the last round are still in the army, so the rules alone make the difference.
            admitted->HeroFactionModifiers = std::make_shared<Core::HeroFactionModifiers>();
            PreFightPopup* popup = Show(Data(admitted));
            EXPECT_TRUE(popup->CanFightWithArmy());
            EXPECT_FLOAT_EQ(popup->HeroIcon->Saturation, 0.0f);
            Close();
        }

        // The record's ShowArmy flag decides between the enemy's stacks and the overlay that
        // covers them. The header needs more than the flag: it also stays hidden when the enemy
        // hero's id is 0, while the army is still shown.
        TEST_F(PreFightPopupTest, TheOpponentIsCoveredOrShownAndNoRewardsLeaveBothPanelsClear)
        {
            Lead(Card("Archers"));
            auto opponentHero = [](int id)
            {
                auto hero = std::make_shared<Scripts::Testing::GamePlayHeroStub>();
                hero->Definition = std::make_shared<Core::Players::Hero>();
                hero->Definition->SetId(id);
                return hero;
            };
            struct Case
            {
                const char* Name;
                bool ShowArmy;
                int HeroId;
                bool HeaderShown;
            };
            for (const Case& c : {Case{"hidden army", false, 5, false}, Case{"hero without id", true, 0, false},
                                  Case{"shown", true, 5, true}})
            {
                SCOPED_TRACE(c.Name);
                PreFightScreenData data = Data();
                auto player = std::make_shared<ZelvanPlayer>();
                player->ChangeHero(opponentHero(c.HeroId));
                data.Opponent->ChangePlayer(player);
                // One stack is set in all three cases, so an empty enemy list in the hidden case
                // comes from the flag and not from missing data.
                data.Opponent->Units = std::make_shared<CardZelvanPlayerSetup::StackList>(
                    CardZelvanPlayerSetup::StackList{Card("Wolves").Stack});
                data.ShowArmy = c.ShowArmy;
                PreFightPopup* popup = Show(data);
                ASSERT_NE(popup, nullptr);
                EXPECT_TRUE(popup->OpponentPanel->ActiveSelf());
                EXPECT_EQ(popup->OpponentHeader->Owner()->ActiveSelf(), c.HeaderShown);
                EXPECT_EQ(popup->OpponentArmy->Owner()->ActiveSelf(), c.ShowArmy);
                EXPECT_EQ(popup->OpponentArmy->Stacks().size(), c.ShowArmy ? 1u : 0u);
                const auto& shown = popup->OpponentArmy->Instances();
                ASSERT_EQ(shown.size(), c.ShowArmy ? 1u : 0u) << "a view per enemy stack";
                if (c.ShowArmy)
                {
                    // The view must hold the same stack object as the list, and its slot the
                    // template of that stack, so a view cannot show one unit and stand for
                    // another.
                    EXPECT_EQ(shown.front()->Stack, popup->OpponentArmy->Stacks().front());
                    EXPECT_EQ(shown.front()->Slot->Unit, shown.front()->Stack->UnitTemplate());
                }
                EXPECT_EQ(popup->HiddenArmyOverlay->ActiveSelf(), !c.ShowArmy);
                EXPECT_EQ(popup->Caption->GetText(), "Prepare for Battle");
                EXPECT_FALSE(popup->m_BribeButton->ActiveSelf()) << "the bribe is offered by other means only";
                // What an earlier showing wrote is gone: no rewards are at stake.
                EXPECT_FALSE(popup->BattleRewards->CurrencyRewards->Owner()->ActiveSelf());
                // Puts one reward row into the panel just before closing. The next round's check
                // that the rewards are inactive then fails if the popup does not clear its panel
                // on showing.
                Korvel::Framework::Currencies::GameCurrencyRewards left;
                left.Rewards.push_back({});
                popup->BattleRewards->SetCurrencyRewards(left);
                Close();
            }
        }

        // Placing works in two passes: cards with a usable stored slot go first, then the others
        // fill the free slots from the left. For A without a slot, B stored at 2 and C without a
        // slot, B takes 2, A takes 0 and C takes 1, which reads A, C, B.
        TEST_F(PreFightPopupTest, StoredSlotsComeFirstAndCardsWithoutAUsablePlaceTakeTheFreeSlotsOrAreLeftOut)
        {
            const ArmyStackCard a = Card("A"), b = Card("B"), c = Card("C"), d = Card("D");
            // Army pairs a card with its stored slot, nullopt standing for none. Slots holds the
            // expected card ids of the first three slots, with 0 for an empty one. Warned tells
            // whether a card was left over and had to be logged.
            struct Case
            {
                const char* Name;
                std::vector<std::pair<ArmyStackCard, std::optional<int>>> Army;
                std::vector<int> Slots;
                bool Warned;
            };
            for (const Case& test : {
                     // The other cases follow the same two passes. Slots 7 and 4 cannot be used,
                     // so their cards count as unplaced. With A and B both stored at 1, A comes
                     // first and keeps it, and B moves to the free slot 0. With 0, 1 and 2 taken,
                     // D finds nothing and is reported.
                     Case{"stored before free",
                          {{a, std::nullopt}, {b, 2}, {c, std::nullopt}},
                          {a.Id, c.Id, b.Id},
                          false},
                     Case{"outside the slots", {{a, 7}, {b, 0}}, {b.Id, a.Id, 0}, false},
                     Case{"on a locked slot", {{a, 4}, {b, std::nullopt}}, {a.Id, b.Id, 0}, false},
                     Case{"on a taken slot", {{a, 1}, {b, 1}}, {b.Id, a.Id, 0}, false},
                     Case{"more cards than slots",
                          {{a, 0}, {b, 1}, {c, 2}, {d, std::nullopt}},
                          {a.Id, b.Id, c.Id},
                          true},
                 })
            {
                SCOPED_TRACE(test.Name);
                heroes.Selected->Units->Army().clear();
                // Positions are kept apart from the army, so both are cleared; a slot stored by
                // the previous case would otherwise steer this one.
                heroes.Selected->StackPositions().clear();
                for (const auto& [card, slot] : test.Army)
                    Lead(card, slot);
                // A copy taken before the popup opens. Moving a card to a free slot is a matter of
                // display, and comparing with this copy shows that nothing was written back to the
                // hero.
                const auto stored = heroes.Selected->StackPositions();
                // Emptied so that the warning looked for below can only come from this showing.
                log.Clear();
                PreFightPopup* popup = Show(Data());
                ASSERT_NE(popup, nullptr);
                std::vector<int> shown = SlotIds(popup);
                // Three slots are open in this setup and slot 3 is locked, so the list is cut to
                // the part the cases describe.
                shown.resize(3);
                EXPECT_EQ(shown, test.Slots);
                EXPECT_TRUE(popup->HeroArmy->GetSlot(3)->Locked);
                EXPECT_EQ(log.Contains("has no free slot left"), test.Warned);
                EXPECT_EQ(heroes.Selected->StackPositions(), stored) << "saved positions stay";
                // The log of calls is not cleared inside the loop, so this covers the showings of
                // earlier rounds as well.
                EXPECT_TRUE(heroes.Calls.empty()) << "showing the army changes nothing";
                Close();
            }
        }

        // Of the scores 1, 9, 9 and 5 the two nines come first in army order, then the five. The
        // card with score 1 was led in slot 0 and drops out, as three slots are open.
        TEST_F(PreFightPopupTest, AutofillPutsTheStrongestInTheFirstSlotsKeepingArmyOrderForEqualScores)
        {
            const ArmyStackCard weak = Card("Weak", 1), first = Card("First", 9), second = Card("Second", 9),
                                middle = Card("Middle", 5);
            Lead(weak, 0);
            PreFightPopup* popup = Show(Data());
            popup->AutofillArmy();
            // The order of the calls matters as much as the result: the old unit is taken out
            // before the first new one is added, so slot 0 is free when it is filled.
            EXPECT_THAT(heroes.Calls,
                        ElementsAre("remove " + std::to_string(weak.Id), "add " + std::to_string(first.Id) + "@0",
                                    "add " + std::to_string(second.Id) + "@1",
                                    "add " + std::to_string(middle.Id) + "@2"));
            std::vector<int> shown = SlotIds(popup);
            shown.resize(3);
            EXPECT_EQ(shown, (std::vector<int>{first.Id, second.Id, middle.Id}));
            Close();

            // Fewer cards than slots: as many as there are.
            army.Cards.resize(2);
            heroes.Calls.clear();
            popup = Show(Data());
            popup->AutofillArmy();
            std::vector<int> fewer = SlotIds(popup);
            fewer.resize(3);
            EXPECT_EQ(fewer, (std::vector<int>{first.Id, weak.Id, 0}));
            Close();
        }

        // A hero change has to reach three places: the hero service, the record the battle will
        // use, and the popup's own view. The record is checked through the test's copy, which
        // shares its Player side with the popup.
        TEST_F(PreFightPopupTest, AHeroChangeReplacesTheSidesParticipantAndArmyAndSlotEventsReachTheHeroService)
        {
            const ArmyStackCard archers = Card("Archers"), wolves = Card("Wolves");
            Lead(archers, 0);
            auto other = Hero(8);
            // The wolves go straight into the army with no stored position, so they are expected
            // in the first free slot, 0, after the change.
            other->Units->Army().push_back(wolves.Stack);
            PreFightScreenData data = Data();
            PreFightPopup* popup = Show(data);
            // Held across the change, so the old participant can be told apart from the one the
            // factory makes.
            auto before = data.Player->Player();

            popup->ChangeHero(popup->HeroHeader.Get(), other.get());
            EXPECT_EQ(heroes.Selected, other);
            // Exactly one: showing the popup makes no participant of its own, and the change makes
            // a single one, which the record and the header must share.
            ASSERT_EQ(factory.Made.size(), 1u);
            EXPECT_EQ(data.Player->Player(), factory.Made[0]);
            EXPECT_NE(data.Player->Player(), before);
            EXPECT_EQ(data.Player->Units, other->Units->SharedStacks()) << "the battle is fought with the new army";
            EXPECT_EQ(SlotIds(popup)[0], wolves.Id);
            EXPECT_EQ(popup->HeroHeader->Hero(), factory.Made[0]->PlayerHero());

            // Emptying a slot and picking a unit for it go straight to the hero service.
            heroes.Calls.clear();
            auto* slot = popup->HeroArmy->GetSlot(1);
            slot->OnEmptyClick();
            ASSERT_EQ(popup->UnitSelector->OpenSlot(), slot);
            // Hero 7 leads the archers, but hero 8 does not, so they can be picked for the open
            // slot 1. That slot is empty, and so an add is logged with no remove before it.
            EXPECT_TRUE(popup->UnitSelector->Pick(archers.Id));
            popup->HeroArmy->GetSlot(0)->EmptySlot();
            EXPECT_THAT(heroes.Calls,
                        ElementsAre("add " + std::to_string(archers.Id) + "@1", "remove " + std::to_string(wolves.Id)));
            // A locked slot opens nothing.
            popup->UnitSelector->Hide();
            popup->HeroArmy->GetSlot(4)->OnEmptyClick();
            // Hiding the picker does not forget its slot. A click on the locked slot 4 must
            // neither replace it nor bring the picker back.
            EXPECT_EQ(popup->UnitSelector->OpenSlot(), slot) << "still the last one opened";
            EXPECT_FALSE(popup->UnitSelector->Owner()->ActiveSelf());
            Close();
        }

        // Being barred and being led are separate marks. Scores 8, 5 and 2 give the order wolves,
        // knights, archers; the barred wolves keep their place at the top and are dimmed there,
        // while the led archers are marked as in the army.
        TEST_F(PreFightPopupTest, TheUnitPickerListsTheStrongestFirstMarksTheLedCardsAndRefusesABarredOne)
        {
            const ArmyStackCard archers = Card("Archers", 2), wolves = Card("Wolves", 8), knights = Card("Knights", 5);
            Lead(archers, 0);
            auto barred = std::make_shared<Core::BattleEnvironmentSetup>();
            barred->UnitConstrain = std::make_shared<BarUnit>("Wolves");
            PreFightPopup* popup = Show(Data(barred));
            popup->HeroArmy->GetSlot(1)->OnEmptyClick();
            auto* picker = popup->UnitSelector.Get();
            ASSERT_TRUE(picker->Owner()->ActiveSelf());
            std::vector<int> listed;
            for (const auto* view : picker->UnitCards->Cards())
            {
                listed.push_back(view->StackCard().Id);
                EXPECT_EQ(view->Disabled(), view->StackCard().Id == wolves.Id) << "the battle bars the wolves";
                EXPECT_EQ(view->InArmy(), view->StackCard().Id == archers.Id) << "the archers lead the army";
                // Only the led card loses its button. The barred wolves can still be touched, so
                // the refusal has to come from Pick, which is checked below.
                EXPECT_EQ(view->CardButton->Interactable(), view->StackCard().Id != archers.Id);
            }
            EXPECT_EQ(listed, (std::vector<int>{wolves.Id, knights.Id, archers.Id}));
            // The last child has the index of the child count less one, so this holds however many
            // cards the list has.
            EXPECT_EQ(picker->EmptyCardButton->SiblingIndex(),
                      static_cast<int>(picker->EmptyCardButton->Parent()->Children().size()) - 1)
                << "the empty-slot card comes last";
            EXPECT_FALSE(picker->Pick(wolves.Id)) << "a barred unit cannot be picked";
            // A refused pick must stop before the hero service: there is neither an add nor a
            // remove of whatever the slot held.
            EXPECT_TRUE(heroes.Calls.empty());
            EXPECT_TRUE(picker->Pick(knights.Id));
            EXPECT_TRUE(picker->Owner()->ActiveSelf()) << "the picker stays open";
            EXPECT_EQ(SlotIds(popup)[1], knights.Id);
            // The score of 5 given to the knights above is what the slot's card must show after
            // the pick.
            EXPECT_FLOAT_EQ(popup->HeroArmy->GetSlot(1)->CardFill->Power(), 5.0f) << "the card shows its power";
            EXPECT_TRUE(picker->UnitCards->Find(knights.Id)->InArmy()) << "the marks follow the pick";
            Close();
        }

        // Follows one slot through a replacement, a repeated pick and an emptying. The picker
        // remembers which slot opened it, so its cards act on that slot without naming it, and the
        // marks in the list have to follow each step.
        TEST_F(PreFightPopupTest, ATouchOnAPickerCardRefillsTheChosenSlotAndTheEmptyCardEmptiesIt)
        {
            const ArmyStackCard archers = Card("Archers", 2), wolves = Card("Wolves", 8);
            Lead(archers, 0);
            PreFightPopup* popup = Show(Data());
            auto* picker = popup->UnitSelector.Get();
            auto* slot = popup->HeroArmy->GetSlot(0);
            // On a slot this click opens the picker for it; the picker's own OnEmptyClick further
            // down empties the chosen slot instead.
            slot->OnEmptyClick();
            ASSERT_TRUE(picker->Owner()->ActiveSelf());
            ASSERT_EQ(picker->OpenSlot(), slot);
            // Compares positions in x and y, leaving out depth, to see that the selection mark was
            // moved onto the slot that was clicked.
            const Engine::Vector3 mark = picker->SelectorGraphic->GetTransform()->Position();
            const Engine::Vector3 at = slot->Owner()->GetTransform()->Position();
            EXPECT_FLOAT_EQ(mark.x, at.x) << "the mark sits on the chosen slot";
            EXPECT_FLOAT_EQ(mark.y, at.y);

            // The wolves' card, touched: the slot is emptied first, then holds the wolves.
            heroes.Calls.clear();
            // Goes through the card's click rather than Pick, so the link from the card to the
            // picker is tested too.
            picker->UnitCards->Find(wolves.Id)->Click();
            EXPECT_THAT(heroes.Calls,
                        ElementsAre("remove " + std::to_string(archers.Id), "add " + std::to_string(wolves.Id) + "@0"));
            EXPECT_EQ(SlotIds(popup)[0], wolves.Id);
            EXPECT_TRUE(picker->UnitCards->Find(wolves.Id)->InArmy());
            EXPECT_FALSE(picker->UnitCards->Find(archers.Id)->InArmy()) << "the archers are back in the list";
            EXPECT_TRUE(picker->Owner()->ActiveSelf());

            // Touched again although it is in the slot: emptied and filled again.
            heroes.Calls.clear();
            // Picking the unit that already stands in the slot takes the same path as a
            // replacement: it is removed and added again, and Pick still reports success.
            ASSERT_TRUE(picker->Pick(wolves.Id));
            EXPECT_THAT(heroes.Calls,
                        ElementsAre("remove " + std::to_string(wolves.Id), "add " + std::to_string(wolves.Id) + "@0"));

            heroes.Calls.clear();
            picker->OnEmptyClick();
            EXPECT_THAT(heroes.Calls, ElementsAre("remove " + std::to_string(wolves.Id)));
            EXPECT_FALSE(slot->Filled);
            EXPECT_FALSE(picker->UnitCards->Find(wolves.Id)->InArmy());

            // Without the marked cards: a unit in the army leaves the list.
            picker->UnitCards->m_ShowInArmyUnits = false;
            picker->Pick(archers.Id);
            EXPECT_FALSE(picker->UnitCards->Find(archers.Id)->Owner()->ActiveSelf());
            EXPECT_TRUE(picker->UnitCards->Find(wolves.Id)->Owner()->ActiveSelf());
            picker->Hide();
            EXPECT_FALSE(picker->Owner()->ActiveSelf());
            Close();
        }

        // Slots 0 and 2 are filled and slot 1 is empty. The exact comparison asks for one request
        // per filled slot in slot order, with none for the empty slot and no repeats.
        TEST_F(PreFightPopupTest, EveryFilledSlotAsksForItsStacksTimerWhenShownAndAgainWhenTheArmyIsHealed)
        {
            const ArmyStackCard archers = Card("Archers"), wolves = Card("Wolves");
            Lead(archers, 0);
            Lead(wolves, 2);
            PreFightPopup* popup = Show(Data());
            ASSERT_NE(popup->ArmyHealing.Get(), nullptr);
            EXPECT_EQ(army.Heal.Asked, (std::vector<std::shared_ptr<CardUnitStack>>{archers.Stack, wolves.Stack}));
            // Cleared so that the second comparison sees the requests of the healing event alone.
            army.Heal.Asked.clear();
            // Raises the event by hand without healing anything; the slots must ask again because
            // they were told, not because a stack changed.
            popup->ArmyHealing->OnArmyHealed.Invoke();
            EXPECT_EQ(army.Heal.Asked, (std::vector<std::shared_ptr<CardUnitStack>>{archers.Stack, wolves.Stack}));
            Close();
        }

        // A rule of the battle: one buff of the class at the value for the units of one side.
        std::shared_ptr<Core::UnitBuffCombatModificator> SideRule(int side, const std::string& buffClass, int32_t value)
        {
            // The class name serves as name, type reference and start of the caption, and {0} is
            // the place for the value. Two rules built with the same class and value therefore
            // show the same caption, which the countered case below relies on.
            auto kind = std::make_shared<Scripts::Runtime::Units::UnitBuffTemplate>();
            kind->Name = buffClass;
            kind->m_BuffTypeReference = buffClass;
            kind->m_Caption = buffClass + " {0}";
            kind->m_ShortCaption = "{0}";
            auto rule = std::make_shared<Core::UnitBuffCombatModificator>();
            // Limits the rule to one side by player number: in these tests 0 is the player and 1
            // the enemy. The condition and the buff list come with the new rule, so entries are
            // simply added to them.
            rule->Condition->Conditions.push_back(
                std::make_shared<Scripts::Runtime::Units::PlayerNumberCondition>(side));
            rule->Buffs->push_back({kind, value});
            return rule;
        }

        // The captions a card's or an enemy stack's rule views show, with the tint of each plate.
        struct ShownRule
        {
            std::string Caption;
            Engine::Color Tint;
            bool operator==(const ShownRule&) const = default;
        };
        // A missing panel counts as showing no rules, and a view without a plate image gets the
        // default colour. Either way the comparison in the test fails with readable values instead
        // of following a null pointer.
        std::vector<ShownRule> RulesOn(const Scripts::UI::CombatModificators::CombatModifiersPanel* panel)
        {
            std::vector<ShownRule> shown;
            if (panel == nullptr)
                return shown;
            for (const auto& view : panel->Instances())
            {
                const auto* plate = view->GetComponent<Engine::UI::Image>();
                shown.push_back({view->Description->GetText(), plate != nullptr ? plate->GetColor() : Engine::Color{}});
            }
            return shown;
        }

        // Runs the same showing with a plain penalty of -1 and with a rule that counters it. Both
        // carry the same caption, so the tint has to tell them apart: negative for the first,
        // positive for the second. The enemy's rule must stay off the player's cards, and the
        // player's off the enemy's.
        TEST_F(PreFightPopupTest, EachCardShowsTheRulesOnItsSideTintedAsABonusOrAPenaltyAndFilledSlotsKeepOneViewEach)
        {
            const ArmyStackCard archers = Card("Archers", 2), knights = Card("Knights", 5), wolves = Card("Wolves", 8);
            Lead(archers, 0);
            Lead(knights, 1);
            auto chill = SideRule(0, "AttackBuff", -1);
            auto counter = std::make_shared<Core::CounterUnitBuffCombatModificator>();
            // The countered rule is built with the same side, class and value as the chill, so its
            // card text is expected to equal chillShown.
            counter->CounterBuff = SideRule(0, "AttackBuff", -1);
            std::vector<Scripts::UI::CombatModificators::CombatModificatorView*> rendered;
            // Collects the views the rule is drawn on. The pointers are counted and not followed,
            // since a view may be gone by the time the list is read.
            counter->OnRender = [&rendered](Scripts::UI::CombatModificators::CombatModificatorView& view)
            { rendered.push_back(&view); };
            auto guard = SideRule(1, "DefenseBuff", 2);
            const std::string chillShown = chill->GetCaptions(true).front();
            // Built by hand and not through Card, so the enemy's stack does not enter the player's
            // collection, where auto-fill and the picker would find it.
            auto ghouls = std::make_shared<CardUnitStack>();
            ghouls->SetUnitTemplate(std::make_shared<Scripts::Runtime::Units::UnitTemplate>("Ghouls"));
            ghouls->SetMaxCount(5);
            ghouls->SetCount(5);

            struct Case
            {
                const char* Name;
                std::shared_ptr<Core::UnitBuffCombatModificator> OnPlayer;
                bool Penalty;
            };
            for (const Case& c : {Case{"the chill", chill, true}, Case{"the chill countered", counter, false}})
            {
                SCOPED_TRACE(c.Name);
                rendered.clear();
                auto environment = std::make_shared<Core::BattleEnvironmentSetup>();
                environment->Unitbuffs = std::vector<std::shared_ptr<Core::IUnitCombatEffect>>{c.OnPlayer, guard};
                PreFightScreenData data = Data(environment);
                data.Opponent->Units =
                    std::make_shared<CardZelvanPlayerSetup::StackList>(CardZelvanPlayerSetup::StackList{ghouls});
                PreFightPopup* popup = Show(data);
                ASSERT_NE(popup, nullptr);
                auto* first = popup->HeroArmy->GetSlot(0)->CardFill.Get();
                ASSERT_NE(first, nullptr);
                const Engine::Color tint = c.Penalty ? first->CombatModifiers->Prefab->NegativeColor
                                                     : first->CombatModifiers->Prefab->PositiveColor;
                // Guards the tint checks: with two equal colours a bonus drawn as a penalty would
                // go unnoticed.
                EXPECT_NE(first->CombatModifiers->Prefab->NegativeColor, first->CombatModifiers->Prefab->PositiveColor);
                const std::vector<ShownRule> expected{{chillShown, tint}};
                for (int slot : {0, 1})
                    EXPECT_EQ(RulesOn(popup->HeroArmy->GetSlot(slot)->CardFill->CombatModifiers.Get()), expected)
                        << "slot " << slot << ": the player's rule only";
                // OnRender is set on the countered rule alone, so the list must be empty for the
                // chill and filled for the counter.
                EXPECT_EQ(rendered.empty(), c.Penalty) << "the countered rule hands its views to its watcher";

                // The enemy's stack shows the enemy's rule, not the player's.
                const auto& enemies = popup->OpponentArmy->Instances();
                ASSERT_EQ(enemies.size(), 1u);
                // The rule panel belongs to the derived display, so the cast also checks that the
                // enemy's list was built from that kind of view.
                const auto* enemy =
                    dynamic_cast<const Scripts::UI::CombatModificators::UnitTemplateStackDisplay*>(enemies[0].Get());
                ASSERT_NE(enemy, nullptr);
                const auto enemyRules = RulesOn(enemy->CombatModifiers.Get());
                ASSERT_EQ(enemyRules.size(), 1u);
                EXPECT_EQ(enemyRules[0].Caption, guard->GetCaptions(true).front());

                // Filled by the picker and again by auto-fill, each card still shows the rule once.
                popup->HeroArmy->GetSlot(2)->OnEmptyClick();
                ASSERT_TRUE(popup->UnitSelector->Pick(wolves.Id));
                popup->UnitSelector->Hide();
                // Refills slots whose cards already show a rule. Views that were added without
                // clearing the old ones would appear here as a second entry, and the comparison
                // with the single expected rule would fail.
                popup->AutofillArmy();
                for (int slot : {0, 1, 2})
                {
                    ASSERT_TRUE(popup->HeroArmy->GetSlot(slot)->Filled) << slot;
                    EXPECT_EQ(RulesOn(popup->HeroArmy->GetSlot(slot)->CardFill->CombatModifiers.Get()), expected)
                        << "slot " << slot;
                }
                Close();
            }
        }

        // Handlers get both the popup and the record it was shown with, on showing and on hiding
        // alike, so a listener need not keep the record in between.
        TEST_F(PreFightPopupTest, TheShowAndHideEventsCarryThePopupAndItsRecord)
        {
            Lead(Card("Archers"));
            std::vector<std::string> heard;
            // Kept in a named variable because the same handler is passed to UnsubscribeOnShowed
            // later.
            PreFightPopup::ShowHandler onShow(
                [&heard](PreFightPopup* popup, const PreFightScreenData& data)
                { heard.push_back(std::string(popup != nullptr ? "shown " : "? ") + data.Caption); });
            PreFightPopup::ShowHandler onHide(
                [&heard](PreFightPopup* popup, const PreFightScreenData& data)
                { heard.push_back(std::string(popup != nullptr ? "hidden " : "? ") + data.Caption); });
            PreFightPopup::SubscribeOnShowed(onShow);
            PreFightPopup::SubscribeOnHiden(onHide);
            Show(Data());
            Close();
            EXPECT_THAT(heard, ElementsAre("shown Prepare for Battle", "hidden Prepare for Battle"));

            PreFightPopup::UnsubscribeOnShowed(onShow);
            // The hide handler is never unsubscribed singly and leaves through this reset. The
            // second showing must then add nothing to the two entries.
            PreFightPopup::ResetEvents();
            Show(Data());
            Close();
            EXPECT_EQ(heard.size(), 2u);
        }

        // Listens through the events service instead of the popup's own handlers. The service
        // turns the record into a smaller description: whether the battle's source is a map, and
        // the overlay parent that map rules may use.
        TEST_F(PreFightPopupTest, TheMapsRulesHearEachShowAndHideWithTheOverlayParentAndTheBattlesSource)
        {
            Lead(Card("Archers"));
            std::vector<std::string> heard;
            Scripts::Runtime::Map::IPreFightPopupEvents::Handler onShow(
                [&heard](const Scripts::Runtime::Map::PreFightPopupShowing& popup)
                {
                    heard.push_back(std::string("shown ") + (popup.IsMap ? "map" : "other") +
                                    (popup.MiddlePanelOverlay != nullptr ? " over its middle panel" : ""));
                });
            Scripts::Runtime::Map::IPreFightPopupEvents::Handler onHide(
                [&heard](const Scripts::Runtime::Map::PreFightPopupShowing& popup)
                { heard.push_back(std::string("hidden ") + (popup.IsMap ? "map" : "other")); });
            {
                // The block sets the service's lifetime. The handlers are declared outside it and
                // outlive the service, so the silence checked at the end comes from the service
                // being gone.
                Scripts::Screens::Popups::PreFightPopupEvents events;
                events.OnShowed().Add(onShow);
                events.OnHiden().Add(onHide);
                PreFightScreenData map = Data();
                // The type of the source decides the flag: map data is heard as "map" and the
                // arena data below as "other". The overlay parent is passed on in both cases.
                map.BattleSourceData = std::make_shared<Core::MapSourceData>(4, 1);
                Show(map);
                Close();
                PreFightScreenData arena = Data();
                arena.BattleSourceData = std::make_shared<Core::ArenaSourceData>(2);
                Show(arena);
                Close();
            }
            EXPECT_THAT(heard, ElementsAre("shown map over its middle panel", "hidden map",
                                           "shown other over its middle panel", "hidden other"));
            // Shown once more after the block has ended. The count must stay at the four entries
            // from the two showings above.
            Show(Data());
            Close();
            EXPECT_EQ(heard.size(), 4u) << "nothing is passed on once the service is gone";
        }
    } // namespace
} // namespace PreFightTesting
