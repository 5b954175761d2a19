/*
 * Drives the hero's spell book without a screen: paging, marking spells that cannot be paid,
 * clicks, page drags, delayed closing, the button that opens the book and the card view of a
 * spell. The fixture wires a three-slot book by hand, and most tests fill it through Init and then
 * read the slots back. Init sets the spells together with the mana and the cast flag, and a
 * shorter form keeps the last mana and flag. Played sounds are counted from the silent audio
 * backend, which is reset around each test.
 */
#include "game/BattleTesting/UiTestSupport.h"

#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/input/PointerEvent.h"
#include "game/UI/CombatScreen/HeroSpellBookPanel.h"
#include "game/UI/CombatScreen/HeroSpellPrefab.h"
#include "game/UI/CombatScreen/PageSwipe.h"
#include "game/UI/CombatScreen/SpellBookButton.h"

using namespace Scripts::UI::CombatScreen;
using Korvel::Framework::Components::SoundEffect;
using Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial;

namespace UiTests
{
    namespace
    {
        using Engine::Audio::SoundManager;

        // The constructor argument is the same for all spells, so the tests tell them apart by
        // mana cost alone.
        SpellPtr Spell(int cost)
        {
            auto spell = std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(1);
            spell->SetManaCost(cost);
            return spell;
        }

        // Keeps the order of the costs. With three slots to a page, the spell at index n lands on
        // page n / 3 in slot n % 3; index 5, for instance, is page 1, slot 2.
        std::vector<SpellPtr> Spells(std::initializer_list<int> costs)
        {
            std::vector<SpellPtr> spells;
            for (int cost : costs)
                spells.push_back(Spell(cost));
            return spells;
        }

        // A book of three slots, each with a filled and an empty look, a cover for spells that
        // cannot be paid and a material that greys them.
        class SpellBookTest : public UiTest
        {
        protected:
            SpellBookTest()
            {
                SoundManager::Reset();
                SoundManager::LoadCatalogueText(R"({"clips":[{"name":"swipe"},{"name":"recharge"}]})");
                auto* object = Engine::SceneObject::Create("Book");
                // The object stays inactive while its components are added and their fields
                // filled, and is switched on as the last step. Whatever a component does on
                // activation then finds its references in place.
                object->SetActive(false);
                book = object->AddComponent<HeroSpellBookPanel>();
                // The number of slots sets the page size, so changing this 3 changes the page
                // numbers and slot indexes expected in the paging and drag tests.
                for (int i = 0; i < 3; ++i)
                {
                    auto* slotObject = Engine::SceneObject::Create("Slot", object);
                    auto* slot = slotObject->AddComponent<SpellSlot>();
                    slot->m_SpellGraphics = Engine::SceneObject::Create("Spell", slotObject);
                    slot->m_EmptySlot = Engine::SceneObject::Create("Empty", slotObject);
                    slot->UnavailablePanel = Engine::SceneObject::Create("Cover", slotObject);
                    slot->Cost = Engine::SceneObject::Create("Cost", slotObject)->AddComponent<Engine::UI::Text>();
                    slot->DesaturateOnUnactive = {slotObject->AddComponent<DynamicMaterial>()};
                    slot->m_SpellButton = slotObject->AddComponent<Engine::UI::Button>();
                    // Slots are added in creation order, which is the order Slot(i) reads them in.
                    book->m_SpellSlots.emplace_back(slot);
                }
                book->m_NextButton = Engine::SceneObject::Create("Next", object)->AddComponent<Engine::UI::Button>();
                book->m_PreviousButton =
                    Engine::SceneObject::Create("Back", object)->AddComponent<Engine::UI::Button>();
                book->CastLock = Engine::SceneObject::Create("Lock", object);
                book->m_PageSwipe = object->AddComponent<PageSwipe>();
                auto* swipe = object->AddComponent<SoundEffect>();
                swipe->OnEventSounds = {"swipe"};
                book->SwipeSFX = swipe;
                object->SetActive(true);
            }
            ~SpellBookTest() override { SoundManager::Reset(); }

