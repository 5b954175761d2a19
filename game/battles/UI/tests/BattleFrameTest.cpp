/*
 * Tests the effects around a battle: screen fades and flashes, the battleground picture with its
 * hero avatars, and camera shakes. Each fixture builds its scene objects by hand and fills the
 * component's fields, then the tests call the component and advance the runtime by counted frames
 * to see what has changed by then. Timing is therefore checked as frame numbers, and picture
 * loading through the catalogue's user counts. Static state such as the effect instance, the time
 * scale and the random seed outlives a single object, so the fixtures set or reset it. The last
 * test replaces the camera service with a recorder and needs no runtime.
 */
#include "game/BattleTesting/UiTestSupport.h"
#include "game/CombatTesting/BattleSideFakes.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/Combat/AttackResult.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/CombatSetup.h"
#include "game/Configuration/ArenaObject.h"
#include "game/Spells/ScreenFlash.h"
#include "game/UI/BattleGroundService.h"
#include "game/UI/CameraEffectService.h"
#include "game/UI/CombatScreen/HitShake.h"
#include "game/UI/ScreenEffect.h"

#include <cmath>

using namespace Scripts::UI;
namespace Core = External_Assets::HexCombat::Scripts::Core;

namespace UiTests
{
    namespace
    {
        // ---- fades ----

        class ScreenEffectTest : public UiTest
        {
        protected:
            // Sets up one effect with both fade animators and a flash image. The fade-in lasts 0.2
            // + 0.5 = 0.7 s and the fade-out 0.0 + 0.3 = 0.3 s; the frame counts in the tests
            // follow from these.
            ScreenEffectTest()
            {
                // Comes before the component is added, so that an instance left from earlier
                // cannot stand in for the new one.
                ScreenEffect::ResetStatics();
                auto* root = Engine::SceneObject::Create("Effects");
                effect = root->AddComponent<ScreenEffect>();
                effect->BattleFadeInEffect = Animator("FadeIn", root, 0.2f, 0.5f);
                effect->BattleFadeOutEffect = Animator("FadeOut", root, 0.0f, 0.3f);
                flash = Engine::SceneObject::Create("Flash", root)
                            ->AddComponent<Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial>();
                effect->Image = flash;
                effect->MaxAlpha = 0.8f;
            }
            // The time scale and the effect's statics are global, so both are put back here even
            // when a test stops early at a failed assertion.
            ~ScreenEffectTest() override
            {
                Engine::Time::SetTimeScale(1.0f);
                ScreenEffect::ResetStatics();
            }

            // Switches the object off before adding the animator, so that a fade has to turn it on
            // for the tests to see it active.
            static ScreenEffect::Animator* Animator(const char* name, Engine::SceneObject* parent, float delay,
                                                    float duration)
            {
                auto* object = Engine::SceneObject::Create(name, parent);
                object->SetActive(false);
                auto* animator = object->AddComponent<ScreenEffect::Animator>();
                animator->GlobalTimeSettings->FirstDelay = delay;
                animator->GlobalTimeSettings->Duration = duration;
                return animator;
            }

            // Looks at the object's own flag and not at its parents; the reference must be set.
            static bool Active(const Engine::ObjectRef<ScreenEffect::Animator>& animator)
            {
                return animator.Get()->Owner()->ActiveSelf();
            }

            // Plain pointers to components that belong to scene objects; the fixture does not
            // delete them. A test that destroys the owner must not use them afterwards.
            ScreenEffect* effect = nullptr;
            Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial* flash = nullptr;
        };

        // No frame is run in this test, so the tasks must already be complete when the calls
        // return.
        TEST_F(ScreenEffectTest, OnlyAnArenaBattleFadesAndTheOtherSourcesAreOverAtOnce)
        {
            EXPECT_EQ(ScreenEffect::Instance(), effect);
            // The null entry stands for a battle without a source, which has to be accepted like
            // the other kinds.
            const std::vector<IScreenEffects::Source> others = {
                nullptr, std::make_shared<Core::MapSourceData>(1, 2), std::make_shared<Core::EventSourceData>(3),
                std::make_shared<Core::AdventureSourceData>(1, 2, false), std::make_shared<Core::DebugSourceData>()};
            for (const auto& source : others)
            {
                Engine::Task<> in = effect->BattleFadeInAsync(source);
                Engine::Task<> out = effect->BattleFadeOutAsync(source);
                EXPECT_TRUE(in.IsCompleted());
                EXPECT_TRUE(out.IsCompleted());
                EXPECT_FALSE(Active(effect->BattleFadeInEffect));
                EXPECT_FALSE(Active(effect->BattleFadeOutEffect));
            }
        }

