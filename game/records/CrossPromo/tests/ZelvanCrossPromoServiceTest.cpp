/*
 * Runs the service against a hand-set clock, a fake remote configuration and a stub for the
 * player's purchases. Each GameRun stands for one launch, and tests that span two launches pass
 * the saved text of the first to the second. The event handlers it adds collect what the service
 * raises, so tests check events, list order and stored text together. The last test builds its own
 * context, because it needs the clock to be absent.
 */
#include "game/CrossPromo/ZelvanCrossPromoService.h"

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/CrossPromo/AppInstallDetector.h"
#include "framework/CrossPromo/RemoteSprite.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"
#include "game/Shop/ZelvanShopDataService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using Scripts::Runtime::Analytics::CrossPromoPlacement;
    using Scripts::Runtime::Analytics::RemoteSpriteStatus;
    using Scripts::Runtime::Analytics::ZelvanCrossPromoItem;
    using Scripts::Runtime::CrossPromo::ZelvanCrossPromoService;
    using Scripts::Runtime::Firebase::Testing::TestPersistenceContext;
    using Scripts::Runtime::RemoteConfig::RemotePromoItem;

    // The fields are filled by position, with the priority before the id. The duration is 86400
    // seconds, one day, which the expiry checks below rely on.
    RemotePromoItem Remote(const std::string& id, int32_t priority, bool forPayers = false,
                           const std::string& imageUrl = "")
    {
        return RemotePromoItem{priority, id, "com.studio." + id, 86400, 3, 50, forPayers, imageUrl};
    }

    // The player's purchases as the test sets them.
    class PayerStub final : public Scripts::Runtime::Shop::IZelvanShopDataService
    {
    public:
        ENGINE_DECLARE_BASES(PayerStub, IZelvanShopDataService);
        const Scripts::Runtime::Shop::ShopData& Data() const override { return Value; }
        // Follows Purchases, so a test turns the player into a payer in the middle of a run by
        // setting that number.
        bool IsPayer() const override { return Value.Purchases > 0; }
        Engine::Task<double> GetPriceRate(std::string, std::string) override { co_return 1.0; }
        Scripts::Runtime::Shop::ShopData Value;
    };

    // One run of the game: the record saved by the runs before it, the remote entries of this run.
    struct GameRun
    {
        explicit GameRun(std::vector<RemotePromoItem> remote, const std::string& saved = "")
        {
            // Has to be stored before Context.Start, because the service loads its record while
            // starting. An empty text means a launch with nothing saved.
            if (!saved.empty())
                Engine::Storage::Prefs::SetString("CrossPromo", saved);
            // Also set before the start, as the service reads the remote entries once, in OnStart.
            Config.Record.CrossPromoItems = std::move(remote);
            Context.Start({TestPersistenceContext::Descriptor(&Clock), TestPersistenceContext::Descriptor(&Config),
                           TestPersistenceContext::Descriptor(&Shop), TestPersistenceContext::Descriptor(&Service)});
            // The handlers capture this, so a GameRun must stay where it was built. Shown keeps
            // whole items, because tests look at their counts, GUIDs and expiry; for the other
            // events the id is enough.
            Service.ImpressionShown.Add([this](const ZelvanCrossPromoItem& item) { Shown.push_back(item); });
            Service.ImpressionClicked.Add([this](const ZelvanCrossPromoItem& item) { Clicked.push_back(item.Id); });
            Service.ImpressionClosed.Add([this](const ZelvanCrossPromoItem& item) { Closed.push_back(item.Id); });
            Service.InstallationClaimed.Add([this](const ZelvanCrossPromoItem& item) { Claimed.push_back(item.Id); });
        }

        std::vector<std::string> Order() const
        {
            // Needs the list to be set, which holds here because the clock, configuration and shop
            // are all registered.
            std::vector<std::string> ids;
            for (const ZelvanCrossPromoItem& item : *Service.CrossPromoItems())
                ids.push_back(item.Id);
            return ids;
        }
        std::string Active()
        {
            ZelvanCrossPromoItem item;
            // An empty text stands for no active promotion.
            return Service.TryGetActivePromoItem(item) ? item.Id : "";
        }
        std::string Saved() const { return Engine::Storage::Prefs::GetString("CrossPromo"); }

        // Members are built in this order and destroyed in reverse, so the runtime is there before
        // the others and goes last.
        Engine::Testing::HeadlessRuntime Runtime;
        TestPersistenceContext Context;
        Korvel::Framework::Testing::ManualClock Clock{
            Engine::DateTime(2027, 1, 4, 10, 0, 0, 0, Engine::DateTimeKind::Utc)};
        Scripts::Testing::FakeRemoteConfig Config;
        PayerStub Shop;
        ZelvanCrossPromoService Service{std::make_unique<Korvel::Framework::CrossPromo::AppInstallDetector>()};
        std::vector<ZelvanCrossPromoItem> Shown;
        std::vector<std::string> Clicked;
        std::vector<std::string> Closed;
        std::vector<std::string> Claimed;
    };
} // namespace

