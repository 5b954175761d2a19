/*
 * Runs the cinematic popup frame by frame and checks what it reports, when it can be skipped,
 * which subtitle it shows and how it closes. The fixture puts a ten second clip into the catalog
 * and collects a copy of each played message. Show passes the clip and subtitles in and returns
 * once the popup is up; PlayUntil then advances the frames to a point on the clip's own clock,
 * after which a test reads the widgets or the collected payloads. The message subscription points
 * into the fixture and must be removed before the fixture goes.
 */
#include "game/ShellTesting/HolderFixture.h"

#include "engine/audio/VideoClip.h"
#include "engine/core/MathCs.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/CrashReporter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/ScreenshotPath.h"
#include "engine/ui/Canvas.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/Popups/CinematicPopup.h"
#include "game/ProfileTesting/FakePlayerSettings.h"
#include "game/Screens/TemplateLayout.h"
#include "game/ScreensTesting/HolderContent.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
    using namespace HolderTesting;
    using Scripts::Runtime::Events::CinematicPlayedEventArgs;
    using Scripts::Runtime::Screens::Popups::CinematicPopup;
    using Scripts::Runtime::Screens::Popups::CinematicPopupData;
    using Scripts::Runtime::Screens::Popups::CinematicSource;
    using Scripts::Runtime::Settings::SubtitleSettings;

    // Length of one simulated frame, used to turn seconds into frame counts and to set tolerances.
    constexpr double Frame = 1.0 / 60.0;

    class CinematicPopupTest : public HolderFixture
    {
    protected:
        CinematicPopupTest() : HolderFixture(ScreensTesting::HolderContentRoot())
        {
            auto clip = std::make_shared<Engine::Audio::VideoClip>();
            clip->SetName("Intro");
            // The three figures agree with each other, 300 frames at 30 per second being 10
            // seconds, and the payload is checked against them.
            clip->Length = 10.0;
            clip->FrameRate = 30.0;
            clip->FrameCount = 300;
            Engine::Catalog::Current().Add("video/Intro", clip);
            Korvel::Framework::Addressables::AddressableManager::Reset();
            context.DependencyManager().Register(&settings);
            Korvel::Framework::Core::Messages::Subscribe(
                Scripts::Runtime::Events::ChannelId::Cinematic::CINEMATIC_PLAYED, Played);
            ShowHub();
        }
        ~CinematicPopupTest() override
        {
            // The delegate captures the fixture, so a later message would otherwise reach a
            // destroyed object. It has to be the same delegate that was subscribed.
            Korvel::Framework::Core::Messages::Unsubscribe(
                Scripts::Runtime::Events::ChannelId::Cinematic::CINEMATIC_PLAYED, Played);
            Korvel::Framework::Addressables::AddressableManager::Reset();
        }

        // The subtitles are passed on as a pointer, so the caller's list must live until the
        // playback is over. Null means a clip without subtitles.
        CinematicPopup* Show(const char* clip = "video/Intro", const std::vector<SubtitleSettings>* subtitles = nullptr)
        {
            CinematicPopupData data;
            data.CinematicData.VideoClip = Engine::AssetRef(clip);
            data.CinematicData.Subtitles = subtitles;
            data.CinematicSource = CinematicSource::MapInfoPopup;
            return runtime.Await(holder->Show(CinematicPopup::ID, data, true)->WaitForShow());
        }

        bool OnStack() const { return holder->GetOnStack(Engine::TypeInfo::Of<CinematicPopup>(), false) != nullptr; }

        // Runs until the clip has played that far (its clock starts once the cover has faded).
        void PlayUntil(CinematicPopup* popup, double seconds)
        {
            // The clock is a sum of frame steps and can land a hair under the target. The small
            // tolerance keeps that from costing a further frame.
            ASSERT_TRUE(runtime.RunUntil([&] { return popup->m_VideoPlayer->Time() >= seconds - 1e-9; }));
        }

        // Looks at the whole chain of parents, so a widget that is itself on but sits under a
        // hidden object counts as not shown.
        static bool Shown(const Engine::Component* component) { return component->Owner()->ActiveInHierarchy(); }

        Scripts::Testing::FakePlayerSettings settings;
        std::vector<CinematicPlayedEventArgs> payloads;
        // The arguments are copied, because the pointer is only relied on during the call.
        Engine::Delegate<void(CinematicPlayedEventArgs*)> Played{[this](CinematicPlayedEventArgs* args)
                                                                 { payloads.push_back(*args); }};
    };
} // namespace