        // The fade lasts the animator's first delay plus duration, at the time scale of its start.
        TEST_F(ScreenEffectTest, AnArenaFadeShowsItsAnimatorForItsLengthAtTheTimeScale)
        {
            struct Case
            {
                float Scale;
                int FramesStillOn;
                // Counted from the start of the fade, as FramesStillOn is, which is why the test
                // later runs the difference of the two.
                int FramesOff;
            };
            // 0.7 s at 0.1 s a frame; at scale 4 the 0.175 game seconds pass within a frame.
            for (const Case c : {Case{1.0f, 6, 8}, Case{4.0f, 0, 2}})
            {
                // Set before the fade begins, because the length is fixed at its start. At scale
                // 1, six frames make 0.6 s and eight make 0.8 s; the seventh falls exactly on the
                // 0.7 s end, where rounding could decide, so it is not checked.
                Engine::Time::SetTimeScale(c.Scale);
                Engine::Task<> fade = effect->BattleFadeInAsync(std::make_shared<Core::ArenaSourceData>(1));
                EXPECT_TRUE(Active(effect->BattleFadeInEffect)) << "scale " << c.Scale;
                runtime.RunFrames(c.FramesStillOn);
                EXPECT_TRUE(Active(effect->BattleFadeInEffect)) << "scale " << c.Scale;
                EXPECT_FALSE(fade.IsCompleted());
                // Runs 8 - 6 = 2 more frames at scale 1 and 2 - 0 = 2 at scale 4.
                runtime.RunFrames(c.FramesOff - c.FramesStillOn);
                EXPECT_FALSE(Active(effect->BattleFadeInEffect)) << "scale " << c.Scale;
                EXPECT_TRUE(fade.IsCompleted());
            }

            // Fire and forget: the fade-out object comes on and goes off by itself.
            Engine::Time::SetTimeScale(1.0f);
            effect->BattleFadeOut(std::make_shared<Core::ArenaSourceData>(1));
            EXPECT_TRUE(Active(effect->BattleFadeOutEffect));
            // The fade-out needs three frames of 0.1 s; five leave a margin.
            runtime.RunFrames(5);
            EXPECT_FALSE(Active(effect->BattleFadeOutEffect));
        }

        TEST_F(ScreenEffectTest, AFlashReachesTheColourAtMaxAlphaHalfwayAndEndsTransparentBlack)
        {
            // Red with an alpha of 0.3, different from MaxAlpha at 0.8, so the check at the peak
            // can tell which of the two was used.
            Engine::Sequence fade = effect->DoFade(1.0f, Engine::Color{1.0f, 0.0f, 0.0f, 0.3f});
            EXPECT_FLOAT_EQ(fade.Duration(), 1.0f);
            // Five frames of 0.1 s reach the middle of the one-second flash, and five more its
            // end.
            runtime.RunFrames(5);
            const Engine::Color halfway = flash->GetterColorHelper();
            EXPECT_FLOAT_EQ(halfway.r, 1.0f);
            EXPECT_FLOAT_EQ(halfway.g, 0.0f);
            EXPECT_FLOAT_EQ(halfway.a, 0.8f) << "MaxAlpha, not the colour's own alpha";
            runtime.RunFrames(5);
            const Engine::Color after = flash->GetterColorHelper();
            EXPECT_FLOAT_EQ(after.r, 0.0f);
            EXPECT_FLOAT_EQ(after.a, 0.0f);

            // The missing image must give back an inactive sequence, so the caller can still query
            // the result.
            effect->Image = nullptr;
            EXPECT_FALSE(effect->DoFade(1.0f, Engine::Color{1, 0, 0, 1}).IsActive()) << "no image, no flash";
        }

