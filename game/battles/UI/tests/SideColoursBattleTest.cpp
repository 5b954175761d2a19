/*
 * Plays three battles in a row on one combat screen for each of three seeds and checks the colours
 * and labels shown at the start and whenever the playing unit changes. Each round draws new armies
 * into the battle's description, builds a set-up from it and shows that on the screen. Frames are
 * then stepped until the screen's WaitToFinish task completes. The screen and the runtime carry
 * over between the rounds of a seed, so anything left on a reused unit object would show in the
 * next round; a new seed starts with new ones.
 */
#include "SampleBattleSides.h"
#include "game/BattleTesting/SampleBattle.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/Screens/ScreenData.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/Combat/BattleContext.h"
#include "game/Players/PlaceholderUnitLook.h"
#include "game/UI/CombatScreen/UnitTurnOrderPanel.h"
#include "game/UI/CombatScreen/UnitTurnOrderSlot.h"
#include "game/UI/HeroAvatarHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

// Seeded battles played one after another on one combat screen over the real core: the unit
// objects of a battle go back to the pool and serve the next one, on either side.
namespace SideColoursTesting
{
    using namespace SampleBattleSides;
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Core::PlaceholderUnitLook;
    using Scripts::Testing::SampleBattle;
    using Scripts::UI::CombatScreen::CombatScreen;

    // Two stacks a side, their cards and sizes drawn from the seed.
    void DrawArmies(Scripts::Runtime::PlayerSetup::BattleDescription& description, uint32_t seed)
    {
        constexpr int32_t Cards[] = {101, 102, 103, 105};
        // The standard fixes the sequence of minstd_rand, and plain remainders are used on it, so
        // a seed gives the same armies with every standard library.
        std::minstd_rand draw(seed);
        for (auto& side : description.Sides)
        {
            // The same description is drawn into again each round; without this the armies would
            // grow by two stacks a battle.
            side.Units.clear();
            // Braced values are evaluated left to right, so the card is drawn before the size.
            // Draws of 45 and 67 give index 45 % 4 = 1, card 102, and 4 + 67 % 20 = 11 creatures.
            // Sizes run from 4 to 23.
            for (int stack = 0; stack < 2; ++stack)
                side.Units.push_back({Cards[draw() % 4], static_cast<int32_t>(4 + draw() % 20), 1});
        }
    }

    // Every living unit is drawn in its side's colour with its own card's label, and every
    // portrait of the turn strip, the playing unit's among them, is framed in the colour of its
    // side's hero header.
    void ExpectSideColours(SampleBattle& battle, const std::string& when)
    {
        CombatScreen* screen = battle.Screen();
        // A failed ASSERT leaves only this helper, not the test that called it, which is why the
        // test asks HasFailure after each battle.
        ASSERT_NE(screen, nullptr) << when;
        Core::BattleContext* context = screen->BattleContext();
        ASSERT_NE(context, nullptr) << when;
        ASSERT_TRUE(context->Units) << when;
        for (Core::IUnit* unit : *context->Units)
        {
            // Dead units are passed over; their figures are not held to any look.
            if (!unit->Alive())
                continue;
            const std::string name = unit->Template()->Name() + " of side " + std::to_string(unit->PlayerNumber());
            Engine::SceneObject* figure = PlaceholderUnitLook::FigureOf(*unit->MonoObject()->Owner());
            ASSERT_NE(figure, nullptr) << when << ": " << name;
            const auto& look = figure->GetComponent<Engine::Render::SpriteRenderer>()->GetSprite()->Look();
            EXPECT_EQ(look.Fill, PlaceholderUnitLook::FillOf(unit->PlayerNumber())) << when << ": " << name;
            EXPECT_EQ(look.Label, PlaceholderUnitLook::LabelOf(unit->Template()->Name())) << when << ": " << name;
        }
        // The expected colour is read from the header on the screen, not from a constant, so the
        // strip and the headers have to agree. The side number is the index into the panels, and
        // at() throws if a side has none.
        const auto headerColour = [screen](int side) {
            return screen->PlayersPanels.at(static_cast<size_t>(side))
                ->Owner()
                ->GetComponent<Engine::UI::Image>()
                ->GetColor();
        };
        ASSERT_NE(screen->UnitOrderPanel.Get(), nullptr);
        // An entry can hold several portraits, and each one present is checked; empty handles are
        // skipped.
        for (const auto& entry : screen->UnitOrderPanel->Units())
            for (const auto& portrait : entry.Slot)
                if (const auto* present = portrait.Get())
                {
                    EXPECT_EQ(present->Border->GetColor(), headerColour(entry.Unit->PlayerNumber()))
                        << when << ": the portrait of " << entry.Unit->Template()->Name() << " of side "
                        << entry.Unit->PlayerNumber()
                        << (entry.Unit == screen->UnitOrderPanel->PlayingUnit() ? ", the playing unit" : "");
                }
    }
} // namespace SideColoursTesting

