#include "AppTestSupport.h"

using namespace AppTests;

namespace
{
    // One battle between two computer brains set up through the hub's versus control and the
    // set-up screen, by clicks and drags only; the result popup's line for it.
    std::string PlayVersusBattle(uint64_t seed, bool screenshots)
    {
        using Scripts::Runtime::Screens::BattleScreen;
        using Scripts::Runtime::Screens::CombatFinishedPopup;
        using Scripts::Runtime::Screens::ZelvanScreenHolder;
        using Scripts::UI::CombatScreen::CombatScreen;
        using Scripts::UI::SetupScreen::SetupScreen;
        InProcessOutside outside;
        SeedReturningPlayer();
        InProcessGame game;
        auto& runtime = game.runtime;
        Engine::Random::InitState(static_cast<int32_t>(seed));
        ZelvanScreenHolder* holder = nullptr;
        const auto settled = [&holder] { return holder != nullptr && !holder->IsProcessing(); };
        EXPECT_TRUE(game.ReachTheSettledHub(holder));
        if (holder == nullptr)
            return "no hub";
        runtime.RunFrames(10);

        Engine::Input::InputInjector input;
        const auto click = [&](Engine::Vector2 at)
        {
            input.PressAt(at);
            runtime.RunFrames(1);
            input.ReleaseMouse();
            runtime.RunFrames(2);
        };
        const auto drag = [&](Engine::Vector2 from, Engine::Vector2 to)
        {
            input.PressAt(from);
            runtime.RunFrames(1);
            for (int step = 1; step <= 6; ++step)
            {
                input.MoveMouse(from + (to - from) * (static_cast<float>(step) / 6.0f));
                runtime.RunFrames(1);
            }
            input.ReleaseMouse();
            runtime.RunFrames(2);
        };

        auto* hub = holder->GetOnStack<BattleScreen>(true);
        Engine::SceneObject* versus = nullptr;
        for (size_t i = 0; i < hub->Owner()->ChildCount(); ++i)
            if (hub->Owner()->GetChild(i)->Name() == "Versus")
                versus = hub->Owner()->GetChild(i);
        EXPECT_NE(versus, nullptr) << "the hub has its versus control";
        if (versus == nullptr)
            return "no versus control";
        click(CentreOf(versus));
        SetupScreen* setup = nullptr;
        EXPECT_TRUE(runtime.RunUntil(
            [&]
            {
                setup = dynamic_cast<SetupScreen*>(holder->GetOnStack<SetupScreen>(true));
                return setup != nullptr && settled();
            },
            std::chrono::seconds(30)));
        if (setup == nullptr)
            return "no set-up screen";
        runtime.RunFrames(5);

        Scripts::UI::SetupScreen::PlayerUnitsSetupPanel* sides[2] = {setup->PlayerOneSetup.Get(),
                                                                     setup->PlayerTwoSetup.Get()};
        const auto& entries = setup->_unitOrder->Instances();
        EXPECT_GE(entries.size(), 3u) << "the sample content's units are listed";
        if (entries.size() < 3)
            return "too few units";
        for (int side = 0; side < 2; ++side)
        {
            auto* panel = sides[side];
            // Side 1 takes the second hero; both are played by computer brains.
            click(CentreOf(panel->HeroDropdown->Owner()));
            if (panel->HeroDropdown->OptionRow(side) != nullptr)
                click(CentreOf(panel->HeroDropdown->OptionRow(side)));
            click(CentreOf(panel->BrainDropdown->Owner()));
            if (panel->BrainDropdown->OptionRow(side + 1) != nullptr)
                click(CentreOf(panel->BrainDropdown->OptionRow(side + 1)));
            auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(panel->Owner()->GetTransform());
            const auto corners = rect->GetWorldCorners();
            const Engine::Vector2 target{(corners[0].x + corners[2].x) / 2, corners[0].y + 60};
            for (size_t entry = 0; entry < 3; ++entry)
                drag(CentreOf(entries[entry]->Owner()), target);
            EXPECT_EQ(panel->HeroIndex(), side);
            EXPECT_EQ(panel->BrainIndex(), side + 1);
            EXPECT_EQ(panel->Setup()->Units->size(), 3u) << "side " << side;
        }
        auto& pipeline = *game.pipeline;
        if (screenshots)
        {
            pipeline.SetScreenshotPath(Engine::Testing::ScreenshotPath("setup.png"));
            runtime.RunFrames(1);
            EXPECT_TRUE(pipeline.WriteScreenshot());
        }

        Engine::SceneObject* start = nullptr;
        for (size_t i = 0; i < setup->Owner()->ChildCount(); ++i)
            if (setup->Owner()->GetChild(i)->Name() == "Start")
                start = setup->Owner()->GetChild(i);
        EXPECT_NE(start, nullptr);
        if (start == nullptr)
            return "no start control";
        click(CentreOf(start));
        CombatScreen* combat = nullptr;
        EXPECT_TRUE(runtime.RunUntil(
            [&]
            {
                combat = dynamic_cast<CombatScreen*>(holder->GetOnStack<CombatScreen>(true));
                return combat != nullptr && combat->CombatRunning();
            },
            std::chrono::seconds(60)));
        if (combat == nullptr)
            return "no combat screen";
        runtime.RunFrames(60);
        EXPECT_EQ(holder->GetOnStack<CombatFinishedPopup>(true), nullptr) << "the battle is still under way";
        EXPECT_TRUE(combat->CombatRunning());
        if (auto* grid =
                Engine::World::Current()->FindObjectOfType<External_Assets::HexCombat::Scripts::Core::Grid::CellGrid>())
            ExpectTheGridFillsTheScreen(*grid);
        else
            ADD_FAILURE() << "no battle grid";
        if (screenshots)
        {
            pipeline.SetScreenshotPath(Engine::Testing::ScreenshotPath("battle-ai.png"));
            runtime.RunFrames(1);
            EXPECT_TRUE(pipeline.WriteScreenshot());
            // Not overwritten by the last frame when the game goes.
            pipeline.SetScreenshotPath("");
        }

        CombatFinishedPopup* popup = nullptr;
        EXPECT_TRUE(runtime.RunUntil(
            [&]
            {
                popup = dynamic_cast<CombatFinishedPopup*>(holder->GetOnStack<CombatFinishedPopup>(true));
                return popup != nullptr;
            },
            std::chrono::minutes(5)))
            << "the battle plays to its end";
        if (popup == nullptr)
            return "no result";
        runtime.RunFrames(30);
        EXPECT_EQ(holder->GetOnStack<CombatFinishedPopup>(true), popup) << "one result popup, on top";
        const auto& statistics = popup->Statistics();
        EXPECT_NE(CombatFinishedPopup::ResultOf(statistics), "No winner");
        std::string line =
            CombatFinishedPopup::ResultOf(statistics) + " after " + std::to_string(statistics.Turns) + " turns;";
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
    EXPECT_EQ(first, second);
    std::cerr << "Versus battle: " << first << "\n";
}

// The sample battle's description, with computer brains on both sides, built into a set-up over
// the running game's card services and shown on its combat screen: the shipped battlefield
// holds both sides' units and the battle plays to a winner.
TEST(Game, TheSampleBattleBuiltFromItsDescriptionPlaysOnTheShippedBattlefieldToAWinner)
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Scripts::Runtime::Boothstrap::ZelvanGameContext;
    using Scripts::Runtime::PlayerSetup::BattleSetupBuilder;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::UI::CombatScreen::CombatScreen;
    InProcessOutside outside;
    SeedReturningPlayer();
    InProcessGame game;
    auto& runtime = game.runtime;
    Engine::Random::InitState(20261228);
    runtime->Scenes().LoadNow("scenes/Boot");
    ZelvanScreenHolder* holder = nullptr;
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
    ASSERT_TRUE(unitCards != nullptr && heroCards != nullptr && spellCards != nullptr && factory != nullptr);
    auto description = BattleSetupBuilder::Parse(ReadText(std::string(ZELVAN_CONTENT_DIR) + "/battles/sample.json"));
    ASSERT_EQ(description.Sides.size(), 2u);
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
    std::vector<int> sides;
    for (Engine::SceneObject* row : generator->CanvasRows())
        for (auto* unit : row->GetComponentsInChildren<Scripts::Runtime::Units::Unit>())
            sides.push_back(unit->PlayerNumber());
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<int>{0, 0, 1, 1})) << "both sides' two stacks stand on the grid";

    Engine::Task<Scripts::Runtime::Analytics::BattleStatistics> finished = combat->WaitToFinish();
    ASSERT_TRUE(runtime.RunUntil([&] { return finished.IsCompleted(); }, std::chrono::minutes(5)))
        << "the battle plays to its end";
    const auto& statistics = finished.Result();
    EXPECT_GT(statistics.Turns, 0);
    EXPECT_NE(Scripts::Runtime::Screens::CombatFinishedPopup::ResultOf(statistics), "No winner");
    runtime.RunFrames(30);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
