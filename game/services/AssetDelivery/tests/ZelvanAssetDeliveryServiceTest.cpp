/*
 * Drives the asset delivery service against a controlled store, prompter and runtime, and checks
 * the operations, prompts and analytics events that come out. Each test first calls Make with the
 * same thirteen-pack catalogue, before it touches the service, its providers or the prompter. It
 * then starts a request and, where the download matters, plays the store's part with Report.
 * Frames are run after a Report before the outcome is read, because the service reacts as the
 * runtime steps. Outcomes are read from the returned task or operation, from the prompter's Shown
 * and Popped lists, and from the tracked events.
 */
#include "DeliveryFixture.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/text/Culture.h"

#include <gtest/gtest.h>

#include <thread>

using namespace DeliveryTesting;
using Code = ZelvanAssetDeliveryErrorCode;

namespace
{
    // Thirteen packs: 0 to 2 installed, 3 ("p3", a critical fast-follow pack whose bundle
    // depends on p12's), 7 (optional, on demand) and 12 (critical, on demand) to fetch; the
    // others are on the device.
    std::string ThirteenPacks()
    {
        // Both lists grow in one loop, so pack "p12", bundle "p12_b" and asset "p12-guid" line up
        // by name. The tests rely on this pattern, for instance when an error text names
        // p12_b.bundle to point at pack p12.
        std::string bundles;
        std::string packs;
        for (int i = 0; i < 13; ++i)
        {
            const std::string name = "p" + std::to_string(i);
            const bool fetched = i == 3 || i == 7 || i == 12;
            // Type is 2 for p3, 3 for p7 and p12, and 1 for the ten packs already on the device.
            // Policy is 1 for p7 alone, which makes it the optional one.
            const int type = !fetched ? 1 : (i == 3 ? 2 : 3);
            const int policy = i == 7 ? 1 : 0;
            if (i > 0)
            {
                bundles += ",";
                packs += ",";
            }
            // The size is one byte short of 5 MiB (5 x 1,048,576 = 5,242,880), so rounding down
            // gives 4 where rounding to nearest would give 5. The raw text leaves the object open:
            // the last branch closes it, for p3 after adding the dependency.
            bundles += R"({"Name": ")" + name + R"(_b", "Size": 5242879, "AssetPack": ")" + name +
                       R"(", "Assets": [")" + name + R"(-guid"])" + (i == 3 ? R"(, "Dependencies": ["p12_b"]})" : "}");
            // Ranks run against the ids, from 13 for p0 down to 1 for p12.
            packs += R"({"Name": ")" + name + R"(", "Type": )" + std::to_string(type) + R"(, "Policy": )" +
                     std::to_string(policy) + R"(, "UnlockMapRank": )" + std::to_string(13 - i) + "}";
        }
        return R"({"Bundles": [)" + bundles + R"(], "AssetPacks": [)" + packs + "]}";
    }

    // Must name the same packs as the "fetched" condition above, or the catalogue and the store
    // setup would disagree about what is on the device.
    const std::vector<std::string> Fetched = {"p3", "p7", "p12"};

    bool IdIn(const ZelvanAssetDeliveryProvider& provider, std::initializer_list<int> ids)
    {
        return std::find(ids.begin(), ids.end(), provider.Id) != ids.end();
    }

    std::string Text(const Scripts::Testing::TrackedAnalyticsEvent& tracked, const std::string& name)
    {
        const auto* value = tracked.Find(name);
        return value != nullptr ? Scripts::Runtime::Analytics::ValueText(*value, Engine::Text::Culture::Invariant())
                                : "<none>";
    }

    // Adds nothing to the fixture; it gives these tests their own suite name. GoogleTest builds a
    // new instance for each test, so members set by Make do not carry over.
    class ServiceTest : public DeliveryFixture
    {
    };
} // namespace

