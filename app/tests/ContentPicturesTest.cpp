#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
    using Json = nlohmann::json;

    // A record's value that names a content file, with where it stands.
    struct Named
    {
        std::string Record;
        std::string Field;
        std::string Address;
    };

    void Collect(const Json& value, const std::string& record, const std::string& field, std::vector<Named>& out)
    {
        if (value.is_string())
        {
            const std::string text = value.get<std::string>();
            if (text.starts_with("sprites/"))
                out.push_back({record, field, text});
        }
        else if (value.is_object())
        {
            for (const auto& [key, child] : value.items())
                Collect(child, record, field + "/" + key, out);
        }
        else if (value.is_array())
        {
            for (size_t i = 0; i < value.size(); ++i)
                Collect(value[i], record, field + "/" + std::to_string(i), out);
        }
    }

    Json Read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return Json::parse(in, nullptr, false);
    }

    bool Resolves(const std::string& relative)
    {
        return std::filesystem::is_regular_file(std::filesystem::path(ZELVAN_CONTENT_DIR) / relative) ||
               std::filesystem::is_regular_file(std::filesystem::path(ZELVAN_BAKED_DIR) / relative);
    }
} // namespace

// Every sprite a shipped record names is a picture in the content folder or in the build's baked
// folder (the art file's mapping of sprites to icons and terrains is what makes them).
TEST(ContentPictures, EverySpriteAShippedRecordNamesIsABakedOrCommittedPicture)
{
    const std::filesystem::path content = ZELVAN_CONTENT_DIR;
    std::vector<Named> named;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content))
    {
        const std::filesystem::path& file = entry.path();
        // The art file is the mapping itself, not a record.
        if (!entry.is_regular_file() || file.extension() != ".json" || file == content / "art.json")
            continue;
        const Json json = Read(file);
        ASSERT_FALSE(json.is_discarded()) << file;
        Collect(json, std::filesystem::relative(file, content).generic_string(), "", named);
    }
    ASSERT_GT(named.size(), 40u) << "the shipped records name their sprites";
    for (const Named& sprite : named)
        EXPECT_TRUE(Resolves(sprite.Address + ".png"))
            << sprite.Record << " " << sprite.Field << " names the sprite '" << sprite.Address
            << "', which is neither in the content folder nor baked";
}

// Every clip of the sound catalogue is a file once the build bakes clips (before that the
// catalogue's files are not checked).
TEST(ContentPictures, EveryClipOfTheSoundCatalogueIsABakedOrCommittedFile)
{
    if (!std::filesystem::is_directory(std::filesystem::path(ZELVAN_BAKED_DIR) / "audio"))
        GTEST_SKIP() << "the build bakes no clips";
    const Json catalogue = Read(std::filesystem::path(ZELVAN_CONTENT_DIR) / "audio/sounds.json");
    ASSERT_TRUE(catalogue.is_object());
    for (const Json& clip : catalogue.value("clips", Json::array()))
    {
        const std::string file = clip.value("file", std::string());
        if (file.empty())
            continue;
        EXPECT_TRUE(Resolves(file) || Resolves("audio/" + file))
            << "audio/sounds.json clip '" << clip.value("name", std::string()) << "' names the file '" << file
            << "', which is neither in the content folder nor baked";
    }
}
