#include "AppTestSupport.h"

using namespace AppTests;

// A damaged stack heals while the game runs, one creature every 10 s of the game's clock in this
// fixture content, and the stack and its timer are saved; the next start goes on from there.
TEST(Game, ADamagedStackHealsOverTheGamesClockAndTheNextStartGoesOnFromThere)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    Engine::Testing::TemporaryFolder content;
    std::filesystem::copy(ZELVAN_CONTENT_DIR, content.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    {
        // 100 s for a destroyed stack of 10 at every rank.
        const std::string path = (content.Path() / "settings" / "UnitHealingSettings.json").string();
        std::string healing = ReadText(path);
        const std::string maxTime = R"("_ticks": 6000000000)";
        ASSERT_NE(healing.find(maxTime), std::string::npos);
        healing.replace(healing.find(maxTime), maxTime.size(), R"("_ticks": 1000000000)");
        for (const std::string value : {R"("Value": 1.5)", R"("Value": 2.0)"})
            while (healing.find(value) != std::string::npos)
                healing.replace(healing.find(value), value.size(), R"("Value": 1.0)");
        std::ofstream(path, std::ios::trunc) << healing;
    }
    Engine::Testing::TemporaryFolder data;
    Engine::Storage::Prefs::Open(data.Path());
    // Two stacks, so the account leaves the army as it is; the archers are whole.
    Engine::Storage::Prefs::SetString("Player_Unit_Cards",
                                      R"({"CardStats":[{"CardVariant":0,"id":101,"count":10,"level":1},)"
                                      R"({"CardVariant":0,"id":102,"count":6,"level":1}]})");
    Engine::Storage::Prefs::SetString("Player_Army",
                                      R"({"PlayerArmy":[{"CardId":101,"Count":3},{"CardId":102,"Count":6}]})");
    // Past the first run: the start lands on the hub, not on the tutorial map.
    SeedReturningPlayer();
    Engine::Storage::Prefs::Close();

    struct Saved
    {
        int Count = 0;
        int64_t Started = 0;
        int64_t LastRefreshed = 0;
        std::string Timers;
    };
    const auto run = [&](int frames)
    {
        Child child = Spawn(
            {"--headless", "--frames", std::to_string(frames), "--content", content.Path().string(), "--data-dir",
             data.Path().string()},
            {"ZELVAN_PROBE_URLS=" + server.BaseUrl() + "/generate_204", "ZELVAN_BACKEND_URL=" + server.BaseUrl()});
        std::string seen;
        ReadAll(child, seen);
        EXPECT_EQ(ExitStatus(child), 0) << seen;
        EXPECT_EQ(Occurrences(seen, "[error]"), 0u) << seen;
        Engine::Storage::Prefs::Open(data.Path());
        const auto army = Engine::Reflect::Json::Any::parse(Engine::Storage::Prefs::GetString("Player_Army"));
        const auto timers = Engine::Reflect::Json::Any::parse(Engine::Storage::Prefs::GetString("Timers_Manager_Data"));
        Engine::Storage::Prefs::Close();
        Saved saved;
        saved.Count = army.at("PlayerArmy").at(0).at("Count").get<int>();
        for (const auto& timer : timers.at("TimeComponents"))
            if (timer.at("Id") == "Stack_healingPeasant")
            {
                saved.Started = timer.at("StartedTime").at("_ticks").get<int64_t>();
                saved.LastRefreshed = timer.at("LastRefreshed").at("_ticks").get<int64_t>();
            }
        saved.Timers = timers.dump();
        return saved;
    };
    // The army starts within the first frames; some 44 s of the clock follow.
    const Saved first = run(2650);
    EXPECT_NE(first.Started, 0) << "the timer is saved: " << first.Timers;
    EXPECT_EQ(first.Count, 7) << "four creatures stronger";
    const auto creaturesDue = [](const Saved& saved)
    { return static_cast<int>((saved.LastRefreshed - saved.Started) / (10 * 10'000'000LL)); };
    EXPECT_EQ(creaturesDue(first), 4);

    // The next start takes the saved timer over: same start, the creatures due since then. Its
    // clock starts from the real time again, which may lie before the first run's last frame
    // (that run's frames outpace the wall clock), so it runs long enough to reach a further
    // creature however quickly the first run went; after a slow first run the stack may be
    // whole by its end, and then its timer is gone.
    const Saved second = run(2650 + 900);
    EXPECT_GT(second.Count, first.Count);
    if (second.Count < 10)
    {
        EXPECT_EQ(second.Started, first.Started) << second.Timers;
        EXPECT_EQ(second.Count, 3 + creaturesDue(second));
    }
    else
        EXPECT_EQ(second.Started, 0) << "a whole stack keeps no timer: " << second.Timers;
}

// A new player's first start gives the default cards, an army of them and the default hero
// leading them in army order; the next start adds nothing.
TEST(Game, ANewPlayerStartsWithTheDefaultCardsArmyAndHeroAndANextStartAddsNothing)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    Engine::Testing::TemporaryFolder data;
    const auto start = [&] {
        return StartAndRead(data, server.BaseUrl(), {"Player_Unit_Cards", "Player_Army", "Player_Hero_Cards"});
    };
    const auto first = start();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], R"({"CardStats":[{"CardVariant":0,"id":101,"count":10,"level":1},)"
                        R"({"CardVariant":0,"id":102,"count":6,"level":1}]})");
    EXPECT_EQ(first[1], R"({"PlayerArmy":[{"CardId":101,"Count":10},{"CardId":102,"Count":6}]})");
    const auto heroes = Engine::Reflect::Json::Any::parse(first[2]);
    EXPECT_EQ(heroes.at("SelectedHero"), 301);
    ASSERT_EQ(heroes.at("Heroes").size(), 1u);
    EXPECT_EQ(heroes.at("Heroes").at(0).at("Units").dump(), R"([{"CardId":101,"Index":1},{"CardId":102,"Index":2}])");
    EXPECT_EQ(start(), first);
}

