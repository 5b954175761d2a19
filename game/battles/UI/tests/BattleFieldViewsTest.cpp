/*
 * Runs the sample battle in a headless runtime and measures the combat screen's views as
 * rectangles in screen coordinates. Three of the tests give one side a waiting brain and stop at
 * its turn, so the field holds still while positions are compared; the other lets two computer
 * sides fight to the end and checks the views after the steps. The helpers turn UI objects into
 * rectangles, test them for overlap, find the unit views and count the living units. The runtime
 * is created first in each test, since the battle is built on it.
 */
#include "SampleBattleSides.h"
#include "game/BattleTesting/SampleBattle.h"

#include "engine/assets/BakedContent.h"
#include "engine/async/MainThread.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/log/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/LayoutRect.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Events/ChannelId.h"
#include "game/UI/CombatScreen/BattleInfoPanel.h"
#include "game/UI/CombatScreen/UnitViewsPanel.h"
#include "game/Units/Unit.h"
#include "game/Utils/IntExtensions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// What the combat screen shows on the field and around it, on the shipped sample battle: every
// unit's stack count and health under it, and the battle log beside the heroes' avatars.
namespace BattleFieldViewsTesting
{
    using namespace SampleBattleSides;
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    namespace Render = Engine::Render;
    using Scripts::Testing::SampleBattle;
    using Scripts::UI::CombatScreen::CombatScreen;
    using Scripts::UI::CombatScreen::UnitViewBadge;
    using Scripts::UI::CombatScreen::UnitViewsPanel;