TEST_F(CinematicPopupTest, AClipWatchedToItsEndIsReportedOnceAndThePopupClosesAfterTheCover)
{
    CinematicPopup* popup = Show();
    EXPECT_FLOAT_EQ(popup->m_FadeCanvasGroup->Alpha(), 1.0f) << "the cover hides the start";
    EXPECT_FALSE(Shown(popup->m_SkipButton.Get()));
    PlayUntil(popup, 1.9);
    EXPECT_FALSE(Shown(popup->m_SkipButton.Get())) << "no skip during the first 2000 ms";
    // The clip starts once prepared, under the fading cover; the delay counts from the fade's end.
    PlayUntil(popup, 2.0 + CinematicPopup::FadeSeconds + 0.1);
    EXPECT_TRUE(Shown(popup->m_SkipButton.Get()));
    EXPECT_FALSE(popup->m_VideoPlayer->GetDirectAudioMute(0));
    EXPECT_FALSE(Shown(popup->m_SubtitleText.Get())) << "no subtitles, no label";

    // The payload arrives when the clip ends, before the closing cover has faded in, so the popup
    // is still on the stack at this point.
    ASSERT_TRUE(runtime.RunUntil([&] { return !payloads.empty(); }));
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_FALSE(payloads[0].CinematicSkipped);
    EXPECT_DOUBLE_EQ(payloads[0].WatchedSeconds, 10.0);
    EXPECT_DOUBLE_EQ(payloads[0].CinematicLengthSeconds, 10.0);
    EXPECT_EQ(payloads[0].CinematicFramesCount, 300u);
    EXPECT_EQ(payloads[0].VideoName, "Intro");
    EXPECT_EQ(payloads[0].CinematicSource, CinematicSource::MapInfoPopup);

    runtime.RunFrames(Engine::MathCs::FloorToInt(0.25 / Frame));
    EXPECT_TRUE(OnStack()) << "the cover is still fading in";
    // About 15 frames have passed since the payload. Some 6 more plus 2 to spare bring the total
    // to roughly 0.38 seconds, by which time the fade and the close must be done.
    runtime.RunFrames(Engine::MathCs::CeilToInt(0.1 / Frame) + 2);
    EXPECT_FALSE(OnStack());
    EXPECT_EQ(payloads.size(), 1u);
    EXPECT_EQ(Engine::Catalog::Current().UserCount("video/Intro"), 0) << "the clip is given back";
}

TEST_F(CinematicPopupTest, ASkipIsReportedOnceWithTheTimeWatchedAndTheNextPlaybackReportsAgain)
{
    // Set before Show so that it is in force when the playback is prepared.
    settings.Saved.SoundOff = true;
    CinematicPopup* popup = Show();
    PlayUntil(popup, 3.0);
    EXPECT_TRUE(popup->m_VideoPlayer->GetDirectAudioMute(0)) << "the sound is switched off";
    popup->m_SkipButton->onClick.Invoke();
    popup->m_SkipButton->onClick.Invoke();
    // Goes past the button straight to the handler. The popup itself must ignore repeats, not just
    // rely on the button being disabled.
    popup->OnSkipClicked();
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_TRUE(payloads[0].CinematicSkipped);
    // PlayUntil stops at the first frame that reaches 3 seconds, so the reported time may be off
    // by a frame or so.
    EXPECT_NEAR(payloads[0].WatchedSeconds, 3.0, 2 * Frame);
    EXPECT_FALSE(popup->m_SkipButton->IsInteractable());
    ASSERT_TRUE(runtime.RunUntil([&] { return !OnStack(); }));

    popup = Show();
    // This playback runs to its natural end, so it gets a longer limit than the default.
    ASSERT_TRUE(runtime.RunUntil([&] { return !OnStack(); }, std::chrono::seconds(30)));
    // The guard against a second report has to be cleared by each showing, or this one would stay
    // silent.
    ASSERT_EQ(payloads.size(), 2u);
    EXPECT_FALSE(payloads[1].CinematicSkipped);
}

TEST_F(CinematicPopupTest, SubtitlesAreShownOneAtATimeInListOrder)
{
    std::vector<SubtitleSettings> subtitles(2);
    subtitles[0].Text.m_TermId = "Intro/First";
    // Subtitle times are in milliseconds while PlayUntil takes seconds. The two ranges overlap on
    // purpose from 1000 to 1500.
    subtitles[0].StartAfter = 0;
    subtitles[0].EndAfter = 1500;
    subtitles[1].Text.m_TermId = "Intro/Second";
    subtitles[1].StartAfter = 1000;
    subtitles[1].EndAfter = 2500;
    CinematicPopup* popup = Show("video/Intro", &subtitles);
    Engine::UI::Text* label = popup->m_SubtitleText.Get();
    Engine::Localization::Current().SetTerm("English", "Intro/First", "Long ago");
    Engine::Localization::Current().SetTerm("English", "Intro/Second", "Then the raiders came");
    const std::string first = subtitles[0].Text.GetTranslation();
    const std::string second = subtitles[1].Text.GetTranslation();
    // With equal translations the checks below could not tell which subtitle is on.
    ASSERT_NE(first, second);

    PlayUntil(popup, 0.5);
    EXPECT_TRUE(Shown(label));
    EXPECT_EQ(label->GetText(), first);
    // At 1300 ms the second subtitle's start has passed, but the first lasts until 1500, so the
    // label must not change yet.
    PlayUntil(popup, 1.3);
    EXPECT_EQ(label->GetText(), first) << "the second waits for the first to be hidden";
    PlayUntil(popup, 1.6);
    EXPECT_TRUE(Shown(label));
    EXPECT_EQ(label->GetText(), second);
    // Past the second subtitle's end at 2500 with none left in the list, so the label is hidden
    // while the clip plays on.
    PlayUntil(popup, 2.6);
    EXPECT_FALSE(Shown(label));
}

