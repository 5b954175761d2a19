/*
 * Builds small scene hierarchies and checks how objects, triggers and zones on the map report
 * their point, reach and progress flags, and how they handle highlight, picture, contact and ping.
 * Contacts are made by calling the trigger callbacks directly with a collider, so no physics has
 * to run. Time passes only through the headless runtime's frames, which the ping tests use to let
 * sound and animation advance. Sounds are read back from the silent backend of the static sound
 * manager, which the fixture resets around each test.
 */
#include "engine/async/TaskCompletionSource.h"
#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/Collider2D.h"
#include "framework/Components/SoundEffect.h"
#include "game/Interaction/IInteractableProgressTarget.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Interaction/MapInteractableObjectVisual.h"
#include "game/Interaction/MapInteractableTrigger.h"
#include "game/Interaction/MapInteractableZone.h"
#include "game/Interaction/SpriteRendererFocus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Interaction;
using Engine::Vector3;

namespace
{
    // An after-step that restores saved state, counted toward the map's completion or not.
    class ProgressStep final : public Engine::Behaviour<ProgressStep>,
                               public IInteractionFinishedBehaviour,
                               public IInteractableProgressTarget
    {
    public:
        int32_t Priority() const override { return 0; }
        Engine::Task<> OnInteractionFinished(const InteractionResultsCollection&, IInteractable*) override
        {
            co_return;
        }
        int32_t ProcessPriority() const override { return 1; }
        void LoadProgress(IInteractableProgressData&, IInteractable&) override {}
        // Being a progress target and being counted are separate facts. The rows of the first test
        // use both settings to tell the two flags of an object apart.
        bool IsPartOfTotalProgress() const override { return Counted; }
        bool Counted = false;
    };

    // Finishes an interaction but is no progress target, so an object carrying only this should
    // raise neither flag.
    class PlainAfterStep final : public Engine::Behaviour<PlainAfterStep>, public IInteractionFinishedBehaviour
    {
    public:
        int32_t Priority() const override { return 0; }
        Engine::Task<> OnInteractionFinished(const InteractionResultsCollection&, IInteractable*) override
        {
            co_return;
        }
    };

    class HeldStep final : public Engine::Behaviour<HeldStep>, public IInteractionBehaviour
    {
    public:
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable*) override
        {
            // Counted before the wait, so a run that is still parked is already visible to the
            // test.
            ++Runs;
            co_await Hold.GetTask();
            co_return InteractionResult::Empty(false);
        }
        // One source serves every run. Once it is completed it stays completed, so later runs pass
        // the wait without parking.
        Engine::TaskCompletionSource<> Hold;
        int Runs = 0;
    };

    // The tests compare sprites by pointer, so each call gives a picture distinct from the others
    // whatever its content.
    std::shared_ptr<Engine::Render::Sprite> Picture(const char* name)
    {
        return Engine::Render::Sprite::CreatePlaceholder(name, 8, 8);
    }

    class MapObjectsTest : public ::testing::Test
    {
    protected:
        // The sound manager is static and outlives a fixture. Resetting it before and after each
        // test keeps clips and played sounds from leaking into the next one.
        MapObjectsTest() { Engine::Audio::SoundManager::Reset(); }
        ~MapObjectsTest() override { Engine::Audio::SoundManager::Reset(); }

        Engine::SceneObject* Place(const char* name, Vector3 at)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, Runtime.MainScene());
            object->GetTransform()->SetPosition(at);
            return object;
        }

        Engine::Testing::HeadlessRuntime Runtime;
    };
} // namespace

