/*
 * Runs the shipped sample battle in two ways: stopped on a waiting player's turn so that the drawn
 * picture and the spell book can be checked, and with computer brains on both sides to its end.
 * The first test steps the battle until the waiting brain has the turn, saves a frame, compares
 * pixels with the positions of cells, units and interface elements, and then taps the book button.
 * The second relies on PlayToTheEnd, which logs and returns the statistics as text, so two runs
 * with one seed can be compared. Pixel checks need the 540 by 960 picture size the renderer is
 * created with.
 */
#include "SampleBattleSides.h"
#include "game/BattleTesting/SampleBattle.h"

#include "engine/assets/BakedContent.h"

#include "engine/async/MainThread.h"
#include "engine/input/InputInjector.h"
#include "engine/log/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/testing/ScreenshotPath.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/CardWidgets/GameCardHeader.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Events/ChannelId.h"
#include "game/Players/PlaceholderHexagon.h"
#include "game/Players/PlaceholderUnitLook.h"
#include "game/UI/CombatScreen/HeroSpellBookPanel.h"
#include "game/UI/CombatScreen/SpellBookButton.h"
#include "game/UI/CombatScreen/SpellSlot.h"
#include "game/UI/CombatScreen/UnitTurnOrderPanel.h"
#include "game/Units/Unit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

// The shipped sample battle on the game's combat screen over the real core, drawn headless.
namespace SampleBattleTesting
{
    using namespace SampleBattleSides;
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    namespace Render = Engine::Render;
    using Scripts::Testing::SampleBattle;
    using Scripts::UI::CombatScreen::CombatScreen;

