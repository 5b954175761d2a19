/*
 * Drives the static SoundManager without a sound device: requests go to a silent backend, and the
 * tests read back what it recorded. SoundManager's state is shared by the whole process, so the
 * fixture resets it on both sides of each test and loads a small catalogue in between. Waiting for
 * a clip to finish means running frames of the headless runtime, since no real time passes.
 */
#include "engine/audio/SoundManager.h"
#include "engine/audio/SilentBackend.h"

#include "engine/core/Random.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using Engine::Audio::SoundManager;

namespace
{
    class SoundManagerTest : public ::testing::Test
    {
    protected:
        // The runtime member is constructed before this body and destroyed after the destructor's,
        // so both resets happen while it is alive.
        SoundManagerTest()
        {
            SoundManager::Reset();
            SoundManager::LoadCatalogueText(R"({"clips":[
                {"name":"click","file":"click.wav","length":0.5},
                {"name":"hit_a","group":"hits","length":0.1},
                {"name":"hit_b","group":"hits"}]})");
        }
        ~SoundManagerTest() override { SoundManager::Reset(); }

        static const std::vector<Engine::Audio::EffectRequest>& Played() { return SoundManager::Silent()->Played(); }

        Engine::Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(SoundManagerTest, PlaysClipsByNameWithDefaultsForTheSentinel)
{
    bool ended = false;
    // The sentinel stands in the volume's place and comes out as DefaultVolume, while the pitch
    // and delay given pass through unchanged. The end callback has already run by the check below,
    // although no frame was run.
    EXPECT_TRUE(
        SoundManager::PlayEffect("click", false, 0.2f, SoundManager::Default, 1.5f, {1, 2, 3}, [&] { ended = true; }));
    EXPECT_FALSE(SoundManager::PlayEffect("unknown"));
    ASSERT_EQ(Played().size(), 1u);
    const auto& played = Played()[0];
    EXPECT_EQ(played.Clip->File, "click.wav");
    EXPECT_FLOAT_EQ(played.Volume, SoundManager::DefaultVolume);
    EXPECT_FLOAT_EQ(played.Pitch, 1.5f);
    EXPECT_FLOAT_EQ(played.Delay, 0.2f);
    EXPECT_FLOAT_EQ(played.Position.z, 3.0f);
    EXPECT_TRUE(ended);

    // A muted request is refused and leaves no record, so the count stays at 1.
    SoundManager::MuteSounds(true);
    EXPECT_FALSE(SoundManager::PlayEffect("click"));
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(SoundManagerTest, GroupClipsAreDrawnFromTheSeededGenerator)
{
    std::set<std::string> seen;
    // With two clips drawn evenly, 40 draws miss one of them about once in 2^39 runs, so the set
    // can be compared exactly.
    for (int i = 0; i < 40; ++i)
        seen.insert(SoundManager::LoadGroupClip("hits")->Name);
    EXPECT_EQ(seen, (std::set<std::string>{"hit_a", "hit_b"}));
    EXPECT_EQ(SoundManager::LoadGroupClip("none"), nullptr);

    auto draws = []
    {
        // Seeding inside the lambda starts both calls from the same state. The names are joined in
        // a string because, unlike the set above, it keeps the order of the draws.
        Engine::Random::InitState(11);
        std::string names;
        for (int i = 0; i < 8; ++i)
            names += SoundManager::LoadGroupClip("hits")->Name;
        return names;
    };
    EXPECT_EQ(draws(), draws());
}

TEST_F(SoundManagerTest, ACappedIdPlaysOneClipAtATime)
{
    auto click = SoundManager::LoadClip("click");
    EXPECT_TRUE(SoundManager::PlayCapped("ui", click));
    EXPECT_FALSE(SoundManager::PlayCapped("ui", click)) << "the first still sounds";
    // The cap belongs to the id, not to the clip: the same clip plays under another id while "ui"
    // is still held.
    EXPECT_TRUE(SoundManager::PlayCapped("other", click));
    runtime.RunFrames(31); // just over 0.5 s
    EXPECT_TRUE(SoundManager::PlayCapped("ui", click));
    // Three records for four requests made before and after the wait: the refused one was not
    // handed on.
    ASSERT_EQ(Played().size(), 3u);
    EXPECT_EQ(Played()[0].CapId, "ui");
}

TEST_F(SoundManagerTest, AnInvalidCatalogueIsRefusedWholeAndKeepsTheClips)
{
    // In order: unparsable text, a root that is no object, clips that are no array, a clip without
    // a name, a negative length and a repeated name. The last fails only at its second entry,
    // after a valid one.
    const char* bad[] = {
        "not json",
        "[]",
        R"({"clips":{}})",
        R"({"clips":[{"file":"x.wav"}]})",
        R"({"clips":[{"name":"a","length":-1}]})",
        R"({"clips":[{"name":"a"},{"name":"a"}]})",
    };
    for (const char* text : bad)
    {
        EXPECT_THROW(SoundManager::LoadCatalogueText(text), std::runtime_error) << text;
        EXPECT_NE(SoundManager::LoadClip("click"), nullptr) << text;
    }
    // An object without clips is valid and replaces the catalogue, so the earlier clips are gone.
    SoundManager::LoadCatalogueText("{}");
    EXPECT_EQ(SoundManager::LoadClip("click"), nullptr);
}

TEST_F(SoundManagerTest, TheShippedCatalogueLoads)
{
    EXPECT_TRUE(SoundManager::LoadCatalogue(ZELVAN_SOURCE_DIR "/content"));
    // A content folder that does not exist still counts as a successful load.
    EXPECT_TRUE(SoundManager::LoadCatalogue(std::filesystem::temp_directory_path() / "no-such-content-folder"));
}

TEST_F(SoundManagerTest, MusicSetsAreHandedOnByNameAndAnEmptyNameChangesNothing)
{
    SoundManager::PlayConnection("Map_Forest", true, 0);
    // The empty name leaves no record, which is why "Default" is found at index 1.
    SoundManager::PlayConnection("");
    SoundManager::PlayConnection("Default");
    const auto& asked = SoundManager::Silent()->Connections();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].Name, "Map_Forest");
    EXPECT_TRUE(asked[0].Synchronised);
    EXPECT_EQ(asked[0].TrackIndex, 0);
    EXPECT_EQ(asked[1].Name, "Default");
    EXPECT_FALSE(asked[1].Synchronised);
}