    // Takes two opposite corners, 0 as the minimum and 2 as the maximum, so the result includes
    // the scale and position of the parents. The object must have a LayoutRect as its transform,
    // because the cast's result is used directly.
    Engine::Rect ScreenRect(const Engine::SceneObject* object)
    {
        const auto corners = dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform())->GetWorldCorners();
        return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    // The comparisons are strict, so rectangles that just touch do not overlap: with a from x 0 to
    // 10 and b from 10 to 20, b.x < a.x + a.width reads 10 < 10 and fails.
    bool Overlap(const Engine::Rect& a, const Engine::Rect& b)
    {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    // Searches below the screen's owner object on each call, so the result belongs to the screen
    // passed in and is not cached.
    UnitViewsPanel* ViewsOf(CombatScreen& screen)
    {
        return screen.Owner()->GetComponentInChildren<UnitViewsPanel>(true);
    }

    // Reads the units through context.Units, so the caller must know that this is set; the battle
    // loop below tests it first.
    size_t Standing(const Core::BattleContext& context)
    {
        size_t standing = 0;
        for (const Core::IUnit* unit : *context.Units)
            standing += unit->Alive() ? 1 : 0;
        return standing;
    }
} // namespace BattleFieldViewsTesting

using namespace BattleFieldViewsTesting;

// On the player's turn every unit has its view just under it: its stack count, its top
// creature's health and a plate in its side's colour, the colour of its side's avatar; drawn so.
TEST(BattleFieldViewsTest, EveryUnitShowsItsStackCountAndHealthUnderItInItsSidesColour)
{
    Engine::Testing::HeadlessRuntime runtime{1.0 / 60.0};
    auto pipeline =
        std::make_unique<Render::RenderPipeline>(runtime.Get(), Render::SdlRenderer::CreateHeadless({540, 960}));
    // Without this there would be no stored frame to read pixels from further down.
    pipeline->SetKeepLastFrame(true);
    Engine::Log::ScopedCapture quiet;
    // The factory below returns this same brain whatever index it is given, so the test holds the
    // very object that ReachTheWaitingTurn watches.
    auto waiting = std::make_shared<WaitingBrain>();
    {
        SampleBattle battle(
            runtime, Content, [waiting](int32_t) { return waiting; }, Computer, false, 3);
        ASSERT_EQ(ReachTheWaitingTurn(battle, *waiting), "");
        CombatScreen* screen = battle.Screen();
        // Thirty steps at 1/60 s make half a second in which the screen can settle before it is
        // measured.
        for (int frame = 0; frame < 30; ++frame)
            battle.Step();
        UnitViewsPanel* views = ViewsOf(*screen);
        ASSERT_NE(views, nullptr) << "the combat screen draws the units' views";

        const auto units = Engine::World::Current()->FindObjectsOfType<Scripts::Runtime::Units::Unit>();
        // Stops here on a wrong number, as an empty list would let the loop below pass without
        // checking anything.
        ASSERT_EQ(units.size(), 4u);
        EXPECT_EQ(views->ShownBadges(), units.size());
        const Render::PixelImage& frame = pipeline->LastFrame();
        for (auto* unit : units)
        {
            SCOPED_TRACE(unit->Owner()->Name());
            UnitViewBadge* badge = views->BadgeOf(unit);
            ASSERT_NE(badge, nullptr);
            // The text is compared in its formatted form, since the badge shows the count with
            // WhiteSpaceFormat applied and not the bare digits.
            EXPECT_EQ(badge->StackCount->GetText(),
                      Scripts::Runtime::Utils::IntExtensions::WhiteSpaceFormat(unit->Stack()->Count()));
            EXPECT_FALSE(badge->StackCount->GetText().empty());
            EXPECT_FLOAT_EQ(badge->HealthFill->FillAmount(), unit->View.HealthFill);
            // A fill of zero on both sides would satisfy the equality above, so the value itself
            // must also be positive.
            EXPECT_GT(unit->View.HealthFill, 0.0f);
            // The expected colour is read from the avatar of the unit's player number rather than
            // written here, so a new side colour does not break the test.
            const Engine::Color side =
                screen->PlayersPanels[unit->PlayerNumber()]->Owner()->GetComponent<Engine::UI::Image>()->GetColor();
            EXPECT_EQ(badge->Plate->GetColor(), side) << "the plate has the colour of its side's avatar";

            // Screen y grows upwards here. For a unit at y 400 the plate's top edge must be under
            // 400 and its bottom edge over 340.
            const Engine::Vector3 at = battle.Camera->WorldToScreenPoint(unit->Owner()->GetTransform()->Position());
            const Engine::Rect plate = ScreenRect(badge->Plate->Owner());
            EXPECT_NEAR(plate.x + plate.width / 2, at.x, 1.0f) << "centred under the unit";
            EXPECT_LT(plate.y + plate.height, at.y) << "below the unit's middle";
            EXPECT_GT(plate.y, at.y - 60) << "within its cell's reach";
            // The plate's corner, clear of the count's digits.
            const Render::Rgba32 seen = frame.Pixel(static_cast<int>(plate.x) + 2, static_cast<int>(plate.y) + 2);
            // Converted to the frame's own pixel format; the checks below leave six steps of
            // difference per channel.
            const Render::Rgba32 expected = Render::ToRgba32(side.r, side.g, side.b, 1);
            EXPECT_NEAR(seen.r, expected.r, 6);
            EXPECT_NEAR(seen.g, expected.g, 6);
            EXPECT_NEAR(seen.b, expected.b, 6);
        }
    }
    // The battle has already gone with the inner scope. The pipeline was built on the runtime, so
    // it is released while the runtime still exists, and then the static screen state is reset.
    pipeline.reset();
    Engine::Screen::Reset();
}

// Through a whole battle the field shows one view per standing unit: a fallen unit's view goes
// with it, and none is left once the battle is over.
TEST(BattleFieldViewsTest, AFallenUnitsViewGoesAndNoneOutlivesTheBattle)
{
    Engine::Testing::HeadlessRuntime runtime{1.0 / 60.0};
    Engine::Log::ScopedCapture quiet;
    // Computer brains on both sides let the battle play itself out with no input.
    SampleBattle battle(runtime, Content, Computer, Computer, false, 5);
    battle.Show();
    ASSERT_TRUE(battle.StepUntilRunning()) << (battle.Failures().empty() ? "" : battle.Failures()[0]);
    CombatScreen* screen = battle.Screen();
    UnitViewsPanel* views = ViewsOf(*screen);
    ASSERT_NE(views, nullptr);
    // The screen may go with the battle.
    const Engine::ObjectRef<UnitViewsPanel> viewsRef(views);
    // Taken before the loop, so that the battle's end can be polled after each step.
    Engine::Task<Scripts::Runtime::Analytics::BattleStatistics> finished = screen->WaitToFinish();
    // Starts at the full number of units and can only fall; still being 4 at the end would mean
    // that no loss was ever seen.
    size_t fewestStanding = 4;
    // The limit is 1000 seconds of game time at 1/60 s a step. A battle that hangs then fails the
    // assertion after the loop instead of blocking the run.
    for (int frame = 0; frame < 60000 && !finished.IsCompleted(); ++frame)
    {
        battle.Step();
        const Core::BattleContext* context = screen->BattleContext();
        // Frames outside running combat are skipped. The order of the tests matters: the context
        // is checked before its Units, and both before Standing reads them.
        if (!screen->CombatRunning() || context == nullptr || !context->Units)
            continue;
        // Brings the badges up to date after this step, so that both counts describe the same
        // moment.
        views->Refresh();
        const size_t standing = Standing(*context);
        fewestStanding = std::min(fewestStanding, standing);
        ASSERT_EQ(views->ShownBadges(), standing) << "frame " << frame;
        // Equal totals could hide a badge left on a fallen unit while a living one lacks its own,
        // so the fallen are also looked up one by one.
        for (const Core::IUnit* unit : *context->Units)
        {
            if (!unit->Alive())
            {
                ASSERT_EQ(views->BadgeOf(unit), nullptr) << "frame " << frame;
            }
        }
    }
    ASSERT_TRUE(finished.IsCompleted());
    EXPECT_LT(fewestStanding, 4u) << "some unit fell";
    battle.Step();
    // Read through the reference, because the raw pointer may dangle by now. A destroyed panel and
    // a panel without badges both pass.
    const UnitViewsPanel* left = viewsRef.Get();
    EXPECT_TRUE(left == nullptr || left->ShownBadges() == 0u);
}

// The battle log's strip lies between the two avatars, rolled in and out, so no line hides
// under them; rolling it out turns only its arrow over, the "Log" caption stays upright.
TEST(BattleFieldViewsTest, TheLogLiesBetweenTheAvatarsAndItsCaptionStaysUpright)
{
    Engine::Testing::HeadlessRuntime runtime{1.0 / 60.0};
    Engine::Log::ScopedCapture quiet;
    auto waiting = std::make_shared<WaitingBrain>();
    SampleBattle battle(
        runtime, Content, [waiting](int32_t) { return waiting; }, Computer, false, 3);
    ASSERT_EQ(ReachTheWaitingTurn(battle, *waiting), "");
    CombatScreen* screen = battle.Screen();
    auto* log = screen->BattleInfoPanel.Get();
    ASSERT_NE(log, nullptr);
    // The arrow's parent is the clickable toggle, which also holds the caption.
    Engine::SceneObject* toggle = log->ArrowGraphic->Parent()->Owner();
    Engine::UI::Text* caption = nullptr;
    for (auto* text : toggle->GetComponentsInChildren<Engine::UI::Text>())
        if (text->GetText() == "Log")
            caption = text;
    ASSERT_NE(caption, nullptr) << "the toggle is captioned";

    // The order matters: both passes share one battle, and the single click in the second pass
    // rolls out the strip that the first one measured rolled in.
    for (const bool out : {false, true})
    {
        SCOPED_TRACE(out ? "rolled out" : "rolled in");
        if (out)
        {
            Engine::Input::InputInjector input;
            const Engine::Rect at = ScreenRect(toggle);
            // Presses the middle of the toggle and steps once with the button down, so the press
            // is seen before the release. The sixty steps after it give the strip a second to roll
            // out.
            input.PressAt({at.x + at.width / 2, at.y + at.height / 2});
            battle.Step();
            input.ReleaseMouse();
            for (int frame = 0; frame < 60; ++frame)
                battle.Step();
        }
        const Engine::Rect strip = ScreenRect(log->Owner());
        // A strip collapsed to nothing would overlap no avatar, so a real width is required first.
        EXPECT_GT(strip.width, 200.0f);
        for (const auto& header : screen->PlayersPanels)
            EXPECT_FALSE(Overlap(strip, ScreenRect(header->Owner()))) << header->Owner()->Name();
        // LossyScale takes in the parents' scales, so turning over the whole toggle instead of the
        // arrow would show here as a negative y.
        EXPECT_GT(caption->Owner()->GetTransform()->LossyScale().y, 0.0f);
        EXPECT_EQ(log->ArrowGraphic->LocalScale().y, out ? -1.0f : 1.0f);
    }
}

// An attack or spell preview over a targeted unit stays on the target's own cell: it covers
// neither a neighbour standing next to it nor the target's count below it.
TEST(BattleFieldViewsTest, APreviewCardStaysOnItsTargetsCell)
{
    Engine::Testing::HeadlessRuntime runtime{1.0 / 60.0};
    Engine::Log::ScopedCapture quiet;
    auto waiting = std::make_shared<WaitingBrain>();
    SampleBattle battle(
        runtime, Content, [waiting](int32_t) { return waiting; }, Computer, false, 3);
    ASSERT_EQ(ReachTheWaitingTurn(battle, *waiting), "");
    CombatScreen* screen = battle.Screen();
    auto* targeting = screen->TargettingPanel.Get();
    ASSERT_NE(targeting, nullptr);
    const auto units = Engine::World::Current()->FindObjectsOfType<Scripts::Runtime::Units::Unit>();
    // Projects the position anew on each call, so it follows the unit and camera as they are at
    // that moment.
    const auto screenPoint = [&](const Scripts::Runtime::Units::Unit* unit)
    { return battle.Camera->WorldToScreenPoint(unit->Owner()->GetTransform()->Position()); };
    // Half a cell's height on the screen: from a cell's centre to the next row's.
    const float halfCell =
        (battle.Camera->WorldToScreenPoint({0, 1, 0}).y - battle.Camera->WorldToScreenPoint({0, 0, 0}).y) / 2;
    for (auto* target : units)
    {
        SCOPED_TRACE(target->Owner()->Name());
        // Default results are enough, since the checks concern where the card lies and not what it
        // says.
        targeting->ShowPreview(
            target, {std::make_shared<Core::AttackResult>(), std::make_shared<Core::AttackResult>(), nullptr, 0});
        for (int frame = 0; frame < 5; ++frame)
            battle.Step();
        const auto* card = targeting->CardOver(target);
        ASSERT_NE(card, nullptr);
        const Engine::Rect box = ScreenRect(card->InfoPanel->Owner());
        const Engine::Vector3 at = screenPoint(target);
        // The card must span the unit's centre line, but need not be centred on it.
        EXPECT_LT(box.x, at.x);
        EXPECT_GT(box.x + box.width, at.x);
        // With the unit at y 500 and a half cell of 30, the card has to fit between 470 and 530.
        EXPECT_GE(box.y, at.y - halfCell) << "within the target's cell";
        EXPECT_LE(box.y + box.height, at.y + halfCell) << "within the target's cell";
        // The plate also sits close under the unit, so staying in the cell does not by itself keep
        // the card off it.
        const auto* badge = ViewsOf(*screen)->BadgeOf(target);
        ASSERT_NE(badge, nullptr);
        EXPECT_FALSE(Overlap(box, ScreenRect(badge->Plate->Owner()))) << "the count stays in view";
        for (auto* other : units)
        {
            // A neighbour counts as covered when its centre point lies in the card; the card may
            // still touch its edges.
            const Engine::Vector3 there = screenPoint(other);
            EXPECT_TRUE(other == target || !box.Contains({there.x, there.y})) << other->Owner()->Name();
        }
        // Taken down before the next target, so one preview is up at a time.
        targeting->HideInfo(target);
    }
}
