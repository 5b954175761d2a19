/*
 * Drives the ad, cross-promotion, session, sign-in, language and audio event kinds through fakes
 * and published messages, then compares the names and parameters that reach the recorder. The
 * fixture registers the fakes in a context and starts one set of kinds over them. Stop followed by
 * Start imitates a restart: the kinds are new, while the fakes and the repository keep their
 * contents. Since the kinds all write to one recorder, a test that checks the total number of
 * events also shows that no other kind reacted.
 */
#include "game/AnalyticsEvents/AdAndPromotionAnalyticsEvents.h"
#include "game/AnalyticsEvents/SessionAnalyticsEvents.h"

#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Map/MapInstance.h"
#include "game/ProfileTesting/FakeGameSession.h"
#include "game/ProfileTesting/FakePlayerSettings.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/ServicesTesting/FakeAnalytics.h"
#include "game/ServicesTesting/FakeCloudProfile.h"
#include "game/ServicesTesting/FakeCrossPromo.h"
#include "game/Settings/MapDefinition.h"
#include "game/SignIn/SignInServices.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include "AnalyticsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using AnalyticsTesting::Params;
using AnalyticsTesting::Text;
using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Analytics::AnalyticsValue;
using Scripts::Runtime::Analytics::ZelvanCrossPromoItem;
using Scripts::Runtime::Events::ChannelId;
namespace Events = Scripts::Runtime::AnalyticsEvents;

namespace
{
    // Owns the fakes and the kinds under test. A test acts on a fake or publishes a message, then
    // reads Recorder.Backend.
    class AdPromotionSessionEventsTest : public ::testing::Test
    {
    protected:
        // The fakes have to be registered before Start, because each kind is given the context in
        // Initialize.
        AdPromotionSessionEventsTest()
        {
            AnalyticsTesting::Register(m_Context, &Recorder, Ads.get(), &CrossPromo, &Session, &Player, &Maps, &Cloud,
                                       &Settings);
            Start();
        }
        // The message channels are static and outlive the fixture, so they are cleared here to
        // keep handlers from reaching the next test.
        ~AdPromotionSessionEventsTest() override
        {
            Stop();
            Messages::ClearAll();
        }

        // A new run: the kinds made afresh over the same repository, as the service makes them.
        void Start()
        {
            using Definitions = Events::AdImpressionAnalyticsEvent::ParamDefinitions;
            // Destroys the previous kinds, so a restart within a test must call Stop first, while
            // they can still be deinitialized.
            Kinds.clear();
            // The only kind here that is given the repository, and so the one whose counts are
            // expected to survive a restart.
            Kinds.push_back(std::make_unique<Events::AdImpressionAnalyticsEvent>(&Recorder, &Repository, "adImpression",
                                                                                 Definitions{}));
            Kinds.push_back(std::make_unique<Events::SignInServiceAnalyticsEvent>(&Recorder, Definitions{}));
            Kinds.push_back(std::make_unique<Events::KorvIdChangeAnalyticsEvent>(&Recorder, Definitions{}));
            Kinds.push_back(
                std::make_unique<Events::AudioSettingsChangedEvent>(&Recorder, "audio_changed", Definitions{}));
            Kinds.push_back(std::make_unique<Events::ChangeLanguageAnalyticsEvent>(&Recorder));
            auto session = std::make_unique<Events::SessionInfoAnalyticsEvent>(&Recorder, Definitions{});
            // Taken before the move, which leaves the local pointer empty. A restart replaces the
            // object, so tests should read SessionInfo afresh after Start.
            SessionInfo = session.get();
            Kinds.push_back(std::move(session));
            Kinds.push_back(std::make_unique<Events::CrossPromoImpressionAnalyticsEvent>(&Recorder, Definitions{}));
            Kinds.push_back(std::make_unique<Events::CrossPromoResultAnalyticsEvent>(&Recorder, Definitions{}));
            Kinds.push_back(std::make_unique<Events::CrossPromoRewardAnalyticsEvent>(&Recorder, Definitions{}));
            for (const auto& kind : Kinds)
                kind->Initialize(m_Context);
        }
        // Leaves the kinds in the vector, deinitialized but alive, so a test can check that they
        // stay silent until Start replaces them.
        void Stop()
        {
            for (const auto& kind : Kinds)
                kind->DeInitialize();
        }