TEST_F(SoundManagerTest, TheMusicPauseIsHandedOnKeptForANewBackendAndLeavesTheMusicSwitchAlone)
{
    // Keeps just the pause calls, in order; the test holds a shared pointer to it and can read
    // them after the manager has used it.
    struct PauseRecorder final : Engine::Audio::IAudioBackend
    {
        void PlayEffect(const Engine::Audio::EffectRequest&) override {}
        void PlayConnection(const Engine::Audio::ConnectionRequest&) override {}
        void PauseMusic(bool pause) override { Paused.push_back(pause); }
        std::vector<bool> Paused;
    };
    EXPECT_FALSE(SoundManager::IsMusicPaused());
    SoundManager::PauseMusic();
    EXPECT_TRUE(SoundManager::IsMusicPaused());
    EXPECT_FALSE(SoundManager::MusicMuted());

    auto recorder = std::make_shared<PauseRecorder>();
    // The pause was set before this backend existed, so the recorder's first entry, true, comes
    // from being installed and the second, false, from ResumeMusic.
    SoundManager::SetBackend(recorder);
    SoundManager::ResumeMusic();
    EXPECT_FALSE(SoundManager::IsMusicPaused());
    EXPECT_EQ(recorder->Paused, (std::vector<bool>{true, false})) << "a new backend is told the pause in force";

    SoundManager::PauseMusic();
    SoundManager::Reset();
    EXPECT_FALSE(SoundManager::IsMusicPaused());
}
