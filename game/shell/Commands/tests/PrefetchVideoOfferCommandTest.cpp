/*
 * Checks how the prefetch command goes through the active offers, loads the view of each and hands
 * the clips it finds there to the video service. The fixture registers views under addresses and
 * an offer points to one of them; a run then shows up as calls in RecordingPrepare and as lines in
 * the captured log. The tests compare the number and order of both. The templates and the
 * addressable manager are reached through static calls and outlast a test, so the fixture resets
 * them.
 */
#include "game/Commands/Commands/PrefetchVideoOfferCommand.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Core/DependencyLocator.h"
#include "game/RecordsTesting/OutsideServiceFakes.h"
#include "game/RecordsTesting/VideoOfferViewAsset.h"
#include "game/Shop/IVideoOfferPrepareService.h"
#include "game/Shop/SpecialOfferWithPrefab.h"
#include "game/Shop/VideoOfferShopPrefab.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using Scripts::Runtime::Commands::Commands::PrefetchVideoOfferCommand;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace
{
    namespace Offers = Korvel::Framework::Shop::SpecialOffers;

    // An offer as far as the prefetch reads it.
    template <typename TBase> class OfferOf : public TBase
    {
    public:
        // One body serves two bases. GameOffer has the m_HasVideo flag that the tests set;
        // OtherOffer comes straight from the interface, and the command does not filter it by that
        // flag.
        OfferOf(std::string id, std::string view) : m_Id(std::move(id)), m_View(std::move(view)) {}
        std::string Id() const override { return m_Id; }
        const Engine::AssetRef& PrefabReference() const override { return m_View; }
        // Same text as the id, so a log line reads alike whichever of the two the command prints.
        std::string Name() const override { return m_Id; }
        bool WasShown() const override { return false; }
        bool Expired() const override { return false; }
        Engine::TimeSpan RemainingTime() const override { return {}; }
        Korvel::Framework::Shop::IGameProduct* GetProduct() override { return nullptr; }
        void Start(Engine::DateTime) override {}
        void Update(Engine::DateTime) override {}
        void Load(const Offers::ISpecialOfferData&) override {}
        std::shared_ptr<Offers::ISpecialOfferData> ToFLatData() const override { return nullptr; }
        void Show() override {}

    private:
        std::string m_Id;
        Engine::AssetRef m_View;
    };
    using GameOffer = OfferOf<Scripts::Runtime::Shop::SpecialOfferWithPrefab>;
    using OtherOffer = OfferOf<Scripts::Runtime::Shop::ISpecialOfferWithPrefab>;

    class RecordingPrepare final : public Scripts::Runtime::Shop::IVideoOfferPrepareService
    {
    public:
        ENGINE_DECLARE_BASES(RecordingPrepare, IVideoOfferPrepareService);
        // One list for registering and preparing, so their order relative to each other can be
        // checked.
        std::vector<std::string> Calls;

        void RegisterOfferClips(const std::string& offerId, const std::vector<Engine::AssetRef>& clips) override
        {
            // Keys are appended in the order given: two clips make "register video clips/Intro
            // clips/Loop".
            std::string call = "register " + offerId;
            for (const auto& clip : clips)
                call += " " + clip.Key();
            Calls.push_back(call);
        }
        Engine::Task<std::shared_ptr<Engine::Audio::VideoClip>> PrepareAsync(const Engine::AssetRef& clip,
                                                                             Engine::CancellationToken) override
        {
            Calls.push_back("prepare " + clip.Key());
            // Finished at once with a null clip, since the tests look only at which clips were
            // asked for.
            return Engine::Task<std::shared_ptr<Engine::Audio::VideoClip>>::FromResult(nullptr);
        }
        Engine::Task<bool> EnsureReadyForOfferAsync(Offers::ISpecialOffer&, Engine::CancellationToken) override
        {
            return Engine::Task<bool>::FromResult(true);
        }
        void SetAudioEnabled(bool) override {}
        std::shared_ptr<Engine::Render::RenderTexture> GetIntroRenderTexture() const override { return nullptr; }
        std::shared_ptr<Engine::Render::RenderTexture> GetLoopRenderTexture() const override { return nullptr; }
        Engine::Event<>& OnIntroEnded() override { return IntroEnded; }
        Engine::Event<> IntroEnded;
    };

    // A null intro or loop builds a view without that clip. The pointers are captured as they are
    // and read when the template is built, so they must outlive the registration, as string
    // literals do.
    void View(const std::string& address, const char* intro, const char* loop)
    {
        Engine::TemplateRegistry::Register(address, [intro, loop]
                                           { return Scripts::Testing::BuildVideoOfferViewAsset(intro, loop); });
    }

    class PrefetchVideoOfferCommandTest : public ::testing::Test
    {
    protected:
        PrefetchVideoOfferCommandTest()
        {
            // Drops what an earlier test in the same process may have left before this fixture
            // registers its own templates.
            Korvel::Framework::Addressables::AddressableManager::Reset();
            for (const char* clip : {"clips/Intro", "clips/Loop"})
                Engine::TemplateRegistry::Register(clip, [] { return Engine::SceneObject::CreateTemplate("Clip"); });
            View("offers/Video", "clips/Intro", "clips/Loop");
            View("offers/LoopOnly", nullptr, "clips/Loop");
            View("offers/Plain", nullptr, nullptr);
            // Throws when the view is built, not when it is registered, so the failure happens
            // inside the load that the command starts.
            Engine::TemplateRegistry::Register("offers/Broken",
                                               []() -> Engine::SceneObject* { throw std::runtime_error("no view"); });
            // Registered by address, so the command works on the very objects that the tests fill
            // and read.
            m_Locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&Offers));
            m_Locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&Prepare));
        }
        ~PrefetchVideoOfferCommandTest() override
        {
            Korvel::Framework::Addressables::AddressableManager::Reset();
            Engine::TemplateRegistry::Reset();
        }

        // Runs the prefetch to its end; false when it failed.
        bool Run(const Korvel::Framework::Core::DependencyLocator<Engine::RootType>& locator)
        {
            // The command is a local and the callbacks refer to locals, so this method must not
            // return before one of the callbacks has been called.
            PrefetchVideoOfferCommand command(49, {}, nullptr);
            command.SetContexts(locator);
            bool finished = false, failed = false;
            command.Execute(
                Korvel::HashString("ApplicationStarted"), [&](const Korvel::HashString&) { finished = true; },
                [&](const Korvel::HashString&, std::exception_ptr) { failed = true; });
            // Waits for either outcome; a failed command would otherwise be waited for in vain.
            m_Runtime.RunUntil([&] { return finished || failed; });
            return finished && !failed;
        }
        bool Run() { return Run(m_Locator); }

        // Picks the entries by logger name, so messages from the runtime or the asset loading do
        // not upset the comparisons.
        std::vector<std::string> Lines() const
        {
            std::vector<std::string> lines;
            for (const auto& entry : m_Log.Entries())
                if (entry.Logger == "Scripts.Runtime.Commands.Commands.PrefetchVideoOfferCommand")
                    lines.push_back(entry.Message);
            return lines;
        }

        // Declared first and so destroyed last: the resets in the destructor and the members below
        // can still rely on it.
        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Log::ScopedCapture m_Log;
        CommandsTesting::FakeOffers Offers;
        RecordingPrepare Prepare;

    private:
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> m_Locator{false};
    };
} // namespace

