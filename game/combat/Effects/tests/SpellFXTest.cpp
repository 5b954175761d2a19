/*
 * Checks what a spell shows when it is cast and how long its caller waits. The fixture registers
 * templates by address, and a SpellFX holds two references: the first for the casting effect, the
 * second for the spell effect. CastingEffectAsync and SpellEffectAsync put the effect into the
 * scene at once and return a task for the wait, which Took measures in game time. The tests cover
 * the waiting times, the setup callback, cancellation and references that give nothing, and a last
 * one checks that a particle shape scales with range.
 */
#include "EffectTestSupport.h"

#include "game/Effects/ParticleShapeAdjustableRange.h"
#include "game/Effects/SpellFX.h"

#include "engine/assets/Catalog.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Time.h"

namespace EffectsTests
{
    namespace
    {
        class SpellFXTest : public EffectsFixture
        {
        protected:
            SpellFXTest()
            {
                // The wait time is shorter than the length, so the effect is still in the scene
                // when its wait ends and the tests can inspect it.
                Engine::TemplateRegistry::Register("effects/Cast",
                                                   []
                                                   {
                                                       auto* effect = Template<UnitEffectPrefab>("Cast");
                                                       effect->m_WaitTime = 0.5f;
                                                       effect->Lenght = 1.0f;
                                                       return effect->Owner();
                                                   });
                Engine::TemplateRegistry::Register("effects/Bolt",
                                                   []
                                                   {
                                                       auto* effect = Template<TargettedEffectPrefab>("Bolt");
                                                       effect->m_WaitTime = 0.2f;
                                                       effect->Lenght = 1.0f;
                                                       effect->DurationXDistance = 0.1f;
                                                       return effect->Owner();
                                                   });
                // Not an effect at all.
                Engine::TemplateRegistry::Register("effects/Plain",
                                                   [] { return Engine::SceneObject::CreateTemplate("Plain"); });
            }

            // Frames until the task completes, seconds of game time.
            float Took(const Engine::Task<>& task)
            {
                // Time is measured from this call, so frames run between starting the task and
                // calling Took are not included.
                const float start = Engine::Time::ScaledTime();
                runtime.Await(task);
                return Engine::Time::ScaledTime() - start;
            }

            // A wait ends on a frame boundary and may overshoot by up to one frame; comparisons
            // allow that plus a little for rounding.
            static constexpr float Frame = 1.0f / 60.0f;
            Engine::Transform* caster = Place("Caster", {0, 0, 0});
            // Three across and four up put the target exactly 5 units from the caster, which keeps
            // the flight times round.
            Engine::Transform* target = Place("Target", {3, 4, 0});
        };

        TEST_F(SpellFXTest, TheCastingEffectShowsAtTheCasterAndIsWaitedFor)
        {
            SpellFX fx{UnitEffectPrefabReference("effects/Cast"), {}};
            const float took = Took(fx.CastingEffectAsync(caster, {}));
            EXPECT_NEAR(took, 0.5f, Frame + 1e-4f);
            // The wait was 0.5 s of a 1 s life, so the effect has not gone back to the pool and is
            // still the caster's child.
            ASSERT_EQ(caster->ChildCount(), 1u);
            EXPECT_NE(caster->GetChild(0)->Owner()->GetComponent<UnitEffectPrefab>(), nullptr);
        }

        TEST_F(SpellFXTest, ATargetedEffectStartsAtTheCasterSetUpBeforeItFliesAndAnotherAppearsAtTheTarget)
        {
            SpellFX targeted{{}, UnitEffectPrefabReference("effects/Bolt")};
            bool setUp = false;
            auto task =
                targeted.SpellEffectAsync(caster, target, Engine::CancellationToken::None(),
                                          [&setUp](UnitEffectPrefab& effect)
                                          {
                                              setUp = true;
                                              // Read by the trigger: the flight ends higher.
                                              static_cast<TargettedEffectPrefab&>(effect).EndPositionOffset = {0, 1, 0};
                                          });
            // No frame has run yet: the effect is taken, set up and triggered inside the call
            // itself.
            EXPECT_TRUE(setUp);
            ASSERT_EQ(caster->ChildCount(), 1u);
            auto* bolt = caster->GetChild(0)->Owner()->GetComponent<TargettedEffectPrefab>();
            // Five units at 0.1 s each, then its pause.
            EXPECT_FLOAT_EQ(bolt->WaitTime(), 0.7f);
            const float took = Took(task);
            EXPECT_NEAR(took, 0.7f, Frame + 1e-4f);
            // The target at (3, 4) plus the offset of (0, 1) set in the callback. Had the callback
            // run after the trigger, the bolt would have ended at (3, 4).
            EXPECT_EQ(bolt->Owner()->GetTransform()->Position(), Engine::Vector3(3, 5, 0));

            SpellFX area{{}, UnitEffectPrefabReference("effects/Cast")};
            // This effect is not placed under the caster, so the callback is how the test gets
            // hold of it.
            Engine::Transform* placed = nullptr;
            auto shown =
                area.SpellEffectAsync(caster, target, Engine::CancellationToken::None(),
                                      [&placed](UnitEffectPrefab& effect) { placed = effect.Owner()->GetTransform(); });
            ASSERT_NE(placed, nullptr);
            // An effect that does not fly stands free in the scene at the target's position, so it
            // does not follow the target or the caster.
            EXPECT_EQ(placed->Parent(), nullptr);
            EXPECT_EQ(placed->Position(), Engine::Vector3(3, 4, 0));
            EXPECT_NEAR(Took(shown), 0.5f, Frame + 1e-4f);
        }

