/*
 * Runs pooled effects on the test clock and checks when they reach their target, when their life
 * ends and which pool takes them back. Most tests set fields on a template, take an instance with
 * GetEffect, start it with Trigger, Shoot or LocalShoot, then step frames and look at the result.
 * Templates are configured before an instance is taken, and listeners are added to the instance
 * before the frames that should raise their events. A frame lasts 1/60 s, so the frame counts are
 * chosen to fall clearly before or after a computed time.
 */
#include "EffectTestSupport.h"

#include "game/Effects/LighningEffectPrefab.h"
#include "game/Effects/ParticleEmitPrefab.h"

#include "engine/core/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <set>

namespace EffectsTests
{
    namespace
    {
        class EffectObjectsTest : public EffectsFixture
        {
        };

        TEST_F(EffectObjectsTest, AnEffectLivesItsLengthAndThenGoesBackToThePool)
        {
            struct Case
            {
                float length;
                // The counts stand one frame either side of the end, so rounding cannot decide the
                // result: 0.1 s is 6 frames, hence still out after 5 and back after 7. A length of
                // zero is out when taken and gone after one frame.
                int framesAlive;
                int framesGone;
            };
            // At 60 frames a second.
            const Case cases[] = {{0.0f, 0, 1}, {0.1f, 5, 7}};
            for (const auto& c : cases)
            {
                // The pool keys templates by name: one name per case.
                UnitEffectPrefab* prefab = Template<UnitEffectPrefab>("Spark " + std::to_string(c.length));
                prefab->Lenght = c.length;
                UnitEffectPrefab* effect = effects->GetEffect(prefab, holder);
                ASSERT_NE(effect, nullptr);
                int resets = 0;
                // The listener is added after GetEffect, so a reset done while taking the effect
                // is not counted. The one reset seen below belongs to the return.
                effect->OnResetTarget.AddListener([&resets] { ++resets; });
                EXPECT_TRUE(effect->IsAlive());
                EXPECT_EQ(effect->Owner()->Parent(), holder->Owner());
                EXPECT_FLOAT_EQ(effect->LiveTime(), c.length);
                runtime.RunFrames(c.framesAlive);
                EXPECT_FALSE(InPool(effect, effects)) << c.length;
                // The clock carries on from the first check, so only the difference is run: 7 - 5
                // = 2 more frames.
                runtime.RunFrames(c.framesGone - c.framesAlive);
                EXPECT_TRUE(InPool(effect, effects)) << c.length;
                EXPECT_FALSE(effect->IsAlive());
                EXPECT_EQ(effects->FreeCount(UnitEffectsPool::KeyOf(prefab)), 1u);
                // Reset again when it went back, ready for its next life.
                EXPECT_FLOAT_EQ(effect->LiveTime(), c.length);
                EXPECT_EQ(resets, 1);
            }
        }

        // The template sets no length, so one frame is enough to bring each effect back before the
        // next round asks for it.
        TEST_F(EffectObjectsTest, ThousandsOfRoundsOfOneTemplateReuseOneObject)
        {
            UnitEffectPrefab* prefab = Template<UnitEffectPrefab>("Hit");
            std::set<const UnitEffectPrefab*> seen;
            // Returned effects become children of the pool object, so growth by exactly one after
            // 1000 rounds shows that no further instance was made. The count is taken after the
            // template exists, which keeps the template out of the difference.
            const size_t before = effects->Owner()->ChildCount();
            for (int round = 0; round < 1000; ++round)
            {
                seen.insert(effects->GetEffect(prefab, holder));
                runtime.RunFrames(1);
            }
            EXPECT_EQ(seen.size(), 1u);
            EXPECT_EQ(effects->Owner()->ChildCount(), before + 1);
        }