// The packs a bundle depends on come along, and the key lists the ids in ascending order
// whatever the predicate's; packs already on the device give no operation.
TEST_F(ServiceTest, AnOperationIsKeyedByItsPacksAndReadyPacksGiveNone)
{
    Make(ThirteenPacks(), Fetched);
    // The ids are given as 7, 3 on purpose. The expected key 3|7|12 also shows a numeric sort,
    // since sorting the ids as text would put 12 first.
    const auto first = service->DownloadBundlesAsync([](const auto& p) { return IdIn(p, {7, 3}); }, {});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Key(), "load_3|7|12") << "p3 brings p12, which its bundle depends on";
    EXPECT_EQ(service->ActiveOperations().at("load_3|7|12"), first);
    EXPECT_EQ(service->DownloadBundlesAsync([](const auto& p) { return IdIn(p, {0, 1, 2}); }, {}), nullptr);
    // The overload that returns a task has no null to give, so with p5 on the device it must hand
    // back a finished task. No frame is run here, and FAIL in the callback catches any call to it.
    const Engine::Task<> none =
        service->DownloadBundlesAsync([](const auto& p) { return IdIn(p, {5}); }, [](const auto&) { FAIL(); }, {});
    EXPECT_TRUE(none.IsCompletedSuccessfully());
}

// A second request for an asset still loading gets the running operation for the same type
// and none for another.
TEST_F(ServiceTest, AnAssetLoadingIsSharedOnlyForTheSameType)
{
    Make(ThirteenPacks(), Fetched);
    runtime->Scenes().RegisterBuilder("p12-guid", [](Engine::Scene&) {});
    // No frame is run and no status reported in this test, so the load is still pending when the
    // second request arrives.
    const auto scene = service->TryLoadSceneAsync(Engine::AssetRef("p12-guid"), Engine::LoadSceneMode::Additive, {});
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Key(), "load_p12-guid");
    EXPECT_EQ(service->TryLoadSceneAsync(Engine::AssetRef("p12-guid"), Engine::LoadSceneMode::Additive, {}), scene);
    EXPECT_EQ(service->TryLoadSceneAsync(Engine::AssetRef(""), Engine::LoadSceneMode::Additive, {}), nullptr);

    Engine::Catalog::Current().Add("p7-guid", std::make_shared<Engine::TextAsset>("p7", "text"));
    const auto asset = service->TryLoadAssetAsync(Engine::AssetRef("p7-guid"), {});
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(service->TryLoadAssetAsync(Engine::AssetRef("p7-guid"), {}), asset);
    // The guid is the key for both kinds of request, so the running load cannot be handed out as
    // an instantiation. Callers have to expect null here, even though the asset exists.
    EXPECT_EQ(service->TryInstantiateAssetAsync(Engine::AssetRef("p7-guid"), {}), nullptr) << "another type";
}