        TEST_F(SpellFXTest, ACancelledWaitEndsQuietlyAndTheFormsWithoutATokenRunOnTheirOwn)
        {
            SpellFX fx{UnitEffectPrefabReference("effects/Cast"), UnitEffectPrefabReference("effects/Cast")};
            Engine::CancellationTokenSource cast;
            auto casting = fx.CastingEffectAsync(caster, cast.Token());
            // Three frames of a 30-frame wait, so the cancellation arrives while the task is still
            // pending.
            runtime.RunFrames(3);
            cast.Cancel();
            runtime.RunFrames(1);
            // Cancelling counts as a normal end and not as a failure, so code awaiting the cast
            // needs no handler for it.
            EXPECT_TRUE(casting.IsCompletedSuccessfully());

            // Started and left: the effects show, and no token of the cast reaches them.
            fx.CastingEffectAsync(caster);
            fx.SpellEffectAsync(caster, target);
            // The two children are the effect of the cancelled cast and the new casting effect.
            // Cancelling ended the wait but left the first effect showing, and the spell effect is
            // not counted because it has no parent.
            EXPECT_EQ(caster->ChildCount(), 2u);
            runtime.RunFrames(1);
            EXPECT_TRUE(caster->GetChild(1)->Owner()->ActiveInHierarchy());
        }

        TEST_F(SpellFXTest, AReferenceThatGivesNoEffectShowsNothingAndWaitsNothing)
        {
            struct Case
            {
                const char* name;
                const char* address;
            };
            // IsSet judges the address and not what it leads to. The last two cases count as set,
            // yet one address was not registered and the other leads to a template without an
            // effect, so Asset gives null for both.
            const Case cases[] = {
                {"unset", ""}, {"blank", "  "}, {"unknown", "effects/Missing"}, {"no effect on it", "effects/Plain"}};
            for (const auto& c : cases)
            {
                SpellFX fx{UnitEffectPrefabReference(c.address), UnitEffectPrefabReference(c.address)};
                EXPECT_EQ(fx.CastingPrefabReference.IsSet(),
                          std::string(c.name) != "unset" && std::string(c.name) != "blank")
                    << c.name;
                EXPECT_EQ(fx.CastingPrefabReference.Asset(), nullptr) << c.name;
                // A task with nothing to show may still use up one frame while it is awaited, so
                // the bound is a frame and not zero.
                EXPECT_LE(Took(fx.CastingEffectAsync(caster, {})), Frame + 1e-4f) << c.name;
                EXPECT_LE(Took(fx.SpellEffectAsync(caster, target, Engine::CancellationToken::None())), Frame + 1e-4f)
                    << c.name;
                EXPECT_EQ(caster->ChildCount(), 0u) << c.name;
            }
            // The cast selects the overload that takes a reference; a bare nullptr would fit the
            // prefab pointer overload as well.
            EXPECT_EQ(effects->GetEffect(static_cast<UnitEffectPrefabReference*>(nullptr), caster), nullptr);
        }

        TEST_F(SpellFXTest, AnAreaEffectGrowsWithTheSpellsRange)
        {
            auto* object = Engine::SceneObject::Create("Area");
            auto* particles = object->AddComponent<Engine::Render::ParticleSystem>();
            auto* range = object->AddComponent<ParticleShapeAdjustableRange>();
            range->m_Particles = Engine::ObjectRef<Engine::Render::ParticleSystem>(particles);
            range->m_BaseRange = 0.8f;
            range->SetRange(3);
            // The radius is the base range times the spell's range: 0.8 * 3 = 2.4.
            EXPECT_FLOAT_EQ(particles->ShapeRadius(), 2.4f);
        }
    } // namespace
} // namespace EffectsTests
