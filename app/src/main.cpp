// The zelvan executable: parses the command line, starts the engine, loads the first scene.
#include "Options.h"

#include "Engine/Async/MainThread.h"
#include "Engine/Input/InputState.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Window.h"
#include "Engine/UI/ToolkitDemo.h"

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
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
} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Zelvan::ParseResult parsed = Zelvan::ParseOptions(arguments);
    if (!parsed.Parsed)
    {
        std::fprintf(stderr, "%s\n%s", parsed.Error.c_str(), Zelvan::UsageText().c_str());
        return 2;
    }
    const Zelvan::Options& options = *parsed.Parsed;
    InstallStopSignals();
    if (options.Seed)
        Engine::Random::InitState(static_cast<int32_t>(*options.Seed));

    Engine::RuntimeOptions runtimeOptions;
    Engine::Runtime runtime(runtimeOptions);
    Engine::MainThread::Install();
    Engine::Application::SetStreamingAssetsPath(options.ContentDir);
    if (!options.DataDir.empty())
        Engine::Application::SetPersistentDataPath(options.DataDir);

    std::unique_ptr<Engine::Window> window;
    if (!options.Headless)
    {
        std::string error;
        window = Engine::Window::TryOpen("Zelvan", options.Width, options.Height, error);
        if (!window)
            Engine::Console::Warning("No display available (" + error + "); running headless.");
    }
    if (window)
    {
        runtime.AttachWindow(window.get());
        runtime.SetPacing(true);
    }
    // Declared after the runtime and the window so it goes first: it draws into both.
    Engine::Render::RenderPipeline pipeline(
        runtime, Engine::Render::CreateRenderer(!window, {options.Width, options.Height},
                                                window ? window->Handle() : nullptr));
    if (!options.Screenshot.empty())
        pipeline.SetScreenshotPath(options.Screenshot);
    if (window)
        Engine::Input::InputState::Current().AttachWindow(*window);

    runtime.Scenes().CreateScene("Boot");
    // Until the game's own first screen exists, the toolkit's sample screen stands in.
    const auto demo = Engine::UI::BuildToolkitDemo();

    int64_t framesRun = 0;
    runtime.AddPhaseHook(
        Engine::FramePhase::PlatformEvents,
        [&runtime]
        {
            if (s_StopSignal != 0)
                runtime.RequestQuit();
        },
        -100);
    runtime.AddPhaseHook(Engine::FramePhase::Pacing,
                         [&]
                         {
                             ++framesRun;
                             if (options.Frames && framesRun >= *options.Frames)
                                 runtime.RequestQuit();
                         });
    if (options.Frames && *options.Frames == 0)
        runtime.RequestQuit();

    Engine::Console::Info(window ? "Frame loop running in a window." : "Frame loop running headless.");
    int status = runtime.Run();
    if (!options.Screenshot.empty() && !pipeline.WriteScreenshot())
    {
        Engine::Console::Error("Could not write the screenshot '" + options.Screenshot + "'.");
        status = 1;
    }
    if (window)
        Engine::Input::InputState::Current().DetachWindow();
    Engine::Console::Info("Quit after " + std::to_string(framesRun) + " frames.");
    return status;
}
