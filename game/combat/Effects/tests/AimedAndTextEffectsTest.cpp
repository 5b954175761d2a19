/*
 * Checks that an aimed effect points from source to target and flips by half a turn, and that
 * pooled texts come back blank in the first template's colour. The aiming tests build an effect, a
 * pointer and a blade, and read the angle from the blade. The text test follows one instance from
 * the pool, through changes, and back.
 */
#include "game/Effects/RotationEffectPrefab.h"
#include "game/Effects/TextEffect.h"

#include "EffectTestSupport.h"

#include <cmath>

namespace EffectsTests
{
    namespace
    {
        // Rotates the x axis and measures where it ends up, so the result is the real heading in
        // degrees from -180 to 180, however the rotation is stored.
        float ZDegrees(const Engine::Transform* transform)
        {
            const Engine::Vector3 forward = transform->Rotation() * Engine::Vector3{1, 0, 0};
            return std::atan2(forward.y, forward.x) * 57.29578f;
        }

        struct AimedEffect
        {
            RotationEffectPrefab* effect = nullptr;
            Engine::Transform* blade = nullptr;
        };

        // The blade is a separate object from the pointer that turns it, so the tests see the
        // rotation arrive at RotateTarget and not on the effect itself.
        AimedEffect MakeAimedEffect()
        {
            AimedEffect made;
            made.effect = Engine::SceneObject::Create("Slash")->AddComponent<RotationEffectPrefab>();
            auto* rotated =
                Engine::SceneObject::Create("Pointer")->AddComponent<Scripts::Runtime::Utils::RotatedEffect>();
            made.blade = Engine::SceneObject::Create("Blade")->GetTransform();
            rotated->RotateTarget = made.blade;
            made.effect->RotateTarget = rotated;
            return made;
        }
    } // namespace

    using AimedEffectTest = EffectsFixture;

    TEST_F(AimedEffectTest, PointsFromTheSourceToTheTarget)
    {
        struct Case
        {
            Engine::Vector3 target;
            float degrees;
        };
        // From the archer at (2, 3, 0) the directions are (0, 1, 0), (-2, 0, 5) and (1, 0, 0). The
        // second one also shows that a difference in depth does not change the heading.
        for (const Case& c : {Case{{2, 4, 0}, 90.0f}, Case{{0, 3, 5}, 180.0f}, Case{{3, 3, 0}, 0.0f}})
        {
            AimedEffect aimed = MakeAimedEffect();
            aimed.effect->Trigger(Place("Archer", {2, 3, 0}), Place("Target", c.target));
            // Half a turn may come out as 180 or -180, which are the same heading, so the sign is
            // dropped.
            EXPECT_NEAR(std::abs(ZDegrees(aimed.blade)), c.degrees, 1e-3f) << c.degrees;
        }
    }

    TEST_F(AimedEffectTest, AFlippedAttackTurnsThePointerHalfRoundAndAnUnflippedOneLeavesIt)
    {
        AimedEffect aimed = MakeAimedEffect();
        aimed.blade->SetLocalEulerAngles({0, 0, 30});

        aimed.effect->SetFlipped(false);
        EXPECT_NEAR(ZDegrees(aimed.blade), 30.0f, 1e-3f);

        aimed.effect->SetFlipped(true);
        // 30 - 180 = -150.
        EXPECT_NEAR(ZDegrees(aimed.blade), -150.0f, 1e-3f);

        // Called through the unit-effect base, as attacks do, it turns again.
        UnitEffectPrefab* asEffect = aimed.effect;
        asEffect->SetFlipped(true);
        // Another 180 off -150 gives -330, which is the same heading as 30.
        EXPECT_NEAR(std::abs(ZDegrees(aimed.blade)), 30.0f, 1e-3f);
    }

    class TextEffectTest : public EffectsFixture
    {
    protected:
        // This is the static call without arguments, not the per-text ResetInstance of
        // TextInfoPrefabPool. In the destructor it also runs when an assertion ends the test
        // early.
        ~TextEffectTest() override { PrefabPool<TextEffect>::ResetInstance(); }

        TextEffect* MakeTemplate(const std::string& name, Engine::Color color)
        {
            TextEffect* effect = Template<TextEffect>(name);
            auto* label = effect->Owner()->AddComponent<Engine::UI::Text>();
            label->SetColor(color);
            effect->m_Text = label;
            return effect;
        }
    };

    TEST_F(TextEffectTest, PooledTextsComeBackEmptyInTheFirstTemplatesColour)
    {
        const Engine::Color red{1, 0, 0, 1};
        TextEffect* first = MakeTemplate("Damage", red);
        TextEffect* second = MakeTemplate("Heal", Engine::Color{0, 1, 0, 1});
        auto* pool = Engine::SceneObject::Create("Texts")->AddComponent<TextInfoPrefabPool>();
        // The order matters: red stands first, so it is the colour that resets must restore.
        pool->EffectsPrefabs = {first, second};
        pool->PreloadCount = 1;
        runtime.RunFrames(1);

        // Asks for the green template on purpose, so that red can come only from the reset and not
        // from the copied label.
        TextEffect* shown = pool->GetEffect(second, holder);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), "");
        EXPECT_EQ(shown->color(), red);

        // Both values are changed away from their reset state, or the checks after Release would
        // prove nothing.
        shown->setText("-12");
        shown->setColor(Engine::Color{0, 0, 1, 1});
        // Reads the label component directly, to show that setText reached it.
        EXPECT_EQ(shown->Text()->GetText(), "-12");
        pool->Release(shown);
        EXPECT_EQ(shown->text(), "");
        EXPECT_EQ(shown->color(), red);
        EXPECT_TRUE(InPool(shown, pool));
    }
} // namespace EffectsTests
