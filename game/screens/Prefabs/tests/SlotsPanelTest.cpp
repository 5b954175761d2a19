#include "PrefabsTestSupport.h"

#include <stdexcept>

namespace PrefabsTests
{
    namespace
    {
        using SlotsPanelTest = SlotsFixture;

        // What a slot told, and what the panel told about it.
        struct Heard
        {
            std::vector<std::string> Lines;

            void Slot(const char* kind, CardSlot<ConcreteCardPrefab, ArmyCardPtr>* sender, ConcreteCardPrefab* view)
            {
                Lines.push_back(std::string("slot ") + kind + " " + std::to_string(sender->Index()) +
                                (view == sender->CardFill.Get() ? " view" : " other"));
            }
            void Panel(const char* kind, const void* panel, ArmySlot* slot, const void* expected)
            {
                Lines.push_back(std::string("panel ") + kind + " " + std::to_string(slot->Index()) +
                                (panel == expected ? "" : " wrong sender"));
            }
        };

        void Listen(Heard& heard, ArmySlot* slot)
        {
            using Sender = CardSlot<ConcreteCardPrefab, ArmyCardPtr>;
            slot->OnSlotFilled.Add([&heard](Sender* s, ConcreteCardPrefab* v) { heard.Slot("filled", s, v); });
            slot->OnEmptied.Add([&heard](Sender* s, ConcreteCardPrefab* v) { heard.Slot("emptied", s, v); });
            slot->OnSlotClick.Add([&heard](Sender* s, ConcreteCardPrefab* v) { heard.Slot("click", s, v); });
            slot->OnEmptySlotClick.Add([&heard](Sender* s, ConcreteCardPrefab* v) { heard.Slot("empty click", s, v); });
        }

        void Listen(Heard& heard, ArmyPanel* panel)
        {
            panel->OnSlotFilled.Add([&heard, panel](auto* p, ArmySlot* s) { heard.Panel("filled", p, s, panel); });
            panel->OnEmptied.Add([&heard, panel](auto* p, ArmySlot* s) { heard.Panel("emptied", p, s, panel); });
            panel->OnSlotClick.Add([&heard, panel](auto* p, ArmySlot* s) { heard.Panel("click", p, s, panel); });
            panel->OnEmptySlotClick.Add([&heard, panel](auto* p, ArmySlot* s)
                                        { heard.Panel("empty click", p, s, panel); });
        }
    } // namespace

    TEST_F(SlotsPanelTest, InitialisationNumbersTheSlotsAndGivesEachAHiddenStretchedCardView)
    {
        for (size_t i = 0; i < Slots.size(); ++i)
        {
            ArmySlot* slot = Slots[i];
            EXPECT_EQ(slot->Index(), static_cast<int>(i));
            ConcreteCardPrefab* view = slot->CardFill.Get();
            ASSERT_NE(view, nullptr);
            EXPECT_NE(view, Template);
            EXPECT_EQ(view->Owner()->Parent(), slot->Owner());
            EXPECT_FALSE(view->Owner()->ActiveSelf());
            auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(view->Owner()->GetTransform());
            ASSERT_NE(rect, nullptr);
            EXPECT_EQ(rect->AnchorMin(), (Engine::Vector2{0, 0}));
            EXPECT_EQ(rect->AnchorMax(), (Engine::Vector2{1, 1}));
            EXPECT_EQ(rect->SizeDelta(), (Engine::Vector2{0, 0}));
            EXPECT_EQ(rect->AnchoredPosition(), (Engine::Vector2{0, 0}));
            EXPECT_EQ(rect->LocalScale(), Engine::Vector3::One());
        }
    }

