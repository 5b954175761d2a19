/*
 * Follows both kinds of singleton from first use to reset: the scene component that is found or
 * created, kept across scene loads and shut down for good, and the plain class made on demand.
 * Their state sits in statics that outlive a single test, so the tests rely on ResetAll to start
 * from "never used".
 */
#include "framework/Singleton/Singleton.h"
#include "framework/Singleton/SingletonMono.h"

#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

namespace Game::Audio
{
    class MusicPlayer final : public Korvel::Framework::Core::Singleton::SingletonMono<MusicPlayer>
    {
    };

    struct Counter
    {
        int Value = 0;
    };
} // namespace Game::Audio

using Game::Audio::MusicPlayer;
using Korvel::Framework::Core::Singleton::Singleton;
using Korvel::Framework::Core::Singleton::SingletonStatics;

namespace
{
    // The full type name is written with dots where C++ has "::".
    const char* const Warning = "[Singleton] Instance 'Game.Audio.MusicPlayer' already destroyed. Returning null.";

    class SingletonMonoTest : public ::testing::Test
    {
    protected:
        // Resetting in TearDown alone is not enough: the runtime member is destroyed after it, and
        // a component destroyed then would set the shutdown flag again.
        void SetUp() override { SingletonStatics::ResetAll(); }
        void TearDown() override { SingletonStatics::ResetAll(); }

        Engine::Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(SingletonMonoTest, FindsTheComponentInTheSceneAndCreatesNothing)
{
    auto* object = Engine::SceneObject::Create("Placed");
    auto* placed = object->AddComponent<MusicPlayer>();
    EXPECT_FALSE(MusicPlayer::IsInstanceValid()); // it neither finds nor creates

    const size_t roots = runtime.MainScene().GetRootObjects().size();
    EXPECT_EQ(MusicPlayer::Instance(), placed);
    EXPECT_TRUE(MusicPlayer::IsInstanceValid());
    // The second call takes the stored reference and does not search again.
    EXPECT_EQ(MusicPlayer::Instance(), placed);
    EXPECT_EQ(runtime.MainScene().GetRootObjects().size() + 1, roots); // moved to the keep-across-loads scene
    EXPECT_EQ(object->GetScene(), runtime.GetWorld().KeepScene());
}

TEST_F(SingletonMonoTest, CreatesOneObjectNamedAfterTheClass)
{
    auto* created = MusicPlayer::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Owner()->Name(), "Game.Audio.MusicPlayer (Singleton)");
    EXPECT_EQ(created->Owner()->GetScene(), runtime.GetWorld().KeepScene());
    EXPECT_EQ(MusicPlayer::Instance(), created);
    EXPECT_EQ(runtime.GetWorld().FindObjectsOfType<MusicPlayer>().size(), 1u);

    // Reset only renames the object, dropping both the namespace and the "(Singleton)" suffix.
    created->Reset();
    EXPECT_EQ(created->Owner()->Name(), "MusicPlayer");
}

TEST_F(SingletonMonoTest, AfterAnyCopyIsDestroyedItAnswersNullForGood)
{
    auto* first = MusicPlayer::Instance();
    auto* second = Engine::SceneObject::Create("Second")->AddComponent<MusicPlayer>();
    // The shutdown flag belongs to the type, not to one object, so OnDestroy of this copy sets it
    // although the stored instance is the first one.
    Engine::DestroyNow(second->Owner()); // a second copy going away is enough

    Engine::Log::ScopedCapture capture;
    EXPECT_EQ(MusicPlayer::Instance(), nullptr);
    // A new component does not clear the flag; only ResetStatics does.
    Engine::SceneObject::Create("Third")->AddComponent<MusicPlayer>();
    EXPECT_EQ(MusicPlayer::Instance(), nullptr);
    // Exactly two lines, one for each call of Instance since the capture began.
    EXPECT_EQ(capture.Lines(),
              (std::vector<std::string>{std::string("warning: ") + Warning, std::string("warning: ") + Warning}));
    EXPECT_TRUE(MusicPlayer::IsInstanceValid()); // the stored one still exists
    (void)first;
}

TEST_F(SingletonMonoTest, QuittingShutsItDown)
{
    // The instance must exist before the quit, since it is the component's OnApplicationQuit that
    // sets the flag.
    ASSERT_NE(MusicPlayer::Instance(), nullptr);
    runtime->RequestQuit();
    // The request is carried out while a frame runs, so one is needed before the flag can be
    // checked.
    runtime.RunFrames(1);
    Engine::Log::ScopedCapture capture;
    EXPECT_EQ(MusicPlayer::Instance(), nullptr);
    EXPECT_TRUE(capture.Contains(Warning));
}

TEST(Singleton, BothPropertiesGiveTheSameInstance)
{
    auto& first = Singleton<Game::Audio::Counter>::Instance();
    first.Value = 3;
    EXPECT_EQ(&Singleton<Game::Audio::Counter>::instance(), &first);
    // Destroys the counter, so the reference "first" must not be used after this. The 0 below is
    // read from a newly made object.
    SingletonStatics::ResetAll();
    EXPECT_EQ(Singleton<Game::Audio::Counter>::Instance().Value, 0);
}
