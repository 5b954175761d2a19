/*
 * Checks how a settings asset answers for the offers held by its definitions: listing them,
 * finding them by id, choosing a new one and starting one. The test definition returns a plain
 * list, and the test settings pick from it by a fixed rule while noting how many active offers
 * they were told of. The tests create the asset, fill m_OffersDefinitions directly and then query
 * it.
 */
#include "OfferFixtures.h"

#include "framework/SpecialOffers/SpecialOfferSettings.h"

#include <gtest/gtest.h>

using namespace Korvel::Framework::Shop::SpecialOffers;
using namespace Korvel::Framework::Shop::SpecialOffers::Testing;

namespace
{
    struct TestDefinition : ISpecialOffersDefinition
    {
        explicit TestDefinition(SpecialOfferList offers) : Offers(std::move(offers)) {}
        SpecialOfferList Offers;
        SpecialOfferList SpecialOffers() const override { return Offers; }
    };

    // Always due; picks the first offer of the first definition.
    class TestSettings final : public Engine::DataAssetOf<TestSettings, SpecialOfferSettings<TestDefinition>>
    {
    public:
        bool ShouldAddOffer(Engine::DateTime, const ISpecialOfferConditions&, const SpecialOfferList&) override
        {
            return true;
        }
        std::shared_ptr<ISpecialOffer> SelectNewOffer(const std::vector<TestDefinition>& offers,
                                                      const SpecialOfferList& activeOffers) override
        {
            // Kept so that a test can see that GetNewOffer passes its active offers on to this
            // choice.
            SeenActive = activeOffers.size();
            return offers.empty() || offers[0].Offers.empty() ? nullptr : offers[0].Offers[0];
        }
        size_t SeenActive = 0;
    };

    std::shared_ptr<TestOffer> Offer(const std::string& id)
    {
        return std::make_shared<TestOffer>(id, Engine::TimeSpan::FromHours(1));
    }

    std::vector<std::string> Ids(const SpecialOfferList& offers)
    {
        std::vector<std::string> ids;
        for (const auto& offer : offers)
            ids.push_back(offer->Id());
        return ids;
    }
} // namespace

TEST(SpecialOfferSettingsTest, AnAssetWithoutDefinitionsHasNoOffers)
{
    auto settings = Engine::DataAsset::Create<TestSettings>();
    EXPECT_TRUE(settings->Offers().empty());
    EXPECT_FALSE(settings->ContainsOffer("gems"));
    EXPECT_FALSE(settings->ContainsOffer(""));
    EXPECT_TRUE(settings->GetOffers({"gems"}).empty());
    // With nothing to choose from the result is null, so callers have to check it before use.
    EXPECT_EQ(settings->GetNewOffer({}), nullptr);
}

TEST(SpecialOfferSettingsTest, OffersFollowTheDefinitionsAndAnOfferListedTwiceComesTwice)
{
    auto shared = Offer("shared");
    auto settings = Engine::DataAsset::Create<TestSettings>();
    // Both definitions hold the same pointer, so the duplicate is one object reached twice, not
    // two offers with equal ids.
    settings->m_OffersDefinitions = {TestDefinition({Offer("a"), shared}), TestDefinition({shared, Offer("b")})};

    EXPECT_EQ(Ids(settings->Offers()), (std::vector<std::string>{"a", "shared", "shared", "b"}));
    // The result keeps the order of the definitions, not that of the ids asked for, and keeps the
    // duplicate.
    EXPECT_EQ(Ids(settings->GetOffers({"b", "shared"})), (std::vector<std::string>{"shared", "shared", "b"}));
    EXPECT_TRUE(settings->ContainsOffer("b"));
    EXPECT_FALSE(settings->ContainsOffer("c"));
    EXPECT_EQ(settings->GetNewOffer({shared})->Id(), "a");
    EXPECT_EQ(settings->SeenActive, 1u);

    const Engine::DateTime now(2026, 3, 1, 12, 0, 0);
    // Without a special rule the first date is simply the time passed in.
    EXPECT_EQ(settings->GetFirstOfferAdded(now), now);
    settings->StartOffer(shared.get(), now);
    EXPECT_TRUE(shared->Started);
    EXPECT_EQ(shared->StartedIn, now);
}
