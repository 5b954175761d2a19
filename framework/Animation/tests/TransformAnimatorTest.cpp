/*
 * Tests an animator that turns, scales and moves its target from time values and runs listed
 * actions on events, together with its path editor and migration rule. Make sets an object up
 * while inactive and then enables it, since enabling already shows a pose and runs the Enable
 * actions. Time passes in frames of 0.25 seconds, so in a linear one-second loop without delay,
 * frame n stands at n / 4. Poses are read from the target transform, and actions are counted from
 * captured log messages.
 */
#include "AnimationFixture.h"

#include "framework/Animation/PathVisualEditor.h"
#include "framework/Animation/TransformAnimatorUltimate.h"
#include "framework/Animation/TransofmAnimatorMapper.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <functional>

using namespace Korvel::Framework::Animation;
using namespace Korvel::Framework::Animation::TransformAnimator;
using Engine::Vector2;
using Engine::Vector3;

namespace
{
    class TransformAnimatorTest : public AnimationFixture
    {
    protected:
        // A linear single loop of one second on the global controller, set up by `configure`
        // before the object goes active.
        TransformAnimatorUltimate* Make(const std::function<void(TransformAnimatorUltimate&)>& configure)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Animated");
            object->SetActive(false);
            auto* animator = object->AddComponent<TransformAnimatorUltimate>();
            animator->GlobalTimeSettings.EaseFunction = TimeControler::EaseFunctions::Linear;
            animator->GlobalTimeSettings.Loops = 1;
            // Runs while the object is inactive, so what it sets is in place before the first pose
            // and the Enable event.
            configure(*animator);
            object->SetActive(true);
            return animator;
        }

        static void ExpectRotation(const Engine::Transform& transform, float degrees)
        {
            const Engine::Quaternion expected = Engine::Quaternion::Euler(0, 0, degrees);
            const Engine::Quaternion actual = transform.Rotation();
            // A quaternion and its negative describe the same rotation, so the absolute dot
            // product is compared, with 1 meaning equal. The tolerance allows about half a degree.
            // Full turns cannot be told apart: -360 passes as 0.
            const float dot =
                expected.x * actual.x + expected.y * actual.y + expected.z * actual.z + expected.w * actual.w;
            EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5f) << "expected " << degrees << " degrees";
        }

        static void ExpectNear(Vector3 actual, Vector3 expected)
        {
            EXPECT_NEAR(actual.x, expected.x, 1e-4f);
            EXPECT_NEAR(actual.y, expected.y, 1e-4f);
            EXPECT_NEAR(actual.z, expected.z, 1e-4f);
        }

        // The count rests on the exact log text and covers whichever animators log during the
        // capture, so the capture has to exist before the action can run.
        static size_t ActionsRun(const Engine::Log::ScopedCapture& capture, const std::string& type)
        {
            const auto messages = capture.Messages();
            return static_cast<size_t>(std::count(messages.begin(), messages.end(), "ProcessAction: " + type));
        }
    };
} // namespace

TEST_F(TransformAnimatorTest, RotationTurnsOrSwingsByTheValue)
{
    auto* turning = Make([](TransformAnimatorUltimate& a) { a.Rotation = true; });
    auto* swinging = Make(
        [](TransformAnimatorUltimate& a)
        {
            a.Rotation = true;
            a.RotationSettings.AngleSettings = true;
            // The swing goes from 90 down to -90 and the shift adds 10, which gives 100 at value 0
            // and -80 at value 1.
            a.RotationSettings.AngleShift = 10.0f;
        });
    // Enabling shows the pose of value 0 at once.
    ExpectRotation(*swinging->GetTarget(), 100.0f);
    runtime.RunFrames(1);
    ExpectRotation(*turning->GetTarget(), -90.0f);
    runtime.RunFrames(3);
    ExpectRotation(*turning->GetTarget(), -360.0f);
    ExpectRotation(*swinging->GetTarget(), -80.0f);
}

