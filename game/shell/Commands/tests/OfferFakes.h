/*
 * Replaces the purchase tier and the video preparation service with small fakes that hold no game
 * state. RecordingTier appends to a list the test owns, so fakes that share that list leave their
 * entries in the order the calls were made. VideoCheck answers its readiness question at once or
 * only through the caller's cancellation token, which lets a test hold a caller at that await.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "game/PurchaseTier/PurchaseTierService.h"
#include "game/RecordsTesting/SpecialOfferFakes.h"
#include "game/Shop/IVideoOfferPrepareService.h"
#include "game/Shop/IZelvanSpecialOffersAggregator.h"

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

    using RecordingOffers = Scripts::Testing::RecordingOffersAggregator;

    // Writes down each impression as "impression:offer:bought".
    class RecordingTier final : public Scripts::Runtime::Services::PurchaseTier::IPurchaseTierService
    {
    public:
        ENGINE_DECLARE_BASES(RecordingTier, IPurchaseTierService);
        // Keeps a reference, not a copy: the list must outlive this object, and the test reads the
        // entries from its own variable.
        explicit RecordingTier(Reports& reports) : m_Reports(reports) {}

        int32_t GetPurchaseTier() const override { return 0; }
        int32_t GetPoints() const override { return 0; }
        void OfferImpression(bool bought, Korvel::Framework::Shop::SpecialOffers::ISpecialOffer* offer) override
        {
            // A null offer is written as "none", so such a call still leaves an entry. An offer
            // with the id "castle" that was not bought gives "impression:castle:not bought".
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
        // Read once per check, before any wait: setting it to true later does not release a check
        // that is already waiting.
        bool Ready = true;

        void RegisterOfferClips(const std::string&, const std::vector<Engine::AssetRef>&) override {}
        Engine::Task<std::shared_ptr<Engine::Audio::VideoClip>> PrepareAsync(const Engine::AssetRef&,
                                                                             Engine::CancellationToken) override
        {
            return Engine::Task<std::shared_ptr<Engine::Audio::VideoClip>>::FromResult(nullptr);
        }
        void SetAudioEnabled(bool) override {}
        std::shared_ptr<Engine::Render::RenderTexture> GetIntroRenderTexture() const override { return nullptr; }
        std::shared_ptr<Engine::Render::RenderTexture> GetLoopRenderTexture() const override { return nullptr; }
        Engine::Event<>& OnIntroEnded() override { return m_IntroEnded; }
        Engine::Task<bool> EnsureReadyForOfferAsync(Korvel::Framework::Shop::SpecialOffers::ISpecialOffer&,
                                                    Engine::CancellationToken token) override
        {
            if (Ready)
                co_return true;
            // The callback holds its own shared reference, so the completion source lives as long
            // as the token may call it. Cancelling gives the result false, not an exception; with
            // a token that is never cancelled the task does not complete.
            auto ended = std::make_shared<Engine::TaskCompletionSource<bool>>();
            token.Register([ended] { ended->TrySetResult(false); });
            co_return co_await ended->GetTask();
        }

    private:
        Engine::Event<> m_IntroEnded;
    };
} // namespace CommandsTesting