// Both events carry their parameters in a fixed order after "session_guid": whole MiB rounded
// down, seconds, the code's name and an iteration of at least 1.
TEST_F(ServiceTest, EachAttemptIsReportedToAnalytics)
{
    Make(ThirteenPacks(), Fetched);
    const auto operation = service->DownloadBundlesAsync([](const auto& p) { return IdIn(p, {12}); }, {});
    ASSERT_NE(operation, nullptr);
    // At 60 frames a second this is 2.5 s of waiting, well inside the 30 s without progress after
    // which a background pack is given up.
    runtime.RunFrames(150);
    Report("p12", PackStatus::Completed, 5242879, 0, 5242879);
    runtime.RunFrames(3);
    ASSERT_TRUE(operation->IsSucceeded());
    const auto starts = Events("bundle_download_start");
    const auto ends = Events("bundle_download_end");
    // These have to be assertions that stop the test, because the first elements are read directly
    // below.
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    std::vector<std::string> startNames;
    for (const auto& [name, value] : starts[0]->Params)
        startNames.push_back(name);
    // Guards the iterator arithmetic below: begin() + 9 on a shorter list would be undefined
    // behaviour. Only the first nine names are compared, so parameters may follow them but not
    // come between them.
    ASSERT_GE(startNames.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(startNames.begin(), startNames.begin() + 9),
              (std::vector<std::string>{"session_guid", "uid", "pack_name", "download_size_expected", "bundle_count",
                                        "delivery_type", "is_critical", "campaign_id", "unlock_map_rank"}));
    EXPECT_EQ(Text(*starts[0], "pack_name"), "p12");
    EXPECT_EQ(Text(*starts[0], "download_size_expected"), "4");
    EXPECT_EQ(Text(*starts[0], "delivery_type"), "on-demand");
    std::vector<std::string> endNames;
    for (const auto& [name, value] : ends[0]->Params)
        endNames.push_back(name);
    ASSERT_GE(endNames.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(endNames.begin(), endNames.begin() + 11),
              (std::vector<std::string>{"session_guid", "uid", "pack_name", "download_size", "download_size_expected",
                                        "download_time", "delivery_type", "is_critical", "success", "error_code",
                                        "iteration"}));
    EXPECT_EQ(Text(*ends[0], "download_size"), "4");
    EXPECT_EQ(Text(*ends[0], "error_code"), "NoError");
    EXPECT_EQ(Text(*ends[0], "iteration"), "1");
    // The shared uid is what ties an end event to its start.
    EXPECT_EQ(Text(*ends[0], "uid"), Text(*starts[0], "uid"));

    // 2,500 ms is 2.5 s; "Timeout" by name.
    service->TrackBundleDownloadEnd("u", *Provider(12), false, Code::Timeout, 0, 2500, -1);
    // Events is asked again because "ends" was copied before this last call.
    EXPECT_EQ(Text(*Events("bundle_download_end").back(), "download_time"), "2.5");
    EXPECT_EQ(Text(*Events("bundle_download_end").back(), "error_code"), "Timeout");
    // The call passed -1 as its last argument, and the event carries the minimum of 1.
    EXPECT_EQ(Text(*Events("bundle_download_end").back(), "iteration"), "1");
}

TEST_F(ServiceTest, ACinematicIsReadyWhenLocalOrWhenItsPackIsDown)
{
    Make(ThirteenPacks(), Fetched);
    EXPECT_TRUE(service->IsCinematicReady(Engine::AssetRef(), true));
    EXPECT_FALSE(service->IsCinematicReady(Engine::AssetRef(), false));
    EXPECT_FALSE(service->IsCinematicReady(Engine::AssetRef("p12-guid"), false));
    // The flag is false here, so the answer comes from p1 being on the device.
    EXPECT_TRUE(service->IsCinematicReady(Engine::AssetRef("p1-guid"), false));
    EXPECT_FALSE(service->IsAssetDownloaded(Engine::AssetRef("unknown-guid")));
}

