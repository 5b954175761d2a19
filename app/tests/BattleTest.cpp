/*
 * Runs whole battles with computer brains on both sides through the real screens and checks that
 * each ends with a winner. One path sets the battle up by hand and reduces its outcome to a line
 * of text, so two runs from one seed can be compared as strings. The other parses a JSON
 * description, builds it into a set-up with the running game's card services and hands that to the
 * combat screen. In both, the random generator is seeded before any of the battle's steps, because
 * a draw made earlier would fall outside the repeatable sequence.
 */
#include "AppTestSupport.h"

using namespace AppTests;

namespace
{
    // One versus battle set up by hand (see PlayVersusBattleToItsResult); the result popup's line
    // for it.
    std::string PlayVersusBattle(uint64_t seed, bool screenshots)
    {
        using Scripts::Runtime::Screens::CombatFinishedPopup;
        using Scripts::Runtime::Screens::ZelvanScreenHolder;
        // Locals are destroyed in reverse order, so this one outlives the game declared below it.
        // Both seeding calls come before the game is constructed, so that it starts on the
        // prepared profile.
        InProcessOutside outside;
        SeedTutorialsDone();
        SeedReturningPlayer();
        InProcessGame game;
        // The cast keeps the seed's value only up to 2147483647; 20261228 fits.
        Engine::Random::InitState(static_cast<int32_t>(seed));
        ZelvanScreenHolder* holder = nullptr;
        CombatFinishedPopup* popup = PlayVersusBattleToItsResult(game, holder, screenshots);
        // Returning here keeps the null popup from being dereferenced below.
        if (popup == nullptr)
            return "no result";
        game.runtime.RunFrames(30);
        EXPECT_EQ(holder->GetOnStack<CombatFinishedPopup>(true), popup) << "one result popup, on top";
        const auto& statistics = popup->Statistics();
        EXPECT_NE(CombatFinishedPopup::ResultOf(statistics), "No winner");
        // The line holds the result, the turn count and then one " id:count" pair per unit. A unit
        // of template 7 with a count of 3 adds " 7:3"; a unit without a template is written with
        // id 0.
        std::string line =
            CombatFinishedPopup::ResultOf(statistics) + " after " + std::to_string(statistics.Turns) + " turns;";
        // Player one's units come first in every run, so the order of the text is fixed. A side
        // whose result is null adds nothing.
        for (const auto& result : {statistics.PlayerOneResult, statistics.PlayerTwoResult})
            if (result != nullptr)
                for (const auto& unit : result->UnitState)
                    line += " " + std::to_string(unit->UnitTemplate() != nullptr ? unit->UnitTemplate()->Id() : 0) +
                            ":" + std::to_string(unit->Count());
        EXPECT_EQ(popup->ResultText->GetText(), CombatFinishedPopup::ResultOf(statistics));
        return line;
    }
} // namespace

// The hub's versus control opens the set-up screen; a hero, a computer brain and three dragged
// unit cards per side, then the start, play a battle to its end on the combat screen and show the
// result popup. The same seed plays the same battle.
TEST(Game, AVersusBattleSetUpByHandPlaysToItsEndAndTheSameSeedPlaysItAgain)
{
    const std::string first = PlayVersusBattle(20261228, true);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    const std::string second = PlayVersusBattle(20261228, false);
    // Equality covers the result, the turns and every listed unit count. Only the first run takes
    // screenshots, so taking them must not change the outcome either.
    EXPECT_EQ(first, second);
    std::cerr << "Versus battle: " << first << "\n";
}

// The sample battle's description, with computer brains on both sides, built into a set-up over
// the running game's card services and shown on its combat screen: the shipped battlefield
// holds both sides' units and the battle plays to a winner.
TEST_F(ReturningPlayer, TheSampleBattleBuiltFromItsDescriptionPlaysOnTheShippedBattlefieldToAWinner)
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Scripts::Runtime::Boothstrap::ZelvanGameContext;
    using Scripts::Runtime::PlayerSetup::BattleSetupBuilder;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::UI::CombatScreen::CombatScreen;
    Engine::Random::InitState(20261228);
    runtime->Scenes().LoadNow("scenes/Boot");
    // The holder is looked up again on each pass, since there may be no world or holder yet while
    // the boot scene loads.
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            auto* world = Engine::World::Current();
            holder = world != nullptr ? world->FindObjectOfType<ZelvanScreenHolder>() : nullptr;
            return holder != nullptr && holder->GetOnStack<BattleScreen>(true) != nullptr && !holder->IsProcessing();
        },
        std::chrono::seconds(60)));
    runtime.RunFrames(10);

    auto& services = ZelvanGameContext::Instance()->ServiceLocator();
    auto* unitCards = services.Get<Scripts::Runtime::Cards::Units::IZelvanUnitCardService>();
    auto* heroCards = services.Get<Scripts::Cards::IHeroCardsService>();
    auto* spellCards = services.Get<Scripts::Runtime::Spells::IZelvanSpellCardService>();
    auto* factory = services.Get<Scripts::Runtime::PlayerSetup::IPlayerSetupFactory>();
    // All four pointers are dereferenced below when the battle content is made, so a missing
    // service has to stop the test here.
    ASSERT_TRUE(unitCards != nullptr && heroCards != nullptr && spellCards != nullptr && factory != nullptr);
    auto description = BattleSetupBuilder::Parse(ReadText(std::string(ZELVAN_CONTENT_DIR) + "/battles/sample.json"));
    ASSERT_EQ(description.Sides.size(), 2u);
    // Overrides whatever brains the file names, so that neither side waits for taps.
    for (auto& side : description.Sides)
        side.Brain = "Computer";
    Scripts::Runtime::PlayerSetup::ServiceBattleContent content(*unitCards, *heroCards, *spellCards, *factory);
    const auto setup = BattleSetupBuilder(content).Build(description);
    ASSERT_NE(setup, nullptr);

    holder->Show(CombatScreen::ID, *setup, true);
    CombatScreen* combat = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            combat = dynamic_cast<CombatScreen*>(holder->GetOnStack<CombatScreen>(true));
            return combat != nullptr && combat->CombatRunning();
        },
        std::chrono::seconds(60)));
    auto* world = Engine::World::Current();
    auto* grid = world->FindObjectOfType<Core::Grid::CellGrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->Owner()->ActiveInHierarchy());
    EXPECT_EQ(grid->Cells().size(), 48u);
    ExpectTheGridFillsTheScreen(*grid);
    auto* generator = world->FindObjectOfType<Core::UnitGenerator>();
    ASSERT_NE(generator, nullptr);
    // Sorting makes the check independent of the order of the rows: units found as 1, 0, 1, 0
    // still compare equal to 0, 0, 1, 1.
    std::vector<int> sides;
    for (Engine::SceneObject* row : generator->CanvasRows())
        for (auto* unit : row->GetComponentsInChildren<Scripts::Runtime::Units::Unit>())
            sides.push_back(unit->PlayerNumber());
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<int>{0, 0, 1, 1})) << "both sides' two stacks stand on the grid";

    Engine::Task<Scripts::Runtime::Analytics::BattleStatistics> finished = combat->WaitToFinish();
    ASSERT_TRUE(runtime.RunUntil([&] { return finished.IsCompleted(); }, std::chrono::minutes(5)))
        << "the battle plays to its end";
    // The result is read only after the wait above has seen the task completed.
    const auto& statistics = finished.Result();
    EXPECT_GT(statistics.Turns, 0);
    EXPECT_NE(Scripts::Runtime::Screens::CombatFinishedPopup::ResultOf(statistics), "No winner");
    runtime.RunFrames(30);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
