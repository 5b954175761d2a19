/*
 * Replaces the shop services around special offers with versions a test can set and read back. The
 * offers and the purchase tier write to a report list owned by the test; sharing one list between
 * them keeps the order of events across both. The video check reports nothing and only decides
 * whether an offer counts as ready or stays waiting.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "game/PurchaseTier/PurchaseTierService.h"
#include "game/Shop/IVideoOfferPrepareService.h"
#include "game/Shop/IZelvanSpecialOffersAggregator.h"
#include "game/Testing/SpecialOfferFakes.h"

#include <memory>
#include <string>
#include <vector>

// The offers, the offer reports, the purchase tier and the video check as a test sets them; every
// report goes to one list, as "what:offer@placement".
namespace CommandsTesting
{
    using Reports = std::vector<std::string>;

    using Scripts::Testing::PlainOffer;
    using Scripts::Testing::ViewOffer;

    // Reports only the calls that carry a placement; most of the others do nothing. No call here
    // removes an offer from the active list, so the test controls its contents.
    class RecordingOffers final : public Scripts::Runtime::Shop::IZelvanSpecialOffersAggregator
    {
    public:
        ENGINE_DECLARE_BASES(RecordingOffers, IZelvanSpecialOffersAggregator);
        using OfferPtr = std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer>;
        using ISpecialOffer = Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;

        // The list is kept by reference and must outlive this object.
        explicit RecordingOffers(Reports& reports) : m_Reports(reports) {}

        // Filled directly by the test; adding here doesn't raise the offer-added event.
        Korvel::Framework::Shop::SpecialOffers::SpecialOfferList Active;

        // Hands out the list itself, so a caller holding the reference sees later changes.
        const Korvel::Framework::Shop::SpecialOffers::SpecialOfferList& GetActive() override { return Active; }
        // Builds a new list at each call from the offers' own shown state, so an offer drops out
        // once it reports that it was shown. The order of the active list is kept.
        Korvel::Framework::Shop::SpecialOffers::SpecialOfferList GetNotShown() override
        {
            Korvel::Framework::Shop::SpecialOffers::SpecialOfferList list;
            for (const auto& offer : Active)
                if (!offer->WasShown())
                    list.push_back(offer);
            return list;
        }
        Korvel::Framework::Shop::SpecialOffers::SpecialOfferEvent& OnOfferAdded() override { return m_Added; }
        // Leaves no report; a finished purchase is recorded by PurchaseCompleted instead.
        void OfferBought(const OfferPtr&) override {}
        // Passes the call to the offer but writes no report, unlike the overload with a placement.
        void Show(ISpecialOffer& offer) override { offer.Show(); }
        void AddOfferSystem(std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting>,
                            Engine::DateTime) override
        {
        }
        void OnUpdate() override {}
        void OnStart() override {}
        void AddOffer(Korvel::Framework::Shop::SpecialOffers::OfferType) override {}

        // The offer is told first, so its state has already changed when the report is written.
        void Show(ISpecialOffer& offer, const std::string& placement) override
        {
            offer.Show();
            Report("show", offer, placement);
        }
        void Hide(ISpecialOffer& offer, const std::string& placement) override { Report("hide", offer, placement); }
        void Purchase(ISpecialOffer& offer, const std::string& placement) override
        {
            Report("purchase", offer, placement);
        }
        // Success and failure differ only in the first word: an offer "a" at "hub" gives
        // "bought:a@hub" or "failed:a@hub". The pointer is dereferenced, so it must not be null.
        void PurchaseCompleted(const OfferPtr& offer, bool successful, const std::string& placement) override
        {
            Report(successful ? "bought" : "failed", *offer, placement);
        }

    private:
        // The one place where the offer report format is put together; tests compare these strings
        // exactly.
        void Report(const char* what, const ISpecialOffer& offer, const std::string& placement)
        {
            m_Reports.push_back(std::string(what) + ":" + offer.Id() + "@" + placement);
        }

        Reports& m_Reports;
        Korvel::Framework::Shop::SpecialOffers::SpecialOfferEvent m_Added;
    };

    // Writes down each impression as "impression:offer:bought".
    class RecordingTier final : public Scripts::Runtime::Services::PurchaseTier::IPurchaseTierService
    {
    public:
        ENGINE_DECLARE_BASES(RecordingTier, IPurchaseTierService);
        // Given the same list as the offers, it lets a test check whether an impression came
        // before or after a purchase.
        explicit RecordingTier(Reports& reports) : m_Reports(reports) {}

        int32_t GetPurchaseTier() const override { return 0; }
        int32_t GetPoints() const override { return 0; }
        // Accepts a null offer: with bought false it records "impression:none:not bought".
        void OfferImpression(bool bought, Korvel::Framework::Shop::SpecialOffers::ISpecialOffer* offer) override
        {
            m_Reports.push_back("impression:" + (offer != nullptr ? offer->Id() : "none") + ":" +
                                (bought ? "bought" : "not bought"));
        }
        bool IsEnabled() const override { return true; }

    private:
        Reports& m_Reports;
    };

    // Every offer is ready at once, unless Ready is false: then the check waits until its token
    // ends it.
    class VideoCheck final : public Scripts::Runtime::Shop::IVideoOfferPrepareService
    {
    public:
        ENGINE_DECLARE_BASES(VideoCheck, IVideoOfferPrepareService);
        // Read once when a check runs; setting it to true later doesn't release a check that is
        // already waiting.
        bool Ready = true;

        void RegisterOfferClips(const std::string&, const std::vector<Engine::AssetRef>&) override {}
        // Completes at once with a null object, so no clip is loaded.
        Engine::Task<std::shared_ptr<Engine::Object>> PrepareAsync(const Engine::AssetRef&,
                                                                   Engine::CancellationToken) override
        {
            return Engine::Task<std::shared_ptr<Engine::Object>>::FromResult(nullptr);
        }
        Engine::Task<bool> EnsureReadyForOfferAsync(Korvel::Framework::Shop::SpecialOffers::ISpecialOffer&,
                                                    Engine::CancellationToken token) override
        {
            if (Ready)
                co_return true;
            // Shared between the coroutine and the token's callback, so the source stays alive for
            // whichever uses it last.
            auto ended = std::make_shared<Engine::TaskCompletionSource<bool>>();
            // Cancelling gives the result false instead of a cancelled task, so the caller sees
            // "not ready". Without a cancel the check stays pending.
            token.Register([ended] { ended->TrySetResult(false); });
            co_return co_await ended->GetTask();
        }
    };
} // namespace CommandsTesting