TEST_F(MapObjectsTest, EachKindGivesItsPointReachAndProgressFlags)
{
    // Rows hold the common interface, so one loop puts the same questions to all three kinds.
    struct Row
    {
        IMapInteractable* Object;
        Vector3 Point;
        float Radius;
        bool Counts;
        bool ActiveId;
    };

    Engine::SceneObject* chestObject = Place("Chest", {1, 1, 0});
    auto* chest = chestObject->AddComponent<MapInteractableObject>();
    Engine::SceneObject* stand = Engine::SceneObject::Create("Stand", chestObject);
    // The stand is a child of a chest at (1, 1, 0), yet the expected point is (2, 3, 0) and not
    // the sum (3, 4, 0): the position is a world position.
    stand->GetTransform()->SetPosition({2, 3, 0});
    chest->m_InteractionPoint = stand->GetTransform();
    chest->m_InteractionRadius = 1.5f;
    chestObject->AddComponent<ProgressStep>()->Counted = true;

    // No point and no radius are set here, so the row for this object also checks the defaults:
    // its own position and a reach of 1.
    Engine::SceneObject* uncountedObject = Place("Tower", {4, 0, 0});
    auto* uncounted = uncountedObject->AddComponent<MapInteractableObject>();
    uncountedObject->AddComponent<ProgressStep>();

    Engine::SceneObject* plainObject = Place("Sign", {5, 0, 0});
    auto* plain = plainObject->AddComponent<MapInteractableObject>();
    plainObject->AddComponent<PlainAfterStep>();

    Engine::SceneObject* triggerObject = Place("Ambush", {6, 2, 0});
    auto* trigger = triggerObject->AddComponent<MapInteractableTrigger>();
    triggerObject->AddComponent<ProgressStep>()->Counted = true;

    Engine::SceneObject* zoneObject = Place("Danger", {7, 2, 0});
    auto* zone = zoneObject->AddComponent<MapInteractableZone>();
    zoneObject->AddComponent<ProgressStep>()->Counted = true;

    // Chest has a counted target and gets both flags. Tower's target is not counted, so it only
    // serves as active id. Sign has no target and gets neither. Ambush carries a counted target
    // but still stays out of the map progress, and Danger gets neither flag despite its counted
    // target. Trigger and zone both have a reach of 0.
    const std::vector<Row> rows = {
        {chest, {2, 3, 0}, 1.5f, true, true},   {uncounted, {4, 0, 0}, 1.0f, false, true},
        {plain, {5, 0, 0}, 1.0f, false, false}, {trigger, {6, 2, 0}, 0.0f, false, true},
        {zone, {7, 2, 0}, 0.0f, false, false},
    };
    for (const Row& row : rows)
    {
        // Names the row in a failure message, since all rows share the same lines.
        SCOPED_TRACE(row.Object->Name());
        EXPECT_EQ(row.Object->InteractionPoint(), row.Point);
        EXPECT_EQ(row.Object->InteractionRadius(), row.Radius);
        EXPECT_EQ(row.Object->CountsAsMapProgress(), row.Counts);
        EXPECT_EQ(row.Object->UseAsActiveId(), row.ActiveId);
    }

    // Setting the point moves the stand when one is assigned, and the object itself for a trigger.
    // This comes after the loop because it changes positions the rows rely on.
    chest->SetInteractionPoint({9, 9, 0});
    EXPECT_EQ(stand->GetTransform()->Position(), Vector3(9, 9, 0));
    trigger->SetInteractionPoint({8, 8, 0});
    EXPECT_EQ(triggerObject->GetTransform()->Position(), Vector3(8, 8, 0));
}

TEST_F(MapObjectsTest, AnObjectNeverFocusesItselfAndStartsWithTheHighlightHidden)
{
    Engine::SceneObject* alone = Place("Alone", {});
    auto* lonely = alone->AddComponent<MapInteractableObject>();
    lonely->Initialize();
    // With no focus component beneath it, the object must report null and not itself, and
    // switching the focus on must then do nothing.
    EXPECT_EQ(lonely->Focus(), nullptr);
    lonely->SetFocus(true); // nothing to show

    Engine::SceneObject* chest = Place("Chest", {});
    auto* object = chest->AddComponent<MapInteractableObject>();
    Engine::SceneObject* look = Engine::SceneObject::Create("Look", chest);
    // The focus component sits on a child and the highlight one level deeper, so the object has to
    // find it below itself.
    auto* focus = look->AddComponent<SpriteRendererFocus>();
    Engine::SceneObject* glow = Engine::SceneObject::Create("Glow", look);
    focus->_focusObject = glow->GetTransform();
    object->Initialize();
    EXPECT_EQ(object->Focus(), focus);
    // Checked before the first SetFocus call, so the hidden state comes from the setup alone.
    EXPECT_FALSE(glow->ActiveSelf());
    object->SetFocus(true);
    EXPECT_TRUE(glow->ActiveSelf());
}

TEST_F(MapObjectsTest, SetGraphicShowsTheSpriteOnlyWhereThePictureIsSet)
{
    const auto before = Picture("before");
    const auto after = Picture("after");
    // Both runs start with "before" in the visual. Without m_Graphic the call to SetGraphic leaves
    // it there; with m_Graphic both renderers change to "after".
    for (const bool withPicture : {false, true})
    {
        SCOPED_TRACE(withPicture ? "with a picture" : "without a picture");
        Engine::SceneObject* chest = Place("Chest", {});
        auto* object = chest->AddComponent<MapInteractableObject>();
        Engine::SceneObject* extra = Engine::SceneObject::Create("Extra", chest);
        auto* visual = extra->AddComponent<MapInteractableObjectVisual>();
        visual->Graphic = extra->AddComponent<Engine::Render::SpriteRenderer>();
        visual->Graphic.Get()->SetSprite(before);
        if (withPicture)
        {
            object->m_Graphic = chest->AddComponent<Engine::Render::SpriteRenderer>();
            object->m_Graphic.Get()->SetSprite(before);
        }
        object->Initialize();
        object->SetGraphic(after);
        EXPECT_EQ(visual->Graphic.Get()->GetSprite(), withPicture ? after : before);
        if (withPicture)
        {
            EXPECT_EQ(object->m_Graphic.Get()->GetSprite(), after);
        }
        // The run without a picture is the telling one: m_Graphic is unset there, so "before" can
        // only have come from the visual.
        EXPECT_EQ(object->GetGraphic(), visual->Graphic.Get()->GetSprite()) << "the visual's picture is the one read";
    }
}

