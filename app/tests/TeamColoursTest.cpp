/*
 * Plays two battles in a row in one running game and compares the colours on the grid and in the
 * turn strip with the side each unit belongs to. FightHealed goes from the hub into a running
 * battle, and ExpectSideColours does the comparing, once at the start and again whenever another
 * unit takes its turn. Auto-fight plays each battle until the result popup appears, and closing
 * that leads back to the hub for the next round. The second battle matters most, since a unit
 * object may then stand for the other side than before.
 */
#include "AppTestSupport.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/Combat/BattleContext.h"
#include "game/Players/PlaceholderUnitLook.h"
#include "game/UI/CombatScreen/GameSettingsPanel.h"
#include "game/UI/CombatScreen/UnitTurnOrderPanel.h"
#include "game/UI/CombatScreen/UnitTurnOrderSlot.h"
#include "game/UI/HeroAvatarHeader.h"

using namespace AppTests;

namespace
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Core::PlaceholderUnitLook;
    using Scripts::UI::CombatScreen::CombatScreen;

    // Every living unit drawn in its side's colour with its own card's label; every portrait of
    // the turn strip, the playing unit's among them, framed in the colour of its side's header.
    void ExpectSideColours(CombatScreen& screen, const std::string& when)
    {
        // An ASSERT in this helper leaves only the helper, not the test that called it. The test's
        // wait loop therefore asks HasFailure() to learn that something went wrong here.
        Core::BattleContext* context = screen.BattleContext();
        ASSERT_TRUE(context != nullptr && context->Units) << when;
        for (Core::IUnit* unit : *context->Units)
        {
            if (!unit->Alive())
                continue;
            const std::string name = unit->Template()->Name() + " of side " + std::to_string(unit->PlayerNumber());
            Engine::SceneObject* figure = PlaceholderUnitLook::FigureOf(*unit->MonoObject()->Owner());
            ASSERT_NE(figure, nullptr) << when << ": " << name;
            const auto& look = figure->GetComponent<Engine::Render::SpriteRenderer>()->GetSprite()->Look();
            EXPECT_EQ(look.Fill, PlaceholderUnitLook::FillOf(unit->PlayerNumber())) << when << ": " << name;
            EXPECT_EQ(look.Label, PlaceholderUnitLook::LabelOf(unit->Template()->Name())) << when << ": " << name;
        }
        ASSERT_NE(screen.UnitOrderPanel.Get(), nullptr);
        for (const auto& entry : screen.UnitOrderPanel->Units())
        {
            // The player number is the index into PlayersPanels, so a unit of side 1 is compared
            // with the header of panel 1. A number without a panel makes at() throw instead of
            // reading past the end.
            const auto* header = screen.PlayersPanels.at(static_cast<size_t>(entry.Unit->PlayerNumber()))
                                     ->Owner()
                                     ->GetComponent<Engine::UI::Image>();
            for (const auto& portrait : entry.Slot)
                if (const auto* present = portrait.Get())
                {
                    EXPECT_EQ(present->Border->GetColor(), header->GetColor())
                        << when << ": the portrait of " << entry.Unit->Template()->Name() << " of side "
                        << entry.Unit->PlayerNumber();
                }
        }
    }

    // The hub's fight; when the pre-fight popup asks, the army is healed for gold first, so a
    // battle lost before does not leave the next one without the player's units.
    CombatScreen* FightHealed(Engine::Testing::HeadlessRuntime& runtime, Engine::Input::InputInjector& input,
                              Scripts::Runtime::Screens::ZelvanScreenHolder*& holder,
                              Scripts::Runtime::Screens::BattleScreen& hub)
    {
        using Scripts::Screens::Popups::PreFightPopup;
        Click(runtime, input, hub.BattleButton->Owner());
        CombatScreen* combat = nullptr;
        // The condition below is run again and again, and the popup may still be on top after the
        // press. This flag keeps the healing and the fight button from being pressed a second
        // time.
        bool fightPressed = false;
        const bool running = runtime.RunUntil(
            [&]
            {
                if (auto* prefight = SettledTop<PreFightPopup>(holder); prefight != nullptr && !fightPressed)
                {
                    runtime.RunFrames(30);
                    auto* healing = prefight->ArmyHealing.Get();
                    if (healing != nullptr && healing->CurrencyHealButton->Owner()->ActiveInHierarchy())
                    {
                        Click(runtime, input, healing->CurrencyHealButton->Owner());
                        runtime.RunFrames(10);
                    }
                    // The popup offers one of two buttons, and the one in view is pressed. This is
                    // decided after the healing, which may change which of them is shown.
                    auto* fight = prefight->FightButton()->Owner()->ActiveInHierarchy() ? prefight->FightButton()
                                                                                        : prefight->FightAnywayButton();
                    Click(runtime, input, fight->Owner());
                    fightPressed = true;
                }
                combat = SettledTop<CombatScreen>(holder);
                return combat != nullptr && combat->CombatRunning();
            },
            std::chrono::seconds(60));
        // combat may already point to a screen whose battle has not begun when the time runs out,
        // so the result of the wait decides, not the pointer.
        return running ? combat : nullptr;
    }
} // namespace

