/*
 * Runs a whole ZelvanChestSlotPanel against a test world and checks the states, looks, prices,
 * reminders and saved data of its three slots. A test first puts saved data, timers or migration
 * entries in place and then calls Open, which builds a slot template and starts the bar, restoring
 * what was saved. After that, chests arrive through the world and clicks go to the chest in a
 * slot. Time has two sources: world.Tick moves the clock that unlocks run on, while
 * runtime.RunFrames moves the animations.
 */
#include "game/ChestSlots/ZelvanChestSlotPanel.h"

#include "game/ScreensTesting/ServiceWorld.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Localization/Terms.h"
#include "game/Notifications/LocalNotificationService.h"
#include "game/Rewards/ChestMigrationSetup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Scripts::Runtime::ChestSlots;
using ChestSlotsTesting::ServiceWorld;
using Engine::TimeSpan;

namespace
{
    // The bar saves its slots under Key. OldKey holds the oldest format, which is read once and
    // moved over to Key.
    constexpr const char* Key = "Chest_Bar_Test";
    constexpr const char* OldKey = "Chest_Bar_Test_Old";

    class OlderChestBarTest : public ::testing::Test
    {
    protected:
        // Chest 7 takes three hours and chest 8 thirty minutes, and the tests' prices and waits
        // are derived from these times. The services registered here are in place before Open
        // initializes the panel with the same context.
        OlderChestBarTest()
        {
            world.chests.Add(7, TimeSpan::FromHours(3));
            world.chests.Add(8, TimeSpan::FromMinutes(30));
            auto& container = world.gameContext.DependencyManager();
            container.Register(ServiceWorld::Descriptor(
                dynamic_cast<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration*>(
                    world.managers.back().get())));
            container.Register(ServiceWorld::Descriptor(world.timers.get()));
            container.Register(ServiceWorld::Descriptor(&notifications));
        }
        // The panel is shut down while the world and the notifications still exist, since members
        // are destroyed after this body. A test that never called Open has no panel.
        ~OlderChestBarTest() override
        {
            if (panel != nullptr)
                panel->DeInitialize();
        }

        // A bar of three slots over the saved data, started; `dress` sets more of the slot template.
        ZelvanChestSlotPanel& Open(const std::function<void(ZelvanChestSlot&)>& dress = {})
        {
            // Builds the template by hand, with the parts that the tests read later: the chest,
            // the three texts, the button and the drop animation.
            Engine::SceneObject* prefab = Engine::SceneObject::Create("SlotPrefab");
            auto* slot = prefab->AddComponent<ZelvanChestSlot>();
            slot->Chest = Engine::SceneObject::Create("Chest", prefab)->AddComponent<ZelvanChest>();
            slot->Remainig = Engine::SceneObject::Create("Remaining", prefab)->AddComponent<Engine::UI::Text>();
            slot->UnlockPriceTime = Engine::SceneObject::Create("Price", prefab)->AddComponent<Engine::UI::Text>();
            slot->ButtonText = Engine::SceneObject::Create("ButtonText", prefab)->AddComponent<Engine::UI::Text>();
            slot->Button = Engine::SceneObject::Create("Button", prefab);
            slot->DropAnimation = Engine::SceneObject::Create("Drop", prefab);
            // A channel on, so that a play is announced.
            Engine::SceneObject::Create("Animator", slot->DropAnimation.Get())
                ->AddComponent<Korvel::Framework::Animation::TransformAnimator::TransformAnimatorUltimate>()
                ->Scale = true;
            // Runs before the panel exists, so whatever the test changes on the template is there
            // when the panel gets it.
            if (dress)
                dress(*slot);
            prefab->SetActive(false);
            panel = Engine::SceneObject::Create("ChestBar")->AddComponent<ZelvanChestSlotPanel>();
            // The slot count, the template, the currency and the keys have to be set before
            // Initialize and OnStart. Once these have run, the slots exist and the saved data has
            // been applied.
            panel->Slots = 3;
            panel->SlotPrefab = slot;
            panel->ChestUnlockCurrency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(world.gems);
            panel->PersistentDataKey = Key;
            panel->OldMigrationPersistentDataKey = OldKey;
            panel->MigrationData = migration;
            panel->Initialize(world.gameContext);
            panel->OnStart();
            return *panel;
        }