        TEST_F(ScreenEffectTest, TheSpellsFlashIsTheInstancesFadeWhileItExists)
        {
            // Goes through the static spell call without naming the effect, so a blue image proves
            // that the current instance was found.
            Scripts::Runtime::Spells::ScreenFlash::Flash(1.0f, Engine::Color{0.0f, 0.0f, 1.0f, 1.0f});
            runtime.RunFrames(5);
            EXPECT_FLOAT_EQ(flash->GetterColorHelper().b, 1.0f);
            EXPECT_FLOAT_EQ(flash->GetterColorHelper().a, 0.8f);
            // With the five frames above this makes eleven, past the one-second end, so no flash
            // is still running when the effect is destroyed.
            runtime.RunFrames(6);

            Engine::Destroy(effect->Owner());
            // The instance is checked a frame after Destroy; by then it must read as null instead
            // of pointing to the old component.
            runtime.RunFrames(1);
            EXPECT_EQ(ScreenEffect::Instance(), nullptr);
            Scripts::Runtime::Spells::ScreenFlash::Flash(1.0f, Engine::Color{1, 0, 0, 1}); // nothing to flash
        }

        // ---- battleground ----

        class BattleGroundTest : public UiTest
        {
        protected:
            // Wires a background and two avatar images, then fills the catalogue. The notes entry
            // is a text asset under a battleground address, so a load of it as a picture can start
            // but not succeed.
            BattleGroundTest()
            {
                auto* root = Engine::SceneObject::Create("BattleGround");
                service = root->AddComponent<BattleGroundService>();
                background = Engine::SceneObject::Create("Background", root)->AddComponent<Engine::UI::Image>();
                service->Background = background;
                for (int i = 0; i < 2; ++i)
                    service->HeroAvatars.emplace_back(Engine::SceneObject::Create("Avatar" + std::to_string(i), root)
                                                          ->AddComponent<Engine::UI::Image>());
                auto& catalog = Engine::Catalog::Current();
                catalog.Add("battlegrounds/forest", Picture("forest"));
                catalog.Add("battlegrounds/desert", Picture("desert"));
                catalog.Add("battlegrounds/notes", std::make_shared<Engine::TextAsset>("notes", "not a picture"));
                // Called by hand once the fields and the catalogue are ready, since the service
                // needs its background and avatars at that point.
                service->OnStart();
            }

            // The name given here is what Shown() reports later, so different pictures can be told
            // apart without comparing pixels.
            static std::shared_ptr<Engine::SpriteAsset> Picture(const std::string& name)
            {
                return std::make_shared<Engine::SpriteAsset>(Engine::Render::Sprite::CreatePlaceholder(name, 4, 4));
            }

            // Each arena gets the same map background as its fallback and the given address as its
            // battleground. The address may be empty or missing from the catalogue, which the
            // fallback tests use.
            std::shared_ptr<Core::BattleEnvironmentSetup> Arena(const std::string& battleGround)
            {
                auto environment = std::make_shared<Core::BattleEnvironmentSetup>();
                environment->Arena = std::make_shared<Scripts::Runtime::Configuration::ArenaObject>();
                environment->Arena->MapBackground = Engine::AssetLink<Engine::SpriteAsset>(mapBackground);
                environment->Arena->BattleGround = Engine::AssetRef(battleGround);
                return environment;
            }

            // An empty result means that the image has no sprite.
            std::string Shown() const
            {
                const auto& sprite = background->GetSprite();
                return sprite != nullptr ? sprite->Name() : "";
            }

            // The catalogue's count of users for a key: 1 while the service holds the picture,
            // back to 0 once it has given it up.
            int Users(const char* key) const { return Engine::Catalog::Current().UserCount(key); }

            // Built by the member initialiser before the constructor's body runs, which works
            // because Picture is static.
            std::shared_ptr<Engine::SpriteAsset> mapBackground = Picture("map");
            BattleGroundService* service = nullptr;
            Engine::UI::Image* background = nullptr;
        };

        TEST_F(BattleGroundTest, LoadsTheArenasPictureAndFallsBackToItsMapBackground)
        {
            EXPECT_FALSE(background->Owner()->ActiveSelf()) << "hidden from the start";

            // The load ends in a later frame, so the picture is still missing right after the call
            // and there one frame later.
            service->PreLoadBattleGround(Arena("battlegrounds/forest"));
            EXPECT_EQ(Shown(), "");
            runtime.RunFrames(1);
            EXPECT_EQ(Shown(), "forest");
            EXPECT_EQ(Users("battlegrounds/forest"), 1);
            service->Unload();
            EXPECT_EQ(Users("battlegrounds/forest"), 0);

            // No battleground, or an address the catalogue does not know: the plain picture at once.
            for (const char* key : {"", "battlegrounds/unknown"})
            {
                // No frame is run in this loop: without a load to wait for, the fallback has to be
                // up when the call returns, and no loaded asset may be reported.
                service->PreLoadBattleGround(Arena(key));
                EXPECT_EQ(Shown(), "map") << key;
                EXPECT_FALSE(service->LoadedAsset().has_value());
            }
        }

