#pragma once

// What the game's own tests share: starting the binary and reading what it prints, and the
// game run in this process on the test clock over loopback stand-ins of the outside.

#include "Options.h"

#include "engine/assets/BakedContent.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/async/MainThread.h"
#include "engine/async/UnobservedErrors.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/l10n/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraStack.h"
#include "engine/render/Color32.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "engine/testing/ScreenshotPath.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "engine/world2d/Layers.h"
#include "engine/world2d/Tilemap.h"
#include "framework/Core/Messages.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/BattleHub/PlayerPanel.h"
#include "game/BattleTesting/BattleReplay.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Boothstrap/PlatformSettings.h"
#include "game/Boothstrap/SceneLoadingBar.h"
#include "game/Boothstrap/ShopInstallers.h"
#include "game/Boothstrap/ZelvanGameContext.h"
#include "game/Boothstrap/ZelvanGameState.h"
#include "game/BoothstrapCore/ITutorialManager.h"
#include "game/ChestSlots/ChestSlotPrefabPanel.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Commands/CommandService.h"
#include "game/Commands/ScreenCommands/ShopSpecialOfferCommand.h"
#include "game/Commands/ScreenCommands/ShowChristmasRewardPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowNewYearRewardPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowOfferWallRewardPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowRateUsPopupCommand.h"
#include "game/HeroCards/IHeroCardsService.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Leaderboard/CompetitionFinishedPopup.h"
#include "game/Leaderboard/NewArenaPopup.h"
#include "game/Map/CameraControl.h"
#include "game/Map/Data/IMapDataManager.h"
#include "game/Map/Data/MapData.h"
#include "game/Map/FogOfWar/IFogOfWarMapService.h"
#include "game/Map/IMapService.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/MapScreen.h"
#include "game/Player/IPlayerSettingsService.h"
#include "game/PlayerSetup/BattleSetupBuilder.h"
#include "game/PlayerSetup/IPlayerSetupFactory.h"
#include "game/PlayerSetup/ServiceBattleContent.h"
#include "game/Players/UnitGenerator.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Popups/ChristmasRewardPopup.h"
#include "game/Popups/CombatFinishedPopup.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/Popups/LargeUpdatePopup.h"
#include "game/Popups/MigrationGenericPopup.h"
#include "game/Popups/NewYearRewardPopup.h"
#include "game/Popups/OfferwallRewardPopup.h"
#include "game/Popups/RateUsPopup.h"
#include "game/Popups/SignInInfoPopup.h"
#include "game/Popups/SpecialOfferPopup.h"
#include "game/PreFightPopup/PreFightPopup.h"
#include "game/RewardScreens/ChestRewardsController.h"
#include "game/Screens/ZelvanScreenHolder.h"
#include "game/SetupScreen/SetupScreen.h"
#include "game/ShellTesting/CompletedTutorials.h"
#include "game/Shop/IZelvanSpecialOffersAggregator.h"
#include "game/Shop/ZelvanSpecialOfferMonoTemplate.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/UI/CombatScreen/CombatScreen.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/Units/Unit.h"
#include "tools/devserver/Routes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace AppTests
{
    struct Child
    {
        pid_t Pid = -1;
        int Stderr = -1;
    };

    // Starts the game with its stderr (or stdout) on a pipe; extra environment entries first.
    inline Child Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
                       int stream = STDERR_FILENO)
    {
        std::vector<std::string> args{ZELVAN_BINARY};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);

        std::vector<std::string> env = environment;
        for (char** e = environ; *e != nullptr; ++e)
            env.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        int pipeFds[2];
        EXPECT_EQ(pipe(pipeFds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], stream);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        Child child;
        EXPECT_EQ(posix_spawn(&child.Pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        child.Stderr = pipeFds[0];
        return child;
    }

    // Reads stderr until `marker` appears (true) or the pipe closes (false).
    inline bool ReadUntil(const Child& child, const std::string& marker, std::string& seen)
    {
        char buffer[512];
        while (seen.find(marker) == std::string::npos)
        {
            const ssize_t n = read(child.Stderr, buffer, sizeof(buffer));
            if (n <= 0)
                return false;
            seen.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }

    inline void ReadAll(const Child& child, std::string& seen)
    {
        ReadUntil(child, std::string("\x01never\x01"), seen);
    }

    // A colour expected at a point of a screenshot, bottom-left based.
    struct PixelProbe
    {
        const char* What;
        int X, Y;
        uint8_t R, G, B;
    };

    // The 540x960 screenshot at `path` (removed afterwards unless kept) has the probes' colours.
    inline void ExpectTheScreenshot(const std::string& path, std::initializer_list<PixelProbe> probes,
                                    bool keep = false)
    {
        const Engine::Render::PixelImage shot = Engine::Render::Screenshot::LoadPng(path);
        if (!keep)
            std::remove(path.c_str());
        ASSERT_EQ(shot.Width(), 540);
        ASSERT_EQ(shot.Height(), 960);
        for (const auto& p : probes)
        {
            const auto pixel = shot.Pixel(p.X, p.Y);
            EXPECT_NEAR(pixel.r, p.R, 3) << p.What;
            EXPECT_NEAR(pixel.g, p.G, 3) << p.What;
            EXPECT_NEAR(pixel.b, p.B, 3) << p.What;
        }
    }

    // The screenshot shows the hub: its background and its arena panel (the loading screen is
    // gone).
    inline void ExpectTheHub(const std::string& path, bool keep = false)
    {
        ExpectTheScreenshot(path,
                            {{"hub background", 20, 870, 28, 33, 48},
                             {"arena panel", 470, 820, 51, 61, 82},
                             {"empty trophy bar", 80, 670, 26, 26, 31},
                             {"fight button", 160, 460, 191, 115, 31},
                             {"navigation bar", 111, 20, 38, 46, 64}},
                            keep);
    }

    // A fresh profile starts on the tutorial map over the hub: fog everywhere but a disc around
    // the hero, who stands by the map's origin in the middle of the screen, the map camera
    // following him (80 pixels a cell); the opening tutorial has brought him and welcomes him,
    // its hint at the bottom waiting for a tap.
    inline void ExpectTheTutorialMap(const std::string& path)
    {
        // The ground and the hero are baked pictures: the grass tile's pixels there (below the
        // hero clear of the water reaching into the grass row) and the hero's red badge.
        ExpectTheScreenshot(path, {{"fog in a corner", 20, 20, 13, 13, 20},
                                   {"fog beyond the disc", 100, 880, 13, 13, 20},
                                   {"grass uncovered beside the hero", 360, 570, 85, 148, 54},
                                   {"grass uncovered below the hero", 240, 400, 92, 155, 59},
                                   {"the hero's badge", 245, 500, 221, 66, 49},
                                   {"the welcome's speaker's red plate", 50, 240, 232, 69, 52}});
    }

    inline int ExitStatus(Child& child)
    {
        int status = 0;
        EXPECT_EQ(waitpid(child.Pid, &status, 0), child.Pid);
        close(child.Stderr);
        if (!WIFEXITED(status))
            return -1000 - (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        return WEXITSTATUS(status);
    }

    struct Outcome
    {
        int Status;
        std::string Seen;
    };

    inline Outcome RunToTheEnd(const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment = {})
    {
        Child child = Spawn(arguments, environment);
        Outcome outcome;
        ReadAll(child, outcome.Seen);
        outcome.Status = ExitStatus(child);
        return outcome;
    }

    inline std::vector<std::string> LinesStartingWith(const std::string& seen, const std::string& start)
    {
        std::vector<std::string> found;
        std::istringstream lines(seen);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(start, 0) == 0)
                found.push_back(line);
        return found;
    }

    // From "Quit after N frames."; -1 without that line.
    inline int64_t FramesRun(const std::string& seen)
    {
        const std::string marker = "Quit after ";
        const size_t at = seen.rfind(marker);
        return at == std::string::npos ? -1 : std::stoll(seen.substr(at + marker.size()));
    }

    inline size_t Occurrences(const std::string& text, const std::string& part)
    {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    inline std::string ReadText(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // 300 frames of the shipped game over a data folder, its probes and backend at `baseUrl`; the
    // run must end well. What it wrote to the console.
    inline std::string RunShippedGame(const Engine::Testing::TemporaryFolder& data, const std::string& baseUrl)
    {
        Child child = Spawn(
            {"--headless", "--frames", "300", "--content", ZELVAN_CONTENT_DIR, "--data-dir", data.Path().string()},
            {"ZELVAN_PROBE_URLS=" + baseUrl + "/generate_204", "ZELVAN_BACKEND_URL=" + baseUrl,
             "ZELVAN_CLOUD_URL=" + baseUrl});
        std::string seen;
        ReadAll(child, seen);
        EXPECT_EQ(ExitStatus(child), 0) << seen;
        return seen;
    }

    // One run of the shipped game without an error line, then the records under the keys.
    inline std::vector<std::string> StartAndRead(const Engine::Testing::TemporaryFolder& data,
                                                 const std::string& baseUrl, std::initializer_list<const char*> keys)
    {
        const std::string seen = RunShippedGame(data, baseUrl);
        EXPECT_EQ(Occurrences(seen, "[error]"), 0u) << seen;
        Engine::Storage::Prefs::Open(data.Path());
        std::vector<std::string> records;
        for (const char* key : keys)
            records.push_back(Engine::Storage::Prefs::GetString(key));
        Engine::Storage::Prefs::Close();
        return records;
    }

    // A content folder whose first scene is empty, so the frame loop runs with nothing that
    // reaches the network, and a data folder of the run's own.
    struct QuietGame
    {
        Engine::Testing::TemporaryFolder Content;
        Engine::Testing::TemporaryFolder Data;

        QuietGame()
        {
            std::filesystem::create_directories(Content.Path() / "scenes");
            std::ofstream(Content.Path() / "scenes" / "Boot.scene.json") << R"({ "name": "Boot", "objects": [] })";
        }

        std::vector<std::string> Arguments(std::vector<std::string> arguments) const
        {
            arguments.insert(arguments.end(),
                             {"--content", Content.Path().string(), "--data-dir", Data.Path().string()});
            return arguments;
        }
    };

    // What an in-process game talks to: the development server's routes on loopback as probe and
    // backend, and preferences in a folder of their own. The statics go back when it goes.
    struct InProcessOutside
    {
        InProcessOutside()
        {
            using Scripts::Runtime::Boothstrap::PlatformSettings;
            Engine::Net::Reachability::Force(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
            PlatformSettings platform = PlatformSettings::Load(std::string(ZELVAN_CONTENT_DIR) + "/platform.json");
            // As main() does: the map's taps find its objects by their layers' names.
            Engine::World2D::Layers::Load(std::string(ZELVAN_CONTENT_DIR) + "/platform.json");
            platform.ProbeAddresses = {probes.BaseUrl() + "/generate_204"};
            platform.BackendBaseUrl = probes.BaseUrl();
            platform.Cloud.BaseUrl = probes.BaseUrl();
            platform.ExchangeBaseUrl = probes.BaseUrl();
            platform.PromoBaseUrl = probes.BaseUrl();
            PlatformSettings::Set(platform);
            // As main() does: the store stand-in sells the content's products.
            Engine::Platform::Store::Load(std::string(ZELVAN_CONTENT_DIR) + "/store.json");
        }
        // Between two games on this outside, as a new start of the program finds it: the last
        // game's statics and messages gone, the saved store opened again from its file.
        void StartAgain()
        {
            Scripts::Runtime::Boothstrap::ZelvanGameState::ResetStatics();
            Korvel::Framework::Core::Messages::Reset();
            prefs.Reopen();
        }

        ~InProcessOutside()
        {
            Engine::Localization::Current().Clear();
            Scripts::Runtime::Boothstrap::ZelvanGameState::ResetStatics();
            Korvel::Framework::Core::Messages::Reset();
            Scripts::Runtime::Boothstrap::PlatformSettings::Reset();
            Scripts::Runtime::Boothstrap::ShopInstaller::ResetPurchaser();
            Engine::Platform::Store::Reset();
            Engine::World2D::Layers::Reset();
            Engine::Screen::Reset();
            Engine::Net::Reachability::Reset();
        }

        // The server's store, in a folder of its own.
        Engine::Testing::TemporaryFolder devData;
        std::shared_ptr<DevServer::Backend> backend =
            std::make_shared<DevServer::Backend>(std::make_unique<DevServer::DevStore>(devData.Path()));
        Engine::Testing::LocalHttpServer probes{[this](httplib::Server& server)
                                                { DevServer::RegisterAllRoutes(server, backend); }};
        Engine::Storage::Testing::ScopedPrefs prefs;
    };

    // A player who reached an arena: the start lands on the hub (a fresh profile starts on the
    // tutorial map).
    inline void SeedReturningPlayer(int arena = 1)
    {
        const std::string rank = std::to_string(arena);
        Engine::Storage::Prefs::SetString("Battle_Progress",
                                          R"({"BattlesWon":2,"ArenaProgres":{"Unlocked":true,"ArenaRank":)" + rank +
                                              R"(,"MaxArenaReached":)" + rank + "}}");
        Engine::Storage::Prefs::Save();
    }

    // The tutorials a test does not try recorded as completed before the start, so none of them
    // runs: every shipped tutorial but those in `open`. "RepairCastle" stays open by default, so a
    // fresh profile still starts on the tutorial map, whose back key stays off until that tutorial
    // ends.
    inline void SeedTutorialsDone(std::initializer_list<std::string_view> open = {"RepairCastle"})
    {
        Scripts::Testing::SeedCompletedTutorials(ZELVAN_CONTENT_DIR, open);
    }

    // As the entry tutorial's end leaves a player: "RepairCastle" completed and the back key on
    // again, so the back key leaves the tutorial map for the hub.
    inline void FinishTheEntryTutorial(Scripts::Runtime::Screens::ZelvanScreenHolder& holder)
    {
        auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
        ASSERT_NE(context, nullptr);
        auto* tutorials = context->ServiceLocator().Get<Scripts::Runtime::Tutorials::ITutorialManager>();
        ASSERT_NE(tutorials, nullptr);
        tutorials->CompleteTutorial(Scripts::Runtime::Tutorials::RepairCastle);
        holder.SetBackAction(true);
    }

    // Three owned units in the army, the hero leading the first of them in slot 0: at the first
    // arena slots 1 and 2 are free.
    inline void SeedThreeUnitsOneLed()
    {
        Engine::Storage::Prefs::SetString("Player_Unit_Cards",
                                          R"({"CardStats":[{"CardVariant":0,"id":101,"count":10,"level":1},)"
                                          R"({"CardVariant":0,"id":102,"count":6,"level":1},)"
                                          R"({"CardVariant":0,"id":103,"count":4,"level":1}]})");
        Engine::Storage::Prefs::SetString(
            "Player_Army",
            R"({"PlayerArmy":[{"CardId":101,"Count":10},{"CardId":102,"Count":6},{"CardId":103,"Count":4}]})");
        Engine::Storage::Prefs::SetString("Player_Hero_Cards",
                                          R"({"SelectedHero":301,"Heroes":[{"Id":301,"Count":1,"Rank":1,"Level":1,)"
                                          R"("Units":[{"CardId":101,"Index":0}]}]})");
        Engine::Storage::Prefs::Save();
    }

    // A returning player's army three creatures short (seven of ten peasants, six archers), led
    // by the first hero: a fight from the hub asks first on the pre-fight popup.
    inline void SeedArmyShortOfCreatures()
    {
        Engine::Storage::Prefs::SetString("Player_Unit_Cards",
                                          R"({"CardStats":[{"CardVariant":0,"id":101,"count":10,"level":1},)"
                                          R"({"CardVariant":0,"id":102,"count":6,"level":1}]})");
        Engine::Storage::Prefs::SetString("Player_Army",
                                          R"({"PlayerArmy":[{"CardId":101,"Count":7},{"CardId":102,"Count":6}]})");
        Engine::Storage::Prefs::SetString("Player_Hero_Cards",
                                          R"({"SelectedHero":301,"Heroes":[{"Id":301,"Count":1,"Rank":1,"Level":1,)"
                                          R"("Units":[{"CardId":101,"Index":0},{"CardId":102,"Index":1}]}]})");
        Engine::Storage::Prefs::Save();
    }

    // The screen of the type when it is on top of an idle holder and no loading screen is left;
    // holder is the one found.
    template <typename Screen> Screen* SettledTop(Scripts::Runtime::Screens::ZelvanScreenHolder*& holder)
    {
        auto* world = Engine::World::Current();
        holder = world != nullptr ? world->FindObjectOfType<Scripts::Runtime::Screens::ZelvanScreenHolder>() : nullptr;
        if (holder == nullptr || holder->IsProcessing() ||
            world->FindObjectOfType<Scripts::Runtime::Boothstrap::SceneLoadingBar>() != nullptr)
            return nullptr;
        return dynamic_cast<Screen*>(holder->GetOnStack<Screen>(true));
    }

    // Every battle the combat screen ran to its end while it lives, played again headless from
    // what was kept of it when it goes: each must end the same, unit by unit.
    struct BattleReplayCheck
    {
        BattleReplayCheck() = default;
        BattleReplayCheck(const BattleReplayCheck&) = delete;
        BattleReplayCheck& operator=(const BattleReplayCheck&) = delete;
        ~BattleReplayCheck()
        {
            const auto& battles = records.Battles();
            for (size_t i = 0; i < battles.size(); ++i)
            {
                const auto& played = battles[i];
                std::string sides;
                for (const auto& side : played.Inputs.Sides)
                    sides += (sides.empty() ? "" : " against ") + side.Name;
                EXPECT_EQ(Scripts::Testing::ReplayBattle(played), "")
                    << "battle " << i + 1 << " of " << battles.size() << " (" << sides << ", seed "
                    << played.Record.Seed << ") did not replay alike";
            }
        }

        Scripts::Testing::ScreenBattleRecords records;
    };

    // The game as main() starts it, on the test clock, drawing off-screen on a screen of that
    // size; the boot scene is loaded by the test.
    struct InProcessGame
    {
        explicit InProcessGame(Engine::Render::SizeI screen = {540, 960})
        {
            Engine::MainThread::Install();
            pipeline = std::make_unique<Engine::Render::RenderPipeline>(
                runtime.Get(), Engine::Render::SdlRenderer::CreateHeadless(screen));
            Scripts::Runtime::Boothstrap::RegisterGameContent();
            Engine::BakedContent::SetRoot(ZELVAN_BAKED_DIR);
            // As main() does: the pack table and the bundle manifest are read from there.
            Engine::Application::SetStreamingAssetsPath(ZELVAN_CONTENT_DIR);
            Engine::Catalog::Current().SetContentRoot(ZELVAN_CONTENT_DIR);
            Engine::SceneDocument::RegisterScenes(runtime->Scenes(), ZELVAN_CONTENT_DIR);
            Engine::Localization::Current().Load(ZELVAN_CONTENT_DIR);
            booted = Engine::Time::ScaledTime();
        }
        ~InProcessGame() { pipeline.reset(); }

        // Loads the boot scene and runs until the hub is on the stack, the holder idle and the
        // loading screen gone; holder is the last one found. Special offers on sale open their popup
        // over the hub soon after; unless the test keeps them, each is answered "Not now", as a
        // player after something else would, before the hub counts as settled.
        bool ReachTheSettledHub(Scripts::Runtime::Screens::ZelvanScreenHolder*& holder, bool keepOffers = false)
        {
            using Scripts::Runtime::Screens::BattleScreen;
            using Scripts::Runtime::Screens::ZelvanScreenHolder;
            runtime->Scenes().LoadNow("scenes/Boot");
            booted = Engine::Time::ScaledTime();
            holder = nullptr;
            const bool reached = runtime.RunUntil(
                [&]
                {
                    auto* world = Engine::World::Current();
                    holder = world != nullptr ? world->FindObjectOfType<ZelvanScreenHolder>() : nullptr;
                    // A returning account's notice comes before the first screen: kept as it is.
                    if (holder != nullptr && !holder->IsProcessing())
                        if (auto* signIn = dynamic_cast<Scripts::Runtime::Screens::Popups::SignInInfoPopup*>(
                                holder->GetOnStack<Scripts::Runtime::Screens::Popups::SignInInfoPopup>(true)))
                            signIn->OnKeepCurrentClick();
                    // The loading screen, over the hub until the game runs, must be gone too.
                    return holder != nullptr && holder->GetOnStack<BattleScreen>(true) != nullptr &&
                           !holder->IsProcessing() &&
                           world->FindObjectOfType<Scripts::Runtime::Boothstrap::SceneLoadingBar>() == nullptr;
                },
                std::chrono::seconds(60));
            return reached && (keepOffers || SettleOffers(*holder));
        }

        // The game's command service, once the game runs; null before.
        static Scripts::Runtime::Commands::CommandService* CommandService()
        {
            auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
            return context != nullptr
                       ? dynamic_cast<Scripts::Runtime::Commands::CommandService*>(
                             context->ServiceLocator().Get<Scripts::Runtime::Commands::ICommandService>())
                       : nullptr;
        }
        static Korvel::Framework::Commands::CommandProcessor* Commands()
        {
            auto* service = CommandService();
            return service != nullptr ? service->Processor() : nullptr;
        }

        // Whether a special offer's popup (or a start popup) is shown or about to be: its command
        // runs, or waits in the queue while no other command holds it up (a popup the test
        // expects, say).
        static bool OfferCommandPending()
        {
            using Scripts::Runtime::Boothstrap::Commands::ShopSpecialOfferCommand;
            const auto* processor = Commands();
            if (processor == nullptr)
                return false;
            if (const auto& running = processor->RunningCommand(); running != nullptr)
                return dynamic_cast<const ShopSpecialOfferCommand*>(running.get()) != nullptr ||
                       IsStartPopupCommand(*running);
            for (const auto& command : processor->AllCommands())
                if ((dynamic_cast<const ShopSpecialOfferCommand*>(command.get()) != nullptr ||
                     IsStartPopupCommand(*command)) &&
                    processor->IsInQueueOrRunning(*command))
                    return true;
            return false;
        }

        // The commands that show a popup of their own on entering the hub: rating, the offer
        // wall's credits and the holiday gifts.
        static bool IsStartPopupCommand(const Korvel::Framework::Commands::Command& command)
        {
            using namespace Scripts::Runtime::Boothstrap::Commands;
            using namespace Scripts::Runtime::Commands::ScreenCommands;
            return dynamic_cast<const ShowRateUsPopupCommand*>(&command) != nullptr ||
                   dynamic_cast<const ShowOfferWallRewardPopupCommand*>(&command) != nullptr ||
                   dynamic_cast<const ShowChristmasRewardPopupCommand*>(&command) != nullptr ||
                   dynamic_cast<const ShowNewYearRewardPopupCommand*>(&command) != nullptr;
        }

        // Answers the popups the start shows on its own, as a player after something else would:
        // rating later, the update notices read, the holiday gift opened and collected, the offer
        // wall's credits claimed. True while one of them is up.
        bool AnswerStartPopups(Scripts::Runtime::Screens::ZelvanScreenHolder& holder)
        {
            namespace Popups = Scripts::Runtime::Screens::Popups;
            if (auto* rate = dynamic_cast<Popups::RateUsPopup*>(holder.GetOnStack<Popups::RateUsPopup>(true)))
            {
                rate->LaterClick();
                return true;
            }
            if (auto* update =
                    dynamic_cast<Popups::LargeUpdatePopup*>(holder.GetOnStack<Popups::LargeUpdatePopup>(true)))
            {
                update->OnContinueClicked();
                return true;
            }
            if (auto* migration = dynamic_cast<Popups::MigrationGenericPopup*>(
                    holder.GetOnStack<Popups::MigrationGenericPopup>(true)))
            {
                migration->Close();
                return true;
            }
            if (auto* christmas =
                    dynamic_cast<Popups::ChristmasRewardPopup*>(holder.GetOnStack<Popups::ChristmasRewardPopup>(true)))
            {
                christmas->Back();
                return true;
            }
            if (auto* newYear =
                    dynamic_cast<Popups::NewYearRewardPopup*>(holder.GetOnStack<Popups::NewYearRewardPopup>(true)))
            {
                newYear->Back();
                return true;
            }
            if (auto* offerWall =
                    dynamic_cast<Popups::OfferwallRewardPopup*>(holder.GetOnStack<Popups::OfferwallRewardPopup>(true)))
            {
                offerWall->Claim();
                return true;
            }
            // The holiday gift's chest: revealed tap by tap, then collected.
            const auto* processor = Commands();
            const auto& running = processor != nullptr ? processor->RunningCommand() : nullptr;
            auto* chest = dynamic_cast<Popups::ChestRewardPopup*>(holder.GetOnStack<Popups::ChestRewardPopup>(true));
            if (chest == nullptr || running == nullptr || !IsStartPopupCommand(*running))
                return false;
            auto* controller = chest->RewardControler.Get();
            if (controller != nullptr && !controller->Completed)
            {
                if (++revealWait % 30 == 0)
                    controller->Click();
            }
            else
                chest->Continue();
            return true;
        }
        int revealWait = 0;

        // Whether an offer command waits for the next visit of the hub with its condition met (the
        // start's command, when the offers came after the hub was first shown).
        static bool OfferCommandDueAtTheNextVisit()
        {
            using Scripts::Runtime::Boothstrap::Commands::ShopSpecialOfferCommand;
            auto* processor = Commands();
            if (processor == nullptr)
                return false;
            for (const auto& command : processor->AllCommands())
                if (dynamic_cast<ShopSpecialOfferCommand*>(command.get()) != nullptr &&
                    !processor->IsInQueueOrRunning(*command) && command->CanExecute())
                    return true;
            return false;
        }

        // Closes every special-offer popup until none is pending, the offers' first scheduling (a
        // second after the start, or after `since` for a restarted game) well behind and the holder
        // idle for a few frames.
        bool SettleOffers(Scripts::Runtime::Screens::ZelvanScreenHolder& holder, std::optional<float> since = {})
        {
            const float started = since.value_or(booted);
            using Scripts::Runtime::Screens::BattleScreen;
            using Scripts::Runtime::Screens::Popups::SpecialOfferPopup;
            int quietFrames = 0;
            int nudges = 0;
            return runtime.RunUntil(
                [&]
                {
                    if (holder.IsProcessing())
                    {
                        quietFrames = 0;
                        return false;
                    }
                    auto* popup = dynamic_cast<SpecialOfferPopup*>(holder.GetOnStack<SpecialOfferPopup>(false));
                    const bool offerShown = popup != nullptr && popup->IsScreenOnStack();
                    if (offerShown && holder.GetOnStack<SpecialOfferPopup>(true) != nullptr)
                        popup->CloseClick();
                    // A finished competition's result waits for its claim, as the offers for their close.
                    if (auto* result = dynamic_cast<Scripts::Runtime::Screens::Popups::CompetitionFinishedPopup*>(
                            holder.GetOnStack<Scripts::Runtime::Screens::Popups::CompetitionFinishedPopup>(true)))
                        result->Claim();
                    // A newly reached arena waits for its OK.
                    if (auto* arena = dynamic_cast<Scripts::Runtime::Screens::Popups::NewArenaPopup*>(
                            holder.GetOnStack<Scripts::Runtime::Screens::Popups::NewArenaPopup>(true)))
                        arena->Close();
                    const bool startPopupShown = AnswerStartPopups(holder);
                    const bool quiet = !offerShown && !startPopupShown &&
                                       Engine::Time::ScaledTime() - started >= 2.0f && !OfferCommandPending() &&
                                       holder.GetOnStack<BattleScreen>(false) != nullptr;
                    quietFrames = quiet ? quietFrames + 1 : 0;
                    if (quietFrames < 5)
                        return false;
                    if (nudges < 3 && holder.GetOnStack<BattleScreen>(true) != nullptr &&
                        OfferCommandDueAtTheNextVisit())
                    {
                        ++nudges;
                        quietFrames = 0;
                        BringTheNextHubVisitForward();
                        return false;
                    }
                    return true;
                },
                std::chrono::seconds(60));
        }

        // What the hub's next visit does for the commands waiting on it (an offer that came on
        // sale after the last visit shows then), done now.
        static void BringTheNextHubVisitForward()
        {
            const Engine::TypeInfo* hub = &Engine::TypeInfo::Of<Scripts::Runtime::Screens::BattleScreen>();
            if (auto* service = CommandService())
                service->OnScreenChange(hub, hub);
        }

        // The next special offer's popup on an idle holder, or null when none comes within
        // `limit`. An offer that came on sale only after the hub's last visit is brought forward:
        // how soon an offer comes on sale depends on how fast the frames run.
        Scripts::Runtime::Screens::Popups::SpecialOfferPopup* NextOfferPopup(
            Scripts::Runtime::Screens::ZelvanScreenHolder& holder,
            std::chrono::seconds limit = std::chrono::seconds(30))
        {
            using Scripts::Runtime::Screens::BattleScreen;
            using Scripts::Runtime::Screens::Popups::SpecialOfferPopup;
            SpecialOfferPopup* popup = nullptr;
            runtime.RunUntil(
                [&]
                {
                    if (holder.IsProcessing())
                        return false;
                    popup = dynamic_cast<SpecialOfferPopup*>(holder.GetOnStack<SpecialOfferPopup>(true));
                    if (popup != nullptr && popup->IsScreenOnStack())
                        return true;
                    popup = nullptr;
                    if (holder.GetOnStack<BattleScreen>(true) != nullptr && !OfferCommandPending() &&
                        OfferCommandDueAtTheNextVisit())
                        BringTheNextHubVisitForward();
                    return false;
                },
                limit);
            return popup;
        }

        // Loads the boot scene and runs until the map screen is on an idle holder, the loading
        // screen gone and the loaded map shown by its camera rig (a fresh profile's start).
        bool ReachTheShownMap(Scripts::Runtime::Map::IMapService*& maps, Scripts::Runtime::Map::CameraControl*& rig)
        {
            using Scripts::Runtime::Screens::MapScreen;
            using Scripts::Runtime::Screens::ZelvanScreenHolder;
            runtime->Scenes().LoadNow("scenes/Boot");
            maps = nullptr;
            rig = nullptr;
            return runtime.RunUntil(
                [&]
                {
                    auto* world = Engine::World::Current();
                    auto* holder = world != nullptr ? world->FindObjectOfType<ZelvanScreenHolder>() : nullptr;
                    auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
                    if (holder == nullptr || context == nullptr || holder->GetOnStack<MapScreen>(true) == nullptr ||
                        holder->IsProcessing() ||
                        world->FindObjectOfType<Scripts::Runtime::Boothstrap::SceneLoadingBar>())
                        return false;
                    maps = context->ServiceLocator().Get<Scripts::Runtime::Map::IMapService>();
                    rig = world->FindObjectOfType<Scripts::Runtime::Map::CameraControl>();
                    return maps != nullptr && maps->LoadedMap() != nullptr && maps->LoadedMap()->Active() &&
                           rig != nullptr && rig->MapVisible();
                },
                std::chrono::seconds(60));
        }

        // The game's content goes last: the battles are replayed once the game is gone, with the
        // classes and settings they were built from still filed.
        struct ContentReset
        {
            ContentReset() = default;
            ContentReset(const ContentReset&) = delete;
            ContentReset& operator=(const ContentReset&) = delete;
            ~ContentReset() { Scripts::Runtime::Boothstrap::ResetGameContent(); }
        } contentReset;
        BattleReplayCheck replays;
        Engine::Testing::HeadlessRuntime runtime;
        std::unique_ptr<Engine::Render::RenderPipeline> pipeline;
        // Game time when the boot scene was last loaded by ReachTheSettledHub (or the game made).
        float booted = 0;
    };

    // The next frame drawn into the test pictures' folder under the name.
    inline void Picture(InProcessGame& game, const std::string& name)
    {
        const std::string shot = Engine::Testing::ScreenshotPath(name);
        game.pipeline->SetScreenshotPath(shot);
        game.runtime.RunFrames(1);
        EXPECT_TRUE(game.pipeline->WriteScreenshot()) << shot;
        game.pipeline->SetScreenshotPath({});
    }

    // A returning player (every tutorial but the entry map's done, back at the first arena) with
    // an in-process game that has not booted yet: the profile is read at boot, so a test may seed
    // more before it reaches the hub.
    class ReturningPlayer : public ::testing::Test
    {
    protected:
        InProcessOutside outside;

    private:
        struct Seeds
        {
            Seeds()
            {
                SeedTutorialsDone();
                SeedReturningPlayer();
            }
        } m_Seeds;

    protected:
        InProcessGame game;
        Engine::Testing::HeadlessRuntime& runtime = game.runtime;
        Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    };

    inline Engine::Vector2 CentreOf(const Engine::SceneObject* object)
    {
        auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform());
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    // A tap on the object's centre, with the frames the button needs to see it pressed and let go.
    inline void Click(Engine::Testing::HeadlessRuntime& runtime, Engine::Input::InputInjector& input,
                      const Engine::SceneObject* object)
    {
        input.PressAt(CentreOf(object));
        runtime.RunFrames(1);
        input.ReleaseMouse();
        runtime.RunFrames(2);
    }

    template <typename Screen>
    Screen* WaitForTop(Engine::Testing::HeadlessRuntime& runtime,
                       Scripts::Runtime::Screens::ZelvanScreenHolder*& holder, std::chrono::seconds limit)
    {
        Screen* screen = nullptr;
        runtime.RunUntil([&] { return (screen = SettledTop<Screen>(holder)) != nullptr; }, limit);
        return screen;
    }

    // The back key, pressed and let go.
    inline void PressBack(Engine::Testing::HeadlessRuntime& runtime, Engine::Input::InputInjector& input)
    {
        input.PressKey(Engine::Input::Key::Escape);
        runtime.RunFrames(1);
        input.ReleaseKey(Engine::Input::Key::Escape);
        runtime.RunFrames(2);
    }

    // The hub's fight, through the pre-fight popup's fight button when it asks (a new army goes
    // straight in), to the combat screen with its battle running; null when it does not run.
    inline Scripts::UI::CombatScreen::CombatScreen* FightFromTheHub(
        Engine::Testing::HeadlessRuntime& runtime, Engine::Input::InputInjector& input,
        Scripts::Runtime::Screens::ZelvanScreenHolder*& holder, Scripts::Runtime::Screens::BattleScreen& hub)
    {
        using Scripts::Screens::Popups::PreFightPopup;
        using Scripts::UI::CombatScreen::CombatScreen;
        Click(runtime, input, hub.BattleButton->Owner());
        CombatScreen* combat = nullptr;
        bool fightPressed = false;
        const bool running = runtime.RunUntil(
            [&]
            {
                if (auto* prefight = SettledTop<PreFightPopup>(holder); prefight != nullptr && !fightPressed)
                {
                    runtime.RunFrames(30);
                    auto* fight = prefight->FightButton()->Owner()->ActiveInHierarchy() ? prefight->FightButton()
                                                                                        : prefight->FightAnywayButton();
                    Click(runtime, input, fight->Owner());
                    fightPressed = true;
                }
                combat = SettledTop<CombatScreen>(holder);
                return combat != nullptr && combat->CombatRunning();
            },
            std::chrono::seconds(60));
        return running ? combat : nullptr;
    }

    // The result popup's close button; null when it has none.
    inline Engine::SceneObject* CloseButtonOf(const Scripts::Runtime::Screens::CombatFinishedPopup& popup)
    {
        Engine::SceneObject* close = nullptr;
        for (auto* button : popup.Owner()->GetComponentsInChildren<Engine::UI::Button>())
            if (button->Owner()->Name() == "Close")
                close = button->Owner();
        return close;
    }

    // The shipped battlefield as drawn: every camera that draws the world shows its cells across
    // most of the screen's width inside the screen, and a tap at a cell's drawn centre, taken into
    // the world by the main camera as touches are, lands in that cell and no other.
    inline void ExpectTheGridFillsTheScreen(External_Assets::HexCombat::Scripts::Core::Grid::CellGrid& grid)
    {
        const Engine::Render::Camera* main = Engine::Render::Camera::Main();
        ASSERT_NE(main, nullptr);
        const auto width = static_cast<float>(Engine::Screen::Width());
        const auto height = static_cast<float>(Engine::Screen::Height());
        int drawing = 0;
        for (const auto* camera : Engine::Render::Camera::AllCameras())
        {
            if (!camera->IsActiveAndEnabled() || camera->CullingMask() == 0)
                continue;
            ++drawing;
            float left = width, right = 0, bottom = height, top = 0;
            for (auto* cell : grid.Cells())
            {
                const Engine::Vector3 screen = camera->WorldToScreenPoint(cell->Owner()->GetTransform()->Position());
                left = std::min(left, screen.x);
                right = std::max(right, screen.x);
                bottom = std::min(bottom, screen.y);
                top = std::max(top, screen.y);
                const Engine::Vector3 tapped = main->ScreenToWorldPoint({screen.x, screen.y, 0});
                for (auto* other : grid.Cells())
                {
                    const Engine::Vector3 at = other->Owner()->GetTransform()->Position();
                    const float dx = tapped.x - at.x;
                    const float dy = tapped.y - at.y;
                    if (other == cell)
                        EXPECT_LT(dx * dx + dy * dy, 0.01f) << "a tap on a cell's centre lands in the cell";
                    else
                        EXPECT_GT(dx * dx + dy * dy, 0.25f) << "a tap on a cell's centre lands in no other cell";
                }
            }
            EXPECT_GT(right - left, width / 2) << camera->Owner()->Name() << ": the cells span over half the width";
            EXPECT_GE(left, 0.0f);
            EXPECT_LE(right, width);
            EXPECT_GT(bottom, 0.0f);
            EXPECT_LT(top, height);
            EXPECT_NEAR((bottom + top) / 2, height / 2, height / 10) << "the grid stands at the screen's middle";
        }
        EXPECT_GT(drawing, 0) << "some camera draws the battlefield";
    }

    // Clicks and drags by injected input, each given a few frames to land.
    struct InjectedPointer
    {
        Engine::Testing::HeadlessRuntime& Runtime;
        Engine::Input::InputInjector Input;

        void Click(Engine::Vector2 at)
        {
            Input.PressAt(at);
            Runtime.RunFrames(1);
            Input.ReleaseMouse();
            Runtime.RunFrames(2);
        }
        void Drag(Engine::Vector2 from, Engine::Vector2 to)
        {
            Input.PressAt(from);
            Runtime.RunFrames(1);
            for (int step = 1; step <= 6; ++step)
            {
                Input.MoveMouse(from + (to - from) * (static_cast<float>(step) / 6.0f));
                Runtime.RunFrames(1);
            }
            Input.ReleaseMouse();
            Runtime.RunFrames(2);
        }
    };

    // The scene object of the loaded map's object with the id (inactive ones too), or null.
    inline Engine::SceneObject* MapObject(Scripts::Runtime::Map::IWorldMap& map, int32_t id)
    {
        auto* root = dynamic_cast<Engine::Component*>(&map);
        for (auto* object :
             root->Owner()->GetComponentsInChildren<Scripts::Runtime::Interaction::IMapInteractable>(true))
            if (object->Id() == id)
                return object->MonoObject()->Owner();
        return nullptr;
    }

    // The child of `parent` called `name`, or null.
    inline Engine::SceneObject* ChildNamed(Engine::SceneObject* parent, const std::string& name)
    {
        for (size_t i = 0; i < parent->ChildCount(); ++i)
            if (parent->GetChild(i)->Name() == name)
                return parent->GetChild(i);
        return nullptr;
    }

    // The settled hub, given a few frames more (ten unless told) so that its buttons answer taps; null after a
    // failed expectation when it is not reached.
    inline Scripts::Runtime::Screens::BattleScreen* SettledHubScreen(
        InProcessGame& game, Scripts::Runtime::Screens::ZelvanScreenHolder*& holder, int framesAfter = 10)
    {
        if (!game.ReachTheSettledHub(holder) || holder == nullptr)
        {
            ADD_FAILURE() << "the hub settles";
            return nullptr;
        }
        game.runtime.RunFrames(framesAfter);
        auto* hub = holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true);
        EXPECT_NE(hub, nullptr) << "the hub is on the stack";
        return hub;
    }

    // The hub's fight tapped on a settled hub: the pre-fight popup it asks first, given its frames;
    // null after a failed expectation when a step does not come.
    inline Scripts::Screens::Popups::PreFightPopup* PreFightFromTheHubsFight(
        InProcessGame& game, Scripts::Runtime::Screens::ZelvanScreenHolder*& holder, InjectedPointer& pointer)
    {
        using Scripts::Screens::Popups::PreFightPopup;
        Scripts::Runtime::Screens::BattleScreen* hub = SettledHubScreen(game, holder, 30);
        if (hub == nullptr)
            return nullptr;
        if (!game.runtime.RunUntil([&] { return hub->DeliveryServiceFound(); }, std::chrono::seconds(10)))
        {
            ADD_FAILURE() << "the hub finds the delivery service";
            return nullptr;
        }
        pointer.Click(CentreOf(hub->BattleButton->Owner()));
        auto* popup = WaitForTop<PreFightPopup>(game.runtime, holder, std::chrono::seconds(30));
        EXPECT_NE(popup, nullptr) << "the hub's fight asks first";
        if (popup != nullptr)
            game.runtime.RunFrames(30);
        return popup;
    }

    // The name an offer popup's own view shows, once the view has had its frames to fill in; empty
    // when the popup shows no view.
    inline std::string ShownOfferName(Engine::Testing::HeadlessRuntime& runtime,
                                      Scripts::Runtime::Screens::Popups::SpecialOfferPopup& popup)
    {
        runtime.RunFrames(30);
        auto* view = popup.Offer.Get() != nullptr ? popup.Offer->OfferView() : nullptr;
        return view != nullptr && view->NameLabel.Get() != nullptr ? view->NameLabel->GetText() : std::string();
    }

    // A tap on the hub's navigation tab called `name`; the tab, or null after a failed expectation
    // when the bar shows no such tab.
    inline Engine::SceneObject* TapHubTab(Engine::Testing::HeadlessRuntime& runtime,
                                          Engine::Input::InputInjector& input,
                                          Scripts::Runtime::Screens::BattleScreen& hub, const std::string& name)
    {
        Engine::SceneObject* tab = ChildNamed(hub.NavigationPanel->Owner(), name);
        EXPECT_NE(tab, nullptr) << "the hub's bar has the tab " << name;
        if (tab == nullptr)
            return nullptr;
        EXPECT_TRUE(tab->ActiveInHierarchy()) << "the hub's bar shows the tab " << name;
        if (!tab->ActiveInHierarchy())
            return nullptr;
        Click(runtime, input, tab);
        return tab;
    }

    // From the settled hub, one battle between two computer brains set up through the hub's
    // versus control and the set-up screen, by clicks and drags only, played to its result popup
    // (shot when asked: the set-up and the battle); `underWay` sees the combat screen while the
    // battle runs. The popup; null, after a failed expectation, when the way there is blocked.
    inline Scripts::Runtime::Screens::CombatFinishedPopup* PlayVersusBattleToItsResult(
        InProcessGame& game, Scripts::Runtime::Screens::ZelvanScreenHolder*& holder, bool screenshots,
        const std::function<void(Scripts::UI::CombatScreen::CombatScreen&)>& underWay = {})
    {
        using Scripts::Runtime::Screens::BattleScreen;
        using Scripts::Runtime::Screens::CombatFinishedPopup;
        using Scripts::UI::CombatScreen::CombatScreen;
        using Scripts::UI::SetupScreen::SetupScreen;
        auto& runtime = game.runtime;
        const auto settled = [&holder] { return holder != nullptr && !holder->IsProcessing(); };
        EXPECT_TRUE(game.ReachTheSettledHub(holder));
        if (holder == nullptr)
            return nullptr;
        runtime.RunFrames(10);

        InjectedPointer pointer{runtime, {}};
        auto* hub = holder->GetOnStack<BattleScreen>(true);
        Engine::SceneObject* versus = hub != nullptr ? ChildNamed(hub->Owner(), "Versus") : nullptr;
        EXPECT_NE(versus, nullptr) << "the hub has its versus control";
        if (versus == nullptr)
            return nullptr;
        pointer.Click(CentreOf(versus));
        SetupScreen* setup = nullptr;
        EXPECT_TRUE(runtime.RunUntil(
            [&]
            {
                setup = dynamic_cast<SetupScreen*>(holder->GetOnStack<SetupScreen>(true));
                return setup != nullptr && settled();
            },
            std::chrono::seconds(30)));
        if (setup == nullptr)
            return nullptr;
        runtime.RunFrames(5);

        Scripts::UI::SetupScreen::PlayerUnitsSetupPanel* sides[2] = {setup->PlayerOneSetup.Get(),
                                                                     setup->PlayerTwoSetup.Get()};
        const auto& entries = setup->_unitOrder->Instances();
        EXPECT_GE(entries.size(), 3u) << "the sample content's units are listed";
        if (entries.size() < 3)
            return nullptr;
        for (int side = 0; side < 2; ++side)
        {
            auto* panel = sides[side];
            // Side 1 takes the second hero; both are played by computer brains.
            pointer.Click(CentreOf(panel->HeroDropdown->Owner()));
            if (panel->HeroDropdown->OptionRow(side) != nullptr)
                pointer.Click(CentreOf(panel->HeroDropdown->OptionRow(side)));
            pointer.Click(CentreOf(panel->BrainDropdown->Owner()));
            if (panel->BrainDropdown->OptionRow(side + 1) != nullptr)
                pointer.Click(CentreOf(panel->BrainDropdown->OptionRow(side + 1)));
            auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(panel->Owner()->GetTransform());
            const auto corners = rect->GetWorldCorners();
            const Engine::Vector2 target{(corners[0].x + corners[2].x) / 2, corners[0].y + 60};
            for (size_t entry = 0; entry < 3; ++entry)
                pointer.Drag(CentreOf(entries[entry]->Owner()), target);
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

        Engine::SceneObject* start = ChildNamed(setup->Owner(), "Start");
        EXPECT_NE(start, nullptr);
        if (start == nullptr)
            return nullptr;
        pointer.Click(CentreOf(start));
        CombatScreen* combat = nullptr;
        EXPECT_TRUE(runtime.RunUntil(
            [&]
            {
                combat = dynamic_cast<CombatScreen*>(holder->GetOnStack<CombatScreen>(true));
                return combat != nullptr && combat->CombatRunning();
            },
            std::chrono::seconds(60)));
        if (combat == nullptr)
            return nullptr;
        runtime.RunFrames(60);
        EXPECT_EQ(holder->GetOnStack<CombatFinishedPopup>(true), nullptr) << "the battle is still under way";
        EXPECT_TRUE(combat->CombatRunning());
        if (auto* grid =
                Engine::World::Current()->FindObjectOfType<External_Assets::HexCombat::Scripts::Core::Grid::CellGrid>())
            ExpectTheGridFillsTheScreen(*grid);
        else
            ADD_FAILURE() << "no battle grid";
        if (underWay)
            underWay(*combat);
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
        return popup;
    }

    // The running game's service of that type, or null.
    template <typename T> T* Service()
    {
        return Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator().Get<T>();
    }

    // Whether the special offer with that id is on sale now.
    inline bool OnSale(const std::string& id)
    {
        auto* offers = Service<Scripts::Runtime::Shop::IZelvanSpecialOffersAggregator>();
        if (offers == nullptr)
            return false;
        const auto active = offers->GetActive();
        return std::any_of(active.begin(), active.end(),
                           [&](const auto& offer) { return offer != nullptr && offer->Id() == id; });
    }
} // namespace AppTests
