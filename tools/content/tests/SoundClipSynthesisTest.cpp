/*
 * Checks the clip synthesis at three levels: the samples made for a clip name, the WAV bytes
 * encoded from them, and the files a bake writes from a catalogue. The first test reads the
 * shipped catalogue, while the bake tests write small ones into a temporary folder of their own.
 * Failures of a bake are expected as std::runtime_error, whose text must say which entry or file
 * shape was at fault.
 */
#include "tools/content/SoundClipSynthesis.h"

#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{
    nlohmann::json ShippedCatalogue()
    {
        // If the file cannot be opened the text stays empty, and parse then throws, failing the
        // test.
        std::ifstream in(ZELVAN_SOURCE_DIR "/content/audio/sounds.json");
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }

    void WriteText(const std::filesystem::path& file, const std::string& text)
    {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a bake reads it.
        std::ofstream(file) << text;
    }
} // namespace

// Every shipped clip is made, sounds, and lasts what the catalogue says (the length caps
// repeats of a clip, so it must match what is heard).
TEST(SoundClipSynthesis, EveryShippedClipIsMadeAsLongAsTheCatalogueSays)
{
    const nlohmann::json catalogue = ShippedCatalogue();
    // Without this an empty list would pass, the loop having nothing to check.
    ASSERT_FALSE(catalogue.at("clips").empty());
    for (const auto& entry : catalogue.at("clips"))
    {
        const std::string name = entry.at("name").get<std::string>();
        SCOPED_TRACE(name);
        ASSERT_TRUE(ContentTools::HasClipRecipe(name));
        const ContentTools::SynthesizedClip clip = ContentTools::SynthesizeClip(name);
        // The tolerance of 0.01 seconds is 441 samples at 44100 a second.
        EXPECT_NEAR(clip.Seconds(), entry.at("length").get<float>(), 0.01f);
        int peak = 0;
        // Widened to int before abs, since the magnitude of -32768 does not fit in 16 bits.
        for (int16_t sample : clip.Samples)
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        // About 61 percent of the 32767 full scale, so a silent or faint clip fails.
        EXPECT_GT(peak, 20000);
    }
}

TEST(SoundClipSynthesis, TheSameClipComesOutTheSameEveryTime)
{
    EXPECT_EQ(ContentTools::SynthesizeClip("hit").Samples, ContentTools::SynthesizeClip("hit").Samples);
    // Numbered variants must differ in their samples, not just in name.
    EXPECT_NE(ContentTools::SynthesizeClip("footstep_1").Samples, ContentTools::SynthesizeClip("footstep_2").Samples);
}

TEST(SoundClipSynthesis, TheWavFileIsMonoSixteenBitPcmOfTheSamples)
{
    ContentTools::SynthesizedClip clip;
    clip.Samples = {0, 1, -1, 32767};
    const std::vector<uint8_t> bytes = ContentTools::EncodeWav(clip);
    // A 44-byte header, then four samples of two bytes each.
    ASSERT_EQ(bytes.size(), 44u + 8u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(bytes[22], 1);  // one channel
    EXPECT_EQ(bytes[34], 16); // bits a sample
    // The rate is stored low byte first: 68 + 172 * 256 + 0 = 44100.
    EXPECT_EQ(bytes[24] | bytes[25] << 8 | bytes[26] << 16, 44100);
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    EXPECT_EQ(bytes[40], 8);
    const std::vector<uint8_t> samples(bytes.begin() + 44, bytes.end());
    // Low byte first again: -1 becomes FF FF and 32767 becomes FF 7F.
    EXPECT_EQ(samples, (std::vector<uint8_t>{0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0x7F}));
}

TEST(SoundClipSynthesis, TheBakeWritesEachNamedFileUnderTheOutFolder)
{
    Engine::Testing::TemporaryFolder folder;
    WriteText(folder.Path() / "sounds.json", R"({"clips":[{"name":"ui_click","file":"ui/click.wav"},
                                                          {"name":"no_file_named"}]})");
    const auto written = ContentTools::BakeSoundClips(folder.Path() / "sounds.json", folder.Path() / "out");
    // The entry without a file is skipped, not refused, and the "ui" subfolder is made on the way.
    ASSERT_EQ(written, std::vector<std::filesystem::path>{folder.Path() / "out" / "ui" / "click.wav"});
    EXPECT_EQ(std::filesystem::file_size(written[0]),
              ContentTools::EncodeWav(ContentTools::SynthesizeClip("ui_click")).size());
}

TEST(SoundClipSynthesis, ACatalogueEntryThatCannotBeMadeStopsTheBakeNamingIt)
{
    struct Case
    {
        const char* Catalogue;
        const char* Reason;
    };
    // "hit" has a recipe, as its synthesis above shows, so the second case can fail only for its
    // path.
    for (const Case& c : {
             Case{R"({"clips":[{"name":"gong","file":"gong.wav"}]})", "no recipe makes the clip \"gong\" (gong.wav)"},
             Case{R"({"clips":[{"name":"hit","file":"../hit.wav"}]})",
                  "the clip \"hit\" names a file outside the clip folder"},
             Case{R"({"clips":[{"file":"hit.wav"}]})", "has no name"},
             Case{R"([1, 2])", "is not a JSON object with a clip list"},
         })
    {
        SCOPED_TRACE(c.Catalogue);
        Engine::Testing::TemporaryFolder folder;
        WriteText(folder.Path() / "sounds.json", c.Catalogue);
        try
        {
            ContentTools::BakeSoundClips(folder.Path() / "sounds.json", folder.Path() / "out");
            // Reached only when nothing was thrown; an exception of another type passes the catch
            // and fails the test too.
            ADD_FAILURE() << "the bake went through";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.Reason), std::string::npos) << error.what();
        }
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out" / "gong.wav"));
    }
}