// The message table: which text, and whether a given retry stays.
TEST_F(ServiceTest, APromptTakesItsCodesTextAndKeepsTheRetryWhereItCanHelp)
{
    Make(ThirteenPacks(), Fetched);
    // Value and Retry are what ShowError is given; Message and Button are what the prompt must
    // then hold.
    struct Case
    {
        ZelvanAssetDeliveryErrorCode Value;
        bool Retry;
        const char* Message;
        bool Button;
    };
    // AssetBundleLoadingError appears twice because its text depends on the retry: "GenericError"
    // with one, "FatalError" without. AppNotOwned and InternalError are given a retry and must
    // lose it. The cast 9 checks that a code without a case of its own still gets a prompt.
    const Case cases[] = {
        {Code::PackUnavailable, true, "UnavailableError", true},
        {Code::Timeout, true, "NetworkError", true},
        {Code::NetworkError, true, "NetworkError", true},
        {Code::AccessDenied, true, "AccessDeniedError", true},
        {Code::InsufficientStorage, false, "InsufficientStorageError", false},
        {Code::AssetBundleLoadingError, true, "GenericError", true},
        {Code::AssetBundleLoadingError, false, "FatalError", false},
        {Code::AppNotOwned, true, "AppNotOwnedError", false},
        {Code::InternalError, true, "GenericError", false},
        {static_cast<Code>(9), true, "GenericError", false},
    };
    // Its address is the identity under which the prompts are raised; the value is not used.
    int instigator = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.Value));
        // An empty function stands for no retry, and the prompt's callback is later tested for
        // emptiness in the same way.
        service->GetErrorHandler().ShowError(&instigator, c.Value, c.Retry ? [] {} : std::function<void()>());
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(delivery->Prompter.Shown.empty());
        const auto& prompt = delivery->Prompter.Shown.back();
        EXPECT_EQ(prompt.Message.Value(), c.Message);
        EXPECT_EQ(static_cast<bool>(prompt.RetryCallback), c.Button);
        EXPECT_EQ(prompt.Caption.Value(), "Caption");
        EXPECT_EQ(prompt.Priority, 100);
        EXPECT_TRUE(prompt.Track);
    }
    // These two lines depend on the table's order: 9 is its last row and Timeout its second.
    // Timeout shares its message with NetworkError, so the error code is what tells the two apart.
    EXPECT_EQ(delivery->Prompter.Shown.back().ErrorCode, "9");
    EXPECT_EQ(delivery->Prompter.Shown[1].ErrorCode, "Timeout");
    // NoError raises nothing and takes down the prompt this instigator still has up, even though a
    // retry is passed.
    service->GetErrorHandler().ShowError(&instigator, Code::NoError, [] {});
    EXPECT_FALSE(delivery->Prompter.IsUp());
}

// A critical pack that fails in an operation blocks behind a prompt with its code; the retry
// shows the retrying text, then restarts the operation, and once the pack is down no prompt is
// left, neither the operation's nor the one the store failure raised for the pack.
TEST_F(ServiceTest, ACriticalFailurePromptsAndItsRetryRestartsUntilNothingIsLeftUp)
{
    Make(ThirteenPacks(), Fetched);
    const Engine::Task<> download =
        service->DownloadBundlesAsync([](const auto& p) { return IdIn(p, {12}); }, nullptr, {});
    runtime.RunFrames(1);
    Report("p12", PackStatus::Failed, 0, static_cast<int32_t>(Engine::Platform::PackError::NetworkError));
    runtime.RunFrames(3);
    ASSERT_EQ(delivery->Prompter.Shown.size(), 2u) << "the pack's store failure, then the operation's";
    EXPECT_EQ(delivery->Prompter.Shown.back().ErrorCode, "NetworkError");
    // The retrying text is itself a new entry in Shown, and it is untracked, unlike the error
    // prompts in the table test.
    delivery->Prompter.PressRetry();
    EXPECT_EQ(delivery->Prompter.Shown.back().Message.Value(), "RetryingMessage");
    EXPECT_FALSE(delivery->Prompter.Shown.back().Track);
    runtime.RunFrames(2);
    Report("p12", PackStatus::Completed, 100);
    runtime.RunFrames(3);
    // This is the task taken before the failure: it stays pending through the prompt and the
    // retry, and completes once the pack is down.
    EXPECT_TRUE(download.IsCompletedSuccessfully());
    EXPECT_FALSE(delivery->Prompter.IsUp());
    const auto& popped = delivery->Prompter.Popped;
    // Popped is searched for the provider's address, which is the instigator of the store
    // failure's own prompt.
    EXPECT_NE(std::find(popped.begin(), popped.end(), Provider(12).get()), popped.end())
        << "the pack's own prompt goes too, so no instigator keeps the no-internet command on";
}