// A profile of an early version, all in one record, is split into the account, army and heroes
// records at the first start, and never again.
TEST(Game, AnOldSingleRecordProfileIsSplitOnce)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    Engine::Testing::TemporaryFolder data;
    Engine::Storage::Prefs::Open(data.Path());
    Engine::Storage::Prefs::SetString("Player_Unit_Cards",
                                      R"({"CardStats":[{"CardVariant":0,"id":101,"count":10,"level":1},)"
                                      R"({"CardVariant":0,"id":102,"count":6,"level":1}]})");
    Engine::Storage::Prefs::SetString(
        "Player_Army_Details",
        R"({"Level":4,"HeroName":"ayla","Experience":70,"Username":"Veteran","Score":33,)"
        R"("Heroes":[{"HeroName":"Ayla","Level":5,"Experience":999,"Stats":{"Attack":4,"Defense":2,"Luck":1,)"
        R"("Leadership":1,"Magic":2},"StatsToDistribute":1,"CurrentMana":8,"Units":[{"CardId":102,"Index":1}]}],)"
        R"("PlayerArmy":[{"CardId":101,"Count":7},{"CardId":102,"Count":6}]})");
    Engine::Storage::Prefs::Save();
    Engine::Storage::Prefs::Close();
    const auto start = [&]
    {
        auto records = StartAndRead(data, server.BaseUrl(),
                                    {"Player_Account_Details", "Player_Army", "Player_Hero_Cards",
                                     "Player_Army_Details", "Player_Army_DetailsV2"});
        // The cloud-backed store deletes by writing no value; the marker is an empty record.
        EXPECT_EQ(records[3], "");
        EXPECT_NE(records[4], "");
        records.resize(3);
        return records;
    };
    const auto first = start();
    ASSERT_EQ(first.size(), 3u);
    const auto account = Engine::Reflect::Json::Any::parse(first[0]);
    EXPECT_EQ(account.at("Username"), "Veteran");
    EXPECT_EQ(account.at("Level"), 4);
    EXPECT_EQ(account.at("Score"), 33);
    EXPECT_EQ(first[1], R"({"PlayerArmy":[{"CardId":101,"Count":7},{"CardId":102,"Count":6}]})");
    const auto heroes = Engine::Reflect::Json::Any::parse(first[2]);
    EXPECT_EQ(heroes.at("SelectedHero"), 301);
    ASSERT_EQ(heroes.at("Heroes").size(), 1u);
    EXPECT_EQ(heroes.at("Heroes").at(0).at("Level"), 5);
    EXPECT_EQ(heroes.at("Heroes").at(0).at("Stats").at("Attack"), 4);
    EXPECT_EQ(heroes.at("Heroes").at(0).at("Units").dump(), R"([{"CardId":102,"Index":1}])");
    EXPECT_EQ(start(), first);
}

// A saved army whose counts lie outside their range (below zero, two billion creatures) is refused
// like a damaged record: its text is kept under Player_Army_corrupt, the error names the field,
// and the army starts over from what the cards give.
TEST(Game, ASavedArmyCountOutOfRangeIsKeptAsideAndNamed)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    const std::string outOfRange[] = {
        R"({"PlayerArmy":[{"CardId":101,"Count":-5},{"CardId":102,"Count":6}]})",
        R"({"PlayerArmy":[{"CardId":101,"Count":10},{"CardId":102,"Count":2000000000}]})",
    };
    const std::string named[] = {"PlayerArmy[0].Count: -5 is out of range",
                                 "PlayerArmy[1].Count: 2000000000 is out of range"};
    for (size_t i = 0; i < std::size(outOfRange); ++i)
    {
        Engine::Testing::TemporaryFolder data;
        Engine::Storage::Prefs::Open(data.Path());
        Engine::Storage::Prefs::SetString("Player_Unit_Cards",
                                          R"({"CardStats":[{"CardVariant":0,"id":101,"count":10,"level":1},)"
                                          R"({"CardVariant":0,"id":102,"count":6,"level":1}]})");
        Engine::Storage::Prefs::SetString("Player_Army", outOfRange[i]);
        SeedReturningPlayer();
        Engine::Storage::Prefs::Close();
        const std::string seen = RunShippedGame(data, server.BaseUrl());
        const auto errors = LinesStartingWith(seen, "[");
        size_t naming = 0;
        for (const std::string& line : errors)
            naming += line.find("[error]") != std::string::npos && line.find(named[i]) != std::string::npos ? 1 : 0;
        EXPECT_EQ(naming, 1u) << seen;
        Engine::Storage::Prefs::Open(data.Path());
        EXPECT_EQ(Engine::Storage::Prefs::GetString("Player_Army_corrupt"), outOfRange[i]);
        const auto army = Engine::Reflect::Json::Any::parse(Engine::Storage::Prefs::GetString("Player_Army"));
        Engine::Storage::Prefs::Close();
        for (const auto& stack : army.at("PlayerArmy"))
        {
            EXPECT_GE(stack.at("Count").get<int64_t>(), 0) << army.dump();
            EXPECT_LE(stack.at("Count").get<int64_t>(), 10) << army.dump();
        }
    }
}