        // Derives the texts from the id, so two promotions can be told apart in the events:
        // "tower" gives the guid "guid-tower" and the package "com.korvel.tower".
        static ZelvanCrossPromoItem Item(const std::string& id, int32_t reward)
        {
            ZelvanCrossPromoItem item;
            item.Id = id;
            item.TargetAppId = "com.korvel." + id;
            item.Impressions = 2;
            item.ImpressionGuid = "guid-" + id;
            item.Placement = "OfferPopup";
            item.Config.Id = id;
            item.Config.GemsReward = reward;
            item.Config.Priority = 1;
            item.Config.MaxImpressions = 3;
            // The folder, extension and query are there to be cut off: for "tower" the expected
            // "graphic" parameter is just "tower_banner".
            item.Config.ImageUrl = "https://cdn.example/promo/" + id + "_banner.png?v=2";
            return item;
        }

        // The parameters expected for a promotion built by Item with the same arguments. The fixed
        // numbers repeat those in Item, so a change there must be made here too. Result events add
        // their "action" at the end.
        static Params PromotionParams(const std::string& id, int32_t reward)
        {
            return {{"session_guid", Text("session")},
                    {"impression_guid", Text("guid-" + id)},
                    {"promo_id", Text(id)},
                    {"placement", Text("OfferPopup")},
                    {"package_name", Text("com.korvel." + id)},
                    {"reward_amount", AnalyticsValue(reward)},
                    {"reward_name", Text("gems")},
                    {"graphic", Text(id + "_banner")},
                    {"priority", AnalyticsValue(1)},
                    {"max_impressions", AnalyticsValue(3)},
                    {"impressions_count", AnalyticsValue(2)}};
        }

        Scripts::Testing::FakeAnalytics Recorder;
        // Belongs to the fixture and not to the kinds, which is what lets stored counts pass from
        // one Start to the next.
        Scripts::Testing::InMemoryAnalyticsRepository Repository;
        // Created by its initializer, so it already exists when the constructor body registers it.
        std::shared_ptr<Scripts::Runtime::AdEventRequest> Ads =
            Engine::DataAsset::Create<Scripts::Runtime::AdEventRequest>();
        Scripts::Testing::FakeCrossPromo CrossPromo;
        Scripts::Testing::FakeGameSession Session;
        Scripts::Testing::PlayerDetailsStub Player;
        Scripts::Testing::MapServiceStub Maps;
        Scripts::Testing::FakeCloudProfile Cloud;
        Scripts::Testing::FakePlayerSettings Settings;
        // Declared after the fakes and therefore destroyed before them, as the kinds are built
        // with pointers to Recorder and Repository.
        std::vector<std::unique_ptr<Events::GameAnalyticsEventBase>> Kinds;
        // Not owned; points into Kinds so that a test can call OnStart itself.
        Events::SessionInfoAnalyticsEvent* SessionInfo = nullptr;

    private:
        Scripts::Testing::FakeGameContext m_Context;
    };
} // namespace

