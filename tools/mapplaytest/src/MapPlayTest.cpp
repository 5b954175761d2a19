/*
 * Turns command-line words into options and plays one map scene with them, in a window or
 * headless. RunMapPlayTest sets up folders, renderer and content first, then loads the scene, adds
 * the play-test component beside it and runs the frame loop. The steps are order-bound: the scene
 * is requested by key, so scenes are registered before the load, and the component looks up
 * objects that exist once the scene is loaded. The returned number serves as the process exit
 * status.
 */
#include "tools/mapplaytest/MapPlayTest.h"

#include "engine/assets/BakedContent.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/async/MainThread.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/render/RenderPipeline.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Window.h"
#include "engine/storage/DataPaths.h"
#include "engine/world2d/Layers.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Map/CameraControl.h"
#include "game/Map/ZelvanWorldMap.h"
#include "tools/mapplaytest/MapPlayTestScene.h"

#include <cstdio>
#include <exception>

namespace Scripts::Editor::ZelvanGeodrift
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    // The defaults quoted here are plain text, so a changed default in MapPlayTestOptions has to
    // be repeated in this string.
    std::string MapPlayTestUsage()
    {
        return "usage: zelvan-map-playtest [options]\n"
               "  --scene KEY        the map scene to play (default maps/TutorialMap/map)\n"
               "  --headless         run without a window\n"
               "  --frames N         quit after N frames\n"
               "  --screenshot FILE  save the last frame as PNG\n"
               "  --content DIR      the content folder (default content)\n"
               "  --data-dir DIR     the persistent data folder\n"
               "  --size WxH         window size in pixels (default 540x960)\n"
               "  -h, --help         print this and exit\n";
    }

    // Stops at the first bad word and returns with Error set and Options empty, which is how the
    // caller tells failure from success. --help does not stop the parse, so ShowHelp can be set
    // together with Error. A repeated option keeps its last value.
    MapPlayTestParse ParseMapPlayTestOptions(const std::vector<std::string>& arguments)
    {
        MapPlayTestParse parse;
        MapPlayTestOptions options;
        for (size_t i = 0; i < arguments.size(); ++i)
        {
            const std::string& argument = arguments[i];
            // Takes the word after the option and moves i onto it, so the loop does not read that
            // word as an option. With {"--frames", "30"}, i goes from 0 to 1 and text becomes
            // "30". At the end of the list it returns false and leaves i alone.
            const auto value = [&](std::string& out)
            {
                if (i + 1 >= arguments.size())
                    return false;
                out = arguments[++i];
                return true;
            };
            // The tests on --frames let through one to eleven digits, so std::stoll cannot throw
            // and a minus sign is refused. Zero is accepted and has its own handling in
            // RunMapPlayTest.
            std::string text;
            if (argument == "-h" || argument == "--help")
                parse.ShowHelp = true;
            else if (argument == "--headless")
                options.Headless = true;
            else if (argument == "--scene" && value(text) && !text.empty())
                options.Scene = text;
            else if (argument == "--frames" && value(text) && !text.empty() &&
                     text.find_first_not_of("0123456789") == std::string::npos && text.size() < 12)
                options.Frames = std::stoll(text);
            else if (argument == "--screenshot" && value(text) && !text.empty())
                options.Screenshot = text;
            else if (argument == "--content" && value(text) && !text.empty())
                options.ContentDir = text;
            else if (argument == "--data-dir" && value(text) && !text.empty())
                options.DataDir = text;
            else if (argument == "--size" && value(text) &&
                     std::sscanf(text.c_str(), "%dx%d", &options.Width, &options.Height) == 2 && options.Width > 0 &&
                     options.Height > 0)
                continue;
            else
            {
                // A known option with an unusable value also ends up here, since its name matches
                // no later branch. argument was bound before value() moved i, so "--frames abc" is
                // reported as '--frames'.
                parse.Error = "zelvan-map-playtest: bad or incomplete option '" + argument + "'";
                return parse;
            }
        }
        parse.Options = options;
        return parse;
    }

    namespace
    {
        // The play-test component beside the scene's root, wired to the scene's hero and
        // camera, with its own pick-up view.
        void AddPlayTest(Engine::World& world)
        {
            Engine::SceneObject* harness = Engine::SceneObject::Create("MapPlayTest");
            auto* playTest = harness->AddComponent<MapPlayTestScene>();
            // Without a map in the scene Player stays unset, and MapPlayTestScene::Start then
            // skips the hero's set-up and the fog.
            if (auto* map = world.FindObjectOfType<Scripts::Runtime::Map::ZelvanWorldMap>(true))
                playTest->Player = map->Player.Get();
            playTest->CameraControl = world.FindObjectOfType<Scripts::Runtime::Map::CameraControl>(true);
            Engine::SceneObject* view = Engine::SceneObject::Create("PickupView");
            playTest->PickupVIew = view->AddComponent<PickupView>();
            // The view stays hidden until the first pick-up, when ShowPickup activates it.
            view->SetActive(false);
        }
    } // namespace

    int RunMapPlayTest(const MapPlayTestOptions& options)
    {
        Engine::RuntimeOptions runtimeOptions;
        // This follows the option and not the outcome: a run that falls back to headless because
        // no window opened keeps the ordinary clock.
        runtimeOptions.VirtualClock = options.Headless;
        Engine::Runtime runtime(runtimeOptions);
        Engine::MainThread::Install();
        if (!options.DataDir.empty())
            Engine::Storage::DataPaths::SetPersistent(options.DataDir);
        Engine::Storage::DataPaths::SetStreaming(options.ContentDir);
        LoggingConfiguration::Configure();
        Engine::World2D::Layers::Load(options.ContentDir / "platform.json");

        // Declared between the runtime and the pipeline, so destruction goes pipeline, window,
        // runtime, and the handle given to the renderer stays valid for as long as the pipeline
        // exists.
        std::unique_ptr<Engine::Window> window;
        if (!options.Headless)
        {
            std::string error;
            window = Engine::Window::TryOpen("Zelvan map play-test", options.Width, options.Height, error);
            if (!window)
                LoggingConfiguration::GetLogger("Zelvan.MapPlayTest")
                    .Warning("No display available ({}); running headless.", error);
        }
        if (window)
            runtime.AttachWindow(window.get());
        // Pacing is off only for a windowless run with a frame count, such as "--headless --frames
        // 30". Without a count, a headless run is paced too.
        runtime.SetPacing(window != nullptr || !options.Frames);
        Engine::Render::RenderPipeline pipeline(runtime,
                                                Engine::Render::CreateRenderer(!window, {options.Width, options.Height},
                                                                               window ? window->Handle() : nullptr));
        if (!options.Screenshot.empty())
            pipeline.SetScreenshotPath(options.Screenshot.string());
        if (window)
            Engine::Input::InputState::Current().AttachWindow(*window);

        Scripts::Runtime::Boothstrap::RegisterGameContent();
        Engine::BakedContent::SetRoot(ZELVAN_BAKED_DIR);
        Engine::Catalog::Current().SetContentRoot(options.ContentDir);
        Engine::SceneDocument::RegisterScenes(runtime.Scenes(), options.ContentDir);
        try
        {
            // A null result becomes an exception, so both kinds of load failure share one message
            // and exit status 1.
            if (runtime.Scenes().LoadNow(options.Scene) == nullptr)
                throw std::runtime_error("the scene unloaded itself");
        }
        catch (const std::exception& error)
        {
            std::fprintf(stderr, "zelvan-map-playtest: cannot load the scene '%s': %s\n", options.Scene.c_str(),
                         error.what());
            return 1;
        }
        AddPlayTest(runtime.GetWorld());

        int64_t framesRun = 0;
        // The hook captures framesRun and options by reference, which works because both outlive
        // Run() below. With --frames 3, the third call brings framesRun to 3 and asks to quit.
        runtime.AddPhaseHook(Engine::FramePhase::Pacing,
                             [&]
                             {
                                 ++framesRun;
                                 if (options.Frames && framesRun >= *options.Frames)
                                     runtime.RequestQuit();
                             });
        // The hook counts before it compares, so on its own it would quit after one frame at the
        // earliest. Zero frames must therefore be requested before the loop starts.
        if (options.Frames && *options.Frames == 0)
            runtime.RequestQuit();
        int status = runtime.Run();
        // A failed write replaces the loop's status with 1, even when the run itself ended
        // normally.
        if (!options.Screenshot.empty() && !pipeline.WriteScreenshot())
        {
            std::fprintf(stderr, "zelvan-map-playtest: could not write the screenshot '%s'\n",
                         options.Screenshot.string().c_str());
            status = 1;
        }
        // The input state is not a local of this function, so it has to let go of the window
        // before the window is destroyed on return.
        if (window)
            Engine::Input::InputState::Current().DetachWindow();
        return status;
    }
} // namespace Scripts::Editor::ZelvanGeodrift
