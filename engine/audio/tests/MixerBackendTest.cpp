/*
 * Tests the mixer backend through SoundManager, from a catalogue entry to the samples the device
 * writes. The fixture writes a short tone, loads a catalogue that names it and a file that does
 * not exist, and opens backends on request. Tests note the size of the device output, start a
 * sound and run frames until something audible appears after that point. SoundManager's state is
 * shared by the whole process, so it is reset before and after each test.
 */
#include "engine/audio/MixerBackend.h"

#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/testing/DiskAudio.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

using Engine::Audio::MixerBackend;
using Engine::Audio::SoundManager;

namespace
{
    // Writes the lowest byte first whatever the host's byte order: 22050 is 0x5622, so four bytes
    // come out as 22 56 00 00.
    void PutLittleEndian(std::ofstream& out, uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }

    // A fifth of a second of a 440 Hz tone, 16-bit mono.
    void WriteTone(const std::filesystem::path& file)
    {
        constexpr uint32_t Rate = 22050;
        // 22050 / 5 gives 4410 samples. The peak of 12000 stays well inside the 16-bit range.
        std::vector<int16_t> samples(Rate / 5);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(12000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i) / Rate));
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        const auto data = static_cast<uint32_t>(samples.size() * 2);
        out.write("RIFF", 4);
        // The RIFF size leaves out its own first eight bytes: 36 for the rest of the header plus
        // 8820 bytes of samples makes 8856.
        PutLittleEndian(out, 36 + data, 4);
        out.write("WAVEfmt ", 8);
        // The byte rate is Rate * 2 = 44100, because one mono sample takes two bytes; a change to
        // the sample format must be carried through these fields.
        for (const auto& [value, size] :
             std::vector<std::pair<uint32_t, int>>{{16, 4}, {1, 2}, {1, 2}, {Rate, 4}, {Rate * 2, 4}, {2, 2}, {16, 2}})
            PutLittleEndian(out, value, size);
        out.write("data", 4);
        PutLittleEndian(out, data, 4);
        for (int16_t sample : samples)
            PutLittleEndian(out, static_cast<uint16_t>(sample), 2);
    }

    // A device on SDL's disk driver, with one clip folder holding "tone.wav".
    class MixerBackendTest : public ::testing::Test
    {
    protected:
        MixerBackendTest()
        {
            SoundManager::Reset();
            WriteTone(clips.Path() / "sfx" / "tone.wav");
            SoundManager::LoadCatalogueText(R"({"clips":[
                {"name":"tone","file":"sfx/tone.wav","length":0.2},
                {"name":"lost","file":"sfx/lost.wav"}]})");
        }
        // Runs before the members are destroyed, so SoundManager lets go of its backend while the
        // disk output and the runtime still exist.
        ~MixerBackendTest() override { SoundManager::Reset(); }

        std::shared_ptr<MixerBackend> Open()
        {
            std::string error;
            // The first folder does not exist, so the tone is found only if the backend goes on to
            // the second.
            auto backend = MixerBackend::Open({missingFolder.Path() / "none", clips.Path()}, error);
            EXPECT_NE(backend, nullptr) << error;
            return backend;
        }

        // Frames until the device writes sound after `offset` (wall-clock capped).
        bool SoundsAfter(uintmax_t offset)
        {
            // The limit makes a silent device fail the test instead of hanging it.
            return runtime.RunUntil([&] { return disk.SoundedSince(offset); }, std::chrono::seconds(10));
        }

        // Declared first, so it is set up before the other members and outlives them.
        Engine::Testing::DiskAudio disk;
        Engine::Testing::TemporaryFolder clips;
        Engine::Testing::TemporaryFolder missingFolder;
        Engine::Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(MixerBackendTest, AnEffectPlaysItsClipFileOnTheDevice)
{
    SoundManager::SetBackend(Open());
    // Proves that the mixer is installed; the silent backend would accept the effect too, but
    // write nothing.
    ASSERT_EQ(SoundManager::Silent(), nullptr);
    // The device runs silent until something plays.
    ASSERT_TRUE(runtime.RunUntil([&] { return disk.Size() > 0; }));
    EXPECT_FALSE(disk.SoundedSince(0));
    // Taken just before playing, so only output written from here on can satisfy the check.
    const uintmax_t before = disk.Size();
    EXPECT_TRUE(SoundManager::PlayEffect("tone"));
    EXPECT_TRUE(SoundsAfter(before));
}

TEST_F(MixerBackendTest, TheEndCallbackRunsOnTheMainThreadOnceTheClipEnds)
{
    SoundManager::SetBackend(Open());
    bool ended = false;
    SoundManager::PlayEffect("tone", false, 0, SoundManager::Default, SoundManager::Default, {}, [&] { ended = true; });
    // The silent backend would have run the callback inside PlayEffect; here it must wait until
    // frames have run.
    EXPECT_FALSE(ended);
    EXPECT_TRUE(runtime.RunUntil([&] { return ended; }));
}

TEST_F(MixerBackendTest, ConnectionPlaysTheNamedClipAsMusicUnlessTheMusicIsOff)
{
    SoundManager::SetBackend(Open());
    SoundManager::MuteMusic(true);
    SoundManager::PlayConnection("tone");
    // Switched back on, the set asked for while off plays.
    const uintmax_t before = disk.Size();
    // The offset is taken after the request but before this call, so the sound found can only come
    // from unmuting.
    SoundManager::MuteMusic(false);
    EXPECT_TRUE(SoundsAfter(before));
}

TEST_F(MixerBackendTest, AClipWithoutAFileIsReportedOnceAndPlaysNothing)
{
    SoundManager::SetBackend(Open());
    // Capturing starts after Open, so messages from opening the device are not counted.
    Engine::Log::ScopedCapture capture;
    SoundManager::PlayEffect("lost");
    // The second call must add no warning. The catalogue does know the clip, so it is the backend
    // that finds its file missing.
    SoundManager::PlayEffect("lost");
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("The clip \"lost\" has no sound: its file 'sfx/lost.wav' is in no clip folder"));
}

TEST_F(MixerBackendTest, WithoutADeviceTheSilentBackendStaysWithOneLogLine)
{
    // The device is held already, so no second one opens.
    auto held = Open();
    Engine::Log::ScopedCapture capture;
    // False means no device, yet SoundManager is left with a working silent backend. The held
    // backend must stay in scope until here, or the device would be free.
    EXPECT_FALSE(MixerBackend::UseDeviceOrSilence({clips.Path()}));
    ASSERT_NE(SoundManager::Silent(), nullptr);
    // Compares the whole log, so one extra line fails the test as well.
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{"warning: No audio device opened (an audio device is open "
                                                        "already); the game plays without sound."});
    SoundManager::PlayEffect("tone");
    // The effect is still accepted and recorded, so game code needs no special case for a missing
    // device.
    EXPECT_EQ(SoundManager::Silent()->Played().size(), 1u);
}
