/*
 * Checks that the slot views show what the slot service holds. A recording view logs which hooks
 * of the shared base run and in what order, while the real chest view is checked through its
 * texts, animator flags, pictures and button graphic. Setup does a first refresh, and later
 * changes in the service are checked after an explicit RefreshSlot. Tests that use a table build a
 * separate world for each case, so no slot or timer carries over from one case to the next.
 */
#include "game/ChestSlots/ChestSlotPrefab.h"

#include "game/ScreensTesting/ServiceWorld.h"

#include "engine/anim/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Scripts::Runtime::ChestSlots;
using ChestSlotsTesting::RewardChest;
using ChestSlotsTesting::ServiceWorld;
using Engine::TimeSpan;

namespace
{
    // Writes down which hooks a refresh ran.
    class RecordingSlot : public Engine::Behaviour<RecordingSlot, MonoSlotPrefabBase<RewardChest>>
    {
    public:
        // Hook names in the order they ran. Setup already adds entries, so tests that look at a
        // later refresh clear the list first.
        std::vector<std::string> Calls;

    protected:
        void OnLocked() override { Calls.push_back("locked"); }
        void UpdateProcessing(const ProcessingTime&) override { Calls.push_back("processing"); }
        void ReadyForOpen() override { Calls.push_back("open"); }
        void ReadyForProcessing() override { Calls.push_back("startable"); }
        void OnFill() override { Calls.push_back("fill"); }
        void OnEmpty() override { Calls.push_back("empty"); }
        void SetFilledObject(int32_t id) override
        {
            // The base version still runs, so recording the call doesn't replace the normal
            // handling of the id.
            MonoSlotPrefabBase::SetFilledObject(id);
            Calls.push_back("object " + std::to_string(id));
        }
    };

    class ChestSlotViewsTest : public ::testing::Test
    {
    protected:
        ChestSlotViewsTest()
        {
            // The two kinds differ in id and in unlock time, so a test can tell which chest a slot
            // holds.
            chest = world.chests.Add(7, TimeSpan::FromHours(3));
            second = world.chests.Add(8, TimeSpan::FromHours(1));
            controller = std::make_shared<Engine::AnimatorController>();
            // The flags mirror the slot's situations and are read back with GetBool. Drop is a
            // trigger because it marks a single arrival and not a lasting state.
            for (const char* flag : {"Empty", "Wait", "Unlocking", "Unlocked"})
                controller->AddParameter(flag, Engine::AnimatorParameterKind::Bool);
            controller->AddParameter("Drop", Engine::AnimatorParameterKind::Trigger);
        }

        // Both chests of the fixture's kinds arrive, 7 then 8.
        static void FillTwo(ServiceWorld& w)
        {
            // Arrivals take the first empty slot, so in a fresh world chest 7 lands in slot 0 and
            // chest 8 in slot 1. The table cases rely on this order.
            w.Acquire(w.chests.References.at(7)->Asset());
            w.Acquire(w.chests.References.at(8)->Asset());
        }

        // A started world of a table's case, with the fixture's two chest kinds, arranged as the
        // case says.
        static void Prepare(ServiceWorld& fresh, const std::function<void(ServiceWorld&)>& arrange)
        {
            fresh.chests.Add(7, TimeSpan::FromHours(3));
            fresh.chests.Add(8, TimeSpan::FromHours(1));
            // The chest kinds are known before the start, and the case's own steps come after it
            // because they need the running service.
            fresh.Start();
            arrange(fresh);
        }

        RecordingSlot* Recording(int32_t index)
        {
            auto* view = Engine::SceneObject::Create("Slot")->AddComponent<RecordingSlot>();
            // The service is passed twice because it fills both roles that the base's Setup asks
            // for.
            view->Setup(index, world.service.get(), world.service.get());
            return view;
        }

        // Builds a chest view with an animator and texts only. Pictures, materials and the chest
        // button stay unset here and are covered by the last test.
        ChestSlotPrefab* View(int32_t index)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Slot");
            auto* view = object->AddComponent<ChestSlotPrefab>();
            auto* animator = object->AddComponent<Engine::Animator>();
            animator->SetController(controller);
            view->SlotAnimator = animator;
            view->ChestArenaText = Engine::SceneObject::Create("Arena", object)->AddComponent<Engine::UI::Text>();
            view->Remainig = Engine::SceneObject::Create("Remaining", object)->AddComponent<Engine::UI::Text>();
            view->UnlockPriceTime = Engine::SceneObject::Create("Price", object)->AddComponent<Engine::UI::Text>();
            view->ButtonText = Engine::SceneObject::Create("ButtonText", object)->AddComponent<Engine::UI::Text>();
            // Comes last because it refreshes the view at once, and that refresh writes to the
            // animator and texts assigned above.
            view->Setup(index, world.service.get(), &world.progress);
            return view;
        }

