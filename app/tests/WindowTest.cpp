#include "AppTestSupport.h"

#include "engine/audio/MixerBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/MathCs.h"
#include "engine/input/InputState.h"
#include "engine/runtime/Window.h"
#include "engine/testing/DiskAudio.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/PlayerInput/PlayerInputStateMachineBrain.h"
#include "game/PlayerInput/WaitingForInputState.h"

#include <SDL.h>

#include <set>
#include <thread>

using namespace AppTests;

namespace
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    namespace Map = Scripts::Runtime::Map;

    // The tutorial map's gold pile, the first thing a new player picks up.
    constexpr int32_t PileId = 100050;
    // Marks the run of the test under the virtual X server.
    constexpr const char* UnderXvfb = "ZELVAN_WINDOW_TEST_UNDER_XVFB";

    std::string OnPath(const std::string& program)
    {
        const char* path = std::getenv("PATH");
        std::istringstream folders(path != nullptr ? path : "");
        for (std::string folder; std::getline(folders, folder, ':');)
        {
            const std::filesystem::path candidate = std::filesystem::path(folder) / program;
            if (!folder.empty() && access(candidate.c_str(), X_OK) == 0)
                return candidate.string();
        }
        return {};
    }

    // This test alone, again, under xvfb-run: its environment with `overrides` in place of the
    // same names. Its exit status; what it printed in `seen`.
    int RunUnderXvfb(const std::string& xvfb, const std::vector<std::string>& overrides, std::string& seen)
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::vector<std::string> args{xvfb,
                                      "-a",
                                      "-s",
                                      "-screen 0 1280x1024x24",
                                      std::filesystem::read_symlink("/proc/self/exe").string(),
                                      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()};
        std::vector<std::string> env = overrides;
        for (char** entry = environ; *entry != nullptr; ++entry)
        {
            const std::string_view text(*entry);
            const bool replaced =
                std::any_of(overrides.begin(), overrides.end(),
                            [&](const std::string& mine)
                            { return text.substr(0, text.find('=')) == mine.substr(0, mine.find('=')); });
            if (!replaced)
                env.emplace_back(text);
        }
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        int fds[2];
        if (pipe(fds) != 0)
            return -1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        pid_t pid = -1;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0)
        {
            close(fds[0]);
            seen = std::string("could not start ") + xvfb + ": " + std::strerror(spawned);
            return -1;
        }
        Child child{pid, fds[0]};
        ReadAll(child, seen);
        return ExitStatus(child);
    }

    // Taps and keys as the window's own events: they reach the game through SDL's queue, pumped
    // at the start of each frame, as a player's do.
    class WindowInput
    {
    public:
        WindowInput(Engine::Window& window, Engine::Testing::HeadlessRuntime& runtime)
            : m_Window(window), m_Runtime(runtime)
        {
        }

        // A tap at the screen point (bottom-left based pixels).
        void Tap(Engine::Vector2 screen)
        {
            int w = 0;
            int h = 0;
            int pw = 0;
            int ph = 0;
            SDL_GetWindowSize(m_Window.Handle(), &w, &h);
            SDL_GetWindowSizeInPixels(m_Window.Handle(), &pw, &ph);
            const int x = Engine::MathCs::FloorToInt(screen.x * static_cast<float>(w) / static_cast<float>(pw));
            const int y = h - 1 - Engine::MathCs::FloorToInt(screen.y * static_cast<float>(h) / static_cast<float>(ph));
            SDL_Event motion{};
            motion.type = SDL_MOUSEMOTION;
            motion.motion.windowID = SDL_GetWindowID(m_Window.Handle());
            motion.motion.x = x;
            motion.motion.y = y;
            SDL_PushEvent(&motion);
            Button(SDL_MOUSEBUTTONDOWN, x, y);
            m_Runtime.RunFrames(1);
            Button(SDL_MOUSEBUTTONUP, x, y);
            m_Runtime.RunFrames(2);
        }

        void Tap(const Engine::SceneObject* object) { Tap(CentreOf(object)); }

        void Key(SDL_Keycode key)
        {
            for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
            {
                SDL_Event event{};
                event.type = type;
                event.key.windowID = SDL_GetWindowID(m_Window.Handle());
                event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
                event.key.keysym.sym = key;
                event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
                SDL_PushEvent(&event);
                m_Runtime.RunFrames(type == SDL_KEYDOWN ? 1 : 2);
            }
        }

    private:
        void Button(Uint32 type, int x, int y)
        {
            SDL_Event event{};
            event.type = type;
            event.button.windowID = SDL_GetWindowID(m_Window.Handle());
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
            SDL_PushEvent(&event);
        }

        Engine::Window& m_Window;
        Engine::Testing::HeadlessRuntime& m_Runtime;
    };

    // Frames at the device's own pace until it has played something but silence since `offset`.
    bool HeardSince(Engine::Testing::HeadlessRuntime& runtime, const Engine::Testing::DiskAudio& disk, uintmax_t offset)
    {
        return runtime.RunUntil(
            [&]
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(16));
                return disk.SoundedSince(offset);
            },
            std::chrono::seconds(15));
    }

    // The window's picture under the name, taken from what its renderer drew; kept for a look.
    Engine::Render::PixelImage WindowPicture(InProcessGame& game, const std::string& name)
    {
        Picture(game, name);
        return Engine::Render::Screenshot::LoadPng(Engine::Testing::ScreenshotPath(name));
    }

    size_t Colours(const Engine::Render::PixelImage& picture)
    {
        std::set<uint32_t> seen;
        for (int y = 0; y < picture.Height(); y += 4)
            for (int x = 0; x < picture.Width(); x += 4)
            {
                const auto p = picture.Pixel(x, y);
                seen.insert((uint32_t{p.r} << 16) | (uint32_t{p.g} << 8) | p.b);
            }
        return seen.size();
    }

    // The player's touch brain while it waits for a choice of its playing unit; null otherwise.
    Core::PlayerInput::PlayerInputStateMachineBrain* WaitingBrain(Scripts::UI::CombatScreen::CombatScreen& combat)
    {
        Core::BattleContext* context = combat.BattleContext();
        if (context == nullptr || context->CurrentPlayingPlayer == nullptr ||
            context->CurrentPlayingPlayer->PlayerNumber() != 0 || context->CurrentPlayingUnit == nullptr)
            return nullptr;
        auto* brain = dynamic_cast<Core::PlayerInput::PlayerInputStateMachineBrain*>(
            context->CurrentPlayingPlayer->PlayerBrain());
        if (brain == nullptr ||
            dynamic_cast<Core::PlayerInput::WaitingForInputState*>(brain->CurrentState()) == nullptr)
            return nullptr;
        return brain;
    }
} // namespace