    TEST_F(SlotsPanelTest, TheLockLayoutOpensTheSlotsBeforeTheCountAndLocksTheRestWithTheirValues)
    {
        struct Case
        {
            int Unlocked;
            std::vector<bool> Locked;
            std::vector<std::string> Texts;
        };
        const Case cases[] = {
            {3, {false, false, false, true, true}, {"?", "?", "?", "13", "14"}},
            {0, {true, true, true, true, true}, {"10", "11", "12", "13", "14"}},
            {5, {false, false, false, false, false}, {"?", "?", "?", "?", "?"}},
            {9, {false, false, false, false, false}, {"?", "?", "?", "?", "?"}},
        };
        for (const auto& c : cases)
        {
            for (ArmySlot* slot : Slots)
                slot->LockedText.Get()->SetText("?");
            std::vector<int> asked;
            Panel->Init(c.Unlocked,
                        [&asked](int index)
                        {
                            asked.push_back(index);
                            return 10 + index;
                        });
            for (size_t i = 0; i < Slots.size(); ++i)
            {
                EXPECT_EQ(Slots[i]->Locked, c.Locked[i]) << c.Unlocked << " slot " << i;
                EXPECT_EQ(BackgroundShown(Slots[i]), c.Locked[i]) << c.Unlocked << " slot " << i;
                EXPECT_EQ(LockText(Slots[i]), c.Texts[i]) << c.Unlocked << " slot " << i;
            }
            std::vector<int> expected;
            for (int i = 0; i < 5; ++i)
                if (c.Locked[static_cast<size_t>(i)])
                    expected.push_back(i);
            EXPECT_EQ(asked, expected) << "only the locked slots ask for their value";
        }
    }

    TEST_F(SlotsPanelTest, ALockValueOfZeroOrLessOrNoLockTextKeepsTheTextAndTheLayoutLeavesTheCards)
    {
        auto card = std::make_shared<ArmyCard>(ArmyCard{"Knight"});
        Slots[3]->SetCard(card);
        Slots[3]->LockedText.Get()->SetText("was");
        Slots[4]->LockedText.Get()->SetText("was");
        Slots[2]->LockedText = {};
        Panel->Init(2, [](int index) { return index == 3 ? 0 : -1; });

        EXPECT_EQ(LockText(Slots[3]), "was");
        EXPECT_EQ(LockText(Slots[4]), "was");
        EXPECT_TRUE(Slots[2]->Locked);
        EXPECT_TRUE(BackgroundShown(Slots[2]));
        EXPECT_TRUE(Slots[3]->Locked && Slots[3]->Filled) << "locked while still holding a card";
        EXPECT_EQ(Slots[3]->card, card);
        EXPECT_EQ(Panel->GetSlot(card), Slots[3]);
    }

    TEST_F(SlotsPanelTest, TheFreeSlotIsTheFirstNeitherLockedNorFilled)
    {
        Panel->Init(3, [](int) { return 1; });
        EXPECT_EQ(Panel->GetFreeSlot(), Slots[0]);
        Slots[0]->SetCard(std::make_shared<ArmyCard>());
        EXPECT_EQ(Panel->GetFreeSlot(), Slots[1]);
        Slots[1]->SetCard(std::make_shared<ArmyCard>());
        Slots[2]->SetCard(std::make_shared<ArmyCard>());
        EXPECT_EQ(Panel->GetFreeSlot(), nullptr) << "the only empty slots are locked";
        EXPECT_FALSE(Panel->HasFreeSlot());

        Slots[1]->EmptySlot();
        EXPECT_TRUE(Panel->HasFreeSlot());
        EXPECT_EQ(Panel->GetFreeSlot(), Slots[1]);
    }

    TEST_F(SlotsPanelTest, LookupsByIndexAndByCard)
    {
        EXPECT_EQ(Panel->GetSlot(0), Slots[0]);
        EXPECT_EQ(Panel->GetSlot(4), Slots[4]);
        EXPECT_EQ(Panel->GetSlot(-1), nullptr);
        EXPECT_EQ(Panel->GetSlot(5), nullptr);

        auto knight = std::make_shared<ArmyCard>(ArmyCard{"Knight"});
        auto twin = std::make_shared<ArmyCard>(ArmyCard{"Knight"});
        Panel->FillSlot(Slots[1], knight);
        Panel->FillSlot(Slots[3], knight);
        EXPECT_EQ(Panel->GetSlot(knight), Slots[1]) << "the first slot in list order";
        EXPECT_EQ(Panel->GetSlot(twin), nullptr) << "a record without an equality of its own is found by identity";
        Panel->FillSlot(nullptr, twin);
        EXPECT_EQ(Panel->GetSlot(twin), nullptr);
    }