        TEST_F(EffectObjectsTest, ADeactivatedParentSendsTheEffectBackAFrameLaterOrDestroysItWithoutAPool)
        {
            UnitEffectPrefab* prefab = Template<UnitEffectPrefab>("Banner");
            // Five seconds are 300 frames, so a return after a single frame must come from the
            // parent being switched off and not from the end of the effect's life.
            prefab->Lenght = 5.0f;
            UnitEffectPrefab* effect = effects->GetEffect(prefab, holder);
            holder->Owner()->SetActive(false);
            // Switching the parent off does not move the effect at once; it stays under the holder
            // until the next frame.
            EXPECT_EQ(effect->Owner()->Parent(), holder->Owner());
            runtime.RunFrames(1);
            EXPECT_TRUE(InPool(effect, effects));
            EXPECT_EQ(effects->FreeCount(UnitEffectsPool::KeyOf(prefab)), 1u);

            // The holder must be active again first, or the next effect would be taken under a
            // switched-off parent.
            holder->Owner()->SetActive(true);
            UnitEffectPrefab* orphan = effects->GetEffect(prefab, holder);
            EXPECT_EQ(orphan, effect);
            auto* brief = Template<UnitEffectPrefab>("Flash");
            // These references read as null once their object is destroyed, which a raw pointer
            // could not show. The flash has no length set and ends on the next frame, while the
            // banner, with its 5 s, ends only when its parent goes off.
            const Engine::ObjectRef<UnitEffectPrefab> finished(effects->GetEffect(brief, holder));
            const Engine::ObjectRef<UnitEffectPrefab> left(orphan);
            // Both effects hang under the holder at this point, so destroying the pool object does
            // not take them with it.
            Engine::DestroyNow(effects->Owner());
            EXPECT_EQ(UnitEffectsPool::Instance(), nullptr);
            // With no pool to go back to, an effect that ends its life is destroyed too.
            runtime.RunFrames(1);
            EXPECT_EQ(finished.Get(), nullptr);
            holder->Owner()->SetActive(false);
            runtime.RunFrames(1);
            EXPECT_EQ(left.Get(), nullptr);
        }

        TEST_F(EffectObjectsTest, ATargetedEffectFliesByDistanceAndIsWaitedForTheFlightAndItsPause)
        {
            auto* prefab = Template<TargettedEffectPrefab>("Bolt");
            prefab->m_WaitTime = 0.25f;
            prefab->Lenght = 1.0f;
            prefab->EndPositionOffset = {0, 0.5f, 0};
            Engine::Transform* target = Place("Target", {10, 0, 0});
            auto* effect = dynamic_cast<TargettedEffectPrefab*>(effects->GetEffect(prefab, holder));
            ASSERT_NE(effect, nullptr);
            int reached = 0;
            effect->OnReachTarget.AddListener([&reached] { ++reached; });

            effect->Trigger(holder, target);
            // The way is measured to the target itself: 10 units at 0.001 s give 0.01 s. The end
            // offset is left out, as the shifted point would be about 10.0125 units away. The
            // pause then makes the wait 0.01 + 0.25 = 0.26 s, and the flight lengthens the life to
            // 1.0 + 0.01 s.
            EXPECT_FLOAT_EQ(effect->reachTime, 0.01f);
            EXPECT_FLOAT_EQ(effect->WaitTime(), 0.26f);
            EXPECT_FLOAT_EQ(effect->LiveTime(), 1.01f);
            // Turned towards the end point, half a unit up over ten across.
            EXPECT_NEAR(effect->Owner()->GetTransform()->EulerAngles().z, 2.862405f, 1e-3f);

            // One frame is about 0.0167 s, longer than the 0.01 s flight, so the effect arrives
            // within it. It lands on the target plus the end offset.
            runtime.RunFrames(1);
            EXPECT_EQ(reached, 1);
            EXPECT_EQ(effect->Owner()->GetTransform()->Position(), Engine::Vector3(10, 0.5f, 0));

            // A start offset moves the effect before it measures the way.
            auto* lifted = dynamic_cast<TargettedEffectPrefab*>(effects->GetEffect(prefab, holder));
            lifted->StartPositionOffset = {0, 10, 0};
            lifted->EndPositionOffset = {};
            lifted->DurationXDistance = 0.1f;
            lifted->Trigger(holder, Place("Above", {0, 20, 0}));
            // From the raised start at (0, 10, 0) there are 10 units left, so 10 * 0.1 = 1 s;
            // measured from the holder it would be 2 s. The way leads straight up, hence the 90
            // degrees.
            EXPECT_FLOAT_EQ(lifted->reachTime, 1.0f);
            EXPECT_NEAR(lifted->Owner()->GetTransform()->EulerAngles().z, 90.0f, 1e-3f);
        }

