/*
 * Runs the cinematic tutorial step inside a tutorial run and checks when it plays a clip and when
 * it steps aside. The settings hold cinematic records for two maps, while the delivery service
 * reports just one of the clips as ready, so the map id given to the step picks the case. The
 * fixture registers the clip, the popup template and the services before a run starts. The tests
 * then advance frames by hand and look at the step, the popup stack and the overlay.
 */
#include "game/ShellTesting/TutorialsFixture.h"

#include "engine/assets/Catalog.h"
#include "engine/audio/VideoClip.h"
#include "framework/Addressables/AddressableManager.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/Popups/CinematicPopup.h"
#include "game/ProfileTesting/FakePlayerSettings.h"
#include "game/Tutorials/Steps/EntryTutorial/PlayCinematicTutorialStep.h"

#include <map>
#include <memory>
#include <string>

namespace TutorialsTesting
{
    namespace
    {
        using Scripts::Runtime::Screens::Popups::CinematicPopup;
        using Scripts::Runtime::Screens::Popups::CinematicSource;
        using Scripts::Runtime::Tutorials::Steps::EntryTutorial::PlayCinematicTutorialStep;

        // Only the intro's video is on the device.
        class IntroOnlyDelivery final : public Scripts::Runtime::AssetDelivery::IZelvanAssetDeliveryService
        {
        public:
            ENGINE_DECLARE_BASES(IntroOnlyDelivery, IZelvanAssetDeliveryService);
            // Every asset counts as downloaded, so the readiness check below is the answer that
            // tells the two clips apart.
            bool IsAssetDownloaded(const Engine::AssetRef&) const override { return true; }
            bool IsCinematicReady(const Engine::AssetRef& clip, bool) const override
            {
                return clip.Key() == "video/Intro";
            }
        };

        Json Cinematic(int32_t mapId, const char* clip)
        {
            return Json{{"$type", "MapCinematicsSettings"},
                        {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                        {"MapId", mapId},
                        {"VideoClip", clip}};
        }

        // Builds settings for three cases: map 1 has a record whose clip is ready, map 2 has a
        // record whose clip the delivery service refuses, and any other id, such as 7, has no
        // record. The fixture's own tutorial settings go in beside them so that the named
        // tutorials can still be found.
        std::map<std::string, Json> SettingsWithCinematics()
        {
            Json cinematics{{"$type", "MapCinematicsSettingsCollection"},
                            {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()}};
            cinematics["$children"] = Json::object();
            cinematics["$children"]["Intro"] = Cinematic(1, "video/Intro");
            cinematics["$children"]["Later"] = Cinematic(2, "video/Later");
            return {{"TutorialSettings", Settings()}, {"MapCinematicsSettings", cinematics}};
        }
    } // namespace

    class PlayCinematicTutorialStepTest : public TutorialsFixture
    {
    protected:
        // The settings are loaded in the initializer list, after the base fixture is built and
        // before the body registers anything.
        PlayCinematicTutorialStepTest() : withCinematics(SettingsWithCinematics())
        {
            auto clip = std::make_shared<Engine::Audio::VideoClip>();
            clip->SetName("Intro");
            // The three figures agree with each other: 2 seconds at 30 frames a second make 60
            // frames.
            clip->Length = 2.0;
            clip->FrameRate = 30.0;
            clip->FrameCount = 60;
            Engine::Catalog::Current().Add("video/Intro", clip);
            // The addressables state is static and outlives a fixture, so it is reset here and
            // again in the destructor to keep one test's loads out of the next.
            Korvel::Framework::Addressables::AddressableManager::Reset();
            stack.RegisterTemplate<CinematicPopup>(CinematicPopup::TemplateAddress, &CinematicPopup::BuildTemplate);
            // Both services are handed over by address, which is why they are members of the
            // fixture and not locals of this constructor.
            context.ServiceLocator().Register(Descriptor(&delivery));
            context.ServiceLocator().Register(Descriptor(&playerSettings));
            ShowOnTop(HubScreen::ID);
        }
        ~PlayCinematicTutorialStepTest() override { Korvel::Framework::Addressables::AddressableManager::Reset(); }

        Scripts::Testing::SettingsRegistryLoad withCinematics;
        IntroOnlyDelivery delivery;
        Scripts::Testing::FakePlayerSettings playerSettings;
    };

    // Covers two reasons to skip with the same expectations: map 7 has no record at all, and map 2
    // has one whose clip is not ready.
    TEST_F(PlayCinematicTutorialStepTest, ACinematicWithoutARecordOrNotYetDownloadedIsSkippedUndimmed)
    {
        for (int32_t mapId : {7, 2})
        {
            SCOPED_TRACE(mapId);
            auto step = std::make_shared<PlayCinematicTutorialStep>(mapId);
            // The second step waits for a screen that is not shown yet. It keeps the run going
            // after the skip, so the overlay can still be examined.
            auto run = Run("MapIntro", {step, std::make_shared<WaitForScreen<BarlessPopup>>()});
            auto task = run->StartTutorialAsync();
            runtime.RunFrames(2);
            EXPECT_TRUE(step->Completed()) << "the tutorial goes on";
            EXPECT_EQ(stack.holder->GetOnStack<CinematicPopup>(false), nullptr);
            auto* overlay = run->TutorialOverlayInstance();
            ASSERT_NE(overlay, nullptr);
            // Undimmed does not mean open to taps: the focus view is fully transparent, yet it
            // still blocks the mouse.
            EXPECT_FLOAT_EQ(overlay->FocusView()->Alpha, 0.0f) << "the rest of the run stays undimmed";
            EXPECT_TRUE(overlay->FocusView()->MouseBlock);
            // Showing the awaited popup ends the second step and with it the run.
            ShowOnTop(BarlessPopup::ID);
            runtime.RunFrames(2);
            EXPECT_TRUE(task.IsCompleted());
            // Closing is awaited so that the pass for map 2 begins with this popup off the stack,
            // as the pass for map 7 did.
            runtime.Await(stack.holder->Close(BarlessPopup::ID)->WaitForFinish());
        }
    }

    TEST_F(PlayCinematicTutorialStepTest, AReadyCinematicPlaysAsTheIntroWithTapsPassingUntilItCloses)
    {
        auto step = std::make_shared<PlayCinematicTutorialStep>(1);
        auto run = Run("MapIntro", {step});
        auto task = run->StartTutorialAsync();
        auto* popup = stack.WaitForPopup<CinematicPopup>(runtime);
        ASSERT_NE(popup, nullptr);
        // The popup is told it was started as the first intro, and its clip key is the one from
        // map 1's record.
        EXPECT_EQ(popup->Data().CinematicSource, CinematicSource::FirstStartIntroAutoplay);
        EXPECT_EQ(popup->Data().CinematicData.VideoClip.Key(), "video/Intro");
        // Several frames pass with the popup left open, which shows that the step is held by the
        // popup and does not end by itself shortly after opening it.
        runtime.RunFrames(5);
        EXPECT_FALSE(step->Completed()) << "waits for the popup";
        EXPECT_FALSE(run->TutorialOverlayInstance()->FocusView()->MouseBlock) << "the skip button takes taps";

        // Skipping closes the popup, the close completes the step, and as it is the run's one step
        // the run's task completes too. This takes a number of frames, so the test runs until the
        // task is done instead of counting them.
        popup->OnSkipClicked();
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(step->Completed());
        EXPECT_EQ(stack.holder->GetOnStack<CinematicPopup>(false), nullptr);
    }
} // namespace TutorialsTesting