// Two arena battles in a row from the hub, each played out by auto-fight: the unit objects of
// the first go back to the pool and stand for either side in the second, and on the grid and in
// the turn strip every unit shows its own side's colour, from the start and at every turn.
TEST(Game, TwoArenaBattlesInARowShowEveryUnitInItsOwnSidesColour)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::CombatFinishedPopup;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    // The gold pays for healing the army before a fight. All the seeds are written and saved
    // before the game is built, so that it starts with them.
    Engine::Storage::Prefs::SetString("Currency_Gold", "5000");
    // Past the fourth arena, where auto-fight opens.
    Engine::Storage::Prefs::SetString(
        "Battle_Progress", R"({"BattlesWon":9,"ArenaProgres":{"Unlocked":true,"ArenaRank":1,"MaxArenaReached":4}})");
    Engine::Storage::Prefs::Save();
    InProcessGame game;
    auto& runtime = game.runtime;
    Engine::Random::InitState(20270101);
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    auto* hub = holder->GetOnStack<BattleScreen>(true);
    ASSERT_TRUE(runtime.RunUntil([&] { return hub->DeliveryServiceFound(); }, std::chrono::seconds(10)));
    runtime.RunFrames(10);
    Engine::Input::InputInjector input;

    for (int battle = 1; battle <= 2; ++battle)
    {
        const std::string name = "battle " + std::to_string(battle);
        CombatScreen* combat = FightHealed(runtime, input, holder, *hub);
        ASSERT_NE(combat, nullptr) << name;
        runtime.RunFrames(30);
        ExpectSideColours(*combat, name + " at its start");
        ASSERT_TRUE(combat->GameSettings->AutoFightTogle->Owner()->ActiveInHierarchy()) << "auto-fight is open";
        Click(runtime, input, combat->GameSettings->AutoFightTogle->Owner());
        ASSERT_TRUE(combat->GameSettings->AutoFightTogle->IsOn()) << name;

        // The combat screen may go away while the frames run on to the result popup. The reference
        // is asked again on each pass and null is handled, where the plain pointer could be left
        // dangling.
        const Engine::ObjectRef<CombatScreen> screen(combat);
        Core::IUnit* playing = nullptr;
        int turns = 0;
        CombatFinishedPopup* result = nullptr;
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                result = SettledTop<CombatFinishedPopup>(holder);
                if (result != nullptr)
                    return true;
                CombatScreen* shown = screen.Get();
                Core::IUnit* now =
                    shown != nullptr && shown->CombatRunning() ? shown->UnitOrderPanel->PlayingUnit() : nullptr;
                // Checks only when the playing unit changes, not on each pass. Two turns in a row
                // by the same unit count as one: the order A, A, B gives turns = 2.
                if (now != nullptr && now != playing)
                {
                    playing = now;
                    ExpectSideColours(*shown, name + " turn " + std::to_string(++turns));
                }
                // Ends the wait at the first failed colour check instead of repeating it for up to
                // five minutes. The outer ASSERT then passes, and the check for a null result
                // after it stops the test.
                return ::testing::Test::HasFailure();
            },
            std::chrono::minutes(5)))
            << name << ": auto-fight plays it to its end";
        ASSERT_NE(result, nullptr) << name;
        EXPECT_GT(turns, 2) << name;
        runtime.RunFrames(30);
        Engine::SceneObject* close = CloseButtonOf(*result);
        ASSERT_NE(close, nullptr);
        Click(runtime, input, close);
        // The hub is looked up again after each battle, because the next round passes *hub to
        // FightHealed.
        hub = WaitForTop<BattleScreen>(runtime, holder, std::chrono::seconds(30));
        ASSERT_NE(hub, nullptr) << name << ": back on the hub";
        runtime.RunFrames(30);
    }
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