// Five requests are followed through both counters. The three "shop_video" requests count 1, 2, 3
// for their place and in all. "battle_end" starts its own count at 1 while the total reaches 4.
// After the restart "shop_video" goes on to 4 and the total to 5.
TEST_F(AdPromotionSessionEventsTest, AdRequestsAreCountedPerSourceAndInAllAcrossARestart)
{
    for (int i = 0; i < 3; ++i)
        Ads->ShowRewarded([](bool) {}, "shop_video");
    Ads->ShowInterestial("battle_end");
    // New kinds over the same repository: counts held only in memory would start again at 1 and
    // fail the last two checks.
    Stop();
    Start();
    Ads->ShowRewarded([](bool) {}, "shop_video");

    const auto sent = Recorder.Backend.Named("adImpression");
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].Params, (Params{{"session_guid", Text("session")},
                                      {"ad_type", Text("rewarded_video")},
                                      {"place", Text("shop_video")},
                                      {"count", AnalyticsValue(1)},
                                      {"count_global", AnalyticsValue(1)}}));
    EXPECT_EQ(sent[3].Params, (Params{{"session_guid", Text("session")},
                                      {"ad_type", Text("interstitial")},
                                      {"place", Text("battle_end")},
                                      {"count", AnalyticsValue(1)},
                                      {"count_global", AnalyticsValue(4)}}));
    EXPECT_EQ(*sent[4].Find("count"), AnalyticsValue(4)) << "the counts came back after the restart";
    EXPECT_EQ(*sent[4].Find("count_global"), AnalyticsValue(5));
}

// Checks that each event describes the promotion active when it is recorded. "tower" is shown and
// clicked, then "farm" is closed and claimed; the different ids and rewards, 50 and 20, would
// reveal values left over from the click.
TEST_F(AdPromotionSessionEventsTest, APromotionsEventsCarryItsValuesAndACloseAfterAClickItsOwn)
{
    CrossPromo.Active = Item("tower", 50);
    CrossPromo.RecordImpression("tower", Scripts::Runtime::Analytics::CrossPromoPlacement::OfferPopup);
    CrossPromo.RecordImpressionClick("tower");
    // Swapped without a new impression, so the close has to take its values from the promotion
    // that is active now.
    CrossPromo.Active = Item("farm", 20);
    CrossPromo.RecordImpressionClose("farm");
    CrossPromo.RecordInstallationClaimed("farm");

    const auto& sent = Recorder.Backend.Events;
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].Name, "cross_promo_impression");
    EXPECT_EQ(sent[0].Params, PromotionParams("tower", 50));
    Params clicked = PromotionParams("tower", 50);
    clicked.emplace_back("action", Text("clicked"));
    EXPECT_EQ(sent[1].Name, "cross_promo_result");
    EXPECT_EQ(sent[1].Params, clicked);
    Params closed = PromotionParams("farm", 20);
    closed.emplace_back("action", Text("closed"));
    EXPECT_EQ(sent[2].Params, closed) << "the close sends the other promotion's values, not the cleared ones";
    EXPECT_EQ(sent[3].Name, "cross_promo_reward");
    // The reward event is compared without an "action", which only the two result events carry,
    // and still has the farm values after the close.
    EXPECT_EQ(sent[3].Params, PromotionParams("farm", 20));
}

// OnStart is called twice on the same kind, first with no map set and then with one, so the map
// name must be read at each call and not kept from Initialize.
TEST_F(AdPromotionSessionEventsTest, SessionInfoNamesTheLoadedMapOrNone)
{
    Session.Record.SessionNumber = 7;
    Player.ArenaRank = 4;
    Cloud.Id = "profile-9";
    SessionInfo->OnStart();
    Scripts::Runtime::Map::MapDefinition definition;
    definition.SceneName = "maps/Campaign1/map";
    Scripts::Runtime::Map::MapState state;
    // The state keeps the address of the definition, so the definition has to live until the
    // second OnStart has been sent.
    state.Definition = &definition;
    Scripts::Runtime::Map::MapInstance map(state);
    Maps.Current = &map;
    SessionInfo->OnStart();

    const auto sent = Recorder.Backend.Named("session_info");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Params, (Params{{"session_guid", Text("session")},
                                      {"session_counter", AnalyticsValue(7)},
                                      {"arena_ID", AnalyticsValue(4)},
                                      {"current_map_name", Text("none")},
                                      {"dataId", Text("profile-9")}}));
    // The scene name is expected whole, with its folders, unlike the shortened promotion image
    // name.
    EXPECT_EQ(*sent[1].Find("current_map_name"), Text("maps/Campaign1/map"));
}

