/*
 * Checks which clips a sound component plays, and when, by reading the list of sounds kept by a
 * silent audio backend. The fixture loads a small catalogue and hands out the component on an
 * inactive object, so each test fills in the fields first and then plays directly or activates the
 * object. The delay tests also run frames, because a delayed sound needs time to pass.
 */
#include "framework/Components/SoundEffect.h"

#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Audio::SoundManager;
using Korvel::Framework::Components::SoundEffect;

namespace
{
    class SoundEffectTest : public ::testing::Test
    {
    protected:
        SoundEffectTest()
        {
            // The manager is static and outlives a test, so it is reset before and after each one.
            SoundManager::Reset();
            // A fixed seed makes random picks repeat from run to run.
            Engine::Random::InitState(3);
            SoundManager::LoadCatalogueText(R"({"clips":[
                {"name":"open","length":1},{"name":"close"},{"name":"tap"},
                {"name":"coin_1","group":"coins"},{"name":"coin_2","group":"coins"}]})");
        }
        ~SoundEffectTest() override { SoundManager::Reset(); }

        // Added inactive so the test sets the fields before the enable hook.
        SoundEffect* Make()
        {
            object = Engine::SceneObject::Create("Sounding");
            object->SetActive(false);
            return object->AddComponent<SoundEffect>();
        }

        static std::vector<std::string> Names()
        {
            // Clip names in the order they were played, since the last Clear.
            std::vector<std::string> names;
            for (const auto& played : SoundManager::Silent()->Played())
                names.push_back(played.Clip->Name);
            return names;
        }

        Engine::Testing::HeadlessRuntime runtime;
        Engine::SceneObject* object = nullptr;
    };
} // namespace

TEST_F(SoundEffectTest, PlaysOneEntryPerListAndSkipsEmptyEntries)
{
    SoundEffect* sound = Make();
    sound->OnEventSounds = {"tap"};
    sound->OnEnableSounds = {"open"};
    sound->OnDisableSounds = {"close"};
    // Play goes through the event, enable and disable lists in that order, even though the object
    // is inactive.
    sound->Play();
    EXPECT_EQ(Names(), (std::vector<std::string>{"tap", "open", "close"}));

    SoundManager::Silent()->Clear();
    // An empty entry and, below, an empty list must both stay silent.
    sound->OnEventSounds = {""};
    sound->EventSound();
    sound->OnEventSounds.clear();
    sound->EventSound();
    EXPECT_TRUE(Names().empty());
}

TEST_F(SoundEffectTest, GroupMarkerAnywhereNamesAGroup)
{
    SoundEffect* sound = Make();
    // The second name carries the marker twice, once in the middle; with both taken out it is
    // "coins" again.
    for (const char* name : {"<Group>coins", "co<Group>ins<Group>"})
    {
        SoundManager::Silent()->Clear();
        sound->PlaySound(name);
        ASSERT_EQ(Names().size(), 1u) << name;
        // Either coin clip may be picked, so only the start of the name is checked: rfind from
        // position 0 matches nowhere else.
        EXPECT_EQ(Names()[0].rfind("coin_", 0), 0u) << name;
    }
}

TEST_F(SoundEffectTest, AGroupIdCapsPlainNamesAndGroupsAlike)
{
    SoundEffect* sound = Make();
    sound->groupID = "pickup";
    sound->UseCustomVolume = true;
    sound->Volume = 0.25f;
    // No frame runs between the two calls, so the first sound is still active when the second asks
    // for the same id.
    sound->PlaySound("open");
    sound->PlaySound("<Group>coins");
    const auto& played = SoundManager::Silent()->Played();
    ASSERT_EQ(played.size(), 1u) << "the second waits for the first under the same id";
    EXPECT_EQ(played[0].CapId, "pickup");
    EXPECT_FLOAT_EQ(played[0].Volume, 0.25f);
    EXPECT_FLOAT_EQ(played[0].Pitch, SoundManager::DefaultPitch);
}

TEST_F(SoundEffectTest, DelayCountsScaledTimeAndADisablingSoundNeverWaits)
{
    SoundEffect* sound = Make();
    sound->Delay = 0.5f;
    sound->OnEnableSounds = {"open"};
    sound->OnDisableSounds = {"close"};
    // At double speed the 0.5 s delay passes in 0.25 s of real time. The tolerance below is one
    // frame at 60 a second plus a little for rounding.
    Engine::Time::SetTimeScale(2);
    object->SetActive(true);
    const float enabledAt = Engine::Time::RealtimeSinceStartup();
    runtime.RunUntil([] { return !SoundManager::Silent()->Played().empty(); });
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup() - enabledAt, 0.25f, 1.0f / 60.0f + 1e-4f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"open"}));

    // The delay is still 0.5 s, yet "close" must be logged with no frame run in between.
    object->SetActive(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"open", "close"}));
}

TEST_F(SoundEffectTest, DeactivatingDuringTheDelaySoundsNothing)
{
    SoundEffect* sound = Make();
    sound->Delay = 0.5f;
    sound->OnEnableSounds = {"open"};
    object->SetActive(true);
    // Five frames are about 0.08 s, well inside the delay. The object then goes off, on and off,
    // so a second delayed start is cut short too.
    runtime.RunFrames(5);
    object->SetActive(false);
    object->SetActive(true);
    object->SetActive(false);
    // A full second, long enough for either delay to have run out.
    runtime.RunFrames(60);
    EXPECT_TRUE(Names().empty());
}

TEST_F(SoundEffectTest, AButtonOnTheObjectPlaysTheEventSoundOnClick)
{
    SoundEffect* sound = Make();
    // Added while the object is inactive, so the button is already there when the sound component
    // is first enabled.
    auto* button = object->AddComponent<Engine::UI::Button>();
    sound->OnEventSounds = {"tap"};
    object->SetActive(true);
    runtime.RunFrames(1);
    button->onClick.Invoke();
    EXPECT_EQ(Names(), (std::vector<std::string>{"tap"}));
}
