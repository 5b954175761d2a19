#pragma once

#include "engine/reflect/Json.h"
#include "engine/storage/Prefs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Scripts::Testing
{
    // The tutorials a test does not try, recorded as completed in the open preferences before the
    // game starts: every tutorial of the shipped settings but the ones in `open`. "RepairCastle"
    // stays open by default, so a fresh profile still starts on the tutorial map; a returning
    // player's seed closes it too.
    inline void SeedCompletedTutorials(const std::filesystem::path& contentFolder,
                                       std::initializer_list<std::string_view> open = {"RepairCastle"})
    {
        const std::filesystem::path file = contentFolder / "settings" / "TutorialSettings.json";
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const auto settings = nlohmann::json::parse(text.str(), nullptr, false);
        if (!settings.is_object() || !settings.contains("$children"))
            throw std::runtime_error(file.string() + " lists no tutorials");
        auto tutorials = nlohmann::json::array();
        for (const auto& [name, definition] : settings["$children"].items())
        {
            if (std::find(open.begin(), open.end(), name) != open.end() || !definition.contains("id"))
                continue;
            tutorials.push_back(
                {{"Id", definition["id"]}, {"Steps", nlohmann::json::array()}, {"Started", true}, {"Completed", true}});
        }
        Engine::Storage::Prefs::SetString("Tutorials", nlohmann::json{{"Tutorials", tutorials}}.dump());
        Engine::Storage::Prefs::Save();
    }
} // namespace Scripts::Testing
