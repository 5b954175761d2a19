#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Editor::ZelvanGeodrift
{
    // How the play-test tool runs: one map scene, headless or in a window.
    struct MapPlayTestOptions
    {
        static constexpr const char* TutorialScene = "maps/TutorialMap/map";

        std::string Scene = TutorialScene;
        bool Headless = false;
        std::optional<int64_t> Frames;
        std::filesystem::path Screenshot;
        std::filesystem::path ContentDir = "content";
        std::filesystem::path DataDir;
        int Width = 540;
        int Height = 960;
    };

    // The options of a command line; an error text instead for a bad one.
    struct MapPlayTestParse
    {
        std::optional<MapPlayTestOptions> Options;
        std::string Error;
        bool ShowHelp = false;
    };
    MapPlayTestParse ParseMapPlayTestOptions(const std::vector<std::string>& arguments);
    std::string MapPlayTestUsage();

    // Plays the scene until the frames are run (or the window closes); the process status.
    int RunMapPlayTest(const MapPlayTestOptions& options);
} // namespace Scripts::Editor::ZelvanGeodrift