        TEST_F(EffectObjectsTest, ANewTriggerReplacesAFlightStillUnderWay)
        {
            auto* prefab = Template<TargettedEffectPrefab>("Slow");
            // The life has to outlast both flights, or the effect would return to the pool before
            // the last checks.
            prefab->Lenght = 5.0f;
            prefab->DurationXDistance = 0.1f;
            auto* effect = dynamic_cast<TargettedEffectPrefab*>(effects->GetEffect(prefab, holder));
            int reached = 0;
            effect->OnReachTarget.AddListener([&reached] { ++reached; });
            effect->Trigger(holder, Place("Far", {10, 0, 0}));
            runtime.RunFrames(2);
            effect->Trigger(holder, Place("Near", {0, 1, 0}));
            // The first flight would need 10 * 0.1 = 1 s, or 60 frames. Seventy more frames run
            // past its end as well, so a flight left running would show as a second event or as a
            // final position at (10, 0, 0).
            runtime.RunFrames(70);
            EXPECT_EQ(reached, 1);
            EXPECT_EQ(effect->Owner()->GetTransform()->Position(), Engine::Vector3(0, 1, 0));
        }

        TEST_F(EffectObjectsTest, AMirroredProjectileArcsToItsTargetAndGoesBackToItsOwnPoolOnce)
        {
            auto* prefab = Template<ProjectilePrefab>("Arrow");
            prefab->Speed = 0.01f;
            prefab->Offset = 0.1f;
            prefab->OrientationBased = true;
            // The curve rises from 0 to 1 at half way and falls back to 0. Its value is multiplied
            // by Offset and by the distance, so the highest lift here is 1 * 0.1 * 10 = 1.
            prefab->OffsetAnimationCurve = Engine::AnimationCurve(
                {Engine::Keyframe(0, 0, 0, 4), Engine::Keyframe(0.5f, 1), Engine::Keyframe(1, 0, -4, 0)});
            // The arc moves the listed parts, while the projectile's own object flies in a
            // straight line. That is why the checks below read the head's height and the body's
            // position separately.
            auto* arrowHead = Engine::SceneObject::Create("Head", prefab->Owner());
            prefab->OffsetParts.emplace_back(arrowHead->GetTransform());
            Engine::Transform* target = Place("Target", {10, 0, 0});

            ProjectilePrefab* projectile = projectiles->GetEffect(prefab, holder);
            ASSERT_NE(projectile, nullptr);
            projectile->SetOrientation(External_Assets::HexCombat::Scripts::Core::UnitOrientation::LeftFacing);
            EXPECT_EQ(projectile->Owner()->GetTransform()->LocalScale(), Engine::Vector3(-1, -1, 1));
            // The head is fetched from the instance, because arrowHead belongs to the template and
            // does not fly.
            Engine::Transform* head = projectile->Owner()->GetTransform()->GetChild(0);
            int reached = 0;
            projectile->OnReachTarget.AddListener([&reached] { ++reached; });

            projectile->Shoot(target, {0, 0, 0}, {0, 0, 0});
            // Speed is a time per unit and not a rate: 10 units * 0.01 = 0.1 s, or 6 frames. Three
            // frames are therefore half way, and seven in all are past the end.
            EXPECT_FLOAT_EQ(projectile->reachTime, 0.1f);
            // Half way: half the distance across, the arc at its top (a lift of 0.1 per unit).
            runtime.RunFrames(3);
            EXPECT_NEAR(projectile->Owner()->GetTransform()->Position().x, 5.0f, 1e-3f);
            EXPECT_NEAR(head->LocalPosition().y, 1.0f, 1e-3f);
            runtime.RunFrames(4);
            EXPECT_EQ(reached, 1);
            EXPECT_NEAR(head->LocalPosition().y, 0.0f, 1e-5f);
            EXPECT_EQ(projectile->Owner()->GetTransform()->Position(), Engine::Vector3(10, 0, 0));

            // Its life ends with the flight (no length): back in the projectile pool, once.
            runtime.RunFrames(3);
            // The same key is asked of both pools, so a projectile handed to the general effects
            // pool by mistake would show up in its count.
            const int32_t key = ProjectilePrefabPool::KeyOf(prefab);
            EXPECT_TRUE(InPool(projectile, projectiles));
            EXPECT_EQ(projectiles->FreeCount(key), 1u);
            EXPECT_EQ(effects->FreeCount(key), 0u);
            // Taken again, it is not mirrored twice.
            ProjectilePrefab* again = projectiles->GetEffect(prefab, holder);
            EXPECT_EQ(again, projectile);
            EXPECT_EQ(projectiles->FreeCount(key), 0u);
            again->SetOrientation(External_Assets::HexCombat::Scripts::Core::UnitOrientation::RightFacing);
            // The scale starts from the template's again; a leftover mirror from the first shot
            // would leave -1 here.
            EXPECT_EQ(again->Owner()->GetTransform()->LocalScale(), Engine::Vector3(1, 1, 1));

            // Switched off with its parent, it goes back to its own pool too.
            holder->Owner()->SetActive(false);
            runtime.RunFrames(1);
            EXPECT_TRUE(InPool(again, projectiles));
            EXPECT_EQ(projectiles->FreeCount(key), 1u);
            EXPECT_EQ(effects->FreeCount(key), 0u);
        }

