#include "AppTestSupport.h"

#include <set>

using namespace AppTests;

namespace
{
    void SeedArenaReached(int arena)
    {
        Engine::Storage::Prefs::SetString(
            "Battle_Progress", R"({"BattlesWon":6,"ArenaProgres":{"Unlocked":true,"ArenaRank":)" +
                                   std::to_string(arena) + R"(,"MaxArenaReached":)" + std::to_string(arena) + "}}");
        Engine::Storage::Prefs::Save();
    }

    // The shop's main row as the shipped game left it, and the expiry of its timer.
    struct Row
    {
        Engine::Reflect::Json::Any Offers;
        int64_t Expires = 0;
    };

    Row ReadRow(const std::vector<std::string>& records)
    {
        Row row;
        if (!records[0].empty())
            row.Offers = Engine::Reflect::Json::Any::parse(records[0]);
        const auto timers = Engine::Reflect::Json::Any::parse(records[1]);
        for (const auto& timer : timers.at("TimeComponents"))
            if (timer.at("Id") == "Shop_Card_Offers")
                row.Expires = timer.at("ExpireIn").at("_ticks").get<int64_t>();
        return row;
    }
} // namespace

// A player at the first arena has no card offers yet; past it, the shop's main row opens at the
// start with a card per slot, each a bundle of copies for gold or gems, and a daily timer; the
// next start shows the same offers until the timer runs out (filling a slot left empty).
TEST(Game, PastTheFirstArenaTheShopsCardOffersOpenAndKeepTheirCardsAcrossAStart)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    Engine::Testing::TemporaryFolder data;
    const auto start = [&] {
        return ReadRow(StartAndRead(data, server.BaseUrl(), {"Shop_Card_Offers", "Timers_Manager_Data"}));
    };

    Engine::Storage::Prefs::Open(data.Path());
    SeedArenaReached(1);
    Engine::Storage::Prefs::Close();
    const Row locked = start();
    EXPECT_TRUE(locked.Offers.is_null()) << locked.Offers.dump();

    Engine::Storage::Prefs::Open(data.Path());
    SeedArenaReached(2);
    Engine::Storage::Prefs::Close();
    const Row first = start();
    ASSERT_TRUE(first.Offers.is_object());
    EXPECT_EQ(first.Offers.at("SlotsUnlocked"), 3);
    const auto& offers = first.Offers.at("Offers");
    ASSERT_FALSE(offers.empty());
    EXPECT_LE(offers.size(), 3u);
    std::set<std::pair<int, int>> cards;
    for (const auto& offer : offers)
    {
        cards.insert({offer.at("CardType").get<int>(), offer.at("CardId").get<int>()});
        EXPECT_GE(offer.at("Count").get<int>(), 1) << offer.dump();
        EXPECT_GE(offer.at("Price").get<int>(), 1) << offer.dump();
        EXPECT_TRUE(offer.at("Currency") == "Gold" || offer.at("Currency") == "Gems") << offer.dump();
        EXPECT_FALSE(offer.at("Purchased").get<bool>());
    }
    EXPECT_EQ(cards.size(), offers.size()) << "each card once: " << offers.dump();
    EXPECT_NE(first.Expires, 0) << "the renewal timer is saved";

    // A rotation whose random picks met only cards already chosen leaves a slot empty; the next
    // start fills it and keeps the offers that were there.
    const Row second = start();
    const auto& kept = second.Offers.at("Offers");
    ASSERT_GE(kept.size(), offers.size()) << kept.dump();
    EXPECT_LE(kept.size(), 3u);
    for (size_t i = 0; i < offers.size(); ++i)
        EXPECT_EQ(kept[i], offers[i]) << "offer " << i;
    EXPECT_EQ(second.Expires, first.Expires);
}