        // The states in slot order, so a test can compare the whole row at once and notice a
        // change in a slot it did not touch.
        std::vector<ChestSlotState> States() const
        {
            std::vector<ChestSlotState> states;
            for (const ZelvanChestSlot* slot : panel->SlotViews())
                states.push_back(slot->State());
            return states;
        }

        void Arrive(int32_t id) { world.Acquire(world.chests.References.at(id)->Asset()); }
        // What a click does depends on the state of the slot: it starts the unlock of a ready
        // chest, offers to pay for a locked one and collects an unlocked one.
        void Click(int32_t slot) { panel->SlotViews()[static_cast<size_t>(slot)]->Chest->OnClick(); }

        Engine::Testing::HeadlessRuntime runtime;
        ServiceWorld world;
        Scripts::Runtime::Notifications::LocalNotificationService notifications;
        // Empty unless a test adds entries, which it has to do before Open, where the old data is
        // translated.
        std::shared_ptr<Scripts::Runtime::Rewards::ChestMigrationSetup> migration =
            std::make_shared<Scripts::Runtime::Rewards::ChestMigrationSetup>();
        // Null until Open has run, which the destructor relies on.
        ZelvanChestSlotPanel* panel = nullptr;
    };

    TEST_F(OlderChestBarTest, TheUnlockPriceIsOnePerFullTenMinutesPlusOne)
    {
        ZelvanChestSlotPanel& bar = Open();
        // Thirty minutes hold three full tens, so the price is 3 + 1 = 4. Nine minutes hold none
        // and cost 1, ten cost 2, and even a chest without any waiting time costs 1.
        for (const auto& [minutes, price] : std::vector<std::pair<double, int32_t>>{{30, 4}, {0, 1}, {9, 1}, {10, 2}})
        {
            Korvel::Framework::MetaRewards::RewardChest::RewardChestType type;
            type.UnlockTime = TimeSpan::FromMinutes(minutes);
            EXPECT_EQ(bar.GetChestUnlockPrice(&type), price) << minutes << " minutes";
        }
    }