        TEST_F(EffectObjectsTest, ALocalShotStaysInItsParentsSpaceAndEndsOnTheShiftedTarget)
        {
            auto* prefab = Template<ProjectilePrefab>("Stone");
            prefab->Speed = 0.01f;
            // The row stands far from the origin so that local and world positions cannot be
            // confused: a shot that ended in world space would be off by 100 on both axes.
            Engine::Transform* row = Place("Row", {100, 100, 0});
            Engine::Transform* target = Engine::SceneObject::Create("Target", row->Owner())->GetTransform();
            target->SetLocalPosition({3, 4, 0});
            ProjectilePrefab* projectile = projectiles->GetEffect(prefab, row);
            projectile->LocalShoot(target, {0, 2, 0}, {0, 2, 0});
            EXPECT_EQ(projectile->Owner()->GetTransform()->LocalPosition(), Engine::Vector3(0, 2, 0));
            // From the lifted start to the target itself.
            EXPECT_FLOAT_EQ(projectile->reachTime, 0.01f * std::sqrt(9.0f + 4.0f));
            runtime.RunFrames(3);
            EXPECT_EQ(projectile->Owner()->GetTransform()->LocalPosition(), Engine::Vector3(3, 6, 0));
        }

        TEST_F(EffectObjectsTest, TheBoltStrikesAfterItsPreStrikeOrItsWholeLife)
        {
            struct Case
            {
                const char* name;
                bool custom;
                int framesBeforeStrike;
                int framesToStrike;
                bool boltStaysOn;
            };
            // Custom: strike at 0.1 s, bolt off 0.1 s later. Otherwise: strike at the end of its
            // 0.2 s life, bolt left on.
            const Case cases[] = {{"custom durations", true, 5, 7, false}, {"its life", false, 11, 13, true}};
            // The strike is due after 6 frames in the custom case and after 12 in the other, so
            // each is checked one frame before and one after. A fresh template name per case keeps
            // the pool from handing out the earlier instance.
            for (const auto& c : cases)
            {
                auto* prefab = Template<LighningEffectPrefab>(std::string("Lightning ") + c.name);
                prefab->UseCustomDuration = c.custom;
                prefab->PreStrikeDuration = 0.1f;
                prefab->AfterStrikeDuration = 0.1f;
                prefab->Lenght = 0.2f;
                // This effect keeps the reach time it is given instead of working it out from the
                // distance. The wait is 0.3 + 0.2 = 0.5 s, and the life stays at the plain length
                // of 0.2 s.
                prefab->reachTime = 0.3f;
                prefab->m_WaitTime = 0.2f;
                prefab->StartPositionOffset = {0, 1, 0};
                auto* boltObject = Engine::SceneObject::Create("Bolt", prefab->Owner());
                auto* line = boltObject->AddComponent<Engine::Render::LineRenderer>();
                auto* bolt = boltObject->AddComponent<LightningBolt>();
                bolt->Line = Engine::ObjectRef<Engine::Render::LineRenderer>(line);
                // The bolt is off in the template, so finding it on later shows that Trigger
                // switched it on.
                boltObject->SetActive(false);
                prefab->Lighnting = Engine::ObjectRef<LightningBolt>(bolt);

                Engine::Transform* caster = Place("Caster", {-2, 0, 0});
                Engine::Transform* target = Place("Target", {4, 0, 0});
                auto* effect = dynamic_cast<LighningEffectPrefab*>(effects->GetEffect(prefab, holder));
                ASSERT_NE(effect, nullptr) << c.name;
                int reached = 0;
                effect->OnReachTarget.AddListener([&reached] { ++reached; });
                effect->Trigger(caster, target);
                EXPECT_FLOAT_EQ(effect->WaitTime(), 0.5f) << c.name;
                EXPECT_FLOAT_EQ(effect->LiveTime(), 0.2f) << c.name;
                // The bolt is read through the instance's own reference; the variable above points
                // at the template's bolt.
                LightningBolt* own = effect->Lighnting.Get();
                ASSERT_NE(own, nullptr);
                EXPECT_TRUE(own->Owner()->ActiveSelf()) << c.name;
                const auto* ownLine = own->Line.Get();
                ASSERT_EQ(ownLine->PositionCount(), 2);
                // The line starts at the caster plus the start offset, (-2, 0) + (0, 1), and ends
                // at the target.
                EXPECT_EQ(ownLine->GetPosition(0), Engine::Vector3(-2, 1, 0)) << c.name;
                EXPECT_EQ(ownLine->GetPosition(1), Engine::Vector3(4, 0, 0)) << c.name;

                runtime.RunFrames(c.framesBeforeStrike);
                EXPECT_EQ(reached, 0) << c.name;
                runtime.RunFrames(c.framesToStrike - c.framesBeforeStrike);
                EXPECT_EQ(reached, 1) << c.name;
                EXPECT_EQ(effect->Owner()->GetTransform()->Position(), Engine::Vector3(4, 0, 0)) << c.name;
                runtime.RunFrames(7);
                // ActiveSelf reads the bolt's own switch, so the answer does not depend on whether
                // its effect has been switched off. In the custom case 7 + 7 = 14 frames have
                // passed, beyond the 12 at which the bolt goes off.
                EXPECT_EQ(own->Owner()->ActiveSelf(), c.boltStaysOn) << c.name;
            }
        }