        TEST_F(BattleGroundTest, AFailedLoadIsLoggedAndShowsTheMapBackground)
        {
            Engine::Log::ScopedCapture capture;
            // Unlike an unknown address, this one exists, so the failure comes when the load
            // lands. The frame below is needed before the fallback and the error appear.
            service->PreLoadBattleGround(Arena("battlegrounds/notes"));
            runtime.RunFrames(1);
            EXPECT_EQ(Shown(), "map");
            EXPECT_FALSE(service->LoadedAsset().has_value());
            // A failed load must give up its hold on the catalogue entry too.
            EXPECT_EQ(Users("battlegrounds/notes"), 0);
            EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
            EXPECT_TRUE(capture.Contains("battlegrounds/notes"));
        }

        // A load overtaken by another pre-load, a Hide or an Unload gives its picture back
        // when it lands and changes nothing on screen.
        TEST_F(BattleGroundTest, AStalePreLoadReleasesItsOwnLoadAndShowsNothing)
        {
            service->PreLoadBattleGround(Arena("battlegrounds/forest"));
            // Issued while the first load is still pending. Two frames let both land, and only the
            // later request may keep its picture.
            service->PreLoadBattleGround(Arena("battlegrounds/desert"));
            runtime.RunFrames(2);
            EXPECT_EQ(Shown(), "desert");
            EXPECT_EQ(Users("battlegrounds/forest"), 0);
            EXPECT_EQ(Users("battlegrounds/desert"), 1);

            // Here the picture has already landed, so Hide releases it at once; the next Hide
            // comes while a load is still under way.
            service->Hide();
            EXPECT_EQ(Users("battlegrounds/desert"), 0);
            service->PreLoadBattleGround(Arena("battlegrounds/forest"));
            service->Hide();
            runtime.RunFrames(2);
            EXPECT_EQ(Shown(), "") << "hidden before the load landed";
            EXPECT_EQ(Users("battlegrounds/forest"), 0);

            // Puts a known picture up by hand, so that a late forest would be noticed. Unload
            // drops the pending load but leaves the image as it is, which is why the map is still
            // expected.
            background->SetSprite(mapBackground->Sprite());
            service->PreLoadBattleGround(Arena("battlegrounds/forest"));
            service->Unload();
            runtime.RunFrames(2);
            EXPECT_EQ(Shown(), "map") << "the unloaded load does not land";
            EXPECT_EQ(Users("battlegrounds/forest"), 0);
        }

        TEST_F(BattleGroundTest, ShowingPutsUpTheBackgroundAndEachSidesAvatar)
        {
            Core::CombatSetup setup;
            setup.EnvironmentSetup = Arena("battlegrounds/forest");
            auto avatar = Picture("ayla");
            // Side takes whether the hero is shown and then the avatar, so the first side has both
            // and the second neither.
            setup.PlayersSetup = {Side(true, avatar), Side(false, nullptr)};
            service->ShowBattleGround(setup);
            runtime.RunFrames(1);
            EXPECT_TRUE(background->Owner()->ActiveSelf());
            EXPECT_EQ(Shown(), "forest") << "nothing pre-loaded: the show loads it";

            // The avatar images are matched to the sides by index.
            Engine::UI::Image* first = service->HeroAvatars[0].Get();
            Engine::UI::Image* second = service->HeroAvatars[1].Get();
            EXPECT_TRUE(first->Owner()->ActiveSelf());
            EXPECT_TRUE(first->Enabled());
            EXPECT_EQ(first->GetSprite(), avatar->Sprite());
            EXPECT_FALSE(second->Owner()->ActiveSelf()) << "that side does not show its hero";

            // A shown hero without an avatar keeps its object on and its image off.
            setup.PlayersSetup = {Side(true, nullptr), Side(true, avatar)};
            // Shown again without a Hide between, so the states left from the first call must be
            // overwritten: the first image goes off and the second object comes on.
            service->ShowBattleGround(setup);
            EXPECT_TRUE(first->Owner()->ActiveSelf());
            EXPECT_FALSE(first->Enabled());
            EXPECT_TRUE(second->Owner()->ActiveSelf());
            EXPECT_EQ(Users("battlegrounds/forest"), 1) << "already loaded: no second load";

            // Hide undoes the whole show: background, sprite, both avatars and the hold on the
            // loaded picture.
            service->Hide();
            EXPECT_FALSE(background->Owner()->ActiveSelf());
            EXPECT_EQ(Shown(), "");
            EXPECT_FALSE(first->Owner()->ActiveSelf());
            EXPECT_FALSE(second->Owner()->ActiveSelf());
            EXPECT_EQ(Users("battlegrounds/forest"), 0);
        }