    TEST_F(OlderChestBarTest, OneChestUnlocksAtATimeAndAClickOnAnotherOffersToPay)
    {
        Open();
        Arrive(7);
        Arrive(8);
        EXPECT_EQ(States(),
                  (std::vector{ChestSlotState::ReadyForUnlock, ChestSlotState::ReadyForUnlock, ChestSlotState::Empty}));
        // Starting one chest changes its neighbour too: chest 8 was ready to unlock and becomes
        // locked, while the empty slot stays as it is.
        Click(0);
        EXPECT_EQ(States(), (std::vector{ChestSlotState::Unlocking, ChestSlotState::Locked, ChestSlotState::Empty}));
        ASSERT_EQ(notifications.Registered().size(), 1u);
        EXPECT_EQ(notifications.Registered()[0].Id, 1859);
        // The reminder is tied to the very timer of the slot, so it follows the time that this
        // unlock has left.
        EXPECT_EQ(notifications.Registered()[0].Timer, panel->SlotViews()[0]->Timer());

        Click(1);
        EXPECT_EQ(panel->SlotViews()[1]->State(), ChestSlotState::Locked) << "no second unlock";
        const auto popups = world.holder.UnlockPopups();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].SlotIndex, 1);
        // Chest 8 has not started, so its full thirty minutes are priced: three tens plus one. The
        // popup is told the slot and the chest that were clicked, not the ones unlocking.
        EXPECT_EQ(popups[0].Price.Value, 4);
        EXPECT_EQ(popups[0].Chest->Id, 8);
    }

    TEST_F(OlderChestBarTest, AnUnlockedChestIsCollectedIntoItsRollAndTheNextOneMayStart)
    {
        // The highest arena reached goes into the roll: below, the roll is asked for chest 7 at
        // arena 3.
        world.progress.State.ArenaProgres.MaxArenaReached = 3;
        Open();
        Arrive(7);
        Arrive(8);
        Click(0);
        world.Tick(TimeSpan::FromHours(3));
        world.Tick();
        ASSERT_EQ(panel->SlotViews()[0]->State(), ChestSlotState::Unlocked);
        // The neighbour is released as soon as the unlock is done, before the finished chest has
        // been collected.
        EXPECT_EQ(panel->SlotViews()[1]->State(), ChestSlotState::ReadyForUnlock);

        Click(0);
        EXPECT_THAT(world.rolls.Asked, ::testing::ElementsAre(std::pair{7, 3}));
        // The order matters in this check: the rewards are handed out before the chest is reported
        // as opened.
        EXPECT_THAT(world.events, ::testing::ElementsAre("rewards Chest_Slot 7", "opened 7 from 0"));
        EXPECT_EQ(States(),
                  (std::vector{ChestSlotState::Empty, ChestSlotState::ReadyForUnlock, ChestSlotState::Empty}));
        // The emptied slot has to reach the saved data as well, or the collected chest would be
        // back at the next start. An empty slot is written with chest 0 and state 1.
        EXPECT_NE(world.context.Backend.GetData(Key).find(R"("SlotIndex":0,"ChestId":0,"State":1)"), std::string::npos)
            << world.context.Backend.GetData(Key);
    }

    TEST_F(OlderChestBarTest, AtTwelveMinutesLeftTheSlotAsksOne)
    {
        Open();
        Arrive(7);
        Click(0);
        // 168 of the 180 minutes pass, which leaves 12. A chest of ten minutes that has not
        // started costs 2, yet the running slot asks 1 here, so the speed-up price does not follow
        // the rule of GetChestUnlockPrice. The shown text and SpeedUpCost have to agree.
        world.Tick(TimeSpan::FromMinutes(168));
        EXPECT_EQ(panel->SlotViews()[0]->UnlockPriceTime->GetText(), "1");
        EXPECT_EQ(panel->SlotViews()[0]->SpeedUpCost(), 1);
    }

    TEST_F(OlderChestBarTest, ANewChestDropsInTheFirstSlotHoldingItsKindForItsDropTime)
    {
        using Korvel::Framework::Animation::TransformAnimator::TransformAnimatorUltimate;
        ZelvanChestSlotPanel& bar = Open();
        // The arrivals fill the row as 8, 7, 7, so the kind that is animated below sits in slots 1
        // and 2, and slot 0 shows that other kinds are passed over.
        Arrive(8);
        Arrive(7);
        Arrive(7);
        std::vector<int> plays(3);
        for (size_t i = 0; i < 3; ++i)
        {
            ZelvanChestSlot* slot = bar.SlotViews()[i];
            // A drop of half a second lies between the two checks below: 20 frames are a third of
            // a second, 40 frames two thirds.
            slot->Chest->dropWait = 0.5f;
            slot->DropAnimation->GetComponentInChildren<TransformAnimatorUltimate>(true)->AddActionOnPlay(
                {[&plays, i] { ++plays[i]; }});
        }
        const Korvel::Framework::MetaRewards::RewardChest::RewardChest* seven = bar.SlotViews()[1]->Chest->Chest();

        bar.AnimateNewChest(*seven);
        EXPECT_EQ(plays, (std::vector{0, 1, 0})) << "only the first slot of that kind";
        ZelvanChestSlot& dropping = *bar.SlotViews()[1];
        const std::string newMark = Korvel::Framework::Core::Localization::Terms::TextOrTerm("Info/New");
        EXPECT_EQ(dropping.ButtonText->GetText(), newMark);
        // The button is scaled to nothing while the chest drops and gets its full size back when
        // the slot returns to the look of its state.
        EXPECT_EQ(dropping.Button->GetTransform()->LocalScale().x, 0);
        runtime.RunFrames(20);
        EXPECT_EQ(dropping.ButtonText->GetText(), newMark) << "a third of a second into the drop";
        runtime.RunFrames(20);
        EXPECT_EQ(dropping.ButtonText->GetText(),
                  Korvel::Framework::Core::Localization::Terms::TextOrTerm("Button/Unlock"))
            << "the state's own look after the drop";
        EXPECT_EQ(dropping.Button->GetTransform()->LocalScale().x, 1);

        // A kind that no slot holds is ignored: no further animation plays and the counts stay as
        // they were.
        Korvel::Framework::MetaRewards::RewardChest::RewardChest absent;
        absent.Id = 99;
        bar.AnimateNewChest(absent);
        EXPECT_EQ(plays, (std::vector{0, 1, 0})) << "no slot holds it";
    }

    TEST_F(OlderChestBarTest, ASavedBarRestoresItsChestsAndAnUnlockKeepsTheTimeItHadLeft)
    {
        // In the bar's own format state 5 is a finished chest, 4 one that is unlocking and 1 an
        // empty slot.
        world.context.Backend.SaveData(Key, R"({"SlotData":[{"SlotIndex":0,"ChestId":8,"State":5},)"
                                            R"({"SlotIndex":1,"ChestId":7,"State":4},)"
                                            R"({"SlotIndex":2,"ChestId":0,"State":1}]})");
        // The timer is found by its name, which ends in the slot's index. It has to exist before
        // Open, so that the restored slot continues with its 20 minutes instead of starting a new
        // timer.
        world.timers->CreateTimer("ChestSlot_1", TimeSpan::FromMinutes(20))->Start();
        Open();
        EXPECT_EQ(States(), (std::vector{ChestSlotState::Unlocked, ChestSlotState::Unlocking, ChestSlotState::Empty}));
        EXPECT_EQ(panel->SlotViews()[1]->Timer()->TimeRemaining(), TimeSpan::FromMinutes(20))
            << "not the chest's full three hours again";
        EXPECT_EQ(notifications.Registered().size(), 1u) << "the restored unlock's reminder";
    }

    TEST_F(OlderChestBarTest, TheOldestFormatRestoresAnUnlockingChestAsReadyAndSkipsEmptyEntries)
    {
        Scripts::Runtime::Rewards::ChestTypeToChestId entry;
        entry.NewChest =
            Engine::AssetLink<ChestSlotsTesting::ZelvanRewardChest>(world.chests.References.at(7)->Asset());
        // Old id 12 now stands for chest 7, which is how the restored slot below comes to hold a
        // chest with another id than the saved one.
        entry.OldIds = {12};
        migration->MigrationData.push_back(entry);
        // Three kinds of old entry: an active one comes back as unlocked, one marked empty is
        // skipped although it names chest 12, and one with chest 0 holds nothing.
        world.context.Backend.SaveData(OldKey, R"({"SlotData":[{"SlotIndex":0,"Active":true,"ChestId":12},)"
                                               R"({"SlotIndex":1,"IsEmpty":true,"ChestId":12},)"
                                               R"({"SlotIndex":2,"ChestId":0}]})");
        Open();
        EXPECT_EQ(States(), (std::vector{ChestSlotState::Unlocked, ChestSlotState::Empty, ChestSlotState::Empty}));
        EXPECT_EQ(panel->SlotViews()[0]->Chest->Chest()->Id, 7);
        // The result is saved under the new key and the old data is removed, so the next start
        // reads the new format and does not translate again.
        EXPECT_TRUE(world.context.Backend.HasKey(Key));
        EXPECT_FALSE(world.context.Backend.HasKey(OldKey));
    }
    // Each state of a slot shows its pictures and texts' look, and moves the chest and the button
    // into its place over the state animation: a chest waiting while another unlocks sits lower
    // with its button gone; one that may start, or unlocks, stands in the middle with its button.
    TEST_F(OlderChestBarTest, EachStateShowsItsPicturesAndMovesTheChestAndButtonIntoPlace)
    {
        // Sprites get names, because the checks below tell the pictures apart by name.
        const auto sprite = [](const char* name)
        { return Engine::Render::Sprite::Create(std::make_shared<Engine::Render::Texture2D>(2, 2), name); };
        // m_Unlocked is the picture for a chest whose unlock is running and m_Completed the one
        // for a finished chest, hence the sprite names "unlocking" and "ready".
        auto looks = Engine::DataAsset::Create<ZelvanChestSlot::StateGraphic>();
        looks->m_Locked = sprite("locked");
        looks->m_Unlocked = sprite("unlocking");
        looks->m_Completed = sprite("ready");
        auto dark = Engine::Render::Material::Create("kv/dynamic/DynamicShader");
        auto bright = Engine::Render::Material::Create("kv/dynamic/DynamicShader");
        Open(
            [&](ZelvanChestSlot& slot)
            {
                slot.SlotBackground = slot.Owner()->AddComponent<Engine::UI::Image>();
                slot.SlotStateBased = looks;
                slot.ButtonImageToChange = slot.Button->AddComponent<Engine::UI::Image>();
                slot.ButtonStateBased = looks;
                slot.DarkTextMat = dark;
                slot.BrightTextMat = bright;
                slot.ChestPosition = slot.Chest->Owner()->GetTransform();
                // The x of 5 is there to show that it is not applied: the waiting chest ends at
                // (0, -20, 0), moved down but not sideways.
                slot.LockedOffset = {5, -20, 0};
            });
        Arrive(7);
        Arrive(8);
        Click(0);
        ZelvanChestSlot* unlocking = panel->SlotViews()[0];
        ZelvanChestSlot* waiting = panel->SlotViews()[1];
        ASSERT_EQ(waiting->State(), ChestSlotState::Locked);
        // After ten frames the button must still be visible, which proves that it shrinks over
        // time and does not vanish at once. The 60 frames that follow let the movement end.
        runtime.RunFrames(10);
        EXPECT_GT(waiting->Button->GetTransform()->LocalScale().x, 0.01f) << "still on its way";
        runtime.RunFrames(60);

        EXPECT_EQ(waiting->ChestPosition->LocalPosition(), Engine::Vector3(0, -20, 0));
        EXPECT_EQ(waiting->Button->GetTransform()->LocalScale(), Engine::Vector3::Zero());
        EXPECT_EQ(waiting->SlotBackground->GetSprite()->Name(), "locked");
        EXPECT_EQ(waiting->Remainig->GetMaterial(), dark) << "kept from when it could start";
        EXPECT_EQ(unlocking->ChestPosition->LocalPosition(), Engine::Vector3::Zero());
        EXPECT_EQ(unlocking->Button->GetTransform()->LocalScale(), Engine::Vector3::One());
        EXPECT_EQ(unlocking->SlotBackground->GetSprite()->Name(), "unlocking");
        EXPECT_EQ(unlocking->ButtonImageToChange->GetSprite()->Name(), "unlocking");
        // Starting the unlock switches both texts to the bright material, while the locked
        // neighbour keeps the dark one.
        EXPECT_EQ(unlocking->Remainig->GetMaterial(), bright);
        EXPECT_EQ(unlocking->ButtonText->GetMaterial(), bright);

        // Done: the completed pictures, the chest shown open; the waiting chest may start and rises.
        world.Tick(TimeSpan::FromHours(3));
        world.Tick();
        // The state changes with the clock, but the chest and the button need frames to move, so
        // positions are read after these 40.
        runtime.RunFrames(40);
        ASSERT_EQ(unlocking->State(), ChestSlotState::Unlocked);
        EXPECT_EQ(unlocking->SlotBackground->GetSprite()->Name(), "ready");
        EXPECT_TRUE(unlocking->Chest->Open());
        EXPECT_EQ(waiting->State(), ChestSlotState::ReadyForUnlock);
        EXPECT_EQ(waiting->ChestPosition->LocalPosition(), Engine::Vector3::Zero());
        EXPECT_EQ(waiting->Button->GetTransform()->LocalScale(), Engine::Vector3::One());
    }
} // namespace
