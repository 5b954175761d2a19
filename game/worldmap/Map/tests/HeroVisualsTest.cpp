/*
 * Puts a hero with a fake mover and an animator into a headless runtime, advances it by whole
 * frames and checks what its figure, step sounds, ship look and danger events do. Tests steer the
 * hero by writing the mover's Walk vector, then run frames so the component under test can react,
 * and read the outcome from animator parameters, the silent audio backend's request list or the
 * catalog's user counts. Sound, random and message state is shared across the process, so the
 * fixture resets it around the tests. The last test uses objects of its own to follow an
 * interaction step that waits for an animation.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/assets/Catalog.h"
#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Animation/AnimationBasic.h"
#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Interaction/Behaviours/MapBasicAnimationBehaviour.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Map/PlayerAnimatorAnimation.h"
#include "game/Map/PlayerShipVisualSwapper.h"
#include "game/Map/PlayerSounds.h"
#include "game/Map/PlayerVisualController.h"
#include "game/WorldmapTesting/FakeMapMover.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Scripts::Runtime::Map::PlayerAnimatorAnimation;
using Scripts::Runtime::Map::PlayerShipVisualSwapper;
using Scripts::Runtime::Map::PlayerSounds;

namespace
{
    // The tests read and write these parameters by name, so a renamed one breaks them. The looping
    // clip "walk" is also the name the ship override below replaces.
    constexpr const char* HeroController = R"({
        "parameters": { "VelocityX": "float", "VelocityY": "float", "Moving": "bool", "Hide": "bool" },
        "clips": { "walk": { "length": 0.5, "loop": true } }
    })";

    class HeroVisualsTest : public ::testing::Test
    {
    protected:
        HeroVisualsTest()
        {
            // Requests left by an earlier test would show up in Played(), so the sound manager
            // starts fresh. The fixed seed makes the clip draws the same on each run.
            Engine::Audio::SoundManager::Reset();
            Engine::Random::InitState(7);
            Hero = Engine::SceneObject::Create("Hero");
            Mover = Hero->AddComponent<Scripts::Testing::FakeMapMover>();
            Figure = Hero->AddComponent<Engine::Animator>();
            Land = Engine::AnimatorController::FromJson(HeroController, "Hero");
            Figure->SetController(Land);
        }
        // The body runs before the members are destroyed, so Runtime still exists while the shared
        // state is put back for the next test.
        ~HeroVisualsTest() override
        {
            Engine::Audio::SoundManager::Reset();
            Engine::Random::Reset();
            Korvel::Framework::Core::Messages::Reset();
        }

        // Builds a clip from a name and a length in seconds. The name is what Played() reports, so
        // clips within one group need different names to be told apart.
        static std::shared_ptr<const Engine::Audio::AudioClip> Clip(std::string name, float length)
        {
            return std::make_shared<const Engine::Audio::AudioClip>(
                Engine::Audio::AudioClip{std::move(name), "", "", length});
        }

        // Lists the requested clips in the order they were asked for. A request without a clip
        // becomes "?", which fails a comparison instead of crashing on a null pointer.
        std::vector<std::string> Played() const
        {
            std::vector<std::string> names;
            for (const auto& request : Engine::Audio::SoundManager::Silent()->Played())
                names.push_back(request.Clip != nullptr ? request.Clip->Name : "?");
            return names;
        }

        // Declared first, so it exists before the constructor creates the hero and outlives the
        // other members.
        Engine::Testing::HeadlessRuntime Runtime;
        // These pointers do not own what they point to. After DestroyNow(Hero) a test must not use
        // them again.
        Engine::SceneObject* Hero = nullptr;
        Scripts::Testing::FakeMapMover* Mover = nullptr;
        Engine::Animator* Figure = nullptr;
        std::shared_ptr<Engine::AnimatorController> Land;
    };
} // namespace

TEST_F(HeroVisualsTest, AHeroStoppingAfterWalkingRightKeepsFacingRight)
{
    auto* animation = Hero->AddComponent<PlayerAnimatorAnimation>();
    animation->m_Animator = Figure;
    Runtime.RunFrames(1);

    // The walk vector has length 5, so the parameters get the direction alone: 3/5 = 0.6 and 4/5 =
    // 0.8.
    Mover->Walk = {3, 4};
    Runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(Figure->GetFloat("VelocityX"), 0.6f);
    EXPECT_FLOAT_EQ(Figure->GetFloat("VelocityY"), 0.8f);
    EXPECT_TRUE(Figure->GetBool("Moving"));

    // A length of 2 still gives 1.0, and it sets the direction that the stop below has to
    // remember.
    Mover->Walk = {2, 0};
    Runtime.RunFrames(2);
    EXPECT_FLOAT_EQ(Figure->GetFloat("VelocityX"), 1.0f);
    EXPECT_TRUE(Figure->ShownBool("Moving")) << "the figure shows the walk by the frame's end";

    // On stopping, X keeps a small remainder, 0.1, on the side last walked to, while Y goes to
    // exactly 0. With both at 0 the parameters would no longer tell right from left.
    Mover->Walk = {};
    Runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(Figure->GetFloat("VelocityX"), 0.1f);
    EXPECT_EQ(Figure->GetFloat("VelocityY"), 0.0f);
    EXPECT_FALSE(Figure->GetBool("Moving"));
    EXPECT_FLOAT_EQ(Figure->ShownFloat(PlayerAnimatorAnimation::VelocityX()), 0.1f);

    // Shown again, the figure faces its last direction before any frame runs.
    Figure->SetFloat("VelocityX", -1.0f);
    // Makes the figure show the wrong direction first. Otherwise the 0.1 expected below could
    // simply be left over from the stop.
    Figure->Evaluate(0.0f);
    const float evaluated = Figure->EvaluatedTime();
    // No frame runs between these calls and the check, so enabling itself has to set the facing
    // and evaluate the figure.
    animation->SetEnabled(false);
    animation->SetEnabled(true);
    EXPECT_FLOAT_EQ(Figure->ShownFloat("VelocityX"), 0.1f);
    EXPECT_EQ(Figure->EvaluatedTime(), evaluated) << "evaluated without moving time on";

    // Standing still is not a stop: nothing is set again.
    Figure->SetFloat("VelocityX", 0.5f);
    // The mover has stood still since the stop, so this frame brings no change from walking to
    // standing. The hand-set 0.5 would be overwritten if the facing were written on each idle
    // frame.
    Runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(Figure->GetFloat("VelocityX"), 0.5f);
}

TEST_F(HeroVisualsTest, OneClipRepeatsSeveralNeverPlayTwiceInARow)
{
    auto* sounds = Hero->AddComponent<PlayerSounds>();
    // With a single clip a rule against repeats could never be met, so the same clip has to be
    // allowed again.
    sounds->m_SoundGroup = {Clip("step", 0.05f)};
    Runtime.RunFrames(1);
    Mover->Walk = {1, 0};
    Runtime.RunFrames(20);
    const std::vector<std::string> alone = Played();
    ASSERT_GE(alone.size(), 4u) << "a clip of 0.05 s follows the last one while walking";
    for (const std::string& name : alone)
        EXPECT_EQ(name, "step");

    // Forgets the steps already counted, so the plays below come from the new group of three. The
    // hero keeps walking meanwhile.
    Engine::Audio::SoundManager::Silent()->Clear();
    sounds->m_SoundGroup = {Clip("a", 0.02f), Clip("b", 0.02f), Clip("c", 0.02f)};
    Runtime.RunFrames(120);
    const std::vector<std::string> several = Played();
    // Guards the loop below: with no plays or just one there would be no neighbours to compare,
    // and it would pass without testing anything.
    ASSERT_GE(several.size(), 40u);
    for (size_t i = 1; i < several.size(); ++i)
        EXPECT_NE(several[i], several[i - 1]) << "at play " << i;

    // A draw of the clip just played is drawn again.
    Engine::Audio::SoundManager::Silent()->Clear();
    // Standing still sets MovementSound() back to -1. The next walk then has no previous clip to
    // avoid, and a first draw of "a" is accepted whatever played last.
    Mover->Walk = {};
    Runtime.RunFrames(1);
    EXPECT_EQ(sounds->MovementSound(), -1);
    Mover->Walk = {1, 0};
    // Four draws make two plays. The first 0.0 gives "a", the next two give "a" again and are
    // thrown away, and 0.5 of three clips is 1.5, so index 1, "b". No draws left over shows that
    // both repeats were really drawn again.
    Engine::Random::ScriptDraws({0.0f, 0.0f, 0.0f, 0.5f});
    Runtime.RunFrames(4);
    EXPECT_EQ(Played(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Engine::Random::ScriptedDrawsLeft(), 0u);
}

TEST_F(HeroVisualsTest, OnWaterTheShipGroupSoundsAndAStopStartsAfreshOnTheNextStep)
{
    auto* sounds = Hero->AddComponent<PlayerSounds>();
    // Clips of 10 s cannot end within the few frames run here, so a further play must come from a
    // stop or from enabling the component again.
    sounds->m_SoundGroup = {Clip("step", 10.0f)};
    sounds->m_SoundGroupShip = {Clip("oar", 10.0f)};
    Runtime.RunFrames(1);
    Mover->Walk = {1, 0};
    Runtime.RunFrames(3);
    EXPECT_EQ(Played(), (std::vector<std::string>{"step"})) << "the next clip waits for this one's end";

    // The frame at rest matters: the component has to see the stop, or the new walk would go on
    // waiting for the 10 s "step" clip.
    Mover->Walk = {};
    Runtime.RunFrames(1);
    sounds->IsShip = true;
    Mover->Walk = {0, 1};
    Runtime.RunFrames(1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"step", "oar"}));

    // Walk stays {0, 1} throughout, so the second "oar" comes from switching the component off and
    // on, not from a new walk.
    sounds->SetEnabled(false);
    sounds->SetEnabled(true);
    Runtime.RunFrames(1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"step", "oar", "oar"})) << "a disabled player starts over";
}

namespace
{
    // Adds the ship parts to the hero: an override controller loaded through the catalog, an
    // effects object, the step sounds and the swapper that changes all three.
    class ShipSwapTest : public HeroVisualsTest
    {
    protected:
        ShipSwapTest()
        {
            // The clip carries the name "walk" so that it takes the place of the land controller's
            // clip. The override is built on Land and thus shares its parameters.
            Engine::AnimationClip sail{"walk", 1.0f, true, {}, Engine::WrapMode::Default, false};
            Ship = std::make_shared<Engine::AnimatorOverrideController>(Land, std::vector<Engine::AnimationClip>{sail},
                                                                        "HeroShip");
            Engine::Catalog::Current().Add("animators/HeroShip", Ship);
            // A delay of 3 frames leaves a gap between asking for the override and getting it, in
            // which the tests can look at the figure or swap again.
            Engine::Catalog::Current().SetSimulatedLatencyFrames(3);
            Effects = Engine::SceneObject::Create("Ship effects", Hero);
            // Starts hidden, so that a swap to the ship visibly turns it on.
            Effects->SetActive(false);
            Sounds = Hero->AddComponent<PlayerSounds>();
            Swapper = Hero->AddComponent<PlayerShipVisualSwapper>();
            Swapper->m_Animator = Figure;
            Swapper->m_DefaultAnimatorController = Land;
            Swapper->m_ShipAnimatorControllerOverrideReference = Engine::AssetRef("animators/HeroShip");
            Swapper->m_ShipFxGO = Effects;
            Swapper->m_Sounds = Sounds;
        }

        // Six frames cover the simulated 3 with some to spare. Keep this above the latency if that
        // changes.
        void Loaded() { Runtime.RunFrames(6); }

        // Kept here so that tests can compare the figure's controller with this very object.
        std::shared_ptr<Engine::AnimatorOverrideController> Ship;
        Engine::SceneObject* Effects = nullptr;
        PlayerSounds* Sounds = nullptr;
        PlayerShipVisualSwapper* Swapper = nullptr;
    };
} // namespace

TEST_F(ShipSwapTest, EffectsAndSoundsChangeAtOnceTheFigureWhenTheOverrideIsThere)
{
    // Set before the swap, because a change of controller could reset the parameters and lose the
    // hero's facing.
    Figure->SetFloat("VelocityX", 0.1f);
    Swapper->SwapVisuals(true);
    EXPECT_TRUE(Swapper->IsInWater());
    EXPECT_TRUE(Effects->ActiveSelf());
    EXPECT_TRUE(Sounds->IsShip);
    EXPECT_EQ(Figure->Controller(), Land) << "the override is still loading";

    Loaded();
    EXPECT_EQ(Figure->Controller(), Ship);
    EXPECT_FLOAT_EQ(Figure->GetFloat("VelocityX"), 0.1f) << "the facing survives the swap";

    // No frame runs from here to the end of the test, so both directions have to take effect
    // within the call itself.
    Swapper->SwapVisuals(false);
    EXPECT_EQ(Figure->Controller(), Land);
    EXPECT_FALSE(Effects->ActiveSelf());
    EXPECT_FALSE(Sounds->IsShip);
    Swapper->SwapVisuals(true);
    EXPECT_EQ(Figure->Controller(), Ship) << "once loaded, the override is put in at once";

    Swapper->Hide(true);
    EXPECT_TRUE(Figure->GetBool("Hide"));
    Swapper->Hide(false);
    EXPECT_FALSE(Figure->GetBool("Hide"));
}

TEST_F(ShipSwapTest, TwoSwapsToTheShipBeforeTheLoadShareOneLoad)
{
    Swapper->SwapVisuals(true);
    // One frame of the 3 has passed, so the second swap arrives while the first load is still
    // under way.
    Runtime.RunFrames(1);
    Swapper->SwapVisuals(true);
    EXPECT_EQ(Figure->Controller(), Land);
    Loaded();
    EXPECT_EQ(Figure->Controller(), Ship);
    EXPECT_EQ(Engine::Catalog::Current().UserCount("animators/HeroShip"), 1) << "the second swap reused the load";

    // Destroying the hero must release the override without a swap back to land beforehand.
    Engine::DestroyNow(Hero);
    EXPECT_EQ(Engine::Catalog::Current().UserCount("animators/HeroShip"), 0) << "given back with the hero";
}

TEST_F(ShipSwapTest, ASwapToLandDuringTheLoadStopsIt)
{
    Swapper->SwapVisuals(true);
    Runtime.RunFrames(1);
    Swapper->SwapVisuals(false);
    // Runs well past the moment the override would have arrived. A load that still finished its
    // work would put the ship controller on a hero standing on land.
    Loaded();
    EXPECT_EQ(Figure->Controller(), Land);
    EXPECT_FALSE(Swapper->IsInWater());
    EXPECT_FALSE(Effects->ActiveSelf());

    // The stopped load still counts a user: the hero gives it back all the same.
    Engine::DestroyNow(Hero);
    EXPECT_EQ(Engine::Catalog::Current().UserCount("animators/HeroShip"), 0);
}

TEST_F(HeroVisualsTest, TheDangerZoneRaisesItsEventsWhileInitialised)
{
    auto* visuals = Hero->AddComponent<Scripts::Runtime::Map::PlayerVisualController>();
    std::vector<std::string> seen;
    visuals->DangerEntered.AddListener([&seen] { seen.push_back("entered"); });
    visuals->DangerExited.AddListener([&seen] { seen.push_back("exited"); });
    Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
    visuals->Initialize(context);
    // The second call must not subscribe again, or each message would be recorded twice and the
    // list would hold four entries.
    visuals->Initialize(context);

    using Scripts::Runtime::Events::ChannelId;
    // One channel serves both events: true raises DangerEntered and false raises DangerExited.
    Korvel::Framework::Core::Messages::Publish(ChannelId::Map::DANGER_ZONE_ENTERED, true);
    Korvel::Framework::Core::Messages::Publish(ChannelId::Map::DANGER_ZONE_ENTERED, false);
    EXPECT_EQ(seen, (std::vector<std::string>{"entered", "exited"})) << "subscribed once";

    visuals->DeInitialize();
    Korvel::Framework::Core::Messages::Publish(ChannelId::Map::DANGER_ZONE_ENTERED, true);
    // Subscribes again and then destroys the hero without DeInitialize, so destruction has to end
    // the subscription too. The final size of 2 covers this message and the one sent after
    // DeInitialize.
    visuals->Initialize(context);
    Engine::DestroyNow(Hero);
    Korvel::Framework::Core::Messages::Publish(ChannelId::Map::DANGER_ZONE_ENTERED, true);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(HeroVisualsTest, TheAnimationStepEndsWithItsAnimation)
{
    using Scripts::Runtime::Interaction::Behaviours::MapBasicAnimationBehaviour;
    Engine::SceneObject* statue = Engine::SceneObject::Create("Statue");
    auto* animation = statue->AddComponent<Korvel::Framework::Animation::AnimationBasic>();
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->Name = "Rise";
    clip->Length = 0.1f;
    animation->Animations.push_back(clip);
    auto* step = statue->AddComponent<MapBasicAnimationBehaviour>();
    step->Animation = animation;

    // The call returns a task at once; the frames run below are what move the clip, and with it
    // the task, towards the end.
    Engine::Task<std::shared_ptr<Scripts::Runtime::Interaction::IInteractionResult>> used =
        step->OnInteraction(nullptr);
    Runtime.RunFrames(2);
    EXPECT_FALSE(used.IsCompleted()) << "the clip of 0.1 s still plays";
    Runtime.RunFrames(10);
    ASSERT_TRUE(used.IsCompleted());
    // Shared pointers compare by address, so this expects the same empty result object and not
    // merely an equal one.
    EXPECT_EQ(used.Result(), Scripts::Runtime::Interaction::InteractionResult::Empty(false));
    EXPECT_FALSE(used.Result()->WasCancelled());
    EXPECT_EQ(animation->SIGNAL_ANIMATION_COMPLETED.Count(), 0u) << "the step's handler is gone";

    // Without a clip to play the step does not wait for a signal that never comes.
    animation->StartIndex = 3;
    // The list holds one clip, so index 3 names none. The returned task has to be finished
    // already, as no frame runs before the check.
    EXPECT_TRUE(step->Play().IsCompleted());
    step->Animation = nullptr;
    EXPECT_TRUE(step->Play().IsCompleted());

    // An animation destroyed before its end never signals: the step ends with it.
    auto* doomed = Engine::SceneObject::Create("Banner")->AddComponent<Korvel::Framework::Animation::AnimationBasic>();
    auto endless = std::make_shared<Engine::AnimationClip>();
    endless->Name = "Wave";
    // At 100 s the clip cannot finish in the frames run here, so the task can end only through the
    // destruction.
    endless->Length = 100.0f;
    doomed->Animations.push_back(endless);
    step->Animation = doomed;
    Engine::Task<> waving = step->Play();
    Runtime.RunFrames(2);
    ASSERT_FALSE(waving.IsCompleted());
    Engine::DestroyNow(doomed->Owner());
    // The waiting step gets one frame to notice that its animation is gone.
    Runtime.RunFrames(1);
    EXPECT_TRUE(waving.IsCompleted());
}