TEST_F(TransformAnimatorTest, ScaleModes)
{
    auto* together = Make([](TransformAnimatorUltimate& a) { a.Scale = true; });
    runtime.RunFrames(2);
    ExpectNear(together->GetTarget()->LocalScale(), {1.125f, 1.125f, 1.125f});

    auto* alongX = Make(
        [](TransformAnimatorUltimate& a)
        {
            a.Scale = true;
            a.ScaleSettings.m_ScaleMode = ScaleSettings::ScaleMode::x;
            a.GetTarget();
        });
    // The 3 on y marks an axis that the x mode leaves alone; z follows the animated value along
    // with x.
    alongX->GetTarget()->SetLocalScale({1, 3, 1});
    runtime.RunFrames(4);
    ExpectNear(alongX->GetTarget()->LocalScale(), {1.25f, 3.0f, 1.25f});
    EXPECT_TRUE(alongX->ScaleSettings.XScaleMode());
    EXPECT_FALSE(alongX->ScaleSettings.YScaleMode());
}

TEST_F(TransformAnimatorTest, ShapesMapTheValueToPoints)
{
    struct Case
    {
        const char* name;
        PositionSettings::Shape shape;
        Vector2 range;
        float value;
        Vector2 expected;
    };
    using Shape = PositionSettings::Shape;
    // For the circle and the rectangles, Range is the full width and height, and points run
    // clockwise: a circle of {2, 4} has its top at y = 4 / 2. Rectangle shares the value out by
    // side length, so with a perimeter of 6 the top side ends at 1/3, the right side at 1/2 and
    // the bottom at 5/6. RectangleUniform gives each side a quarter, so its top right corner comes
    // at 0.25.
    const Case cases[] = {
        {"circle top", Shape::Circle, {2, 4}, 0.0f, {0, 2}},
        {"circle right", Shape::Circle, {2, 4}, 0.25f, {1, 0}},
        {"rectangle start", Shape::Rectangle, {2, 1}, 0.0f, {-1, 0.5f}},
        {"rectangle top right", Shape::Rectangle, {2, 1}, 1.0f / 3.0f, {1, 0.5f}},
        {"rectangle bottom right", Shape::Rectangle, {2, 1}, 0.5f, {1, -0.5f}},
        {"rectangle bottom left", Shape::Rectangle, {2, 1}, 5.0f / 6.0f, {-1, -0.5f}},
        {"rectangle round", Shape::Rectangle, {2, 1}, 1.0f, {-1, 0.5f}},
        {"uniform top right", Shape::RectangleUniform, {2, 1}, 0.25f, {1, 0.5f}},
        {"uniform bottom right", Shape::RectangleUniform, {2, 1}, 0.5f, {1, -0.5f}},
        {"range start", Shape::Range, {2, 2}, 0.0f, {-2, -2}},
        {"range end", Shape::Range, {2, 2}, 1.0f, {1, 1}},
    };
    for (const auto& c : cases)
    {
        PositionSettings settings;
        settings.m_Shape = c.shape;
        settings.Range = c.range;
        const Vector2 point = settings.GetPosition(c.value);
        // The circle's 6.28 falls just short of a full turn.
        EXPECT_NEAR(point.x, c.expected.x, 2e-3f) << c.name;
        EXPECT_NEAR(point.y, c.expected.y, 2e-3f) << c.name;
    }

    PositionSettings path;
    path.m_Shape = Shape::Path;
    EXPECT_EQ(path.GetPosition(0.5f), Vector2(0, 0));
    path.m_PathEditor.Path = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
    // The path is 3 + 4 = 7 long. Half of that is 3.5, the whole first side and 0.5 of the second.
    EXPECT_EQ(path.GetPosition(0.5f), Vector2(3, 0.5f));
    // While the path continues to its start, 1.5 wraps round to 0.5.
    EXPECT_EQ(path.GetPosition(1.5f), Vector2(3, 0.5f));
    path.m_PathEditor.ContinueToStart = false;
    // Without wrapping, 1.5 * 7 = 10.5 lies 7.5 along the second side, which is extended past its
    // end.
    EXPECT_EQ(path.GetPosition(1.5f), Vector2(3, 7.5f));

    PositionSettings between;
    between.m_Shape = Shape::Position;
    between.m_StartPosition = {1, 1};
    between.m_EndPosition = {3, 5};
    EXPECT_EQ(between.GetPosition(0.5f), Vector2(2, 3));
    between.m_Shape = Shape::PositionByTransform;
    // No transforms are set here, so the result is the origin; the two positions set above play no
    // part in this shape.
    EXPECT_EQ(between.GetPosition(0.5f), Vector2(0, 0));
}