// A failed load of an asset in a critical pack asks for a retry, which reruns the whole typed
// operation: its awaiter is then the new run's.
TEST_F(ServiceTest, ACriticalLoadFailureRestartsTheTypedOperation)
{
    Make(ThirteenPacks(), Fetched);
    int builds = 0;
    // Only the first build throws, so the download succeeds, the load fails, and a rerun can
    // succeed.
    runtime->Scenes().RegisterBuilder("p12-guid",
                                      [&builds](Engine::Scene&)
                                      {
                                          if (++builds == 1)
                                              throw std::runtime_error("broken");
                                      });
    const auto scene = service->TryLoadSceneAsync(Engine::AssetRef("p12-guid"), Engine::LoadSceneMode::Additive, {});
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->ProvidersToDownload().size(), 1u);
    runtime.RunFrames(1);
    Report("p12", PackStatus::Completed, 100);
    runtime.RunFrames(4);
    ASSERT_EQ(builds, 1);
    ASSERT_TRUE(delivery->Prompter.IsUp());
    EXPECT_EQ(delivery->Prompter.Shown.back().Message.Value(), "GenericError");
    // Must be taken before the retry, since afterwards GetAwaiter gives the new run's task.
    const Engine::Task<Engine::Scene*> first = scene->GetAwaiter();
    delivery->Prompter.PressRetry();
    // No second Report is needed: p12 is already down, so the rerun only has to build the scene.
    runtime.RunFrames(3);
    ASSERT_TRUE(scene->IsSucceeded());
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(first.Result(), nullptr) << "the first run ends empty";
    EXPECT_EQ(scene->GetAwaiter().Result(), scene->Result);
    EXPECT_NE(scene->Result, nullptr);
    EXPECT_FALSE(delivery->Prompter.IsUp());
}

// Bundle load errors: their class, no prompt for a bundle a running operation needs, and none
// at all after the prompt without retry.
TEST_F(ServiceTest, LoadErrorsAreClassedAndPromptedOnceForGood)
{
    Make(ThirteenPacks(), Fetched);
    using Handler = ZelvanAssetDeliveryService::ErrorHandler;
    try
    {
        try
        {
            throw std::runtime_error("write failed: ENOSPC");
        }
        catch (...)
        {
            // Has to run inside the handler, because throw_with_nested attaches the exception
            // being handled. The outer text says nothing about storage, so the class must be found
            // in the nested ENOSPC, the system's code for a full device.
            std::throw_with_nested(std::runtime_error("Unable to open archive file: a.bundle"));
        }
    }
    catch (const std::exception& nested)
    {
        EXPECT_EQ(Handler::ClassifyLoadError(nested), Code::InsufficientStorage);
    }
    EXPECT_EQ(Handler::ClassifyLoadError(std::runtime_error("Connection reset error")), Code::NetworkError);
    EXPECT_EQ(Handler::ClassifyLoadError(RemoteProviderException("")), Code::NetworkError);
    // Matches neither storage nor network, so it falls to the general bundle error.
    EXPECT_EQ(Handler::ClassifyLoadError(std::runtime_error("CRC mismatch")), Code::AssetBundleLoadingError);

    const auto operation = service->DownloadBundlesAsync([](const auto& p) { return IdIn(p, {12}); }, {});
    const Engine::AssetOpBase none;
    // The operation passed in is a default one, so the archive name in the message is the link to
    // p12, which the running download needs.
    service->GetErrorHandler().HandleLoadError(none, std::runtime_error("Unable to open archive file: p12_b.bundle"));
    runtime.RunFrames(2);
    EXPECT_TRUE(delivery->Prompter.Shown.empty()) << "the operation handles its own bundle";

    // Off the main thread the first test runs where it is reported; the rest waits for the
    // main thread.
    std::thread reporter(
        [this, &none] {
            service->GetErrorHandler().HandleLoadError(none,
                                                       std::runtime_error("Unable to open archive file: p1_b.bundle"));
        });
    // Joining first keeps "none", captured by reference, in use by one thread at a time, and
    // ensures the report has been made before the empty list is checked.
    reporter.join();
    EXPECT_TRUE(delivery->Prompter.Shown.empty());
    runtime.RunFrames(2);
    ASSERT_EQ(delivery->Prompter.Shown.size(), 1u);
    EXPECT_EQ(delivery->Prompter.Shown[0].Message.Value(), "FatalError");
    EXPECT_FALSE(delivery->Prompter.Shown[0].RetryCallback);
    EXPECT_TRUE(service->GetErrorHandler().LoadErrorShown());
    // p2 is on the device and needed by no operation, just like p1, so only the earlier fatal
    // prompt explains the silence.
    service->GetErrorHandler().HandleLoadError(none, std::runtime_error("Unable to open archive file: p2_b.bundle"));
    runtime.RunFrames(2);
    EXPECT_EQ(delivery->Prompter.Shown.size(), 1u) << "nothing after the fatal prompt";
    // Nothing ever reports p12 as done, so the download is cancelled rather than left running when
    // the test ends.
    operation->Cancel();
}