using namespace SideColoursTesting;

TEST(SideColoursBattleTest, ThroughBattlesInARowEveryUnitAndEveryPortraitShowsItsSidesColourAtTheStartAndEveryTurn)
{
    for (const uint32_t seed : {3u, 11u, 29u})
    {
        // Locals are destroyed in reverse order, so the runtime outlives the battle that was given
        // it.
        Engine::Testing::HeadlessRuntime runtime{1.0 / 60.0};
        Engine::Log::ScopedCapture quiet;
        SampleBattle battle(runtime, Content, Computer, Computer, true, static_cast<int32_t>(seed));
        Scripts::Testing::CatalogueBattleContent content(Content, Computer, Computer);
        for (int round = 0; round < 3; ++round)
        {
            const std::string battleName = "seed " + std::to_string(seed) + " battle " + std::to_string(round + 1);
            // Gives each of the nine battles its own draw: 21 to 23 for seed 3, 77 to 79 for seed
            // 11 and 203 to 205 for seed 29.
            DrawArmies(battle.Description, seed * 7 + static_cast<uint32_t>(round));
            battle.Setup = Scripts::Runtime::PlayerSetup::BattleSetupBuilder(content).Build(battle.Description);
            if (round == 0)
            {
                battle.Show();
            }
            else
            {
                // The next battle on the same screen, as when it shows again with a new set-up.
                Korvel::Framework::Screens::ScreenData<Core::CombatSetup> next;
                next.SetData(*battle.Setup);
                // Neither task is awaited here; the StepUntilRunning below steps the frames until
                // the battle runs.
                battle.Screen()->SetupBeforeShow(&next).Forget();
                battle.Screen()->FadeIn().Forget();
            }
            ASSERT_TRUE(battle.StepUntilRunning()) << battleName;
            ExpectSideColours(battle, battleName + " at its start");
            Engine::Task<Scripts::Runtime::Analytics::BattleStatistics> finished = battle.Screen()->WaitToFinish();
            Core::IUnit* playing = nullptr;
            int turns = 0;
            // The limit is 1000 s of battle time at 60 frames a second; a battle that never ends
            // then fails the assertion below instead of hanging.
            for (int frame = 0; frame < 60000 && !finished.IsCompleted(); ++frame)
            {
                battle.Step();
                Core::IUnit* now = battle.Screen()->UnitOrderPanel->PlayingUnit();
                // Having no playing unit leaves the last one remembered, so a unit that plays
                // twice running counts as one turn here.
                if (now == nullptr || now == playing)
                    continue;
                playing = now;
                ExpectSideColours(battle, battleName + " turn " + std::to_string(++turns));
            }
            ASSERT_TRUE(finished.IsCompleted()) << battleName;
            // Makes sure the check inside the loop really ran several times.
            EXPECT_GT(turns, 2) << battleName;
            EXPECT_TRUE(battle.Failures().empty()) << (battle.Failures().empty() ? "" : battle.Failures()[0]);
            for (int frame = 0; frame < 10; ++frame)
                battle.Step();
            // Ends the whole test, remaining seeds included, so one wrong colour is not reported
            // again for every later battle.
            if (::testing::Test::HasFailure())
                return;
        }
    }
}