TEST_F(TransformAnimatorTest, MoveModesWriteTheirCoordinatesAndZero)
{
    auto* onlyX = Make(
        [](TransformAnimatorUltimate& a)
        {
            a.Position = true;
            a.PositionSettings.m_Shape = PositionSettings::Shape::Position;
            a.PositionSettings.m_EndPosition = {4, 8};
            a.PositionSettings.MoveMode = PositionSettings::MoveModes::X;
        });
    // Distinct values tell written coordinates from untouched ones: x becomes 4 * 0.5 = 2, y keeps
    // its 5, and z is set to 0.
    onlyX->GetTarget()->SetLocalPosition({0, 5, 7});
    runtime.RunFrames(2);
    ExpectNear(onlyX->GetTarget()->LocalPosition(), {2, 5, 0});

    onlyX->PositionSettings.MoveMode = PositionSettings::MoveModes::Off;
    onlyX->GetTarget()->SetLocalPosition({0, 5, 7});
    runtime.RunFrames(1);
    ExpectNear(onlyX->GetTarget()->LocalPosition(), {0, 5, 7});
}

TEST_F(TransformAnimatorTest, TurnsTowardsItsMovementOnceFarEnough)
{
    auto* animator = Make(
        [](TransformAnimatorUltimate& a)
        {
            a.Position = true;
            a.PositionSettings.m_Shape = PositionSettings::Shape::Position;
            a.PositionSettings.m_EndPosition = {0, 0.8f};
            a.PositionSettings.m_RotationByDirection = true;
        });
    Engine::Transform* target = animator->GetTarget();
    // Each frame moves the target up by 0.2. After one frame it is still unturned; after two, 0.4
    // from the start, it faces along its movement, with 90 degrees meaning up.
    runtime.RunFrames(1);
    ExpectRotation(*target, 0.0f);
    runtime.RunFrames(1);
    ExpectRotation(*target, 90.0f);
}

TEST_F(TransformAnimatorTest, OnPlayWaitsForPlayAndShowsTheEndValueMeanwhile)
{
    Engine::Log::ScopedCapture capture;
    auto* animator = Make(
        [](TransformAnimatorUltimate& a)
        {
            a.Scale = true;
            a.GlobalTimeSettings.m_PlayMode = TimeControler::PlayMode::OnPlay;
            TransformAction onPlay;
            onPlay.Event = TransformAction::Events::OnPlay;
            onPlay.Target = TransformAction::Targets::Scale;
            onPlay.ActionType = TransformAction::ActionTypes::Position;
            onPlay.Position = {5, 6};
            a.Actions.push_back(onPlay);
        });
    runtime.RunFrames(1);
    // While waiting, the scale is first still at the start value 1 and two frames later at the end
    // value 1.25, without an OnPlay action having run.
    EXPECT_NEAR(animator->GetTarget()->LocalScale().x, 1.0f, 1e-5f);
    runtime.RunFrames(2);
    EXPECT_NEAR(animator->GetTarget()->LocalScale().x, 1.25f, 1e-5f);
    EXPECT_EQ(ActionsRun(capture, "Position"), 0u);

    animator->Play();
    // Checked before another frame runs: Play performs the action within the call.
    EXPECT_EQ(ActionsRun(capture, "Position"), 1u);
    ExpectNear(animator->GetTarget()->LocalPosition(), {5, 6, 0});
    // Two frames after Play the value is 0.5, so the scale has left the end value shown before and
    // follows a fresh loop.
    runtime.RunFrames(2);
    EXPECT_NEAR(animator->GetTarget()->LocalScale().x, 1.125f, 1e-5f);
}