// The background run: no events when all is ready; a pack stuck at no progress for 30 s is
// given up with Timeout and marked, so that its next load error is Timeout with a retry.
TEST_F(ServiceTest, AStalledBackgroundPackTimesOutAndItsNextLoadErrorSaysSo)
{
    Make(ThirteenPacks(), Fetched);
    int started = 0;
    int finished = 0;
    service->LoadingStarted().Add([&started](const std::vector<int32_t>&) { ++started; });
    service->LoadingFinished().Add([&finished] { ++finished; });
    const Engine::Task<> ready = service->DownloadBundlesAsync(ZelvanAssetDeliveryProviders{Provider(1)});
    EXPECT_TRUE(ready.IsCompletedSuccessfully());
    // One check covers both counters, as neither can go below zero.
    EXPECT_EQ(started + finished, 0);

    const Engine::Task<> run = service->DownloadBundlesAsync(ZelvanAssetDeliveryProviders{Provider(12)});
    EXPECT_TRUE(service->IsLoading());
    // 1,860 frames are 31 s at 60 frames a second, one second past the limit. No status is
    // reported for p12, so its progress never moves.
    runtime.RunFrames(60 * 31);
    runtime.RunFrames(2);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(service->IsLoading());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Text(*Events("bundle_download_end").back(), "error_code"), "Timeout");
    EXPECT_TRUE(service->TimedOutProviderIds().contains(12));
    EXPECT_TRUE(delivery->Prompter.Shown.empty()) << "background runs never prompt";

    // The same text for p1 gives a fatal prompt without retry in the test above; the timeout mark
    // is what changes the outcome for p12.
    service->GetErrorHandler().HandleLoadError(Engine::AssetOpBase(),
                                               std::runtime_error("Unable to open archive file: p12_b.bundle"));
    runtime.RunFrames(1);
    ASSERT_EQ(delivery->Prompter.Shown.size(), 1u);
    EXPECT_EQ(delivery->Prompter.Shown[0].ErrorCode, "Timeout");
    EXPECT_TRUE(delivery->Prompter.Shown[0].RetryCallback);
    EXPECT_FALSE(service->TimedOutProviderIds().contains(12)) << "the mark is used up";
}

// CancelDownloads ends the run after the current pack, which is ended Cancelled even though
// its request keeps reporting progress.
TEST_F(ServiceTest, CancelDownloadsEndsTheBackgroundRun)
{
    Make(ThirteenPacks(), Fetched);
    int finished = 0;
    service->LoadingFinished().Add([&finished] { ++finished; });
    // The order matters: p12 is under way when the cancel comes and p7 is still waiting, so a
    // single start event shows that the run stopped between them.
    const Engine::Task<> run = service->DownloadBundlesAsync(ZelvanAssetDeliveryProviders{Provider(12), Provider(7)});
    runtime.RunFrames(2);
    Report("p12", PackStatus::Downloading, 50);
    runtime.RunFrames(2);
    service->CancelDownloads();
    runtime.RunFrames(2);
    // Cancelling ends the run's task as a success, so whoever awaits it sees no exception; the
    // cancellation shows in the end event's error code.
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_FALSE(service->IsLoading());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Events("bundle_download_start").size(), 1u) << "p7 never started";
    EXPECT_EQ(Text(*Events("bundle_download_end").back(), "error_code"), "Cancelled");
}