TEST(ZelvanCrossPromoServiceTest, SavedPromotionsTheRemoteNoLongerListsArePrunedAndTheRestSortByPriority)
{
    // The inner block ends the first launch before the second begins; the text is copied out
    // because the run is gone by then.
    std::string saved;
    {
        GameRun first({Remote("A", 1), Remote("B", 2)});
        first.Service.RecordImpression("A", CrossPromoPlacement::OfferPopup);
        first.Service.RecordImpression("B", CrossPromoPlacement::ShopScreen);
        saved = first.Saved();
    }
    // A is no longer listed, B moves from priority 2 to 5 and C is new with priority 1, so the
    // order is C, B.
    GameRun run({Remote("B", 5), Remote("C", 1)}, saved);
    EXPECT_EQ(run.Order(), (std::vector<std::string>{"C", "B"}));
    // B keeps the impression of the earlier launch. It was a shop impression, which counted
    // because it was the first.
    EXPECT_EQ((*run.Service.CrossPromoItems())[1].Impressions, 1);
    EXPECT_EQ((*run.Service.CrossPromoItems())[0].Impressions, 0);
    // Loading has dropped A from the record in memory, but nothing has been written yet, so the
    // stored text still names it.
    EXPECT_NE(run.Saved().find("\"A\""), std::string::npos) << "pruned only when saved";

    // Recording for C writes the whole list, which is what finally removes A from the stored text.
    run.Service.RecordImpression("C", CrossPromoPlacement::OfferPopup);
    EXPECT_EQ(run.Saved().find("\"A\""), std::string::npos) << run.Saved();
    // The saved fields, in their order.
    const std::string text = run.Saved();
    size_t at = 0;
    for (const char* field :
         {"\"Id\"", "\"ExpireAt\"", "\"Impressions\"", "\"Rewarded\"", "\"ImpressionGuid\"", "\"Placement\""})
    {
        // Each search starts at the previous hit, so a field written out of order is not found and
        // the test fails.
        const size_t next = text.find(field, at);
        ASSERT_NE(next, std::string::npos) << field << " in " << text;
        at = next;
    }
}

TEST(ZelvanCrossPromoServiceTest, EqualPrioritiesKeepKnownPromotionsBeforeNewOnes)
{
    std::string saved;
    {
        GameRun first({Remote("K2", 1), Remote("K1", 1)});
        // One impression is enough to make both promotions known, because a save writes the whole
        // list: K2, K1.
        first.Service.RecordImpression("K1", CrossPromoPlacement::OfferPopup);
        saved = first.Saved();
    }
    // The remote list names K1 before K2, yet the saved order K2, K1 wins. The new N1 and N2
    // follow in remote order, and Z comes first by its priority 0.
    GameRun run({Remote("N1", 1), Remote("K1", 1), Remote("K2", 1), Remote("N2", 1), Remote("Z", 0)}, saved);
    EXPECT_EQ(run.Order(), (std::vector<std::string>{"Z", "K2", "K1", "N1", "N2"}));
}

