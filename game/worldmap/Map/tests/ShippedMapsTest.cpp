// The maps the game ships, read from their files.
#include "engine/reflect/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

namespace
{
    using Json = Engine::Reflect::Json::Any;

    // The kinds of map object the map's own list sets up.
    const std::set<std::string> MapObjectKinds{"MapInteractableObject", "MapInteractableTrigger",
                                               "MapInteractableZone"};

    struct MapObjects
    {
        // Whether the map names its objects; when it does not, it takes every one below it.
        bool Listed = false;
        std::set<std::string> Named;
        // "#/path:Kind" of every map object in the document.
        std::set<std::string> Present;
    };

    MapObjects Collect(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        const Json document = Json::parse(in);
        MapObjects found;
        const std::function<void(const Json&, const std::string&)> walk =
            [&](const Json& object, const std::string& parent)
        {
            const std::string path = parent + "/" + object.value("name", "");
            if (const auto components = object.find("components"); components != object.end())
                for (const Json& component : *components)
                {
                    const std::string kind = component.value("$type", "");
                    if (MapObjectKinds.contains(kind))
                        found.Present.insert("#" + path + ":" + kind);
                    if (kind != "MapInteractables")
                        continue;
                    if (const auto list = component.find("m_MonoInteractables");
                        list != component.end() && !list->empty())
                    {
                        found.Listed = true;
                        for (const Json& entry : *list)
                            found.Named.insert(entry.get<std::string>());
                    }
                }
            if (const auto children = object.find("children"); children != object.end())
                for (const Json& child : *children)
                    walk(child, path);
        };
        for (const Json& root : document.at("objects"))
            walk(root, "");
        return found;
    }
} // namespace

// A map object left out of its map's list is never set up: a tap walks the hero to it and
// nothing happens. Every object of a shipped map that lists its objects is on its list.
TEST(ShippedMapsTest, EveryObjectOfAShippedMapIsOnTheListItsMapSetsUp)
{
    size_t checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZELVAN_SOURCE_DIR) + "/content/maps"))
    {
        const std::filesystem::path file = entry.path() / "map.scene.json";
        if (!std::filesystem::exists(file))
            continue;
        const MapObjects objects = Collect(file);
        if (!objects.Listed)
            continue;
        for (const std::string& object : objects.Present)
        {
            EXPECT_TRUE(objects.Named.contains(object)) << entry.path().filename().string() << ": " << object;
            ++checked;
        }
    }
    EXPECT_GT(checked, 10u) << "the shipped maps name their objects";
}