            // Spells() on the book returns its slots, not the spells in them; the spell itself
            // comes from Slot(i)->Spell(). The index must lie between 0 and 2.
            SpellSlot* Slot(int i) const { return book->Spells()[static_cast<size_t>(i)]; }
            // A slot counts as available only if both signs agree: the cover is hidden and the
            // material keeps its colour, with saturation 0. One of them alone is enough to make
            // this false.
            bool Available(int i) const
            {
                return !Slot(i)->UnavailablePanel.Get()->ActiveSelf() &&
                       Slot(i)->DesaturateOnUnactive[0].Get()->Saturation == 0;
            }
            // Counts requests for one clip since the fixture's reset. The clip pointer is read
            // directly, so each recorded request has to carry a clip.
            static size_t Played(const std::string& name)
            {
                size_t count = 0;
                for (const auto& played : SoundManager::Silent()->Played())
                    if (played.Clip->Name == name)
                        ++count;
                return count;
            }

            HeroSpellBookPanel* book = nullptr;
        };

        TEST_F(SpellBookTest, PagesOfThreeThreeAndOneWithTheButtonRule)
        {
            // Seven spells in three slots make pages 0, 1 and 2 with costs 1 to 3, 4 to 6 and 7.
            // On the first page there is nothing to go back to.
            book->Init(Spells({1, 2, 3, 4, 5, 6, 7}), 10, 20, false);
            EXPECT_FALSE(book->m_PreviousButton.Get()->Interactable());
            EXPECT_TRUE(book->m_NextButton.Get()->Interactable());
            EXPECT_EQ(Slot(0)->Cost.Get()->GetText(), "1");

            book->NextPage();
            // Page 1, slot 2 is index 1 * 3 + 2 = 5, the sixth spell, whose cost is 6.
            EXPECT_EQ(Slot(2)->Spell()->ManaCost(), 6);
            EXPECT_TRUE(book->m_PreviousButton.Get()->Interactable());
            book->NextPage();
            EXPECT_EQ(book->CurrentPage(), 2);
            EXPECT_EQ(Slot(0)->Spell()->ManaCost(), 7);
            EXPECT_TRUE(Slot(0)->m_SpellGraphics.Get()->ActiveSelf());
            // The last page fills one slot, so the other two must swap to their empty look and not
            // keep spells 5 and 6 from the page before.
            for (int i : {1, 2})
            {
                EXPECT_TRUE(Slot(i)->m_EmptySlot.Get()->ActiveSelf());
                EXPECT_FALSE(Slot(i)->m_SpellGraphics.Get()->ActiveSelf());
            }
            EXPECT_FALSE(book->m_NextButton.Get()->Interactable());
            // A call past the last page must change nothing and stay silent: three calls of
            // NextPage have been made, yet only the two that turned a page played the swipe.
            book->NextPage();
            EXPECT_EQ(book->CurrentPage(), 2) << "no page after the last";
            EXPECT_EQ(Played("swipe"), 2u);

            // An empty list leaves no page to turn to in either direction, although the book stood
            // on page 2 before.
            book->Init({});
            EXPECT_FALSE(book->m_NextButton.Get()->Interactable());
            EXPECT_FALSE(book->m_PreviousButton.Get()->Interactable());
        }

        TEST_F(SpellBookTest, MarksWhatTheManaCannotPayAndEverythingCostlyAfterACast)
        {
            // With 5 mana left, cost 5 can still be paid and cost 6 cannot, so the comparison
            // includes equality.
            book->Init(Spells({5, 6, 0}), 5, 10, false);
            EXPECT_TRUE(Available(0)) << "a spell costing exactly the mana left";
            EXPECT_FALSE(Available(1));
            // An unavailable spell is darkened as well as stripped of colour.
            EXPECT_FLOAT_EQ(Slot(1)->DesaturateOnUnactive[0].Get()->BrightnessAddictive, -0.2f);
            EXPECT_FALSE(book->CastLock.Get()->ActiveSelf());

            // Same spells and mana, but now a spell has been cast. The first one becomes
            // unavailable even though 5 mana would pay for it; only the free spell stays open, and
            // the lock comes on.
            book->Init(Spells({5, 6, 0}), 5, 10, true);
            EXPECT_FALSE(Available(0));
            EXPECT_FALSE(Available(1));
            EXPECT_TRUE(Available(2)) << "a spell of no cost";
            EXPECT_TRUE(book->CastLock.Get()->ActiveSelf());

            // From the spell library: the mana and the cast flag of the last full fill.
            book->Init(Spells({1}));
            // The remembered 5 mana would pay for a cost of 1, so it is the remembered cast flag
            // that makes this slot unavailable.
            EXPECT_FALSE(Available(0));
        }

