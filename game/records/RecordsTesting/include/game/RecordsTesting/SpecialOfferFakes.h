/*
 * Supplies special offers and the aggregator that lists them and reports on them, all driven by
 * the test. The aggregator hands out what the test puts in Active, marks an offer through the
 * offer's own Show and turns the calls that carry a placement into text entries. The list of
 * offers not yet shown is worked out from the offers' flags at each call, so showing one drops it
 * from the next answer. Products and a shared report list are held by raw pointer and must be kept
 * alive by the test.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "framework/Shop/IGameProduct.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "game/Shop/ISpecialOfferWithPrefab.h"
#include "game/Shop/IZelvanSpecialOffersAggregator.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Scripts::Testing
{
    // An offer of one product (none when not given), shown once the aggregator says so.
    class PlainOffer : public virtual Korvel::Framework::Shop::SpecialOffers::ISpecialOffer
    {
    public:
        PlainOffer(std::string id, Korvel::Framework::Shop::IGameProduct* product)
            : m_Id(std::move(id)), m_Product(product)
        {
        }
        std::string Id() const override { return m_Id; }
        std::string Name() const override { return m_Id; }
        bool WasShown() const override { return m_Shown; }
        // Time has no effect on the offer: it never expires, always has an hour left, and Start
        // and Update are ignored.
        bool Expired() const override { return false; }
        Engine::TimeSpan RemainingTime() const override { return Engine::TimeSpan::FromHours(1); }
        Korvel::Framework::Shop::IGameProduct* GetProduct() override { return m_Product; }
        void Start(Engine::DateTime) override {}
        void Update(Engine::DateTime) override {}
        void Load(const Korvel::Framework::Shop::SpecialOffers::ISpecialOfferData&) override {}
        // There is no data to save, so code that stores offers gets null here; IdOffer returns an
        // empty data object instead.
        std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOfferData> ToFLatData() const override
        {
            return nullptr;
        }
        // One-way: nothing in this class clears the flag again.
        void Show() override { m_Shown = true; }

    private:
        std::string m_Id;
        Korvel::Framework::Shop::IGameProduct* m_Product;
        bool m_Shown = false;
    };

    // Built with the two inherited arguments, the offer keeps a default-constructed view
    // reference.
    class ViewOffer final : public PlainOffer, public Scripts::Runtime::Shop::ISpecialOfferWithPrefab
    {
    public:
        using PlainOffer::PlainOffer;
        // Shown in the view asset at `prefab`.
        ViewOffer(std::string id, Korvel::Framework::Shop::IGameProduct* product, Engine::AssetRef prefab)
            : PlainOffer(std::move(id), product), m_Prefab(std::move(prefab))
        {
        }
        const Engine::AssetRef& PrefabReference() const override { return m_Prefab; }

    private:
        Engine::AssetRef m_Prefab;
    };

    // The active offers as a test sets them; every report is written down as
    // "what:offer@placement", into Reports or into a list the test shares with other fakes.
    class RecordingOffersAggregator final : public Scripts::Runtime::Shop::IZelvanSpecialOffersAggregator
    {
    public:
        ENGINE_DECLARE_BASES(RecordingOffersAggregator, IZelvanSpecialOffersAggregator);
        using ISpecialOffer = Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;
        using OfferPtr = std::shared_ptr<ISpecialOffer>;
        using OfferList = Korvel::Framework::Shop::SpecialOffers::SpecialOfferList;

        RecordingOffersAggregator() = default;
        // Keeps the address of the list, which must outlive the aggregator. Reports stays empty in
        // this case, and entries from several fakes sharing the list appear in call order.
        explicit RecordingOffersAggregator(std::vector<std::string>& reports) : m_Sink(&reports) {}

        OfferList Active;
        std::vector<std::string> Reports;

        const OfferList& GetActive() override { return Active; }
        // A filtered copy in Active's order: with a, b and c active and b already shown, the
        // answer is a, c.
        OfferList GetNotShown() override
        {
            OfferList list;
            for (const auto& offer : Active)
                if (!offer->WasShown())
                    list.push_back(offer);
            return list;
        }
        // Nothing in this class raises the event, not even a change to Active.
        Korvel::Framework::Shop::SpecialOffers::SpecialOfferEvent& OnOfferAdded() override { return m_Added; }
        void OfferBought(const OfferPtr&) override {}
        // Marks the offer as shown without a report; the overload with a placement does both.
        void Show(ISpecialOffer& offer) override { offer.Show(); }
        void AddOfferSystem(std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting>,
                            Engine::DateTime) override
        {
        }
        void OnUpdate() override {}
        void OnStart() override {}
        void AddOffer(Korvel::Framework::Shop::SpecialOffers::OfferType) override {}

        // Showing "gold" at "shop" sets its flag and then writes "show:gold@shop".
        void Show(ISpecialOffer& offer, const std::string& placement) override
        {
            offer.Show();
            Report("show", offer, placement);
        }
        // Only reports: the shown flag is left as it was, so a hidden offer does not return to
        // GetNotShown.
        void Hide(ISpecialOffer& offer, const std::string& placement) override { Report("hide", offer, placement); }
        void Purchase(ISpecialOffer& offer, const std::string& placement) override
        {
            Report("purchase", offer, placement);
        }
        // The outcome picks the word: "bought:gold@shop" on success, "failed:gold@shop" otherwise.
        // The offer is dereferenced and must not be null; OfferBought, by contrast, writes
        // nothing.
        void PurchaseCompleted(const OfferPtr& offer, bool successful, const std::string& placement) override
        {
            Report(successful ? "bought" : "failed", *offer, placement);
        }

    private:
        void Report(const char* what, const ISpecialOffer& offer, const std::string& placement)
        {
            (m_Sink != nullptr ? *m_Sink : Reports).push_back(std::string(what) + ":" + offer.Id() + "@" + placement);
        }

        // Null means the object's own Reports.
        std::vector<std::string>* m_Sink = nullptr;
        Korvel::Framework::Shop::SpecialOffers::SpecialOfferEvent m_Added;
    };
} // namespace Scripts::Testing