        TEST_F(BattleGroundTest, SidesBeyondTheAvatarImagesAreSkippedWithAWarning)
        {
            Core::CombatSetup setup;
            // An empty address starts no load, so the map background is there without running a
            // frame.
            setup.EnvironmentSetup = Arena("");
            auto avatar = Picture("ayla");
            // Three sides meet two avatar images. The first two are still served, and the third
            // gives one warning instead of an access past the end of the list.
            setup.PlayersSetup = {Side(true, avatar), Side(true, avatar), Side(true, avatar)};
            Engine::Log::ScopedCapture capture;
            service->ShowBattleGround(setup);
            EXPECT_TRUE(service->HeroAvatars[1].Get()->Owner()->ActiveSelf());
            EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1u);
            EXPECT_EQ(Shown(), "map");
        }

        // ---- camera shakes ----

        class CameraShakeTest : public UiTest
        {
        protected:
            CameraShakeTest()
            {
                // A fixed seed makes the random shakes the same on each run, which the lower bound
                // on the measured angle relies on.
                Engine::Random::InitState(11);
                // A step of 0.01 s turns shake lengths straight into frame numbers, 0.18 s into 18
                // frames.
                runtime.SetFixedStep(0.01);
                auto* cameraObject = Engine::SceneObject::Create("Main Camera");
                camera = cameraObject->AddComponent<Engine::Render::Camera>();
                auto* effects = Engine::SceneObject::Create("Camera Effects");
                service = effects->AddComponent<CameraEffectService>();
                // What the scene's camera injector does with the main camera.
                static_cast<Scripts::Runtime::Boothstrap::INeedCamera*>(service)->SetCamera(camera);
            }

            Engine::Transform* Transform() const { return camera->Owner()->GetTransform(); }

            // Frames until the camera is back at rest, and the furthest it turned on each axis.
            std::pair<int, Engine::Vector3> Watch(bool rotation)
            {
                Engine::Vector3 furthest{};
                // Stops after 200 frames, two seconds at this step. A shake still running then
                // gives -1, which fails the callers' checks on the frame count.
                for (int frame = 1; frame <= 200; ++frame)
                {
                    runtime.RunFrames(1);
                    const Engine::Vector3 at =
                        rotation ? Transform()->LocalEulerAngles() : Transform()->LocalPosition();
                    // Euler angles may be reported from 0 to 360, so a small turn the other way
                    // looks large: 355 becomes -5 and counts as 5 degrees. Positions are passed
                    // through unchanged.
                    auto signedAngle = [rotation](float v) { return rotation && v > 180.0f ? v - 360.0f : v; };
                    furthest.x = std::max(furthest.x, std::abs(signedAngle(at.x)));
                    furthest.y = std::max(furthest.y, std::abs(signedAngle(at.y)));
                    furthest.z = std::max(furthest.z, std::abs(signedAngle(at.z)));
                    // Waits for the number of active tweens to reach zero, so another tween
                    // running at the same time would lengthen the count.
                    if (Engine::Tweens::ActiveCount() == 0)
                        return {frame, furthest};
                }
                return {-1, furthest};
            }

            Engine::Render::Camera* camera = nullptr;
            CameraEffectService* service = nullptr;
        };

        TEST_F(CameraShakeTest, OneShakeTurnsTheCameraUpToFiveDegreesAboutItsViewAxisFor018Seconds)
        {
            EXPECT_EQ(service->MainCamera.Get(), camera);
            service->Shake(1.0f);
            const auto [frames, furthest] = Watch(true);
            EXPECT_EQ(frames, 18) << "0.3 x 1 x 0.6 s at 0.01 s a frame";
            EXPECT_NEAR(furthest.x, 0.0f, 1e-3f);
            EXPECT_NEAR(furthest.y, 0.0f, 1e-3f);
            EXPECT_LE(furthest.z, 5.0f + 1e-3f);
            // The upper bound alone would also pass for a camera that does not move, so a visible
            // turn is required as well.
            EXPECT_GT(furthest.z, 2.0f);
            EXPECT_NEAR(Transform()->LocalEulerAngles().z, 0.0f, 1e-3f) << "back at rest";
        }

