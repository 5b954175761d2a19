/*
 * Tests the army tab of the card screen against the fixture's fake services. A test builds owned
 * units and gives some of them hero slots first, then calls Show, so the panel fills itself from
 * finished data. After that it clicks cards, invokes drag events by hand or changes a stack, and
 * reads the result back from the slots, the list views and heroes.Saves, the text record of what
 * was saved to the hero. Selection is shared state: clicks put a card into the one
 * SelectDetailObject, and the use, drop and drag steps act on whatever it holds. Animated moves
 * need runtime.RunFrames before their end state can be read.
 */
#include "CardScreensFixture.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"

#include "framework/Testing/ManualClock.h"
#include "game/CardScreens/UnitArmyDragPanel.h"
#include "game/Heroes/Fraction.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/ServicesTesting/NoTimersManager.h"
#include "game/UnitCards/UnitCard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace CardScreensTesting
{
    namespace
    {
        using Scripts::Runtime::CardScreens::CardDragFinished;
        using ::testing::ElementsAre;
        using ::testing::IsEmpty;

        // The card members stay empty until a test assigns them. They are copies, but their Stack
        // pointer is shared with the panel, so first.Stack->SetCount(3) in a test changes the very
        // stack the views show.
        class CardArmyPanelTest : public CardScreensFixture
        {
        protected:
            // Five owned units, the strongest first by power; Fifth and Third lead in slots 0 and 2.
            void FiveUnitsTwoSlotted()
            {
                // The scores are all different, so sorting by power has no ties and gives First to
                // Fifth.
                first = Unit("First", 50);
                second = Unit("Second", 40);
                third = Unit("Third", 30);
                fourth = Unit("Fourth", 20);
                fifth = Unit("Fifth", 10);
                // The leaders are the weakest and the middle unit, so slot order (Fifth, Third)
                // contradicts power order and a mix-up of the two shows in the results. Lead
                // writes no entry to heroes.Saves, which lets tests expect an empty record after
                // Show.
                Lead(fifth, 0);
                Lead(third, 2);
            }

            // Needs Show first, because it clicks the card's view in the list.
            void Touch(const ArmyStackCard& card) { ListCard(card)->Click(); }

            // The touch has to come before the drag: Drag carries the current selection, and the
            // touch is what makes this card the selection.
            void DragFromList(const ArmyStackCard& card, HeroArmyCardSlot* target)
            {
                Touch(card);
                Drag(target);
            }

            // Clicking the slot's card selects it together with its slot index. That is how the
            // drag knows it starts from a slot and must take the unit out of it.
            void DragFromSlot(int index, HeroArmyCardSlot* target)
            {
                Slot(index)->CardFill->Click();
                Drag(target);
            }

            // Plays a whole drag by invoking the two events directly, with no pointer movement.
            // The order matters: a unit dragged from a slot is removed, and that removal saved, at
            // the start, and the finish only decides where it goes. A null target means it was
            // dropped outside the slots.
            void Drag(HeroArmyCardSlot* target)
            {
                auto* drag = Panel()->UnitDrag.Get();
                auto* selection = Panel()->SelectDetailObject.Get();
                drag->OnDragStartedEvent.Invoke(drag, selection);
                drag->OnDragFinishedEvent.Invoke(drag, CardDragFinished{selection, target});
            }

            ArmyStackCard first, second, third, fourth, fifth;
        };

        TEST_F(CardArmyPanelTest, SlottedUnitsComeFirstInThePagingOrderThenTheListInSortOrder)
        {
            FiveUnitsTwoSlotted();
            ASSERT_NE(Show(), nullptr);

            // SlotIds gives one entry per slot, with 0 for an empty one, so the gap at slot 1
            // stays visible here although OrderIndex skips it.
            EXPECT_THAT(SlotIds(), ElementsAre(fifth.Id, 0, third.Id, 0, 0));
            EXPECT_EQ(ListCard(fifth)->OrderIndex, 0);
            EXPECT_EQ(ListCard(third)->OrderIndex, 1) << "the empty slot 1 before it is not counted";
            EXPECT_EQ(Slot(2)->CardFill->OrderIndex, 1);
            // Two units are slotted, so the list continues at 2. The numbering skips Third, which
            // already has index 1, and Fourth ends up at 4.
            EXPECT_EQ(ListCard(first)->OrderIndex, 2);
            EXPECT_EQ(ListCard(second)->OrderIndex, 3);
            EXPECT_EQ(ListCard(fourth)->OrderIndex, 4);
            EXPECT_TRUE(ListCard(fifth)->InArmy());
            EXPECT_FALSE(ListCard(first)->InArmy());
            EXPECT_THAT(heroes.Saves, IsEmpty()) << "showing the army saves nothing";

            // Paging positions are 0 Fifth, 1 Third, 2 First, 3 Second and 4 Fourth, so 3 finds
            // Second. Position 7 is past the last card and gives an empty optional and a log line
            // instead of failing.
            ASSERT_TRUE(Panel()->CardAt(3).has_value());
            EXPECT_EQ(Panel()->CardAt(3)->Id, second.Id);
            EXPECT_FALSE(Panel()->CardAt(7).has_value());
            EXPECT_TRUE(log.Contains("CARD NOT FOUND! at index: 7"));
        }

        TEST_F(CardArmyPanelTest, UseAndDropGoThroughTheHeroService)
        {
            FiveUnitsTwoSlotted();
            Show();

            Touch(first);
            auto* selection = Panel()->SelectDetailObject.Get();
            EXPECT_TRUE(selection->IsSelected());
            EXPECT_EQ(selection->Card().Id, first.Id);
            // First comes from the list, so it can be used but not dropped; the slot card further
            // down shows the opposite pair.
            EXPECT_TRUE(selection->UseButton->ActiveSelf());
            EXPECT_FALSE(selection->DropButton->ActiveSelf());
            // Use takes the first open slot that is empty. Slot 0 holds Fifth, so First lands in
            // slot 1 and is saved as "@1".
            selection->UseClick();
            EXPECT_THAT(SlotIds(), ElementsAre(fifth.Id, first.Id, third.Id, 0, 0));
            EXPECT_THAT(heroes.Saves, ElementsAre("add " + std::to_string(first.Id) + "@1"));
            EXPECT_TRUE(ListCard(first)->InArmy());
            EXPECT_FALSE(selection->Owner()->ActiveSelf()) << "the raised card goes out of view";
            // -1 marks a selection that belongs to no slot.
            EXPECT_EQ(selection->SlotIndex, -1);
            // First now stands between Fifth (0) and Third, so its paging index falls from 2 to 1.
            EXPECT_EQ(ListCard(first)->OrderIndex, 1);

            Slot(2)->CardFill->Click();
            EXPECT_EQ(selection->SlotIndex, 2);
            EXPECT_FALSE(selection->UseButton->ActiveSelf());
            EXPECT_TRUE(selection->DropButton->ActiveSelf());
            // UseClick serves both buttons: with a slot index set it removes the unit instead of
            // adding it.
            selection->UseClick();
            EXPECT_THAT(SlotIds(), ElementsAre(fifth.Id, first.Id, 0, 0, 0));
            // Only the last entry is compared, because the record still holds the add from the
            // first half of the test.
            EXPECT_EQ(heroes.Saves.back(), "remove " + std::to_string(third.Id));
            EXPECT_FALSE(ListCard(third)->InArmy());
            // The hero's own stored positions must lose the unit too, not just the view.
            EXPECT_FALSE(heroes.Selected->StackPositions().count(third.Id));
        }

        TEST_F(CardArmyPanelTest, ATouchedCardUncoversItsShelfAndADragCoversItAgain)
        {
            FiveUnitsTwoSlotted();
            Show();
            auto* selection = Panel()->SelectDetailObject.Get();
            ASSERT_NE(selection->Shelf.Get(), nullptr);
            ASSERT_FALSE(selection->moveOnSelect.empty());
            // The shelf is a strip that the face of the card hides; these are the parts that slide
            // to uncover it.
            Engine::UI::LayoutRect* face = selection->moveOnSelect.front().Get();
            Engine::SceneObject* shelf = selection->Shelf->Owner();
            EXPECT_FALSE(shelf->ActiveSelf()) << "covered while the card is down";

            Touch(first);
            runtime.RunFrames(14); // past the 0.2 s rise
            EXPECT_TRUE(shelf->ActiveSelf());
            // The height is read only now, with the shelf active, and must be above 0, or the
            // check on the slide would also pass for a face that never moved.
            const float shelfHeight = selection->Shelf->GetRect().height;
            ASSERT_GT(shelfHeight, 0);
            EXPECT_FLOAT_EQ(face->AnchoredPosition().y, -shelfHeight) << "the face slid down by the shelf";

            auto* drag = Panel()->UnitDrag.Get();
            // The start and finish events are sent separately here, rather than through Drag, so
            // that frames can run in between and the lowering can be checked before the drop.
            drag->OnDragStartedEvent.Invoke(drag, selection);
            EXPECT_FALSE(selection->IsSelected()) << "a drag lowers the card";
            runtime.RunFrames(8); // past the 0.1 s lowering
            EXPECT_FLOAT_EQ(face->AnchoredPosition().y, 0);
            EXPECT_FALSE(shelf->ActiveSelf()) << "covered again";
            // The drop still works although the card is no longer selected: the event carries the
            // selection object, and that still holds First.
            drag->OnDragFinishedEvent.Invoke(drag, CardDragFinished{selection, Slot(1)});
            EXPECT_THAT(SlotIds(), ElementsAre(fifth.Id, first.Id, third.Id, 0, 0));
        }

        // A card rises over its own place at the size of the card it rises from, a slot's or the
        // list's, on a plate over that place that goes with it.
        TEST_F(CardArmyPanelTest, ARaisedCardTakesTheSizeAndPlaceOfTheCardItRisesFrom)
        {
            FiveUnitsTwoSlotted();
            Show();
            auto* selection = Panel()->SelectDetailObject.Get();
            Engine::UI::LayoutRect* place = Panel()->LiftedPlace.Get();
            ASSERT_NE(place, nullptr);
            // Both kinds of source go through the same checks; the name is printed with a failure
            // to tell which of them broke.
            const std::pair<const char*, UnitStackCardPrefab*> sources[] = {{"slot 0", Slot(0)->CardFill.Get()},
                                                                            {"the list", ListCard(first)}};
            for (const auto& [name, source] : sources)
            {
                source->Click();
                runtime.RunFrames(14); // past the 0.2 s rise
                ASSERT_TRUE(selection->IsSelected()) << name;
                // The comparison is with the source view's own rectangle, so the test holds for
                // whatever sizes the layout gives to slots and list cards.
                const auto* from = dynamic_cast<const Engine::UI::LayoutRect*>(source->Owner()->GetTransform());
                const auto* raised = dynamic_cast<const Engine::UI::LayoutRect*>(selection->Owner()->GetTransform());
                // The cast gives both entries the same pointer-to-const type. Without it the
                // braced list would mix const and non-const pointers and its type could not be
                // deduced.
                for (const Engine::UI::LayoutRect* over : {raised, static_cast<const Engine::UI::LayoutRect*>(place)})
                {
                    EXPECT_FLOAT_EQ(over->GetRect().width, from->GetRect().width) << name;
                    EXPECT_FLOAT_EQ(over->GetRect().height, from->GetRect().height) << name;
                    EXPECT_FLOAT_EQ(over->Position().x, from->Position().x) << name;
                    EXPECT_FLOAT_EQ(over->Position().y, from->Position().y) << name;
                }
                EXPECT_TRUE(place->Owner()->ActiveSelf()) << name;
                // A click on the raised card puts it down again, which also leaves nothing raised
                // before the next source is tried.
                selection->Click();
                EXPECT_FALSE(place->Owner()->ActiveSelf()) << name << ": the plate goes with the card";
            }
        }

        TEST_F(CardArmyPanelTest, UseWithEveryOpenSlotFilledShowsTheTooltipAndChangesNothing)
        {
            FiveUnitsTwoSlotted();
            // Slots 0 to 2 are the open ones, so Fourth in slot 1 fills the last free place. Slots
            // 3 and 4 are still empty, but they do not count as room.
            Lead(fourth, 1);
            Show();
            ASSERT_THAT(SlotIds(), ElementsAre(fifth.Id, fourth.Id, third.Id, 0, 0));

            Touch(first);
            Panel()->SelectDetailObject->UseClick();

            EXPECT_TRUE(tooltips.IsShown());
            // The text compared is the term key itself, not a translated sentence.
            EXPECT_EQ(tooltips.ShownText(), "Info/Slots_full");
            EXPECT_THAT(SlotIds(), ElementsAre(fifth.Id, fourth.Id, third.Id, 0, 0));
            EXPECT_THAT(heroes.Saves, IsEmpty());
            // A refused use leaves the card raised, whereas a successful one takes it out of view.
            EXPECT_TRUE(Panel()->SelectDetailObject->IsSelected()) << "the selection stays";
            EXPECT_FALSE(ListCard(first)->InArmy());
        }

        TEST_F(CardArmyPanelTest, DragsFillSwapAndEmptySlotsSavingEachMove)
        {
            FiveUnitsTwoSlotted();
            Show();

            // From the list onto the empty slot 1.
            DragFromList(first, Slot(1));
            // A list unit had no slot to leave, so the drag start saves nothing and the drop adds
            // a single entry.
            EXPECT_THAT(SlotIds(), ElementsAre(fifth.Id, first.Id, third.Id, 0, 0));
            EXPECT_THAT(heroes.Saves, ElementsAre("add " + std::to_string(first.Id) + "@1"));

            // The unit of slot 2 onto the filled slot 0: they swap, saved four times.
            heroes.Saves.clear();
            // Third leaves slot 2 when the drag starts. At the drop Fifth is taken out of slot 0,
            // placed in the slot Third came from, and only then is Third added at 0. So [Fifth,
            // First, Third] becomes [Third, First, Fifth], with both removals saved before either
            // add.
            DragFromSlot(2, Slot(0));
            EXPECT_THAT(SlotIds(), ElementsAre(third.Id, first.Id, fifth.Id, 0, 0));
            EXPECT_THAT(heroes.Saves,
                        ElementsAre("remove " + std::to_string(third.Id), "remove " + std::to_string(fifth.Id),
                                    "add " + std::to_string(fifth.Id) + "@2",
                                    "add " + std::to_string(third.Id) + "@0"));
            // The stored positions must agree with the slots after the swap, since they are what
            // the hero keeps.
            EXPECT_EQ(heroes.Selected->StackPositions().at(third.Id), 0);
            EXPECT_EQ(heroes.Selected->StackPositions().at(fifth.Id), 2);

            // From the list onto a filled slot: the slot's unit goes back to the list.
            heroes.Saves.clear();
            // Second comes from the list and has no slot to offer in exchange, so First is pushed
            // out of the army rather than moved.
            DragFromList(second, Slot(1));
            EXPECT_THAT(SlotIds(), ElementsAre(third.Id, second.Id, fifth.Id, 0, 0));
            EXPECT_FALSE(ListCard(first)->InArmy());
            EXPECT_TRUE(ListCard(second)->InArmy());

            // Back onto its own slot: removed at the start, added again at the drop.
            heroes.Saves.clear();
            DragFromSlot(2, Slot(2));
            EXPECT_THAT(SlotIds(), ElementsAre(third.Id, second.Id, fifth.Id, 0, 0));
            EXPECT_THAT(heroes.Saves,
                        ElementsAre("remove " + std::to_string(fifth.Id), "add " + std::to_string(fifth.Id) + "@2"));

            // Outside every slot, and onto a locked one: the unit leaves the army.
            heroes.Saves.clear();
            // With no target the removal made at the drag start simply stands.
            DragFromSlot(2, nullptr);
            // Slot 4 is a real target, but being locked it accepts nothing, so the result is the
            // same as a drop outside: one removal and no add.
            DragFromSlot(0, Slot(4));
            EXPECT_TRUE(Slot(4)->Locked);
            EXPECT_THAT(SlotIds(), ElementsAre(0, second.Id, 0, 0, 0));
            EXPECT_THAT(heroes.Saves,
                        ElementsAre("remove " + std::to_string(fifth.Id), "remove " + std::to_string(third.Id)));
            EXPECT_FALSE(ListCard(fifth)->InArmy());
            EXPECT_FALSE(ListCard(third)->InArmy());

            // A list unit dropped outside goes back unmarked.
            heroes.Saves.clear();
            // Fourth was never in a slot, so neither the start nor the finish has anything to
            // save.
            DragFromList(fourth, nullptr);
            EXPECT_FALSE(ListCard(fourth)->InArmy());
            EXPECT_THAT(heroes.Saves, IsEmpty());
        }

        TEST_F(CardArmyPanelTest, AUnitWithoutASoundSlotShowsInTheFirstFreeOneWithoutSaving)
        {
            // No stored slot, one past the slots, a locked one, and one already taken.
            first = Unit("First", 50);
            // The powers run from 50 to 10 as in the usual set-up, but the slots are given by hand
            // below, so that one unit has a usable place and four do not.
            second = Unit("Second", 40);
            third = Unit("Third", 30);
            fourth = Unit("Fourth", 20);
            fifth = Unit("Fifth", 10);
            // Only this place is sound. First has none (-1), Third points past the five slots (9),
            // Fourth points at a locked one (4), and Fifth asks for slot 1, which Second keeps.
            Lead(second, 1);
            Lead(first, -1);
            Lead(third, 9);
            Lead(fourth, 4);
            Lead(fifth, 1);
            Show();

            // Slots 0 and 2 are the open ones left; the unit that finds none is not in the army.
            const std::vector<int> slots = SlotIds();
            // Sound places are settled before free ones are handed out. If the units were simply
            // placed one after another, First could take a slot that belongs to another unit.
            EXPECT_EQ(slots[1], second.Id) << "a sound place is kept whatever the list order";
            EXPECT_EQ(slots[0], first.Id);
            // First took slot 0, so Third, the next one without a place, gets slot 2. That uses up
            // the open slots, and Fourth and Fifth go back to the list.
            EXPECT_EQ(slots[2], third.Id);
            EXPECT_EQ(slots[3], 0);
            EXPECT_EQ(slots[4], 0);
            EXPECT_FALSE(ListCard(fourth)->InArmy());
            EXPECT_FALSE(ListCard(fifth)->InArmy());
            EXPECT_THAT(heroes.Saves, IsEmpty()) << "the saved record stays as it is";
            // Third is shown in slot 2 while its stored position remains 9: the repair is for
            // display only and is not written to the hero.
            EXPECT_EQ(heroes.Selected->StackPositions().at(third.Id), 9);
            EXPECT_TRUE(log.Contains("no free one is left"));
        }

        TEST_F(CardArmyPanelTest, FillingAgainKeepsTheViewsAndTheSortModeRebuildsItsTexts)
        {
            FiveUnitsTwoSlotted();
            Show();
            // The pointer is kept to compare identity: refilling has to reuse this view, as a new
            // one with the same content would fail.
            UnitStackCardPrefab* before = ListCard(first);
            Panel()->FillCards();
            Panel()->FillCards();
            EXPECT_EQ(ListCard(first), before);
            // Two more fills must not append duplicates: five units, five views.
            EXPECT_EQ(Panel()->UnitCards->Cards().size(), 5u);
            EXPECT_THAT(SlotIds(), ElementsAre(fifth.Id, 0, third.Id, 0, 0));

            auto* sort = Panel()->UnitCards->SortMode.Get();
            ASSERT_EQ(sort->Options().size(), 3u);
            // An option's text joins two terms with a space, the prefix and the name of the sort
            // key.
            EXPECT_EQ(sort->Options()[0].text, "Info/sort_by Label/stats_Power");
            EXPECT_EQ(sort->Options()[1].text, "Info/sort_by Label/Level");
            EXPECT_EQ(sort->Options()[2].text, "Info/sort_by Label/rarity");
            // Choosing a mode sorts the list and rebuilds the option texts, and that rebuild must
            // not reset the chosen index to 0.
            sort->SetValue(2);
            EXPECT_EQ(sort->Value(), 2) << "the rebuilt options keep the choice";
            EXPECT_THAT(SlotIds(), ElementsAre(fifth.Id, 0, third.Id, 0, 0)) << "sorting keeps the slots";
        }

        // The units not owned yet, as the unit card service lists them.
        class NotOwnedUnits final : public Scripts::Testing::UnitCardServiceStub
        {
        public:
            ENGINE_DECLARE_BASES(NotOwnedUnits, Scripts::Testing::UnitCardServiceStub);
            // Kept in the order of the Add calls, so any other order seen in the views comes from
            // the panel.
            std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanUnitCard>> Records;
            std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanUnitCard>> GetUnOwnedCards() override
            {
                return Records;
            }

            // The defaults describe a unit with no special source. Passing false for withReference
            // leaves CardReference unset, which makes a record that names no card.
            void Add(int id, bool unlocked, int rank, bool competitions = false, bool shop = false,
                     bool withReference = true)
            {
                auto record = std::make_shared<Scripts::Cards::UnOwnedZelvanUnitCard>();
                if (withReference)
                {
                    auto card = std::make_shared<Scripts::Cards::UnitCard>();
                    card->SetId(id);
                    record->CardReference = Scripts::Cards::UnitCardReference(card);
                }
                record->Unlocked = unlocked;
                record->UnlockRank = rank;
                record->UnlockInCompetitions = competitions;
                record->UnlockInShop = shop;
                Records.push_back(record);
            }
        };

        TEST_F(CardArmyPanelTest, UnitsNotOwnedYetFollowByUnlockRankWithWhereTheyAreFound)
        {
            NotOwnedUnits unowned;
            // Registered before Show, so that the panel finds these records when it fills its
            // locked units.
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&unowned}});
            constexpr int NoRank = Scripts::Runtime::CardScreens::LockedCardPrefab::NoRank;
            // The ranks are added out of order, and 901, 903 and 904 have none. 901 is marked for
            // both shop and competitions, to show which of the two wins.
            unowned.Add(901, false, NoRank, true, true);
            unowned.Add(902, false, 7);
            unowned.Add(903, false, NoRank, true);
            unowned.Add(904, false, NoRank);
            unowned.Add(905, true, 2);
            // With rank 1 this would come first if it were shown, so its absence from the ids
            // proves that records without a card are skipped.
            unowned.Add(906, false, 1, false, false, false);
            Show();

            const auto views = Panel()->LockedUnits->Cards();
            std::vector<int> ids;
            for (const auto* view : views)
                ids.push_back(view->Id());
            // 905 has rank 2 and 902 rank 7; the three without a rank follow in the order they
            // were added: 901, 903, 904.
            EXPECT_THAT(ids, ElementsAre(905, 902, 901, 903, 904)) << "by rank, stable; none without a card";
            // The helpers take a position in the sorted views, not a card id: 0 is 905 and 1 is
            // 902.
            const auto text = [&](int index) { return views[static_cast<size_t>(index)]->UnlockRank->GetText(); };
            const auto overlay = [&](int index)
            { return views[static_cast<size_t>(index)]->LockedOverlay->ActiveSelf(); };
            const auto caption = [&](int index) { return views[static_cast<size_t>(index)]->ArenaText->ActiveSelf(); };
            EXPECT_FALSE(overlay(0)) << "unlocked but not owned: no lock";
            EXPECT_TRUE(overlay(1));
            EXPECT_EQ(text(1), "7");
            // The caption belongs to a rank number, so it is on for 902 and off where the text
            // names a place instead.
            EXPECT_TRUE(caption(1));
            EXPECT_EQ(text(2), views[2]->UnlocksInShopTerm.GetTranslation()) << "the shop wins";
            EXPECT_FALSE(caption(2));
            EXPECT_EQ(text(3), views[3]->UnlocksInCompetitionTerm.GetTranslation());
            // 904 has no rank and neither flag, so it falls through to the campaign text.
            EXPECT_EQ(text(4), views[4]->UnlockInCampaingTerm.GetTranslation());
            // Makes sure the terms really differ; if they all gave the same text, the three
            // comparisons above would prove nothing.
            EXPECT_NE(text(2), text(3));
            EXPECT_NE(text(3), text(4));

            Panel()->FillCards();
            EXPECT_EQ(Panel()->LockedUnits->Cards().front(), views.front()) << "views are kept";
        }

        TEST_F(CardArmyPanelTest, ListAndSlotCardsWearTheirUnitsFactionColour)
        {
            FiveUnitsTwoSlotted();
            Scripts::Runtime::Heroes::Fraction forest;
            // The colour has to differ from the card's own one, or the last check could not tell a
            // coloured stripe from an untouched one.
            forest.m_Color = {0.1f, 0.7f, 0.2f, 1};
            // The stack hands out its template by interface, while Fraction is set on the concrete
            // type, hence the cast and the null check.
            auto unit = std::dynamic_pointer_cast<Scripts::Runtime::Units::UnitTemplate>(fifth.Stack->UnitTemplate());
            ASSERT_NE(unit, nullptr);
            // The template is given the address of a local, so forest must stay in scope while the
            // panel reads its colour. It is set before Show, because the cards take their colour
            // as they are filled.
            unit->Fraction = &forest;
            Show();

            // Reads the colour from the Image on the same object as UnitFractionColors, which is
            // what is drawn.
            const auto stripe = [](UnitStackCardPrefab* view)
            { return view->UnitFractionColors->Owner()->GetComponent<Engine::UI::Image>()->GetColor(); };
            EXPECT_EQ(stripe(ListCard(fifth)), forest.Color());
            EXPECT_EQ(stripe(Slot(0)->CardFill.Get()), forest.Color());
            EXPECT_NE(stripe(ListCard(first)), forest.Color()) << "a unit without a faction keeps the card's colour";
        }

        // A card of no rarity the frames know is framed as a common one, in the list as in a slot.
        TEST_F(CardArmyPanelTest, ListAndSlotCardsAreFramedAsTheirRarity)
        {
            // The sprite goes into the catalog before Show, so the cards can find it by path as
            // they are framed.
            auto common = Engine::Render::Sprite::CreatePlaceholder("frame1", 4, 4);
            Engine::Catalog::Current().Add("sprites/cards/frame1", std::make_shared<Engine::SpriteAsset>(common));
            FiveUnitsTwoSlotted();
            Show();

            const auto frame = [](UnitStackCardPrefab* view)
            { return view->CardDetails->RarityComponents->RarityPanel->GetSprite(); };
            // Compares with the sprite added above, so a card left without a frame fails as well.
            EXPECT_EQ(frame(ListCard(fifth)), common);
            EXPECT_EQ(frame(Slot(0)->CardFill.Get()), common);
        }

        TEST_F(CardArmyPanelTest, HealingAWoundedStackShowsOnItsListCard)
        {
            FiveUnitsTwoSlotted();
            // A full stack here has 5 creatures. A wounded one reads "2/5", a full one just "5".
            fifth.Stack->SetCount(2);
            Show();
            EXPECT_EQ(ListCard(fifth)->CardHealthPanel->CountText->GetText(), "2/5");

            // Makes the fake healing service refuse, so the click must leave both the stack and
            // its text alone.
            army.Heal.Pays = false;
            Top()->HealAllClick();
            EXPECT_EQ(fifth.Stack->Count(), 2);
            EXPECT_EQ(ListCard(fifth)->CardHealthPanel->CountText->GetText(), "2/5") << "refused: nothing changes";

            army.Heal.Pays = true;
            Top()->HealAllClick();
            // One entry after two clicks: the refused attempt is not recorded, and the paid one
            // passes a single stack, since the other four are full.
            ASSERT_EQ(army.Heal.Healed.size(), 1u);
            EXPECT_EQ(army.Heal.Healed[0].size(), 1u) << "only the wounded stack is healed";
            EXPECT_EQ(ListCard(fifth)->CardHealthPanel->CountText->GetText(), "5");
        }

        TEST_F(CardArmyPanelTest, AListCardsHealthBarFollowsItsOwnHealingTimerUntilTheStackIsHealed)
        {
            using Scripts::Runtime::Player::HealthTimerUpdateParams;
            using Scripts::Runtime::Player::UnitHealingTimer;
            FiveUnitsTwoSlotted();
            Scripts::Testing::NoTimersManager timers;
            Korvel::Framework::Testing::ManualClock clock;
            // Both timers run on a manual clock and a manager without timers, so nothing ticks by
            // itself; the test raises the events.
            auto healing = std::make_shared<UnitHealingTimer>(timers, clock);
            auto other = std::make_shared<UnitHealingTimer>(timers, clock);
            first.Stack->SetCount(2);
            // The timer is looked up by stack and has to be in place before Show for the card to
            // follow it from the start.
            army.Heal.Timers[first.Stack] = healing;
            Show();
            auto* health = ListCard(first)->CardHealthPanel.Get();
            ASSERT_NE(health, nullptr);
            EXPECT_EQ(health->CountText->GetText(), "2/5");
            EXPECT_FLOAT_EQ(health->CountFill->FillAmount(), 0) << "whole creatures only";

            // A tick: the timer's listener added a creature, the next one is 40 % on its way.
            first.Stack->SetCount(3);
            HealthTimerUpdateParams tick;
            tick.Stack = first.Stack;
            tick.OneCountTimerPortion = 0.4f;
            healing->OnTimerUpdate().Invoke(*healing, tick);
            // The text comes from the stack's count and the bar from the tick's portion, so 3
            // creatures and 0.4 give "3/5" and a bar at 0.4.
            EXPECT_EQ(health->CountText->GetText(), "3/5");
            EXPECT_FLOAT_EQ(health->CountFill->FillAmount(), 0.4f);
            EXPECT_TRUE(health->CountFill->Owner()->ActiveSelf());

            // The raised copy of the card follows the same timer.
            Touch(first);
            auto* raised = Panel()->SelectDetailObject.Get();
            ASSERT_NE(raised->CardHealthPanel.Get(), nullptr);
            // The raised card must hold the same timer object as the list card, so that one tick
            // updates both.
            EXPECT_EQ(raised->HealingTimer(), healing);
            EXPECT_EQ(raised->CardHealthPanel->CountText->GetText(), "3/5");
            first.Stack->SetCount(4);
            tick.OneCountTimerPortion = 0.1f;
            healing->OnTimerUpdate().Invoke(*healing, tick);
            EXPECT_EQ(raised->CardHealthPanel->CountText->GetText(), "4/5");
            EXPECT_FLOAT_EQ(raised->CardHealthPanel->CountFill->FillAmount(), 0.1f);
            EXPECT_EQ(health->CountText->GetText(), "4/5");

            // Another timer's tick and another stack's healing leave the card alone.
            tick.OneCountTimerPortion = 0.9f;
            // The two calls test different filters: the first has the right stack but the wrong
            // timer, the second the right timer but the wrong stack. The bar staying at 0.1 shows
            // that neither got through.
            other->OnTimerUpdate().Invoke(*other, tick);
            healing->OnHealed().Invoke(second.Stack);
            EXPECT_FLOAT_EQ(health->CountFill->FillAmount(), 0.1f);

            first.Stack->SetCount(5);
            // Healed is told for the card's own stack this time, so the card fills its bar and
            // drops its timer.
            healing->OnHealed().Invoke(first.Stack);
            EXPECT_EQ(health->CountText->GetText(), "5");
            EXPECT_FLOAT_EQ(health->CountFill->FillAmount(), 1) << "healed: a full bar";
            EXPECT_EQ(ListCard(first)->HealingTimer(), nullptr) << "the card lets go of the timer";
            EXPECT_EQ(raised->HealingTimer(), nullptr);
            EXPECT_FLOAT_EQ(raised->CardHealthPanel->CountFill->FillAmount(), 1);
            tick.OneCountTimerPortion = 0.2f;
            // Had the card stayed subscribed, this tick would pull the full bar back to 0.2.
            healing->OnTimerUpdate().Invoke(*healing, tick);
            EXPECT_FLOAT_EQ(health->CountFill->FillAmount(), 1) << "a late tick is not heard";
            // The timers go with this test, before the fixture's fake army.
            army.Heal.Timers.clear();
        }
    } // namespace
} // namespace CardScreensTesting
