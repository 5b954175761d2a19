/*
 * Provides offers and an offer system whose behaviour a test sets directly. TestOffer keeps its
 * state in public fields and derives its remaining time only in Update, from the time the test
 * passes in. TestMultipleOffer adds a choice among several products and a list of purchases.
 * TestSystem hands out a fixed list of offers one after another and records what it was asked, so
 * a test can check both the answers and the calls.
 */
#pragma once

#include "framework/Shop/ShopProduct.h"
#include "framework/SpecialOffers/ISpecialOffersSetting.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Framework::Shop::SpecialOffers::Testing
{
    // A single-product offer that runs for Duration from its start, as the game's offers do.
    class TestOffer : public virtual ISpecialOffer
    {
    public:
        TestOffer(std::string id, Engine::TimeSpan duration) : Duration(duration), m_Id(std::move(id)) {}

        std::string Id() const override { return m_Id; }
        std::string Name() const override { return m_Id; }
        bool WasShown() const override { return Showed; }
        // Exactly zero time left is not yet expired. A new offer starts out at minus one second,
        // so it counts as expired until it is started and updated.
        bool Expired() const override { return m_Remaining < Engine::TimeSpan(); }
        Engine::TimeSpan RemainingTime() const override { return m_Remaining; }
        IGameProduct* GetProduct() override { return &m_Product; }
        void Start(Engine::DateTime startedAt) override
        {
            Started = true;
            // Starting an offer again makes it count as not shown.
            Showed = false;
            StartedIn = startedAt;
        }
        void Update(Engine::DateTime now) override
        {
            // With a Duration of 1 h and a start at 10:00, an update at 10:40 leaves 20 min and
            // one at 11:30 leaves minus 30 min, which makes the offer expired. A time before the
            // start is not treated specially and gives more than Duration.
            m_Remaining = Started ? (StartedIn + Duration) - now : Engine::TimeSpan::FromSeconds(-1);
        }
        void Load(const ISpecialOfferData& data) override
        {
            // The cast is to a reference, so a record of another type throws std::bad_cast, where
            // SpecialOffer::Load ignores it.
            const auto& record = dynamic_cast<const SpecialOfferData&>(data);
            Started = record.Started;
            Showed = record.Showed;
            StartedIn = record.StartedIn.DateTime();
        }
        std::shared_ptr<ISpecialOfferData> ToFLatData() const override
        {
            auto data = std::make_shared<SpecialOfferData>();
            data->ProductId = m_Id;
            data->StartedIn = StartedIn;
            data->Started = Started;
            data->Showed = Showed;
            return data;
        }
        void Show() override { Showed = true; }

        Engine::TimeSpan Duration;
        Engine::DateTime StartedIn;
        bool Started = false;
        bool Showed = false;

    protected:
        using Product = InGameProduct;
        std::string m_Id;
        Engine::TimeSpan m_Remaining = Engine::TimeSpan::FromSeconds(-1);
        Product m_Product;
    };

    // An offer of several products; the chosen product is the one GetProduct hands out.
    class TestMultipleOffer final : public TestOffer, public IMultipleProductsSpecialOffer
    {
    public:
        // The count must be at least 1, because the first product is chosen at once. The vector
        // keeps its size afterwards, so the product pointers handed out stay valid as long as the
        // offer is neither copied over nor destroyed.
        TestMultipleOffer(std::string id, Engine::TimeSpan duration, int productCount, bool eachProduct)
            : TestOffer(std::move(id), duration), m_Products(static_cast<size_t>(productCount)),
              m_EachProduct(eachProduct)
        {
            m_Chosen = &m_Products.front();
        }

        IGameProduct* GetProduct() override { return m_Chosen; }
        bool AllowBuyEachProduct() const override { return m_EachProduct; }
        const std::vector<std::string>& BoughtProducts() const override { return m_Bought; }
        std::vector<IGameProduct*> OfferProducts() override
        {
            std::vector<IGameProduct*> all;
            for (auto& product : m_Products)
                all.push_back(&product);
            return all;
        }
        // The pointer is taken unchecked; null or a foreign product is then what GetProduct
        // returns.
        void ChoseProduct(IGameProduct* product) override { m_Chosen = product; }
        // Records the product's position as text, so the second product is noted as "1". A product
        // that is not part of the offer adds nothing, and one reported twice is listed twice.
        void SetProductBought(IGameProduct* product) override
        {
            for (size_t index = 0; index < m_Products.size(); ++index)
                if (&m_Products[index] == product)
                    m_Bought.push_back(std::to_string(index));
        }
        // Compares the number of reports with the number of products, so a test should report each
        // product once.
        bool AllBought() const override { return m_Bought.size() >= m_Products.size(); }

    private:
        std::vector<Product> m_Products;
        bool m_EachProduct;
        IGameProduct* m_Chosen = nullptr;
        std::vector<std::string> m_Bought;
    };

    // An offer system run by the test: due when Due says so, it gives its offers in turn.
    class TestSystem final : public ISpecialOffersSetting
    {
    public:
        explicit TestSystem(SpecialOfferList offers = {}) : m_Offers(std::move(offers)) {}

        bool ShouldAddOffer(Engine::DateTime, const ISpecialOfferConditions& input, const SpecialOfferList&) override
        {
            // Noted before the throw, so a test can see that a broken system was asked.
            SeenLastAdded.push_back(input.LastOfferAdded());
            if (Throw)
                throw std::runtime_error("the system broke");
            return Due;
        }
        SpecialOfferList Offers() override { return m_Offers; }
        std::shared_ptr<ISpecialOffer> GetNewOffer(const SpecialOfferList& activeOffers) override
        {
            SeenActive.push_back(activeOffers.size());
            // Each offer is given once, in list order; after the last one the answer is null for
            // good.
            return m_Next < m_Offers.size() ? m_Offers[m_Next++] : nullptr;
        }
        void StartOffer(ISpecialOffer* offer, Engine::DateTime startedAt) override
        {
            if (offer != nullptr)
                offer->Start(startedAt);
        }
        // With the default of zero the first offer counts as added right now.
        Engine::DateTime GetFirstOfferAdded(Engine::DateTime now) override { return now - FirstOfferAddedEarlier; }
        // The result follows the order of the system's own list, not that of the ids. Unknown ids
        // are skipped, and an id asked for twice does not repeat its offer.
        SpecialOfferList GetOffers(const std::vector<std::string>& offerIds) override
        {
            SpecialOfferList found;
            for (const auto& offer : m_Offers)
                if (std::find(offerIds.begin(), offerIds.end(), offer->Id()) != offerIds.end())
                    found.push_back(offer);
            return found;
        }
        bool ContainsOffer(const std::string& offerId) override { return !GetOffers({offerId}).empty(); }

        bool Due = false;
        bool Throw = false;
        Engine::TimeSpan FirstOfferAddedEarlier;
        // One entry for each ShouldAddOffer call, in call order.
        std::vector<Engine::DateTime> SeenLastAdded;
        // The number of active offers passed to each GetNewOffer call.
        std::vector<size_t> SeenActive;

    private:
        SpecialOfferList m_Offers;
        size_t m_Next = 0;
    };
} // namespace Korvel::Framework::Shop::SpecialOffers::Testing