TEST(ZelvanCrossPromoServiceTest, AShopImpressionCountsOnlyAsTheFirstAndEveryImpressionGetsANewGuid)
{
    GameRun run({Remote("castles", 1)});
    struct Step
    {
        CrossPromoPlacement Placement;
        int32_t Impressions;
        const char* PlacementName;
    };
    // Covers both sides of the rule: a shop impression as the first and as a repeat, then a popup,
    // then a shop impression after a popup.
    const Step steps[] = {
        {CrossPromoPlacement::ShopScreen, 1, "ShopScreen"},
        {CrossPromoPlacement::ShopScreen, 1, "ShopScreen"},
        {CrossPromoPlacement::OfferPopup, 2, "OfferPopup"},
        {CrossPromoPlacement::ShopScreen, 2, "ShopScreen"},
    };
    std::vector<std::string> guids;
    for (const Step& step : steps)
    {
        // A minute passes before each impression, so the first falls at 10:01 and the last at
        // 10:04. An expiry renewed by a later impression would differ from 10:01 the next day and
        // be noticed.
        run.Clock.Advance(60.0);
        run.Service.RecordImpression("castles", step.Placement);
        const ZelvanCrossPromoItem& item = run.Shown.back();
        EXPECT_EQ(item.Impressions, step.Impressions) << step.PlacementName;
        EXPECT_EQ(item.Placement, step.PlacementName);
        // The usual text form of a GUID: 32 hexadecimal digits and 4 hyphens.
        EXPECT_EQ(item.ImpressionGuid.size(), 36u);
        // Compared with every earlier GUID, not just the last, and also for impressions that did
        // not count.
        for (const std::string& earlier : guids)
            EXPECT_NE(item.ImpressionGuid, earlier);
        guids.push_back(item.ImpressionGuid);
        // The expiry comes from the first impression only.
        EXPECT_EQ(item.ExpireAt, Engine::DateTime(2027, 1, 5, 10, 1, 0));
    }
    EXPECT_EQ(run.Shown.size(), 4u);
    // An unknown id is ignored without an event, so the totals below stay at 4 and 0.
    run.Service.RecordImpression("unknown", CrossPromoPlacement::OfferPopup);
    run.Service.RecordImpressionClick("unknown");
    EXPECT_EQ(run.Shown.size(), 4u);
    EXPECT_TRUE(run.Clicked.empty());
}

TEST(ZelvanCrossPromoServiceTest, APromotionRunsItsDurationFromTheFirstImpressionInclusive)
{
    GameRun run({Remote("castles", 1)});
    run.Service.RecordImpression("castles", CrossPromoPlacement::ShopScreen);
    // Exactly 86400 seconds after the impression at 10:00 on the day before: the promotion is
    // still active at the expiry itself.
    run.Clock.Utc = Engine::DateTime(2027, 1, 5, 10, 0, 0, 0, Engine::DateTimeKind::Utc);
    EXPECT_EQ(run.Active(), "castles");
    // One tick later the clock is past the expiry, and the promotion is gone.
    run.Clock.Utc = run.Clock.Utc.AddTicks(1);
    EXPECT_EQ(run.Active(), "");
}

TEST(ZelvanCrossPromoServiceTest, ThePayerTestIsMadeAtEveryQuery)
{
    // The entry for payers has the better priority, so it is the payer test that passes it over at
    // first.
    GameRun run({Remote("for-payers", 1, true), Remote("for-others", 2, false)});
    EXPECT_EQ(run.Active(), "for-others");
    // Changed without a restart: the next query has to ask the shop again, not remember its
    // earlier answer.
    run.Shop.Value.Purchases = 1;
    EXPECT_EQ(run.Active(), "for-payers");
}

TEST(ZelvanCrossPromoServiceTest, AClaimedPromotionNeverComesBack)
{
    std::string saved;
    {
        GameRun first({Remote("castles", 1), Remote("later", 2)});
        first.Service.RecordImpression("castles", CrossPromoPlacement::OfferPopup);
        first.Service.RecordImpressionClick("castles");
        first.Service.RecordImpressionClose("castles");
        // The claim removes castles from the offers in the same run, so later becomes the active
        // one.
        first.Service.RecordInstallationClaimed("castles");
        EXPECT_EQ(first.Clicked, std::vector<std::string>{"castles"});
        EXPECT_EQ(first.Closed, std::vector<std::string>{"castles"});
        EXPECT_EQ(first.Claimed, std::vector<std::string>{"castles"});
        EXPECT_EQ(first.Active(), "later");
        saved = first.Saved();
    }
    GameRun run({Remote("castles", 1), Remote("later", 2)}, saved);
    // The claim has travelled through the saved text. castles is still listed, and first by
    // priority, but is passed over.
    EXPECT_TRUE((*run.Service.CrossPromoItems())[0].Rewarded);
    EXPECT_EQ(run.Active(), "later");
}