TEST_F(CinematicPopupTest, AClipThatFailsToLoadIsLoggedReportedAndClosesWithoutAPayload)
{
    // Must exist before Show, so that it is already recording when the load fails.
    Engine::Platform::CrashReporter::Recording reports;
    Show("video/Missing");
    ASSERT_TRUE(runtime.RunUntil([&] { return !OnStack(); }));
    EXPECT_TRUE(payloads.empty());
    EXPECT_TRUE(log.Contains("Failed to load video clip video/Missing, message="));
    ASSERT_EQ(reports.Exceptions.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The text of the inner error is left open.
    EXPECT_EQ(
        reports.Exceptions[0].rfind("BundleDownloadException: Failed to load video clip video/Missing (inner: ", 0), 0u)
        << reports.Exceptions[0];
}

TEST_F(CinematicPopupTest, ClosedByTheStackBeforeTheEndItStopsGivesTheClipBackAndReportsNothing)
{
    CinematicPopup* popup = Show();
    PlayUntil(popup, 1.0);
    // Here the holder closes the popup, with neither a skip nor the end of the clip, so there is
    // nothing to report.
    runtime.Await(holder->Close(CinematicPopup::ID)->WaitForFinish());
    EXPECT_FALSE(popup->m_VideoPlayer->IsPlaying());
    EXPECT_EQ(Engine::Catalog::Current().UserCount("video/Intro"), 0);
    // Half a second for a leftover playback step to send a payload after the close.
    runtime.RunFrames(30);
    EXPECT_TRUE(payloads.empty());

    // The next playback reports once and closes once.
    popup = Show();
    ASSERT_TRUE(runtime.RunUntil([&] { return !OnStack(); }, std::chrono::seconds(30)));
    runtime.RunFrames(30);
    EXPECT_EQ(payloads.size(), 1u);
    EXPECT_EQ(commands.ScreenChanges.size(), 4u) << "shown twice and closed twice";

    // A record without a clip closes at once instead of replaying this one.
    Show("");
    ASSERT_TRUE(runtime.RunUntil([&] { return !OnStack(); }));
    runtime.RunFrames(30);
    // Still the one payload from the full playback: a showing without a clip sends none.
    EXPECT_EQ(payloads.size(), 1u);
}

TEST_F(CinematicPopupTest, DrawsTheClipWithASubtitleOnScreen)
{
    // The canvas goes on the parent of the screen root, and the root is stretched to fill it, so
    // that the popup has an area to be drawn in.
    Engine::SceneObject* canvas = holder->m_ScreenRootTransform->Owner()->GetTransform()->Parent()->Owner();
    canvas->AddComponent<Engine::UI::Canvas>();
    Scripts::Runtime::Screens::Stretch(holder->m_ScreenRootTransform->Owner());
    auto pipeline = std::make_unique<Engine::Render::RenderPipeline>(
        runtime.Get(), Engine::Render::SdlRenderer::CreateHeadless({540, 960}));
    Engine::Localization::Current().SetTerm("English", "Intro/First", "Long ago the valley was green.");
    std::vector<SubtitleSettings> subtitles(1);
    subtitles[0].Text.m_TermId = "Intro/First";
    subtitles[0].EndAfter = 5000;
    CinematicPopup* popup = Show("video/Intro", &subtitles);
    PlayUntil(popup, 1.0);
    ASSERT_TRUE(Shown(popup->m_SubtitleText.Get()));
    const std::string shot = Engine::Testing::ScreenshotPath("cinematic.png");
    // Set only now, after the clip has reached one second, so that the single frame run next is
    // the one captured.
    pipeline->SetScreenshotPath(shot);
    runtime.RunFrames(1);
    EXPECT_TRUE(pipeline->WriteScreenshot()) << shot;
    pipeline->SetScreenshotPath("");
    // The pipeline was built on the fixture's runtime and goes first; the static screen state is
    // then reset so that its size does not carry over into other tests.
    pipeline.reset();
    Engine::Screen::Reset();
}