// Triggers four sources one after another and expects one event from each, in the same order. The
// count of four also shows that starting the kinds sends nothing by itself.
TEST_F(AdPromotionSessionEventsTest, SignInIdentityLanguageAndAudioChangesAreSentAsTheyHappen)
{
    Scripts::Runtime::SignIn::SignInServiceInfo signIn;
    signIn.Type = Scripts::Runtime::SignIn::SignInServiceType::Facebook;
    signIn.ServiceAction = Scripts::Runtime::SignIn::SignInServiceAction::Login;
    signIn.FromKorvId = "old";
    signIn.ToKorvId = "new";
    // The message carries a pointer to the local struct, and the service and action values are
    // expected as lower-case words.
    Messages::Publish(ChannelId::SIGN_IN_SERVICE, &signIn);
    Scripts::Runtime::SignIn::KorvIdChangeInfo change;
    change.Type = Scripts::Runtime::SignIn::SignInServiceType::Default;
    change.ServiceAction = Scripts::Runtime::SignIn::SignInServiceAction::Clear;
    change.FromKorvId = "new";
    change.ToKorvId = "newer";
    // Differs from Type on purpose: "service" must be "default" and "korv_id_origin" "apple", so
    // mixing up the two fields would fail.
    change.OriginType = Scripts::Runtime::SignIn::SignInServiceType::Apple;
    Messages::Publish(ChannelId::KORV_ID_CHANGED, &change);
    // Set before the notification, which carries no language itself; the event has to read it from
    // the settings.
    Settings.Language = "Czech";
    Settings.OnLanguageChanged().Invoke();
    // Only the music switch is changed, so the expected true and false would expose swapped
    // parameters. The message has no payload, and the values come from the saved settings.
    Settings.Saved.MusicOff = true;
    Messages::Publish(ChannelId::AUDIO_SETTINGS_CHANGED);

    const auto& sent = Recorder.Backend.Events;
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].Name, "sign_in_service");
    EXPECT_EQ(sent[0].Params, (Params{{"session_guid", Text("session")},
                                      {"service", Text("facebook")},
                                      {"action", Text("login")},
                                      {"from_korv_id", Text("old")},
                                      {"to_korv_id", Text("new")}}));
    EXPECT_EQ(sent[1].Name, "korv_id_change");
    EXPECT_EQ(sent[1].Params, (Params{{"session_guid", Text("session")},
                                      {"service", Text("default")},
                                      {"action", Text("clear")},
                                      {"from_korv_id", Text("new")},
                                      {"to_korv_id", Text("newer")},
                                      {"korv_id_origin", Text("apple")}}));
    EXPECT_EQ(sent[2].Name, "language_set");
    EXPECT_EQ(sent[2].Params, (Params{{"session_guid", Text("session")}, {"language", Text("Czech")}}));
    EXPECT_EQ(sent[3].Name, "audio_changed");
    EXPECT_EQ(sent[3].Params, (Params{{"session_guid", Text("session")},
                                      {"music_off", AnalyticsValue(true)},
                                      {"sound_off", AnalyticsValue(false)}}));
}

// Uses a promotion, an ad request, the language notification and an audio message after Stop, so a
// subscription left behind by one of those kinds would show up as a recorded event.
TEST_F(AdPromotionSessionEventsTest, NothingIsSentOnceTheKindsAreDeInitialized)
{
    Stop();
    CrossPromo.Active = Item("farm", 20);
    CrossPromo.RecordInstallationClaimed("farm");
    Ads->ShowInterestial("battle_end");
    Settings.OnLanguageChanged().Invoke();
    Messages::Publish(ChannelId::AUDIO_SETTINGS_CHANGED);
    EXPECT_TRUE(Recorder.Backend.Events.empty());
    // The fixture's destructor calls Stop again, so the kinds are started once more to give it
    // initialized ones to shut down.
    Start();
}