    // Compares red, green and blue one by one, limit included, and ignores alpha. The channels
    // widen to int before the subtraction, so it does not wrap: 100 against 108 passes at the
    // default tolerance, 100 against 109 fails.
    bool Near(Render::Rgba32 a, Render::Rgba32 b, int tolerance = 8)
    {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    Render::Rgba32 Rgba(Engine::Color color)
    {
        // Adding a half before the cut rounds to the nearest byte, so 0.5 gives 127.5 + 0.5 = 128.
        // Channels have to lie between 0 and 1, or the result does not fit a byte. The colour's
        // own alpha is dropped for 255.
        const auto byte = [](float value) { return static_cast<uint8_t>(value * 255.0f + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), 255};
    }

    // The centre of an interface element in screen points.
    Engine::Vector2 CentreOf(const Engine::Component* element)
    {
        // The element has to sit on an object whose transform is a LayoutRect, because the cast
        // result is used unchecked. Corners 0 and 2 are diagonal opposites, so their mean is the
        // centre.
        const auto corners = dynamic_cast<Engine::UI::LayoutRect*>(element->Owner()->GetTransform())->GetWorldCorners();
        return Engine::UI::LayoutRect::WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    }

    std::string Describe(const Scripts::Runtime::Analytics::BattleStatistics& stats)
    {
        // The number of spells used is part of the text, so two runs that differ just in their
        // casting do not compare equal.
        std::string text = "turns " + std::to_string(stats.Turns) + " speed " + std::to_string(stats.Speed) +
                           " spells " + std::to_string(stats.SpellsUsed.size());
        for (const auto& result : {stats.PlayerOneResult, stats.PlayerTwoResult})
        {
            if (result == nullptr)
            {
                text += " | none";
                continue;
            }
            text += std::string(" | ") + (result->Win ? "won" : "lost");
            for (const auto& unit : result->UnitState)
                text += " " + std::to_string(unit->Survivors());
        }
        return text;
    }

    // The sample battle with computer brains on both sides, to its end; the statistics the
    // screen handed back, as logged.
    std::string PlayToTheEnd(int32_t seed, Engine::Log::ScopedCapture& log)
    {
        std::string described;
        // The runtime is declared outside the block, so the battle built on it is destroyed first.
        Engine::Testing::HeadlessRuntime runtime{1.0 / 60.0};
        {
            SampleBattle battle(runtime, Content, Computer, Computer, true, seed);
            std::vector<std::string> finished;
            // Subscribed before the battle is shown, so its end cannot come too early to be
            // caught. The text is stored first and then logged from the stored copy, so the log
            // line and the list agree.
            CombatScreen::OnGameFinished().Add(
                Engine::Delegate<void(CombatScreen*, const Scripts::Runtime::Analytics::BattleStatistics&)>(
                    [&finished](CombatScreen*, const Scripts::Runtime::Analytics::BattleStatistics& stats)
                    {
                        finished.push_back(Describe(stats));
                        Korvel::Framework::Logging::LoggingConfiguration::GetLogger("SampleBattle")
                            .Info("Battle statistics: {}", finished.back());
                    }));
            battle.Show();
            EXPECT_TRUE(battle.StepUntilRunning());
            // The wait task is taken once the battle is running, and it carries the same
            // statistics as the event.
            Engine::Task<Scripts::Runtime::Analytics::BattleStatistics> waiting = battle.Screen()->WaitToFinish();
            // The frame cap makes a battle without an end fail the checks below instead of looping
            // on.
            for (int frame = 0; frame < 60000 && !waiting.IsCompleted(); ++frame)
                battle.Step();
            EXPECT_TRUE(battle.Failures().empty()) << (battle.Failures().empty() ? "" : battle.Failures()[0]);
            EXPECT_TRUE(waiting.IsCompleted()) << "the battle ended";
            if (waiting.IsCompleted())
                described = Describe(waiting.Result());
            EXPECT_EQ(finished.size(), 1u);
            EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
            // A few more steps run what follows the end while the battle object still exists.
            for (int frame = 0; frame < 10; ++frame)
                battle.Step();
        }
        (void)log;
        return described;
    }
} // namespace SampleBattleTesting

using namespace SampleBattleTesting;

// The second side is played by the computer, while the first gets a brain that waits, which holds
// the battle on the player's turn for the picture and the tap.
TEST(CombatScreenSampleBattleTest, TheSampleBattleIsDrawnAndTheBookOpensWithTheHerosSpellsOnThePlayersTurn)
{
    Engine::Testing::HeadlessRuntime runtime{1.0 / 60.0};
    auto pipeline =
        std::make_unique<Render::RenderPipeline>(runtime.Get(), Render::SdlRenderer::CreateHeadless({540, 960}));
    pipeline->SetKeepLastFrame(true);
    Engine::Log::ScopedCapture quiet;
    auto waiting = std::make_shared<WaitingBrain>();
    {
        // The factory returns the same shared brain for whatever number it is asked, so the test
        // holds the very object that plays and can tell when its turn has come.
        SampleBattle battle(
            runtime, Content, [waiting](int32_t) { return waiting; }, Computer, false, 3);
        ASSERT_EQ(ReachTheWaitingTurn(battle, *waiting), "");
        CombatScreen* screen = battle.Screen();
        for (int frame = 0; frame < 30; ++frame)
            battle.Step();
        EXPECT_TRUE(battle.Failures().empty()) << (battle.Failures().empty() ? "" : battle.Failures()[0]);

        Core::BattleContext* context = screen->BattleContext();
        ASSERT_NE(context, nullptr);
        ASSERT_NE(context->CurrentPlayingPlayer, nullptr);
        EXPECT_EQ(context->CurrentPlayingPlayer->PlayerNumber(), 0);
        Core::IGamePlayHero* hero = context->Players.front()->PlayerHero();
        ASSERT_NE(hero, nullptr);

        // The laid-out tree: both sides' stacks in the strip along the top, the book button in
        // the bottom-right corner with the hero's mana.
        std::vector<Scripts::Runtime::Units::Unit*> units =
            Engine::World::Current()->FindObjectsOfType<Scripts::Runtime::Units::Unit>();
        ASSERT_EQ(units.size(), 4u);
        // A set folds the four player numbers together, so this shows that both sides are present
        // and that no other number occurs.
        std::set<int> sides;
        for (auto* unit : units)
            sides.insert(unit->PlayerNumber());
        EXPECT_EQ(sides, (std::set<int>{0, 1}));
        ASSERT_NE(screen->UnitOrderPanel.Get(), nullptr);
        EXPECT_EQ(screen->UnitOrderPanel->Units().size(), 4u);
        const Engine::Vector2 strip = CentreOf(screen->UnitOrderPanel.Get());
        // Screen points count upwards from the bottom edge: a y above 860 lies in the top 100
        // points, while the book's y below 200 is near the bottom.
        EXPECT_GT(strip.y, 960 - 100) << "the strip runs along the top";
        const Engine::Vector2 book = CentreOf(screen->SpellBookButton.Get());
        EXPECT_GT(book.x, 540 - 120);
        EXPECT_LT(book.y, 200) << "in the bottom right corner, over the battle settings' row";
        EXPECT_EQ(screen->SpellBookButton->CurrentMana(), hero->CurrentMana());
        EXPECT_EQ(screen->SpellBookButton->ManaText->GetText(), std::to_string(hero->CurrentMana()));
        EXPECT_TRUE(screen->SpellBookButton->Button->Interactable()) << "the player may cast";

        const std::filesystem::path path = std::filesystem::path(Engine::Testing::ScreenshotPath("battle.png"));
        // The path is set before the frame to be captured is run, and the picture is written after
        // it.
        pipeline->SetScreenshotPath(path.string());
        runtime.RunFrames(1);
        ASSERT_TRUE(pipeline->WriteScreenshot());
        // The open book is not what the picture is of.
        pipeline->SetScreenshotPath("");
        const Render::PixelImage shot = Render::Screenshot::LoadPng(path.string());
        // Points are used as pixel indices below, so the checks make sense only if the file has
        // exactly the renderer's size.
        ASSERT_EQ(shot.Width(), 540);
        ASSERT_EQ(shot.Height(), 960);
        // Projects a world position through the battle's camera and reads the pixel there. The
        // fraction is cut off, and y is used without flipping.
        const auto pixelAt = [&](Engine::Vector3 world)
        {
            const Engine::Vector3 point = battle.Camera->WorldToScreenPoint(world);
            return shot.Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
        };
        // The battleground: the hexagon cells in their plain colour where no unit stands.
        int cellsDrawn = 0;
        // Each cell is sampled 0.3 to the right of its centre and counts if it shows the plain
        // colour.
        for (auto* cell : battle.Grid->Cells())
            cellsDrawn += Near(pixelAt(cell->Owner()->GetTransform()->Position() + Engine::Vector3{0.3f, 0, 0}),
                               Rgba(Core::Grid::PlaceholderHexagon::Plain))
                              ? 1
                              : 0;
        // Up to 12 cells may show something else at the sampled point, which leaves room for the
        // four units and whatever is drawn around them.
        EXPECT_GE(cellsDrawn, SampleBattle::GridWidth * SampleBattle::GridHeight - 12);
        for (auto* unit : units)
        {
            // Above the card's icon, on the rim of the side's colour around it.
            const Render::Rgba32 seen =
                pixelAt(unit->Owner()->GetTransform()->Position() + Engine::Vector3{0, 0.35f, 0});
            EXPECT_TRUE(Near(seen, Core::PlaceholderUnitLook::FillOf(unit->PlayerNumber())))
                << unit->Owner()->Name() << ": " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
        }
        // Read 40 points left of and above the button's centre. The wide limits ask for a yellow,
        // strong in red and green and weak in blue, rather than one exact colour.
        const Render::Rgba32 bookPixel = shot.Pixel(static_cast<int>(book.x) - 40, static_cast<int>(book.y) + 40);
        EXPECT_TRUE(bookPixel.r > 180 && bookPixel.g > 140 && bookPixel.b < 90)
            << int(bookPixel.r) << "," << int(bookPixel.g) << "," << int(bookPixel.b);

        // A tap on the book button opens the page with the hero's two spells.
        Engine::Input::InputInjector input;
        // Press and release fall in separate steps, so the interface sees the button go down in
        // one frame and up in a later one, which makes a click.
        input.PressAt(book);
        battle.Step();
        input.ReleaseMouse();
        battle.Step();
        battle.Step();
        auto* page = screen->SpellBookBookPanel.Get();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->Owner()->ActiveInHierarchy());
        std::vector<std::string> names;
        // Empty slots are skipped and the order is kept, so the comparison also checks that the
        // page lists the spells in the order of the hero's book.
        for (auto* slot : page->Spells())
            if (slot->Spell() != nullptr)
                names.push_back(slot->CardDetails->NameText->GetText());
        std::vector<std::string> expected;
        for (const auto& spell : *hero->Spells())
            expected.push_back(spell->Card->DisplayName());
        // The exact size keeps two empty lists from passing as equal.
        ASSERT_EQ(expected.size(), 2u);
        EXPECT_EQ(names, expected);
    }
    // The pipeline was built on the runtime and has to go before it. The global screen state is
    // reset after that, so the picture size does not carry over to other tests.
    pipeline.reset();
    Engine::Screen::Reset();
}

// Each capture is made before its run starts, so the statistics line falls inside it. The second
// run must give the same text as the first and log it as well.
TEST(CombatScreenSampleBattleTest, WithComputerBrainsOnBothSidesItPlaysToItsEndAndOneSeedLogsOneStatistics)
{
    Engine::Log::ScopedCapture first;
    const std::string once = PlayToTheEnd(7, first);
    ASSERT_FALSE(once.empty());
    EXPECT_NE(once.find("won"), std::string::npos) << once;
    EXPECT_TRUE(first.Contains("Battle statistics: " + once));
    Engine::Log::ScopedCapture second;
    EXPECT_EQ(PlayToTheEnd(7, second), once);
    EXPECT_TRUE(second.Contains("Battle statistics: " + once));
}
