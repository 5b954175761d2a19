#include "AppTestSupport.h"

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/testing/DiskAudio.h"

#include <iostream>
#include <map>
#include <set>
#include <thread>

using namespace AppTests;

namespace
{
    // What the mixer writes a second: 44.1 kHz, two channels of 16 bits.
    constexpr double DeviceBytesPerSecond = 44100.0 * 2 * 2;
    // How long after a clip is asked for it may still be on its way to the device.
    constexpr double DeviceLatency = 0.1;

    // Hands every request on to the device and notes where the device's output stood when
    // each effect was asked for.
    class Overheard final : public Engine::Audio::IAudioBackend
    {
    public:
        struct Effect
        {
            std::string Clip;
            float Length = 0;
            uintmax_t At = 0;
        };

        Overheard(std::shared_ptr<Engine::Audio::MixerBackend> device, const Engine::Testing::DiskAudio& disk)
            : m_Device(std::move(device)), m_Disk(disk)
        {
        }

        void PlayEffect(const Engine::Audio::EffectRequest& request) override
        {
            Effects.push_back({request.Clip->Name, request.Clip->Length, m_Disk.Size()});
            m_Device->PlayEffect(request);
        }
        void PlayConnection(const Engine::Audio::ConnectionRequest& request) override
        {
            m_Device->PlayConnection(request);
        }
        void MuteSounds(bool mute) override { m_Device->MuteSounds(mute); }
        void MuteMusic(bool mute) override { m_Device->MuteMusic(mute); }

        // The device's output where the clip played with no other clip: nothing but the clip
        // itself (a battle's hits come in quick pairs) sounded from just before it to the end of
        // the window after it. Empty when it never did.
        std::optional<std::pair<uintmax_t, uintmax_t>> AloneWindow(const std::string& clip, uintmax_t deviceNow) const
        {
            for (size_t i = 0; i < Effects.size(); ++i)
            {
                if (Effects[i].Clip != clip)
                    continue;
                const uintmax_t start = Effects[i].At;
                const uintmax_t end = start + Bytes(Effects[i].Length + DeviceLatency);
                bool alone = end <= deviceNow;
                for (size_t other = 0; other < Effects.size() && alone; ++other)
                    if (Effects[other].Clip != clip)
                    {
                        const uintmax_t otherStart = Effects[other].At;
                        const uintmax_t otherEnd = otherStart + Bytes(Effects[other].Length + DeviceLatency);
                        alone = otherEnd <= start || otherStart >= end;
                    }
                if (alone)
                    return std::make_pair(start, end);
            }
            return std::nullopt;
        }

        std::vector<Effect> Effects;

    private:
        static uintmax_t Bytes(double seconds) { return static_cast<uintmax_t>(seconds * DeviceBytesPerSecond); }

        std::shared_ptr<Engine::Audio::MixerBackend> m_Device;
        const Engine::Testing::DiskAudio& m_Disk;
    };

} // namespace

// On an audio device (SDL's disk driver, which writes what it plays into a file), a tap on the
// hub's versus control plays the tap clip and a battle's hit plays the hit clip, each heard on
// the device while nothing else sounds; the player's music switch, saved off, keeps the hub's
// music quiet.
TEST(Game, OnAnAudioDeviceAButtonTapAndABattlesHitPlayTheirSynthesizedClips)
{
    using Engine::Audio::SoundManager;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    Engine::Testing::DiskAudio disk;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    Engine::Storage::Prefs::SetString("PlayerSettings", R"({"MusicOff":true,"SoundOff":false,"CappedMode":false,
        "GDPRAggreed":false,"GameSettings":{"GameSpeed":1,"AutoFight":false}})");
    Engine::Storage::Prefs::Save();
    InProcessGame game;
    // The device closes before the game goes, whatever the test's end.
    struct CloseTheDevice
    {
        ~CloseTheDevice() { SoundManager::Reset(); }
    } closeTheDevice;
    auto& runtime = game.runtime;
    ASSERT_TRUE(SoundManager::LoadCatalogue(ZELVAN_CONTENT_DIR));
    std::string error;
    auto device = Engine::Audio::MixerBackend::Open(
        {std::filesystem::path(ZELVAN_BAKED_DIR) / "audio", std::filesystem::path(ZELVAN_CONTENT_DIR) / "audio"},
        error);
    ASSERT_NE(device, nullptr) << error;
    ASSERT_FALSE(device->Locate("ui/click.wav").empty()) << "the build synthesized the clips";
    auto overheard = std::make_shared<Overheard>(device, disk);
    SoundManager::SetBackend(overheard);
    Engine::Random::InitState(20261230);

    bool hitAlone = false;
    const auto underWay = [&](Scripts::UI::CombatScreen::CombatScreen&)
    {
        EXPECT_TRUE(SoundManager::MusicMuted()) << "the saved music switch reached the sound manager";
        // The device plays in real time: frames at that pace keep the hits apart on it.
        hitAlone = runtime.RunUntil(
            [&]
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(16));
                return overheard->AloneWindow("hit", disk.Size()).has_value();
            },
            std::chrono::seconds(60));
    };
    ZelvanScreenHolder* holder = nullptr;
    const auto popup = PlayVersusBattleToItsResult(game, holder, false, underWay);
    ASSERT_NE(popup, nullptr);
    std::string heardInOrder;
    for (const auto& effect : overheard->Effects)
        heardInOrder += effect.Clip + "@" + std::to_string(effect.At) + " ";
    ASSERT_TRUE(hitAlone) << "a hit played apart from every other clip; heard: " << heardInOrder;

    std::map<std::string, int> heard;
    for (const auto& effect : overheard->Effects)
        ++heard[effect.Clip];
    std::cerr << "Effects played:";
    for (const auto& [clip, times] : heard)
        std::cerr << " " << clip << " x" << times;
    std::cerr << "\n";
    for (const char* clip : {"ui_click", "hit"})
    {
        SCOPED_TRACE(clip);
        const auto window = overheard->AloneWindow(clip, disk.Size());
        ASSERT_TRUE(window.has_value()) << "the clip played apart from every other clip";
        EXPECT_TRUE(disk.SoundedBetween(window->first, window->second)) << "the device played it";
    }
}

// Headless, the same taps and battle play through the silent backend, which records the clips:
// the versus tap, the hits and deaths of the battle and the result.
TEST_F(ReturningPlayer, HeadlessTheSilentBackendRecordsTheTapTheHitsAndTheResult)
{
    using Engine::Audio::SoundManager;
    struct ForgetTheClips
    {
        ~ForgetTheClips() { SoundManager::Reset(); }
    } forgetTheClips;
    ASSERT_TRUE(SoundManager::LoadCatalogue(ZELVAN_CONTENT_DIR));
    Engine::Random::InitState(20261230);
    ASSERT_NE(PlayVersusBattleToItsResult(game, holder, false), nullptr);
    game.runtime.RunFrames(30);

    ASSERT_NE(SoundManager::Silent(), nullptr);
    std::set<std::string> played;
    for (const auto& request : SoundManager::Silent()->Played())
        played.insert(request.Clip->Name);
    for (const char* clip : {"ui_click", "hit", "death"})
        EXPECT_EQ(played.count(clip), 1u) << clip;
    EXPECT_EQ(played.count("victory") + played.count("defeat"), 1u) << "the result sounds";
    const auto& music = SoundManager::Silent()->Connections();
    EXPECT_TRUE(std::any_of(music.begin(), music.end(), [](const auto& set) { return set.Name == "music_loop"; }))
        << "the hub asks for its music";
}