TEST_F(MapObjectsTest, ATriggerInteractsOnceWhileItsInteractionRuns)
{
    Engine::SceneObject* ambush = Place("Ambush", {});
    auto* trigger = ambush->AddComponent<MapInteractableTrigger>();
    auto* step = ambush->AddComponent<HeldStep>();
    trigger->Initialize();
    Engine::SceneObject* hero = Place("Hero", {});
    auto* body = hero->AddComponent<Engine::World2D::CircleCollider2D>();

    // The first contact starts the interaction, which parks in the held step. The second arrives
    // while it runs and must not start another, so the count stays at 1.
    trigger->OnTriggerEnter2D(*body);
    trigger->OnTriggerEnter2D(*body);
    EXPECT_EQ(step->Runs, 1);
    step->Hold.TrySetResult();
    // Gives the released step a frame to finish, so that the trigger is free again before the next
    // contact.
    Runtime.RunFrames(1);
    EXPECT_FALSE(trigger->IsInteracting());
    trigger->OnTriggerEnter2D(*body);
    EXPECT_EQ(step->Runs, 2) << "once done, the next contact interacts again";
}

TEST_F(MapObjectsTest, AZoneRelaysEnteringAndLeavingWithoutInteracting)
{
    Engine::SceneObject* danger = Place("Danger", {});
    auto* zone = danger->AddComponent<MapInteractableZone>();
    // Attached only as a detector: if the zone interacted on contact, this step's run count would
    // leave 0.
    auto* step = danger->AddComponent<HeldStep>();
    zone->Initialize();
    std::vector<std::string> heard;
    // The listeners capture a local vector by reference, so the zone may only be entered or left
    // while this test is running.
    zone->Entered.AddListener([&heard] { heard.push_back("entered"); });
    zone->Left.AddListener([&heard] { heard.push_back("left"); });
    auto* body = Place("Hero", {})->AddComponent<Engine::World2D::CircleCollider2D>();
    zone->OnTriggerEnter2D(*body);
    zone->OnTriggerExit2D(*body);
    EXPECT_EQ(heard, (std::vector<std::string>{"entered", "left"}));
    EXPECT_EQ(step->Runs, 0);
}

TEST_F(MapObjectsTest, APingWithNoTargetOnlySounds)
{
    // The clip is registered under the same name that the sound effect lists below, which is how
    // the two are matched.
    Engine::Audio::SoundManager::AddClip({"ping", "", "", 0});
    Engine::SceneObject* guard = Place("Guard", {});
    auto* focus = guard->AddComponent<SpriteRendererFocus>();
    auto* sound = guard->AddComponent<Korvel::Framework::Components::SoundEffect>();
    sound->OnEventSounds = {"ping"};
    focus->PingSound = sound;
    // Neither a figure to shake nor a highlight is assigned, so the ping has to skip both and
    // still play its sound.
    focus->Ping();
    Runtime.RunFrames(2);
    // This has to be an ASSERT: the next line indexes the first entry, which is undefined on an
    // empty vector.
    ASSERT_EQ(Engine::Audio::SoundManager::Silent()->Played().size(), 1u);
    EXPECT_EQ(Engine::Audio::SoundManager::Silent()->Played()[0].Clip->Name, "ping");
}

TEST_F(MapObjectsTest, APingShakesTheTargetAndShowsTheHighlightForASecond)
{
    Engine::SceneObject* guard = Place("Guard", {});
    auto* focus = guard->AddComponent<SpriteRendererFocus>();
    Engine::SceneObject* figure = Engine::SceneObject::Create("Figure", guard);
    // Starting at 30 degrees tells the two possible resting angles apart: the ping ends at 0 and
    // does not restore the old angle.
    figure->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    Engine::SceneObject* glow = Engine::SceneObject::Create("Glow", guard);
    // Hidden beforehand, so that finding it visible right after the ping is the ping's own doing.
    glow->SetActive(false);
    focus->_thingToPing = figure->GetTransform();
    focus->_focusObject = glow->GetTransform();

    focus->Ping();
    EXPECT_TRUE(glow->ActiveSelf());
    Runtime.RunFrames(6); // 0.1 s: swinging
    // The swing may be on either side of zero at this moment, so only its size is checked.
    EXPECT_GT(std::abs(figure->GetTransform()->LocalEulerAngles().z), 0.01f);
    // Together with the 6 frames above this makes 66 frames, or 1.1 s at the same rate, enough for
    // the highlight to go out and the swing to settle.
    Runtime.RunFrames(60); // past 1 s
    EXPECT_FALSE(glow->ActiveSelf());
    EXPECT_NEAR(figure->GetTransform()->LocalEulerAngles().z, 0.0f, 1e-3f) << "settled, not back at 30";
}
