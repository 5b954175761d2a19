/*
 * Builds an army row from hand-made templates and checks two things: how the row fills itself for
 * a number of units, a hero's size and a maximum size, and how clicks on one slot arrive at the
 * row's own events. The fixture creates the row once per test, and the first test calls Init on it
 * repeatedly to show that earlier contents go away.
 */
#include "game/CardScreens/HeroSlotRows.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Units/UnitStack.h"
#include "game/Units/UnitTemplate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
    using namespace Scripts::Runtime::CardScreens;
    using ::testing::ElementsAre;

    UnitStackPointer Stack(int count)
    {
        auto stack = std::make_shared<Scripts::Runtime::Units::UnitStack>();
        stack->SetUnitTemplate(std::make_shared<Scripts::Runtime::Units::UnitTemplate>("Peasant"));
        stack->SetCount(count);
        return stack;
    }

    // An army row whose places are a counted unit slot and an empty place with its lock.
    class HeroSlotRowsTest : public ::testing::Test
    {
    protected:
        // The row's own object doubles as its content parent, so created slots and places become
        // its direct children and can be counted there. The lock image starts inactive, which
        // makes a fresh place read as open until the row locks it.
        HeroSlotRowsTest()
        {
            Engine::SceneObject* root = Engine::SceneObject::Create("Row");
            row = root->AddComponent<HeroArmyPanel>();
            row->PanelContent = root;
            Engine::SceneObject* unit = Engine::SceneObject::CreateTemplate("Unit");
            auto* slot = unit->AddComponent<HeroArmyUnitSlot>();
            slot->CountText = Engine::SceneObject::Create("Count", unit)->AddComponent<Engine::UI::Text>();
            row->Prefab = slot;
            Engine::SceneObject* empty = Engine::SceneObject::CreateTemplate("Empty");
            auto* place = empty->AddComponent<EmptyArmySlot>();
            Engine::SceneObject* lock = Engine::SceneObject::Create("Lock", empty);
            place->LockedImage = lock->AddComponent<Engine::UI::Image>();
            lock->SetActive(false);
            row->EmptySlotPrefab = place;
        }

        // Each empty place as its index, negative when locked.
        std::vector<int> Places() const
        {
            // The sign can carry the lock because places are numbered from 1; an index of 0 would
            // look the same open or locked.
            std::vector<int> places;
            for (const auto& place : row->EmptySlots())
                places.push_back(place->LockedImage->Owner()->ActiveSelf() ? -place->Index : place->Index);
            return places;
        }

        Engine::Testing::HeadlessRuntime runtime;
        HeroArmyPanel* row = nullptr;
    };

    TEST_F(HeroSlotRowsTest, TheRowShowsTheUnitsThenOpenPlacesUpToTheHerosSizeThenLockedOnes)
    {
        struct Case
        {
            int Units, HeroSize, MaxSize;
            std::vector<int> Places;
        };
        // With 2 units, size 3 and maximum 5, units take places 1 and 2, place 3 is open, and 4
        // and 5 are locked. In the last case 6 units exceed both sizes: all six are still shown
        // and no place is added.
        const Case cases[] = {
            {2, 3, 5, {3, -4, -5}},
            {0, 2, 3, {1, 2, -3}},
            {5, 5, 5, {}},
            {6, 3, 5, {}},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << c.Units << " units, size " << c.HeroSize << " of " << c.MaxSize);
            std::vector<UnitStackPointer> units;
            for (int i = 0; i < c.Units; ++i)
                units.push_back(Stack(12345));
            // The same row again each time: nothing of the last one stays.
            row->Init(units, c.HeroSize, c.MaxSize);
            runtime.RunFrames(1);
            EXPECT_EQ(row->Instances().size(), static_cast<size_t>(c.Units));
            EXPECT_EQ(Places(), c.Places);
            EXPECT_EQ(row->Owner()->ChildCount(), static_cast<size_t>(c.Units) + c.Places.size());
        }
        // Reads the last case's row, so that case must have units: calling front() on an empty
        // list would be undefined. Its count of 12345 is shown with a space between thousands.
        EXPECT_EQ(row->Instances().front()->CountText->GetText(), "12 345");
    }

    TEST_F(HeroSlotRowsTest, ASlotsClicksReachTheRowWithTheSlotAsSender)
    {
        const auto first = Stack(3);
        const auto second = Stack(4);
        row->Init({first, second}, 3, 3);
        std::vector<std::pair<HeroArmyUnitSlot*, UnitStackPointer>> removed, looked;
        row->OnRemoveClick.Add(Engine::Event<HeroArmyUnitSlot*, UnitStackPointer>::Handler(
            [&removed](HeroArmyUnitSlot* slot, UnitStackPointer stack) { removed.emplace_back(slot, stack); }));
        row->OnUnitClick.Add(Engine::Event<HeroArmyUnitSlot*, UnitStackPointer>::Handler(
            [&looked](HeroArmyUnitSlot* slot, UnitStackPointer stack) { looked.emplace_back(slot, stack); }));

        // The second slot is used so that a row passing on its first slot or first stack would
        // fail.
        HeroArmyUnitSlot* slot = row->Instances()[1].Get();
        slot->RemoveClick();
        slot->UnitClick();
        EXPECT_THAT(removed, ElementsAre(std::make_pair(slot, second)));
        EXPECT_THAT(looked, ElementsAre(std::make_pair(slot, second)));
    }
} // namespace