        TEST_F(EffectObjectsTest, AnEmitterSendsOneParticleAsLongAsTheWayAndKeepsItsLife)
        {
            auto* prefab = Template<ParticleEmitPrefab>("Sparks");
            prefab->Lenght = 1.0f;
            // At this rate the flight would take 100 * 0.5 = 50 s, far enough from the expected
            // 0.1 s to show that the field is ignored.
            prefab->DurationXDistance = 0.5f;
            auto* particles = prefab->Owner()->AddComponent<Engine::Render::ParticleSystem>();
            prefab->Particles = Engine::ObjectRef<Engine::Render::ParticleSystem>(particles);
            Engine::Transform* target = Place("Target", {0, 100, 0});
            auto* effect = dynamic_cast<ParticleEmitPrefab*>(effects->GetEffect(prefab, holder));
            effect->Trigger(holder, target);
            // 0.001 s a unit whatever the designer's rate.
            EXPECT_FLOAT_EQ(effect->reachTime, 0.1f);
            // Unlike the targeted bolt, the flight is not added to the life, which would otherwise
            // be 1.1 s.
            EXPECT_FLOAT_EQ(effect->LiveTime(), 1.0f);
            const auto* own = effect->Particles.Get();
            ASSERT_EQ(own->ParticleCount(), 1);
            EXPECT_FLOAT_EQ(own->Particles()[0].Lifetime, 0.1f);
            // The 0.1 s flight takes 6 frames, so after 7 the emitter's object itself stands on
            // the target.
            runtime.RunFrames(7);
            EXPECT_EQ(effect->Owner()->GetTransform()->Position(), Engine::Vector3(0, 100, 0));
        }
    } // namespace
} // namespace EffectsTests
