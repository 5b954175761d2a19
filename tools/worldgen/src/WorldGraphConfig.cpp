/*
 * Loads a region palette from a JSON file of #RRGGBB strings. The text is first read into a plain
 * record through the reflection layer, then turned into colours one by one, and a config is handed
 * out only when all of them parse.
 */
#include "tools/worldgen/WorldGraph/WorldGraphConfig.h"

#include "tools/worldgen/WorldGraph/GraphColors.h"

#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"

#include <fstream>
#include <sstream>

namespace Geodrift::WorldGraph::ConfigRecords
{
    struct ConfigFile
    {
        std::vector<std::string> RegionPalette;
    };
} // namespace Geodrift::WorldGraph::ConfigRecords

// Must stand before LoadFromResources, because a specialisation has to be declared before the use
// that would instantiate it.
template <> constexpr auto Engine::Reflect::Describe<Geodrift::WorldGraph::ConfigRecords::ConfigFile>()
{
    using Geodrift::WorldGraph::ConfigRecords::ConfigFile;
    return Record<ConfigFile>("ConfigFile").Field("RegionPalette", &ConfigFile::RegionPalette);
}

namespace Geodrift::WorldGraph
{
    namespace
    {
        bool ParseHexColor(const std::string& text, Engine::Color& color)
        {
            if (text.size() != 7 || text[0] != '#')
                return false;
            unsigned value = 0;
            std::istringstream in(text.substr(1));
            in >> std::hex >> value;
            // Reaching the end of the text proves that all six characters were read as digits;
            // "#12G456" stops at the G and is refused.
            if (!in || !in.eof())
                return false;
            // The casts keep the low byte: #2060C0 gives 0x20, 0x60 and 0xC0. Alpha is always
            // opaque.
            color = GraphColors::ToColor(Engine::Color32{
                static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value), 255});
            return true;
        }
    } // namespace

    // Takes the path without its extension. A file that cannot be opened gives nullptr without a
    // log entry, while bad JSON or a bad colour is logged first.
    std::unique_ptr<WorldGraphConfig> WorldGraphConfig::LoadFromResources(const std::string& path)
    {
        std::ifstream in(path + ".json", std::ios::binary);
        if (!in)
            return nullptr;
        std::ostringstream text;
        text << in.rdbuf();
        auto logger = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<WorldGraphConfig>();
        try
        {
            const auto file = Engine::Reflect::FieldJson::FromJson<ConfigRecords::ConfigFile>(text.str());
            auto config = std::make_unique<WorldGraphConfig>();
            for (const auto& entry : file.RegionPalette)
            {
                Engine::Color color;
                if (!ParseHexColor(entry, color))
                {
                    logger.Error("{}.json: \"{}\" is not a colour (#RRGGBB).", path, entry);
                    return nullptr;
                }
                config->RegionPalette.push_back(color);
            }
            return config;
        }
        catch (const Engine::Reflect::FormatError& error)
        {
            logger.Error("{}.json cannot be read: {}", path, error.what());
            return nullptr;
        }
    }
} // namespace Geodrift::WorldGraph