// An empty offer list is still inspected and logged with the count 0, while an empty locator ends
// the run before any count. Both are a normal finish, not a failure.
TEST_F(PrefetchVideoOfferCommandTest, WithoutOffersOrServicesItSaysSoAndFinishes)
{
    EXPECT_TRUE(Run());
    EXPECT_THAT(Lines(), ElementsAre("[PrefetchVideoOfferCommand] inspecting 0 active offer(s)."));

    // Run appends to the same capture, so the first run's line has to go before the second is
    // compared.
    m_Log.Clear();
    EXPECT_TRUE(Run(Korvel::Framework::Core::DependencyLocator<Engine::RootType>{false}));
    EXPECT_THAT(Lines(), ElementsAre("[PrefetchVideoOfferCommand] dependencies missing; skipping."));
}

TEST_F(PrefetchVideoOfferCommandTest, EachVideoOfferRegistersAndPreparesItsClipsAndAFailedViewLoadSkipsOnlyItsOffer)
{
    GameOffer noVideo("no-video", "offers/Broken");
    GameOffer video("video", "offers/Video");
    video.m_HasVideo = true;
    GameOffer broken("broken", "offers/Broken");
    broken.m_HasVideo = true;
    OtherOffer loopOnly("loop-only", "offers/LoopOnly");
    GameOffer plain("plain", "offers/Plain");
    plain.m_HasVideo = true;
    GameOffer unset("unset", "");
    unset.m_HasVideo = true;
    // The calls and the log follow this order. The broken offer stands before the video ones, so
    // their entries prove that the run goes on after a failure.
    Offers.Offers = {&noVideo, &broken, &video, &loopOnly, &plain, &unset};

    // True although one view fails to load: that error is logged for its offer and does not reach
    // the failure callback.
    EXPECT_TRUE(Run());
    // The offer without video is skipped before its (broken) view is loaded; another kind of offer
    // is not filtered by the flag.
    EXPECT_THAT(Prepare.Calls,
                ElementsAre("register video clips/Intro clips/Loop", "prepare clips/Intro", "prepare clips/Loop",
                            "register loop-only clips/Loop", "prepare clips/Loop"));
    const auto lines = Lines();
    // Six offers give four lines: one count, one failure and two successes. The offers "no-video",
    // "plain" and "unset" leave none. The assertion also guards the indexing below.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "[PrefetchVideoOfferCommand] inspecting 6 active offer(s).");
    // Only the start is compared, as the text after the colon comes from the failed load.
    EXPECT_THAT(lines[1], HasSubstr("[PrefetchVideoOfferCommand] prefetch failed for offer 'broken': "));
    EXPECT_EQ(lines[2], "[PrefetchVideoOfferCommand] registered + prefetching 2 clip(s) for video offer 'video'.");
    EXPECT_EQ(lines[3], "[PrefetchVideoOfferCommand] registered + prefetching 1 clip(s) for video offer 'loop-only'.");
}