TEST_F(TransformAnimatorTest, ActionsRunOnTheirEventWhileTheirChannelIsOn)
{
    Engine::Log::ScopedCapture capture;
    auto make = [](bool scaleOn)
    {
        return [scaleOn](TransformAnimatorUltimate& a)
        {
            a.Scale = scaleOn;
            a.GlobalTimeSettings.Loops = 2;
            TransformAction atEnd;
            atEnd.Event = TransformAction::Events::End;
            atEnd.Target = TransformAction::Targets::Scale;
            atEnd.ActionType = TransformAction::ActionTypes::Position;
            atEnd.Position = {3, 4};
            a.Actions.push_back(atEnd);
        };
    };
    auto* on = Make(make(true));
    // Twenty frames are five seconds, more than both loops need, and the End action is still
    // logged once.
    runtime.RunFrames(20);
    EXPECT_EQ(ActionsRun(capture, "Position"), 1u);
    ExpectNear(on->GetTarget()->LocalPosition(), {3, 4, 0});

    // The first animator lives on and logs to the same capture, so the zero below covers it too.
    capture.Clear();
    auto* off = Make(make(false));
    runtime.RunFrames(20);
    EXPECT_EQ(ActionsRun(capture, "Position"), 0u);
    ExpectNear(off->GetTarget()->LocalPosition(), {0, 0, 0});
}

TEST_F(TransformAnimatorTest, ActionsOnOneEventRunInReverseListOrder)
{
    auto* animator = Make(
        [](TransformAnimatorUltimate& a)
        {
            a.Rotation = true;
            // Listed as 1 then 2, the second runs first and the first has the last word, leaving x
            // at 1. No frame has to run, since Enable fires as the object goes active.
            for (float x : {1.0f, 2.0f})
            {
                TransformAction action;
                action.Event = TransformAction::Events::Enable;
                action.Target = TransformAction::Targets::Rotation;
                action.ActionType = TransformAction::ActionTypes::Position;
                action.Position = {x, 0};
                a.Actions.push_back(action);
            }
        });
    ExpectNear(animator->GetTarget()->LocalPosition(), {1, 0, 0});
}

TEST_F(TransformAnimatorTest, CopyPasteAndDefaults)
{
    auto* animator = Make([](TransformAnimatorUltimate& a) { a.Position = true; });
    animator->PositionSettings.TimeSettings.Duration = 3.0f;
    animator->PositionSettings.Copy();
    // The copy travels through a shared static slot, which is how the position's time settings
    // reach the scale channel.
    animator->ScaleSettings.Paste();
    EXPECT_EQ(animator->ScaleSettings.TimeSettings.Duration, 3.0f);

    animator->PositionSettings.StartPosition = {4, 4};
    animator->GetTarget()->SetLocalScale({2, 2, 2});
    animator->SetToDefault();
    EXPECT_EQ(animator->PositionSettings.StartPosition, Vector2(0, 0));
    ExpectNear(animator->GetTarget()->LocalScale(), {1, 1, 1});
    // The slot outlives the animator, so it is emptied to keep later tests from pasting out of it.
    TransformAnimatorUltimate::TempTimeSettings.reset();
}