    TEST_F(SlotsPanelTest, ClearingKeepsTheLastCardButNoLookupFindsIt)
    {
        auto knight = std::make_shared<ArmyCard>(ArmyCard{"Knight"});
        Heard heard;
        Listen(heard, Slots[2]);
        Listen(heard, Panel);
        Slots[2]->SetCard(knight);
        ASSERT_TRUE(ViewShown(Slots[2]));
        Panel->Clear();

        EXPECT_FALSE(Slots[2]->Filled);
        EXPECT_FALSE(ViewShown(Slots[2]));
        EXPECT_EQ(Slots[2]->FilledCard(), knight);
        EXPECT_EQ(Panel->GetSlot(knight), nullptr);
        EXPECT_TRUE(heard.Lines.empty()) << "SetCard and Clear raise nothing";
    }

    TEST_F(SlotsPanelTest, FillSlotIsRelayedAndSetCardIsSilent)
    {
        Heard heard;
        for (ArmySlot* slot : Slots)
            Listen(heard, slot);
        Listen(heard, Panel);

        Slots[0]->SetCard(std::make_shared<ArmyCard>(ArmyCard{"Archer"}));
        EXPECT_TRUE(heard.Lines.empty());
        EXPECT_TRUE(Slots[0]->Filled);
        EXPECT_TRUE(ViewShown(Slots[0]));

        Panel->FillSlot(Slots[3], std::make_shared<ArmyCard>(ArmyCard{"Knight"}));
        // The panel's relay was added at initialisation, before the test's listener.
        EXPECT_EQ(heard.Lines, (std::vector<std::string>{"panel filled 3", "slot filled 3 view"}));
        EXPECT_EQ(Slots[0]->Drawn, (std::vector<std::string>{"Archer"}));
        EXPECT_EQ(Slots[3]->Drawn, (std::vector<std::string>{"Knight"}));
    }

    TEST_F(SlotsPanelTest, EmptyingTwiceTellsOnceAndClicksAreRelayed)
    {
        Heard heard;
        Listen(heard, Slots[1]);
        Listen(heard, Panel);
        Slots[1]->SetCard(std::make_shared<ArmyCard>());
        Slots[1]->EmptySlot();
        Slots[1]->EmptySlot();
        Panel->EmptyFilledSlot(1);
        EXPECT_EQ(heard.Lines, (std::vector<std::string>{"panel emptied 1", "slot emptied 1 view"}));

        heard.Lines.clear();
        Slots[1]->CardFill.Get()->Click();
        Slots[1]->OnEmptyClick();
        EXPECT_EQ(heard.Lines, (std::vector<std::string>{"panel click 1", "slot click 1 view", "panel empty click 1",
                                                         "slot empty click 1 view"}));
    }

    TEST_F(SlotsPanelTest, EmptyingASlotOutsideTheListIsAnError)
    {
        for (int index : {-1, 5, 40})
            EXPECT_THROW(Panel->EmptyFilledSlot(index), std::out_of_range) << index;
        Slots[4]->SetCard(std::make_shared<ArmyCard>());
        EXPECT_NO_THROW(Panel->EmptyFilledSlot(4));
        EXPECT_FALSE(Slots[4]->Filled);
    }

    TEST_F(SlotsPanelTest, DeinitialisingRemovesTheRelaysFromTheSlotsThatStillExist)
    {
        Heard heard;
        Listen(heard, Panel);
        Engine::DestroyNow(Slots[4]->Owner());
        Panel->DeInitialize();
        Panel->FillSlot(Slots[0], std::make_shared<ArmyCard>());
        Slots[0]->CardFill.Get()->Click();
        EXPECT_TRUE(heard.Lines.empty());
        EXPECT_EQ(Panel->GetSlot(4), nullptr);
    }

    TEST_F(SlotsPanelTest, ASlotWhoseCardViewIsGoneIsClearedWithoutItAndLetsGoOfTheViewWhenDestroyed)
    {
        ConcreteCardPrefab* view = Slots[0]->CardFill.Get();
        EXPECT_EQ(view->OnUnitClick.Count(), 1u);
        Engine::DestroyNow(Slots[1]->CardFill.Get()->Owner());
        Slots[1]->SetCard(std::make_shared<ArmyCard>());
        EXPECT_NO_THROW(Slots[1]->EmptySlot());

        // The view outlives its slot here (moved away first): the slot's click handler goes.
        view->Owner()->SetParent(nullptr);
        Engine::DestroyNow(Slots[0]->Owner());
        EXPECT_EQ(view->OnUnitClick.Count(), 0u);
    }
} // namespace PrefabsTests