        TEST_F(SpellBookTest, ClicksReachTheBookWithTheSlotAsSender)
        {
            // With 5 mana the spell of cost 9 in slot 1 is marked as unavailable, and that is the
            // slot pressed first. Marking a spell does not block its click; the listener receives
            // it and has to decide what to do.
            book->Init(Spells({1, 9}), 5, 10, false);
            std::vector<std::pair<SpellSlot*, SpellPtr>> clicks;
            book->OnSpellClick.Add(Engine::Delegate<void(SpellSlot*, SpellPtr)>([&](SpellSlot* slot, SpellPtr spell)
                                                                                { clicks.emplace_back(slot, spell); }));
            Slot(1)->m_SpellButton.Get()->Press();
            ASSERT_EQ(clicks.size(), 1u) << "an unpaid spell still reaches the listeners";
            EXPECT_EQ(clicks[0].first, Slot(1));
            EXPECT_EQ(clicks[0].second->ManaCost(), 9);
            // Refilling the same slots must not add a second subscription. If it did, the next
            // click would be reported twice and the list would hold 3 entries instead of 2.
            book->Init(Spells({1, 9}), 5, 10, false);
            Slot(0)->OnClick();
            EXPECT_EQ(clicks.size(), 2u) << "the book listens once to a refilled slot";
        }

        TEST_F(SpellBookTest, ADragTurnsAtMostOnePageOncePastTenPercentOfTheWidth)
        {
            // For a width of 540 the threshold is 54. The positions below are written as offsets
            // from the press at x = 300, so 0.09 of the width is 48.6, just short of it.
            book->Init(Spells({1, 2, 3, 4, 5, 6, 7}), 10, 20, false);
            PageSwipe* swipe = book->m_PageSwipe.Get();
            Engine::Input::PointerEvent drag;
            drag.pressPosition = {300, 100};
            swipe->OnBeginDrag(drag);
            drag.position = {300 - 0.09f * 540, 100};
            swipe->OnDrag(drag);
            EXPECT_EQ(book->CurrentPage(), 0);
            // Exactly 54 to the left, at x = 246: reaching the threshold is enough, it need not be
            // exceeded.
            drag.position = {300 - 0.1f * 540, 100};
            swipe->OnDrag(drag);
            EXPECT_EQ(book->CurrentPage(), 1) << "a drag to the left turns to the next page";
            // Now 270 from the press, five times the threshold, but still within the same drag.
            // The distance must not be counted in steps, or this would turn further pages.
            drag.position = {300 - 0.5f * 540, 100};
            swipe->OnDrag(drag);
            EXPECT_EQ(book->CurrentPage(), 1);
            // Beginning a new drag is what allows another turn. The next position lies 108 to the
            // right of the press, which turns back from page 1 to page 0.
            swipe->OnBeginDrag(drag);
            drag.position = {300 + 0.2f * 540, 100};
            swipe->OnDrag(drag);
            EXPECT_EQ(book->CurrentPage(), 0);
        }

        TEST_F(SpellBookTest, ClosingDeactivatesAfterTheWaitUnlessOpenedAgain)
        {
            auto controller = std::make_shared<Engine::AnimatorController>("Book");
            // The book fires these two triggers by name, reset when it is shown and close when it
            // is closed, so both must exist in the controller.
            controller->AddParameter("reset", Engine::AnimatorParameterKind::Trigger);
            controller->AddParameter("close", Engine::AnimatorParameterKind::Trigger);
            auto* animator = book->Owner()->AddComponent<Engine::Animator>();
            animator->SetController(controller);
            book->Animator = animator;
            book->DisableWait = 0.3f;

            // Close starts the animation at once but leaves the object active until DisableWait
            // has passed. After two frames the book must still be there, and after four it must be
            // gone.
            book->Close();
            EXPECT_TRUE(animator->IsTriggerSet("close"));
            runtime.RunFrames(2);
            EXPECT_TRUE(book->Owner()->ActiveSelf());
            runtime.RunFrames(2);
            EXPECT_FALSE(book->Owner()->ActiveSelf());

            // Show has to work on a book that was already deactivated, so it switches the object
            // on again as well as firing the trigger.
            book->Show();
            EXPECT_TRUE(animator->IsTriggerSet("reset"));
            book->Close();
            runtime.RunFrames(1);
            // Reopened one frame into the wait. The pending deactivation must be dropped: the five
            // frames that follow are more than the four that were enough to hide the book above.
            book->Show();
            runtime.RunFrames(5);
            EXPECT_TRUE(book->Owner()->ActiveSelf()) << "a reopened book stays open";
        }