TEST_F(TransformAnimatorTest, PathEditingTakesTheTargetsPositionAndCleansTheLine)
{
    auto* animator = Make([](TransformAnimatorUltimate& a) { a.Position = true; });
    animator->GetTarget()->SetLocalPosition({7, 8, 0});
    // Init hands the animator over, and ValidatePath then ends the path at the position of its
    // target.
    animator->PositionSettings.Init(animator);
    std::vector<Vector3> points{{0, 0, 0}};
    EXPECT_TRUE(animator->PositionSettings.m_PathEditor.ValidatePath(points));
    ExpectNear(points.back(), {7, 8, 0});

    PathVisualEditor editor;
    Engine::SceneObject* holder = Engine::SceneObject::Create("Path");
    // Five points become three: z is flattened to 0, the repeated {1, 0, 0} is dropped, and so is
    // the last point, which equals the first after flattening.
    editor.Update(holder, true, {{0, 0, 1}, {1, 0, 0}, {1, 0, 0}, {2, 2, 0}, {0, 0, 0}});
    ASSERT_NE(editor.Line(), nullptr);
    EXPECT_EQ(editor.Path, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 2, 0}}));

    Engine::Log::ScopedCapture capture;
    std::vector<Vector3> many;
    // The points all differ in x, so cleaning removes none and the warning reports the full 100.
    for (int i = 0; i < 100; ++i)
        many.push_back({static_cast<float>(i), 0, 0});
    editor.Update(holder, false, {});
    editor.Update(holder, true, many);
    EXPECT_TRUE(capture.Contains("Vykonovo narocne cesta ma: 100 bodov OPTIMALIZUJ CESTU"));

    editor.Update(holder, false, {});
    EXPECT_EQ(editor.Line(), nullptr);
}

TEST_F(TransformAnimatorTest, TheMigrationRuleCarriesTheOlderEaseCurveOver)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Migrated");
    auto* old = object->AddComponent<Korvel::Framework::Migration::TransformAnimator>();
    old->m_CustomCurve = Engine::AnimationCurve({Engine::Keyframe(0, 0), Engine::Keyframe(2, 5)});
    auto* successor = object->AddComponent<TransformAnimatorUltimate>();

    TransofmAnimatorMapper mapper;
    // The rule is in place once the mapper is constructed; the test does not call CreateMapping
    // itself.
    ASSERT_EQ(mapper.Rules.size(), 1u);
    EXPECT_EQ(mapper.Rules[0].MemberPath(), "GlobalTimeSettings.EaseCurve");
    EXPECT_EQ(mapper.Rules[0].Parameter(), "t");
    EXPECT_EQ(mapper.CompareTo(nullptr), 0);
    mapper.Migrate(*old, *successor);
    // Both keys must arrive, and asserting the length first keeps the index below within bounds.
    ASSERT_EQ(successor->GlobalTimeSettings.EaseCurve.Length(), 2u);
    EXPECT_EQ(successor->GlobalTimeSettings.EaseCurve.Keys()[1].value, 5.0f);
}

TEST_F(TransformAnimatorTest, RestartingADisabledAnimatorDoesNotMakeItTakeFrames)
{
    Engine::SceneObject* other = Engine::SceneObject::Create("Other");
    auto* disabled = other->AddComponent<TransformAnimatorUltimate>();
    disabled->Rotation = true;
    disabled->GlobalTimeSettings.EaseFunction = TimeControler::EaseFunctions::Linear;
    disabled->SetEnabled(false);

    Make(
        [disabled](TransformAnimatorUltimate& a)
        {
            a.Rotation = true;
            TransformAction reset;
            reset.Event = TransformAction::Events::Enable;
            reset.Target = TransformAction::Targets::Rotation;
            reset.ActionType = TransformAction::ActionTypes::ResetTimer;
            // This action resets the disabled animator's timer while Make is activating the other
            // object.
            reset.AnimatorToReset = {Engine::ObjectRef<TransformAnimatorUltimate>(disabled)};
            a.Actions.push_back(reset);
        });
    runtime.RunFrames(2);
    // Although its timer was reset, the disabled animator took neither of the two frames; one
    // alone would have turned it by -360 * 0.25 = -90 degrees.
    ExpectRotation(*disabled->GetTarget(), 0.0f);
    // Enabled, it starts again and shows this frame's step at once, then turns on.
    disabled->SetEnabled(true);
    ExpectRotation(*disabled->GetTarget(), -90.0f);
    runtime.RunFrames(1);
    ExpectRotation(*disabled->GetTarget(), -180.0f);
}
