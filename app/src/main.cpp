// The zelvan executable: parses the command line, starts the engine, loads the first scene.
#include "Options.h"
#include "WritableFile.h"

#include "engine/assets/BakedContent.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/async/MainThread.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputState.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/DevConsole.h"
#include "engine/platform/Store.h"
#include "engine/render/RenderPipeline.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StartFailure.h"
#include "engine/runtime/Window.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsFrameCommit.h"
#include "engine/world2d/Layers.h"
#include "framework/Gui/KawaseBlur.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Boothstrap/PlatformSettings.h"
#include "game/Boothstrap/StartFailurePopup.h"
#include "game/Boothstrap/StyloraResourcesAPI.h"
#include "game/Boothstrap/ZelvanGameContext.h"
#include "game/DebugConsole/DebugInitScene.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace
{
    constexpr const char* FirstSceneKey = "scenes/Boot";
    constexpr const char* DebugInitSceneKey = "scenes/DebugInit";

    volatile std::sig_atomic_t s_StopSignal = 0;

    extern "C" void OnStopSignal(int)
    {
        s_StopSignal = 1;
    }

    void InstallStopSignals()
    {
        struct sigaction action = {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
    }

    // Where everything is read from and written to, before anything reads or writes.
    void SetFolders(const Zelvan::Options& options)
    {
        Engine::Application::SetStreamingAssetsPath(options.ContentDir);
        Engine::Storage::DataPaths::SetStreaming(options.ContentDir);
        if (!options.DataDir.empty())
        {
            Engine::Application::SetPersistentDataPath(options.DataDir);
            Engine::Storage::DataPaths::SetPersistent(options.DataDir);
        }
    }

    // Opened before anything reads or writes it, so that a folder the game cannot use (a file
    // in its place, no write access, held by another running game) stops the start here, named.
    void OpenDataFolder()
    {
        std::filesystem::path folder;
        try
        {
            folder = Engine::Storage::DataPaths::Persistent();
            Engine::Storage::Prefs::Open(folder);
        }
        catch (const std::filesystem::filesystem_error& error)
        {
            Engine::StartFailure::Report("the data folder '" + error.path1().string() +
                                         "' cannot be used: " + error.code().message());
        }
        catch (const std::exception& error)
        {
            Engine::StartFailure::Report("the data folder '" + folder.string() + "' cannot be used: " + error.what());
        }
    }

    // The platform facts every service is built from; a file that does not parse stops the start
    // with the file and its error, instead of a setting that then looks missing.
    std::string LoadPlatformSettings(const std::filesystem::path& file,
                                     Scripts::Runtime::Boothstrap::PlatformSettings& platform)
    {
        std::ifstream in(file, std::ios::binary);
        if (!in)
        {
            // No file at all: the defaults, with the loader's own line.
            platform = Scripts::Runtime::Boothstrap::PlatformSettings::Load(file);
            return {};
        }
        std::ostringstream text;
        text << in.rdbuf();
        try
        {
            platform = Scripts::Runtime::Boothstrap::PlatformSettings::Parse(text.str());
        }
        catch (const std::exception& error)
        {
            return file.string() + ": " + error.what();
        }
        return {};
    }

    // Whether the start flow has handed over to the game.
    bool StartFinished()
    {
        const auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
        const auto* state = context != nullptr ? context->GameState() : nullptr;
        return state != nullptr && state->GameRunning();
    }

    // The build's synthesized clips first, when this build made them, then the content folder's
    // own audio files.
    std::vector<std::filesystem::path> ClipFolders(const std::filesystem::path& content,
                                                   const std::filesystem::path& bakedRoot)
    {
        std::vector<std::filesystem::path> folders;
        const std::filesystem::path baked = bakedRoot / "audio";
        std::error_code missing;
        if (std::filesystem::is_directory(baked, missing))
            folders.push_back(baked);
        folders.push_back(content / "audio");
        return folders;
    }

    void LoadFirstScene(Engine::Runtime& runtime, const std::string& contentDir, const char* firstScene)
    {
        if (!runtime.Scenes().HasBuilder(firstScene))
        {
            Engine::StartFailure::Report("the content folder '" + contentDir + "' has no " + firstScene +
                                         ".scene.json");
            return;
        }
        try
        {
            runtime.Scenes().LoadNow(firstScene);
        }
        catch (const std::exception& error)
        {
            Engine::StartFailure::Report(error.what());
        }
    }

    // In a window the player reads the reason on the error popup and closes the window; without
    // one, or in a run of a fixed number of frames, a script reads one line and the exit status.
    void HandleStartFailures(Engine::Runtime& runtime, bool onPopup)
    {
        Engine::StartFailure::SetHandler(
            [&runtime, onPopup](const std::string& reason)
            {
                runtime.SetExitStatus(1);
                if (onPopup && Scripts::Runtime::Boothstrap::ShowStartFailure(reason) != nullptr)
                {
                    LoggingConfiguration::GetLogger("Zelvan.Main").Error("The game cannot start: {}", reason);
                    return;
                }
                std::fprintf(stderr, "zelvan: cannot start: %s\n", reason.c_str());
                runtime.RequestQuit();
            });
    }
} // namespace

int main(int argc, char** argv)
{
    const auto processStart = std::chrono::steady_clock::now();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Zelvan::ParseResult parsed = Zelvan::ParseOptions(arguments);
    if (parsed.ShowHelp)
    {
        std::fputs(Zelvan::UsageText().c_str(), stdout);
        return 0;
    }
    if (!parsed.Parsed)
    {
        std::fprintf(stderr, "%s\n%s", parsed.Error.c_str(), Zelvan::UsageText().c_str());
        return 2;
    }
    const Zelvan::Options& options = *parsed.Parsed;
    // Found out now, not after the whole run has played for nothing.
    if (!options.Screenshot.empty())
        if (const std::string reason = Zelvan::WhyUnwritable(options.Screenshot); !reason.empty())
        {
            std::fprintf(stderr, "--screenshot '%s' cannot be written: %s.\n", options.Screenshot.c_str(),
                         reason.c_str());
            return 2;
        }
    // The developer console's lines (debug builds only), read before anything starts.
    std::vector<std::string> consoleLines;
    if (!options.ConsoleFile.empty())
    {
        std::ifstream console(options.ConsoleFile);
        if (!console)
        {
            std::fprintf(stderr, "--console-file '%s' cannot be read.\n", options.ConsoleFile.c_str());
            return 2;
        }
        for (std::string line; std::getline(console, line);)
            consoleLines.push_back(line);
    }
    if (!options.AccountOverrideFile.empty())
    {
        std::ifstream accounts(options.AccountOverrideFile, std::ios::binary);
        if (!accounts)
        {
            std::fprintf(stderr, "--account-override '%s' cannot be read.\n", options.AccountOverrideFile.c_str());
            return 2;
        }
        Scripts::Runtime::DebugConsole::DebugInitStart::AccountsInput.assign(std::istreambuf_iterator<char>(accounts),
                                                                             std::istreambuf_iterator<char>());
    }
    InstallStopSignals();
    if (options.Seed)
        Engine::Random::InitState(static_cast<int32_t>(*options.Seed));

    Engine::RuntimeOptions runtimeOptions;
    // Headless, every frame is 1/60 s of game time whatever the machine's speed, so a run of
    // --frames N plays N frames of the game (waits in game time take their frames).
    runtimeOptions.VirtualClock = options.Headless;
    Engine::Runtime runtime(runtimeOptions);
    Engine::MainThread::Install();
    SetFolders(options);
    Korvel::Framework::Logging::LoggingConfiguration::Configure();
    // The preferences journal reaches the disk at the end of every frame.
    runtime.Extension<Engine::Storage::PrefsFrameCommit>();

    const std::filesystem::path content(options.ContentDir);
    std::error_code folderError;
    const bool hasContent = std::filesystem::is_directory(content, folderError);
    Scripts::Runtime::Boothstrap::PlatformSettings platform;
    std::string platformFailure;
    if (hasContent)
        platformFailure = LoadPlatformSettings(content / "platform.json", platform);
    if (hasContent && platformFailure.empty())
        Engine::World2D::Layers::Load(content / "platform.json");
    // The store stand-in's products and how it answers.
    if (hasContent)
        Engine::Platform::Store::Load(content / "store.json");
    platform.ApplyEnvironment();
    Scripts::Runtime::Boothstrap::PlatformSettings::Set(platform);

    std::unique_ptr<Engine::Window> window;
    if (!options.Headless)
    {
        std::string error;
        window = Engine::Window::TryOpen(platform.WindowTitle, options.Width, options.Height, error);
        if (!window)
            LoggingConfiguration::GetLogger("Zelvan.Main")
                .Warning("No display available ({}); running headless.", error);
    }
    if (window)
        runtime.AttachWindow(window.get());
    // A window and an open-ended headless run go at 60 frames a second; a --frames run goes
    // as fast as it can, and its virtual clock makes the result the same on every machine.
    runtime.SetPacing(window != nullptr || !options.Frames);
    // Declared after the runtime and the window so it goes first: it draws into both.
    Engine::Render::RenderPipeline pipeline(
        runtime,
        Engine::Render::CreateRenderer(!window, {options.Width, options.Height}, window ? window->Handle() : nullptr));
    if (!options.Screenshot.empty())
        pipeline.SetScreenshotPath(options.Screenshot);
    // Popups with a blurred background capture the frame through this feature; it stays off
    // until one asks.
    Korvel::Core::Gui::KawaseBlur backgroundBlur(pipeline, Korvel::Core::Gui::KawaseBlurSettings{});
    if (window)
        Engine::Input::InputState::Current().AttachWindow(*window);
    (void)Engine::Input::EventSystem::Current();

    Scripts::Runtime::Boothstrap::RegisterGameContent();
    HandleStartFailures(runtime, window != nullptr && !options.Frames);
    // Reported here, once there is a handler, rather than as the first service that misses a setting.
    if (!platformFailure.empty())
        Engine::StartFailure::Report(platformFailure);
    else
        OpenDataFolder();
    if (hasContent)
    {
        Engine::BakedContent::SetRoot(options.BakedDir);
        Engine::Catalog::Current().SetContentRoot(content);
        Engine::SceneDocument::RegisterScenes(runtime.Scenes(), content);
        Engine::Audio::SoundManager::LoadCatalogue(content);
        // A window plays sound when an audio device opens; headless runs keep the silent backend.
        if (window)
            Engine::Audio::MixerBackend::UseDeviceOrSilence(ClipFolders(content, options.BakedDir));
        Engine::Localization::Current().Load(content);
    }
    // Before the first scene: the texts take their fonts from the catalogue.
    Scripts::Runtime::Boothstrap::StyloraInitializer::InitializeRuntime();
    // Nothing is started on a data folder the game cannot use.
    if (!Engine::StartFailure::Happened())
        LoadFirstScene(runtime, options.ContentDir,
                       options.AccountOverrideFile.empty() ? FirstSceneKey : DebugInitSceneKey);

    int64_t framesRun = 0;
    runtime.AddPhaseHook(
        Engine::FramePhase::PlatformEvents,
        [&runtime]
        {
            if (s_StopSignal != 0)
                runtime.RequestQuit();
        },
        -100);
    // One console line a frame once the game runs, so each sees what the one before changed.
    size_t nextConsoleLine = 0;
    if (!consoleLines.empty())
        runtime.AddPhaseHook(Engine::FramePhase::Update,
                             [&]
                             {
                                 if (nextConsoleLine >= consoleLines.size() || !StartFinished())
                                     return;
                                 const std::string& line = consoleLines[nextConsoleLine++];
                                 try
                                 {
                                     Engine::Platform::DevConsole::Current().Execute(line);
                                 }
                                 catch (const std::exception& error)
                                 {
                                     LoggingConfiguration::GetLogger("Zelvan.Main")
                                         .Error("The console line '{}' failed: {}", line, error.what());
                                 }
                             });
    bool startUnfinished = false;
    runtime.AddPhaseHook(Engine::FramePhase::Pacing,
                         [&]
                         {
                             ++framesRun;
                             if (options.Frames && framesRun >= *options.Frames)
                             {
                                 startUnfinished = !StartFinished();
                                 runtime.RequestQuit();
                             }
                         });
    if (options.Frames && *options.Frames == 0)
        runtime.RequestQuit();

    // Headless, a start that failed before the loop ends at its first frame: no Ctrl+C hint.
    if (window)
        LoggingConfiguration::GetLogger("Zelvan.Main").Info("Frame loop running in a window.");
    else if (options.Frames || Engine::StartFailure::Happened())
        LoggingConfiguration::GetLogger("Zelvan.Main").Info("Frame loop running headless.");
    else
        LoggingConfiguration::GetLogger("Zelvan.Main")
            .Info("Frame loop running headless at 60 frames a second; Ctrl+C stops it.");
    // A failed start has said so in its one line; nothing after it claims a start.
    const auto loopStart = std::chrono::steady_clock::now();
    if (!Engine::StartFailure::Happened())
        LoggingConfiguration::GetLogger("Zelvan.Main")
            .Info("Started in {} ms.",
                  std::chrono::duration_cast<std::chrono::milliseconds>(loopStart - processStart).count());
    int status = runtime.Run();
    // The device closes while SDL is still up.
    Engine::Audio::SoundManager::SetBackend(nullptr);
    // The handler holds the runtime, which goes at the end of main.
    Engine::StartFailure::SetHandler({});
    if (!options.Screenshot.empty() && !pipeline.WriteScreenshot())
    {
        LoggingConfiguration::GetLogger("Zelvan.Main")
            .Error("Could not write the screenshot '{}'.", options.Screenshot);
        status = 1;
    }
    if (window)
        Engine::Input::InputState::Current().DetachWindow();
    // What the start had still waited for (sign-in, a download) was canceled with the quit.
    if (startUnfinished && !Engine::StartFailure::Happened())
        LoggingConfiguration::GetLogger("Zelvan.Main")
            .Info("The run ended before the start had finished; more frames reach the game.");
    if (!Engine::StartFailure::Happened())
        LoggingConfiguration::GetLogger("Zelvan.Main").Info("Quit after {} frames.", framesRun);
    return status;
}