        TEST_F(SpellBookTest, ButtonShowsTheManaAndSoundsTheRechargeOncePerTurn)
        {
            auto* object = Engine::SceneObject::Create("SpellButton");
            auto* button = object->AddComponent<SpellBookButton>();
            button->Button = object->AddComponent<Engine::UI::Button>();
            button->Opened = Engine::SceneObject::Create("Open", object);
            button->Closed = Engine::SceneObject::Create("Shut", object);
            button->ManaText = Engine::SceneObject::Create("Mana", object)->AddComponent<Engine::UI::Text>();
            button->MannaFill = Engine::SceneObject::Create("Fill", object)->AddComponent<Engine::UI::Image>();
            auto* recharge = object->AddComponent<SoundEffect>();
            recharge->OnEventSounds = {"recharge"};
            button->BookRechargeSound = recharge;

            // The fill is current mana over maximum, 15 / 20 = 0.75, while the text shows the
            // current mana alone.
            button->Refresh(15, 20, false);
            EXPECT_EQ(button->ManaText.Get()->GetText(), "15");
            EXPECT_FLOAT_EQ(button->MannaFill.Get()->FillAmount(), 0.75f);
            // A maximum of 0 must not be divided by. The fill becomes 0, but the current mana of 3
            // is still kept.
            button->Refresh(3, 0, false);
            EXPECT_FLOAT_EQ(button->MannaFill.Get()->FillAmount(), 0.0f) << "no maximum mana: an empty fill";
            EXPECT_EQ(button->CurrentMana(), 3);

            button->SetInteractable(false);
            button->SetInteractable(true);
            EXPECT_TRUE(button->Opened.Get()->ActiveSelf());
            EXPECT_FALSE(button->Closed.Get()->ActiveSelf());
            // Clearing the flag stands for a new turn and lets the recharge sound play again.
            // Three calls of SetInteractable around this line give two sounds in all, one per
            // turn.
            button->AlreadyShown = false;
            button->SetInteractable(false);
            EXPECT_EQ(Played("recharge"), 2u);
            EXPECT_FALSE(button->Button.Get()->Interactable());
        }

        TEST_F(SpellBookTest, CardViewKeepsItsListenersAndOffersRemoval)
        {
            auto* object = Engine::SceneObject::Create("Card");
            auto* view = object->AddComponent<HeroSpellSlot>();
            // Only the cover is wired here, so SetSpell and SetRemainingMana have to cope with the
            // references left unset.
            view->UnavailablePanel = Engine::SceneObject::Create("Cover", object);
            int clicks = 0;
            int removals = 0;
            // Both listeners are added before the spell is set, so the counts at the end also show
            // that SetSpell leaves them in place.
            view->OnSpellClick.Add(
                Engine::Delegate<void(HeroSpellPrefab*, SpellPtr)>([&](HeroSpellPrefab*, SpellPtr) { ++clicks; }));
            view->OnRemoveClick.Add(
                Engine::Delegate<void(HeroSpellSlot*, SpellPtr)>([&](HeroSpellSlot*, SpellPtr) { ++removals; }));
            view->SetSpell(Spell(4));
            // Cost 4 against 3 mana puts the cover on. The click below must still get through, and
            // removal is reported by its own event, so each counter ends at 1.
            view->SetRemainingMana(3);
            EXPECT_TRUE(view->UnavailablePanel.Get()->ActiveSelf());
            view->OnClick();
            view->RemoveClick();
            EXPECT_EQ(clicks, 1);
            EXPECT_EQ(removals, 1);
        }
    } // namespace
} // namespace UiTests