// The game in a real window on a virtual X server, its sound on SDL's disk audio driver: a new
// player taps the tutorial map's gold pile, the hero walks there and takes it; then, from the
// hub, his units' turns of the arena battle are played by taps until one strikes an enemy. Frames
// reach the window, the device plays more than silence after the walk and after the hit, and the
// window's pictures are window-map.png and window-battle.png.
TEST(Window, ThePickupOfTheTutorialMapAndABattleTurnArePlayedByTapsInARealWindowWithSound)
{
    if (std::getenv(UnderXvfb) == nullptr)
    {
        const std::string xvfb = OnPath("xvfb-run");
        if (xvfb.empty())
            GTEST_SKIP() << "xvfb-run is not on PATH: the window test needs the virtual X server of the xvfb package, "
                            "which scripts/install-deps.sh installs";
        // SDL's own drawing into the window, the same on every machine whatever its GL drivers.
        // No leak check in this run: the X and D-Bus client libraries, built without frame
        // pointers, keep allocations that a report cannot name; every headless test checks the
        // game's own.
        std::string seen;
        const int status = RunUnderXvfb(xvfb,
                                        {std::string(UnderXvfb) + "=1", "SDL_VIDEODRIVER=x11",
                                         "SDL_RENDER_DRIVER=software", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"},
                                        seen);
        EXPECT_EQ(status, 0) << seen;
        EXPECT_NE(seen.find("[  PASSED  ] 1 test"), std::string::npos) << seen;
        return;
    }

    using Engine::Audio::SoundManager;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::UI::CombatScreen::CombatScreen;
    Engine::Testing::DiskAudio disk;
    InProcessOutside outside;
    SeedTutorialsDone();
    // Without the music, what the device plays is the game's effects.
    Engine::Storage::Prefs::SetString("PlayerSettings", R"({"MusicOff":true,"SoundOff":false,"CappedMode":false,
        "GDPRAggreed":false,"GameSettings":{"GameSpeed":1,"AutoFight":false}})");
    Engine::Storage::Prefs::Save();

    std::string error;
    const std::unique_ptr<Engine::Window> window = Engine::Window::TryOpen("Zelvan", 540, 960, error);
    ASSERT_NE(window, nullptr) << error;
    {
        InProcessGame game;
        struct CloseTheDevice
        {
            ~CloseTheDevice() { SoundManager::Reset(); }
        } closeTheDevice;
        auto& runtime = game.runtime;
        // As main() starts a game in a window: drawn into it, its events pumped, sound on the device.
        game.pipeline.reset();
        game.pipeline = std::make_unique<Engine::Render::RenderPipeline>(
            runtime.Get(), Engine::Render::CreateRenderer(false, {540, 960}, window->Handle()));
        auto* renderer = dynamic_cast<Engine::Render::SdlRenderer*>(&game.pipeline->Renderer());
        ASSERT_TRUE(renderer != nullptr && !renderer->IsHeadless()) << "the renderer draws into the window";
        runtime->AttachWindow(window.get());
        Engine::Input::InputState::Current().AttachWindow(*window);
        struct Detach
        {
            ~Detach()
            {
                if (auto* input = Engine::Input::InputState::Find())
                    input->DetachWindow();
            }
        } detach;
        ASSERT_TRUE(SoundManager::LoadCatalogue(ZELVAN_CONTENT_DIR));
        ASSERT_TRUE(Engine::Audio::MixerBackend::UseDeviceOrSilence(
            {std::filesystem::path(ZELVAN_BAKED_DIR) / "audio", std::filesystem::path(ZELVAN_CONTENT_DIR) / "audio"}))
            << "the disk audio device opens";
        Engine::Random::InitState(20270101);
        WindowInput input(*window, runtime);

        // The tutorial map: a tap on the pile walks the hero there, and it goes.
        Map::IMapService* maps = nullptr;
        Map::CameraControl* rig = nullptr;
        ASSERT_TRUE(game.ReachTheShownMap(maps, rig));
        runtime.RunFrames(10);
        Map::IWorldMap& map = *maps->LoadedMap();
        Engine::SceneObject* pile = MapObject(map, PileId);
        ASSERT_NE(pile, nullptr);
        const Engine::ObjectRef<Engine::SceneObject> pileRef(pile);
        const uint64_t framesBefore = game.pipeline->FramesDrawn();
        const uintmax_t beforePickup = disk.Size();
        const Engine::Vector3 at = map.MapCamera()->WorldToScreenPoint(pile->GetTransform()->Position());
        input.Tap(Engine::Vector2{at.x, at.y});
        ASSERT_TRUE(runtime.RunUntil([&] { return pileRef.Get() == nullptr; }, std::chrono::seconds(20)))
            << "the tapped pile is taken";
        EXPECT_TRUE(HeardSince(runtime, disk, beforePickup)) << "the device played the walk to the pile";
        runtime.RunFrames(30);
        const auto mapPicture = WindowPicture(game, "window-map.png");
        EXPECT_EQ(mapPicture.Width(), 540);
        EXPECT_EQ(mapPicture.Height(), 960);
        EXPECT_GT(Colours(mapPicture), 50u) << "the window shows the map, not a blank";

        // To the hub by the back key, once the entry tutorial is over, and into the arena battle.
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_NE(WaitForTop<Scripts::Runtime::Screens::MapScreen>(runtime, holder, std::chrono::seconds(10)), nullptr);
        FinishTheEntryTutorial(*holder);
        input.Key(SDLK_ESCAPE);
        auto* hub = WaitForTop<BattleScreen>(runtime, holder, std::chrono::seconds(30));
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(game.SettleOffers(*holder));
        ASSERT_TRUE(runtime.RunUntil([&] { return hub->DeliveryServiceFound(); }, std::chrono::seconds(10)));
        runtime.RunFrames(10);
        input.Tap(hub->BattleButton->Owner());
        CombatScreen* combat = nullptr;
        bool fightTapped = false;
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                if (auto* prefight = SettledTop<Scripts::Screens::Popups::PreFightPopup>(holder);
                    prefight != nullptr && !fightTapped)
                {
                    runtime.RunFrames(30);
                    input.Tap(prefight->FightButton()->Owner());
                    fightTapped = true;
                }
                combat = SettledTop<CombatScreen>(holder);
                return combat != nullptr && combat->CombatRunning();
            },
            std::chrono::seconds(60)))
            << "the battle starts";

        // The player's units in turn, until one shoots: a unit without an enemy in reach walks
        // (one tap previews the path, the second walks it), one with an enemy in reach attacks it
        // (one tap picks it, the second strikes), and the hit sounds.
        bool attacked = false;
        for (int played = 0; played < 3 && !attacked; ++played)
        {
            SCOPED_TRACE("unit " + std::to_string(played + 1));
            Core::PlayerInput::PlayerInputStateMachineBrain* brain = nullptr;
            ASSERT_TRUE(
                runtime.RunUntil([&] { return (brain = WaitingBrain(*combat)) != nullptr; }, std::chrono::seconds(60)))
                << "the player's unit waits for its order";
            runtime.RunFrames(2);
            brain = WaitingBrain(*combat);
            ASSERT_NE(brain, nullptr);
            Core::IUnit* unit = combat->BattleContext()->CurrentPlayingUnit;
            const Core::Grid::Cell* start = unit->FrontCell();
            const auto& targets = brain->TurnContext()->PossibleTargets;
            const auto& reachable = brain->TurnContext()->PathsInRange;
            Core::IUnit* target = targets.has_value() && !targets->empty() ? targets->front() : nullptr;
            ASSERT_TRUE(target != nullptr || (reachable.has_value() && !reachable->empty()))
                << "the unit can attack or walk";
            Core::Grid::Cell* goal = target != nullptr ? target->FrontCell() : reachable->back();
            const int healthBefore = target != nullptr ? target->CurrentHealth() : 0;
            const int countBefore = target != nullptr ? target->Stack()->Count() : 0;
            const Engine::Vector3 cell =
                Engine::Render::Camera::Main()->WorldToScreenPoint(goal->Owner()->GetTransform()->Position());
            const uintmax_t beforeTurn = disk.Size();
            input.Tap(Engine::Vector2{cell.x, cell.y});
            runtime.RunFrames(2);
            input.Tap(Engine::Vector2{cell.x, cell.y});
            ASSERT_TRUE(runtime.RunUntil([&] { return combat->BattleContext()->CurrentPlayingUnit != unit; },
                                         std::chrono::seconds(30)))
                << "the unit's turn ends";
            if (target == nullptr)
            {
                EXPECT_EQ(unit->FrontCell(), goal) << "the unit walked to the tapped cell";
                EXPECT_NE(unit->FrontCell(), start);
                continue;
            }
            attacked = true;
            EXPECT_TRUE(!target->Alive() || target->Stack()->Count() < countBefore ||
                        target->CurrentHealth() < healthBefore)
                << "the tapped enemy was hit";
            EXPECT_TRUE(HeardSince(runtime, disk, beforeTurn)) << "the device played the hit";
        }
        EXPECT_TRUE(attacked) << "one of the player's first units had an enemy in reach";
        runtime.RunFrames(10);
        const auto battlePicture = WindowPicture(game, "window-battle.png");
        EXPECT_EQ(battlePicture.Width(), 540);
        EXPECT_GT(Colours(battlePicture), 50u) << "the window shows the battle, not a blank";

        EXPECT_GT(game.pipeline->FramesDrawn(), framesBefore + 100) << "frames were presented to the window";
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
        runtime->AttachWindow(nullptr);
    }
}