        // Each shake starts from where the camera is; one begun during another would otherwise
        // end on the first one's midway point and leave the camera tilted.
        TEST_F(CameraShakeTest, ShakesInQuickSuccessionLeaveTheCameraAtRest)
        {
            // A shake of power 4 lasts 0.3 x 4 x 0.6 = 0.72 s, but the hits come 0.05 s apart, so
            // the second and third begin while the earlier ones are running.
            for (int hit = 0; hit < 3; ++hit)
            {
                service->Shake(4.0f);
                service->ShakePosition(4.0f);
                runtime.RunFrames(5);
            }
            // Makes sure that the shakes really overlapped and had not ended before the rest
            // position is checked.
            EXPECT_NE(Transform()->LocalEulerAngles().z, 0.0f) << "still shaking";
            const auto [frames, furthest] = Watch(true);
            // Watch gives -1 if the camera is still moving at its limit, so a positive number
            // means that the shakes ended.
            EXPECT_GT(frames, 0);
            EXPECT_LE(furthest.z, 20.0f + 1e-3f) << "power 4: up to 20 degrees";
            EXPECT_NEAR(Transform()->LocalEulerAngles().z, 0.0f, 1e-3f);
            EXPECT_NEAR(Transform()->LocalPosition().z, 0.0f, 1e-4f);
        }

        TEST_F(CameraShakeTest, PowerScalesLengthAndStrengthOfBothShakes)
        {
            service->ShakePosition(0.5f);
            // Follows the position instead of the angles; the length is 0.09 s, nine frames of
            // 0.01 s.
            const auto [frames, furthest] = Watch(false);
            EXPECT_EQ(frames, 9) << "0.3 x 0.5 x 0.6 s";
            EXPECT_LE(furthest.z, 5.0f + 1e-3f) << "half of the 10 units";
            EXPECT_NEAR(furthest.x, 0.0f, 1e-4f);

            service->Shake(0.0f);
            // One frame is enough for a tween without length to disappear.
            runtime.RunFrames(1);
            EXPECT_EQ(Engine::Tweens::ActiveCount(), 0u) << "a zero shake has no length";
            EXPECT_NEAR(Transform()->LocalEulerAngles().z, 0.0f, 1e-4f);

            // With the camera cleared, both calls must return without starting a tween or reading
            // the missing camera.
            service->MainCamera = nullptr;
            service->Shake(1.0f);
            service->ShakePosition(1.0f);
            EXPECT_EQ(Engine::Tweens::ActiveCount(), 0u) << "no camera, no shake";
        }

        // Stands in for the camera service and writes down each call with its power in one list,
        // so that the order of the two kinds of shake can be checked as well.
        class RecordingCamera final : public ICameraEffectService
        {
        public:
            void Shake(float power) override { Calls.push_back("Shake " + std::to_string(power)); }
            void ShakePosition(float power) override { Calls.push_back("ShakePosition " + std::to_string(power)); }
            std::vector<std::string> Calls;
        };

        // With the combat screen's powers: 4 for a critical hit, 0.7 for one that kills no creature.
        TEST(HitShake, ACriticalHitShakesHardestAHitWithoutKillsLeastEachAsShakeThenShakePosition)
        {
            struct Case
            {
                bool Critical;
                int Killed;
                float Power;
            };
            // The first case has a critical hit without kills, where the critical power must win
            // over the weak one. The last is a normal hit with kills, which uses 1.0, a power that
            // is not among the arguments.
            for (const Case c : {Case{true, 0, 4.0f}, Case{true, 3, 4.0f}, Case{false, 0, 0.7f}, Case{false, 2, 1.0f}})
            {
                Core::AttackResult damage;
                damage.IsCriticalHit = c.Critical;
                damage.StackDead = c.Killed;
                // A fresh recorder for each case, so the list holds the calls of this hit alone.
                RecordingCamera camera;
                CombatScreen::ShakeForHit(camera, damage, 4.0f, 0.7f);
                // Both sides format the power with std::to_string, so 0.7 reads 0.700000 in each.
                // Comparing the whole list also rules out extra calls.
                EXPECT_EQ(camera.Calls, (std::vector<std::string>{"Shake " + std::to_string(c.Power),
                                                                  "ShakePosition " + std::to_string(c.Power)}))
                    << c.Critical << " " << c.Killed;
            }
        }
    } // namespace
} // namespace UiTests