TEST(ZelvanCrossPromoServiceTest, ThePictureStateFollowsTheEntrysAddress)
{
    // Has to exist before the run, since the warning about the address is logged while the service
    // starts.
    Engine::Log::ScopedCapture log;
    // One entry without an address and one whose ftp address is refused: neither gets a picture
    // object, but their statuses differ.
    GameRun run({Remote("plain", 1), Remote("odd", 2, false, "ftp://cdn.example.org/odd.png")});
    ZelvanCrossPromoItem item;
    ASSERT_TRUE(run.Service.TryGetActivePromoItem(item));
    EXPECT_EQ(item.Id, "plain");
    EXPECT_EQ(item.SpriteStatus, RemoteSpriteStatus::Loaded);
    EXPECT_EQ(item.m_RemoteSprite, nullptr);

    // Claiming plain takes it out of the way, so the next query reaches odd.
    run.Service.RecordInstallationClaimed("plain");
    ASSERT_TRUE(run.Service.TryGetActivePromoItem(item));
    EXPECT_EQ(item.Id, "odd");
    EXPECT_EQ(item.SpriteStatus, RemoteSpriteStatus::Failed);
    EXPECT_TRUE(log.Contains("Cross-promotion 'odd': its picture address 'ftp://cdn.example.org/odd.png' is not an "
                             "absolute http or https address"))
        << testing::PrintToString(log.Messages());
}

TEST(ZelvanCrossPromoServiceTest, TheFirstQueryThatFindsAPromotionActiveStartsItsPicture)
{
    // The address is on the machine itself, so no outside server is needed; the test looks at the
    // state right after the query and needs no answer.
    GameRun run({Remote("castles", 1, false, "http://127.0.0.1:9/castles.png")});
    // Starting the service does not fetch pictures; the status is still Idle until a query selects
    // the promotion.
    ASSERT_EQ((*run.Service.CrossPromoItems())[0].SpriteStatus, RemoteSpriteStatus::Idle);
    ZelvanCrossPromoItem item;
    ASSERT_TRUE(run.Service.TryGetActivePromoItem(item));
    EXPECT_EQ(item.SpriteStatus, RemoteSpriteStatus::Loading);
    // The caller's copy and the listed item share one picture object, so both follow the same
    // download.
    EXPECT_EQ(item.m_RemoteSprite, (*run.Service.CrossPromoItems())[0].m_RemoteSprite);
    run.Service.DeInitialize();
    // The run added a handler of its own at the start, so an empty event shows that DeInitialize
    // removed it.
    EXPECT_TRUE(run.Service.ImpressionShown.Empty());
}

TEST(ZelvanCrossPromoServiceTest, WithoutTheClockAtTheStartNoPromotionIsOffered)
{
    Engine::Log::ScopedCapture log;
    Engine::Testing::HeadlessRuntime runtime;
    TestPersistenceContext context;
    Scripts::Testing::FakeRemoteConfig config;
    config.Record.CrossPromoItems = {Remote("castles", 1)};
    ZelvanCrossPromoService service{std::make_unique<Korvel::Framework::CrossPromo::AppInstallDetector>()};
    // Neither the clock nor the shop is registered here. GameRun cannot be used, as it registers
    // both.
    context.Start({TestPersistenceContext::Descriptor(&config), TestPersistenceContext::Descriptor(&service)});
    ZelvanCrossPromoItem item;
    EXPECT_FALSE(service.TryGetActivePromoItem(item));
    // Has to return quietly: no list was set, so the id is not found and the missing clock is
    // never asked for the time.
    service.RecordImpression("castles", CrossPromoPlacement::OfferPopup);
    EXPECT_TRUE(log.Contains("No cross-promotion: the clock, the remote configuration or the shop's data is not "
                             "registered."));
}