        Engine::Testing::HeadlessRuntime runtime;
        ServiceWorld world;
        std::shared_ptr<ChestSlotsTesting::ZelvanRewardChest> chest;
        std::shared_ptr<ChestSlotsTesting::ZelvanRewardChest> second;
        std::shared_ptr<Engine::AnimatorController> controller;
    };

    // A filled slot runs the fill hook, then the object hook for a new id, then exactly one hook
    // for its situation. An empty slot runs only its own hook.
    TEST_F(ChestSlotViewsTest, ARefreshRunsTheHookOfTheSlotsSituation)
    {
        struct Case
        {
            const char* Name;
            std::function<void(ServiceWorld&)> Arrange;
            int32_t Slot;
            std::vector<std::string> Calls;
        };
        // In the locked case slot 0 is unlocking, so the chest in slot 1 has to wait although it
        // is filled. In the processed case the wait is skipped without the timer ever having been
        // started.
        const Case cases[] = {
            {"empty", [](ServiceWorld&) {}, 0, {"empty"}},
            {"startable", FillTwo, 1, {"fill", "object 8", "startable"}},
            {"processing",
             [&](ServiceWorld& w) { FillTwo(w), w.service->OnSlotClicked(0); },
             0,
             {"fill", "object 7", "processing"}},
            {"locked",
             [&](ServiceWorld& w) { FillTwo(w), w.service->OnSlotClicked(0); },
             1,
             {"fill", "object 8", "locked"}},
            {"processed",
             [&](ServiceWorld& w) { FillTwo(w), w.service->SkipProcessing(0); },
             0,
             {"fill", "object 7", "open"}},
        };
        for (const Case& test : cases)
        {
            SCOPED_TRACE(test.Name);
            // A new world per case keeps an unlock started in one case from blocking a slot in the
            // next.
            ServiceWorld fresh;
            Prepare(fresh, test.Arrange);
            auto* view = Engine::SceneObject::Create("Slot")->AddComponent<RecordingSlot>();
            view->Setup(test.Slot, fresh.service.get(), fresh.service.get());
            EXPECT_EQ(view->Calls, test.Calls);
        }
    }

    TEST_F(ChestSlotViewsTest, AnArrivingObjectIsSetOnceAndAnEmptySlotShowsNone)
    {
        world.Start();
        RecordingSlot* view = Recording(0);
        // A view on an empty slot reports -1 as its object id.
        EXPECT_EQ(view->FilledObjectId(), -1);
        world.Acquire(chest);
        // Drops the entry that Setup recorded for the empty slot, so the list below comes from the
        // two refreshes alone.
        view->Calls.clear();
        view->RefreshSlot();
        view->RefreshSlot();
        // The first refresh sees a new id and sets the object. The second finds the same id and
        // runs only the fill and situation hooks.
        EXPECT_THAT(view->Calls, ::testing::ElementsAre("fill", "object 7", "startable", "fill", "startable"));
        // Chest 7 is swapped for chest 8 without a refresh in between, so the view never sees the
        // slot empty. The changed id alone must be enough to set the new object.
        world.service->EmptySlot(0);
        world.Acquire(second);
        view->Calls.clear();
        view->RefreshSlot();
        EXPECT_THAT(view->Calls, ::testing::ElementsAre("fill", "object 8", "startable"));
        // An index beyond the row is rejected in Setup with an exception instead of giving a view
        // without a slot.
        EXPECT_THROW(Recording(9), std::invalid_argument);
    }

    // The drop animation belongs to the arrival of a chest, so repeated refreshes of the same
    // chest must not play it again.
    TEST_F(ChestSlotViewsTest, AChestDropsOncePerArrivalAndOnceForAViewCreatedOnAFilledSlot)
    {
        world.Start();
        ChestSlotPrefab* view = View(0);
        auto* animator = view->SlotAnimator.Get();
        EXPECT_FALSE(animator->IsTriggerSet("Drop"));
        EXPECT_TRUE(animator->GetBool("Empty"));

        world.Acquire(chest);
        view->RefreshSlot();
        EXPECT_TRUE(animator->IsTriggerSet("Drop"));
        // The trigger is cleared by hand, so if it is set after the next refresh, that refresh
        // must have set it.
        animator->ResetTrigger("Drop");
        view->RefreshSlot();
        EXPECT_FALSE(animator->IsTriggerSet("Drop"));
        EXPECT_TRUE(animator->GetBool("Wait")) << "ready to start";

        // A new view has not shown any chest yet, so it treats the one already in the slot as an
        // arrival and plays the drop.
        ChestSlotPrefab* late = View(0);
        EXPECT_TRUE(late->SlotAnimator->IsTriggerSet("Drop"));
    }

    TEST_F(ChestSlotViewsTest, AnUnlockingSlotShowsItsCountdownAndPriceAndAnUnlockedOneItsOpenButton)
    {
        // Halves the unlock times, so the three-hour chest takes an hour and a half.
        world.chestSettings.ArenaChestsOpenTimeScale = 0.5f;
        world.Start();
        world.Acquire(chest);
        ChestSlotPrefab* view = View(0);
        // The chest has not been started, so the view shows its full scaled time. The price is 90
        // minutes divided by 0.5 * 10, which gives 18.
        EXPECT_EQ(view->Remainig->GetText(), "1h 30m 0s");
        EXPECT_EQ(view->UnlockPriceTime->GetText(), "18");
        world.service->OnSlotClicked(0);
        // 80 of the 90 minutes pass and 10 remain. By the divisor alone that would still cost 2
        // gems, so the free label shows that the free window comes first.
        world.Tick(TimeSpan::FromMinutes(80));
        view->RefreshSlot();
        EXPECT_EQ(view->Remainig->GetText(), "10m 0s");
        EXPECT_EQ(view->UnlockPriceTime->GetText(), "Button/Free") << "free in the last fifteen minutes";
        EXPECT_TRUE(view->SlotAnimator->GetBool("Unlocking"));
        // The last ten minutes bring the total to 90, so the timer runs out and the next refresh
        // shows the open button.
        world.Tick(TimeSpan::FromMinutes(10));
        world.Tick();
        view->RefreshSlot();
        EXPECT_EQ(view->ButtonText->GetText(), "Button/Open!");
        EXPECT_TRUE(view->SlotAnimator->GetBool("Unlocked"));
        EXPECT_FALSE(view->SlotAnimator->GetBool("Unlocking"));
    }

    TEST_F(ChestSlotViewsTest, TheArenaTextIsWrittenOnlyWhenTheHighestArenaChanges)
    {
        // Set before the view is created, so its first refresh already writes the text for arena
        // 3.
        world.progress.State.ArenaProgres.MaxArenaReached = 3;
        world.Start();
        world.Acquire(chest);
        ChestSlotPrefab* view = View(0);
        EXPECT_EQ(view->ChestArenaText->GetText(), "Info/Chest_Arena");
        // The new template would turn the text into "3" if the refresh wrote it again. The marker
        // text set next shows whether the refresh left it alone.
        view->ChestArenaDescription = "{0}";
        view->ChestArenaText->SetText("kept");
        view->RefreshSlot();
        EXPECT_EQ(view->ChestArenaText->GetText(), "kept");
        // Moving from 3 to 4 is the change that makes the view write again, now with the new
        // template.
        world.progress.State.ArenaProgres.MaxArenaReached = 4;
        view->RefreshSlot();
        EXPECT_EQ(view->ChestArenaText->GetText(), "4");
    }
    // Each situation of a slot shows its background and button picture (locked while empty or
    // waiting, unlocked while unlocking, completed once ready), its texts' look (dark while empty
    // and on the ready button, bright while it can start or unlocks, kept while it waits on
    // another), and the chest's button answers on the graphic of the situation.
    TEST_F(ChestSlotViewsTest, EachSituationShowsItsPicturesTextLookAndPressedGraphic)
    {
        using Graphic = Engine::UI::Graphic;
        // The picture itself doesn't matter. The name is what the checks compare, so each sprite
        // gets its own.
        const auto sprite = [](const char* name)
        { return Engine::Render::Sprite::Create(std::make_shared<Engine::Render::Texture2D>(2, 2), name); };
        // One set of pictures serves both the background and the button, which is why each case
        // names a single picture for both.
        auto looks = Engine::DataAsset::Create<ChestSlotPrefab::StateGraphic>();
        looks->m_Locked = sprite("locked");
        looks->m_Unlocked = sprite("unlocking");
        looks->m_Completed = sprite("ready");
        // Both materials come from the same shader but are separate objects, and the checks
        // compare the pointers.
        auto dark = Engine::Render::Material::Create("kv/dynamic/DynamicShader");
        auto bright = Engine::Render::Material::Create("kv/dynamic/DynamicShader");
        struct Case
        {
            const char* Name;
            std::function<void(ServiceWorld&)> Arrange;
            int32_t Slot;
            const char* Picture;
            // Points to one of the two local materials above, which must outlive the table.
            const std::shared_ptr<Engine::Render::Material>* Look;
            int Target; // 0 the locked chest's, 1 the unlocking one's, 2 the unlocked one's
            bool Open;
        };
        // Two cases share this arrangement and differ only in the slot they look at: slot 0 is
        // unlocking while slot 1 waits on it.
        const auto unlockFirst = [&](ServiceWorld& w) { FillTwo(w), w.service->OnSlotClicked(0); };
        const Case cases[] = {
            {"empty", [](ServiceWorld&) {}, 0, "locked", &dark, -1, false},
            {"startable", FillTwo, 1, "locked", &bright, 0, false},
            {"waiting on another", unlockFirst, 1, "locked", &dark, 0, false},
            {"unlocking", unlockFirst, 0, "unlocking", &bright, 1, false},
            {"ready", [&](ServiceWorld& w) { FillTwo(w), w.service->SkipProcessing(0); }, 0, "ready", &dark, 2, true},
        };
        for (const Case& test : cases)
        {
            SCOPED_TRACE(test.Name);
            ServiceWorld fresh;
            Prepare(fresh, test.Arrange);
            Engine::SceneObject* object = Engine::SceneObject::Create("Slot");
            auto* view = object->AddComponent<ChestSlotPrefab>();
            view->SlotBackground = object->AddComponent<Engine::UI::Image>();
            view->StateBasedSlotBackground = looks;
            view->ButtonImageToChange =
                Engine::SceneObject::Create("Button", object)->AddComponent<Engine::UI::Image>();
            view->ButtonStateBased = looks;
            view->Remainig = Engine::SceneObject::Create("Remaining", object)->AddComponent<Engine::UI::Text>();
            view->ButtonText = Engine::SceneObject::Create("ButtonText", object)->AddComponent<Engine::UI::Text>();
            view->DarkTextMat = dark;
            view->BrightTextMat = bright;
            Engine::SceneObject* chestObject = Engine::SceneObject::Create("Chest", object);
            view->ChestHolder = chestObject->AddComponent<ZelvanChest>();
            view->ChestButton = chestObject->AddComponent<Engine::UI::Button>();
            // The order must match the numbers in the cases' Target, because the check uses that
            // number as an index here.
            Graphic* targets[] = {chestObject->AddComponent<Engine::UI::Image>(),
                                  Engine::SceneObject::Create("Glow", chestObject)->AddComponent<Engine::UI::Image>(),
                                  Engine::SceneObject::Create("Open", chestObject)->AddComponent<Engine::UI::Image>()};
            view->TargetLockedChest = targets[0];
            view->TargetUnlockingChest = targets[1];
            view->TargetUnlockedChest = targets[2];
            // Called once all parts are assigned, so this single refresh is enough to show the
            // situation and no RefreshSlot follows.
            view->Setup(test.Slot, fresh.service.get(), &fresh.progress);

            // Stops the test here if there is no sprite, because the next line reads the sprite's
            // name through the pointer.
            ASSERT_NE(view->SlotBackground->GetSprite(), nullptr);
            EXPECT_EQ(view->SlotBackground->GetSprite()->Name(), test.Picture);
            EXPECT_EQ(view->ButtonImageToChange->GetSprite()->Name(), test.Picture);
            EXPECT_EQ(view->Remainig->GetMaterial(), *test.Look);
            EXPECT_EQ(view->ButtonText->GetMaterial(), *test.Look);
            // The empty case has -1 because there is no chest to press, so its button graphic
            // isn't checked.
            if (test.Target >= 0)
            {
                EXPECT_EQ(view->ChestButton->TargetGraphic(), targets[test.Target]);
            }
            // The chest is shown open only in the ready case. An unlocking chest stays closed
            // until its wait is over.
            EXPECT_EQ(view->ChestHolder->Open(), test.Open);
        }
    }
} // namespace
