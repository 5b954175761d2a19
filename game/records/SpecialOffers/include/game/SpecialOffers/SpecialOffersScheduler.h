#pragma once

#include "game/SpecialOffers/SchedulableSpecialOfferSetting.h"
#include "game/SpecialOffers/SpecialOfferScheduler.h"
#include "game/SpecialOffers/SpecialOffersCatalogue.h"
#include "game/SpecialOffers/SpecialOffersUtility.h"

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using Korvel::Framework::Shop::SpecialOffers::ISpecialOfferConditions;

    // An offer system over a settings asset (TSetting) loaded on demand: the due test and the
    // id queries run on the asset's payload (TPayload) from the offers catalogue; the asset is
    // loaded, blocking, only when an offer is needed or an id is not in the payload, and given
    // back at DeInitialize. A failed load is logged and tried again at the next use. Concrete
    // schedulers supply the hooks.
    template <typename TSetting, typename TPayload = SpecialOfferPayload>
    class SpecialOffersScheduler : public SpecialOfferScheduler
    {
        static_assert(std::is_base_of_v<SchedulableSpecialOfferSetting, TSetting>);
        static_assert(std::is_base_of_v<SpecialOfferPayload, TPayload>);

    public:
        bool ShouldAddOffer(Engine::DateTime now, const ISpecialOfferConditions& input,
                            const SpecialOfferList& activeOffers) final
        {
            return OnShouldAddOffer(*m_Payload, now, input, activeOffers);
        }

        SpecialOfferList Offers() final { return CollectedOffers(); }

        std::shared_ptr<ISpecialOffer> GetNewOffer(const SpecialOfferList& activeOffers) final
        {
            TSetting* setting = LoadSetting();
            if (setting == nullptr)
                return nullptr;
            return OnGetNewOffer(*setting, CollectedOffers(), activeOffers);
        }

        void StartOffer(ISpecialOffer* offer, Engine::DateTime startedAt) final { OnStartOffer(offer, startedAt); }

        Engine::DateTime GetFirstOfferAdded(Engine::DateTime now) final
        {
            return OnGetFirstOfferAdded(*m_Payload, now);
        }

        SpecialOfferList GetOffers(const std::vector<std::string>& offerIds) final
        {
            const SpecialOfferList& offers = CollectedOffers();
            return OnFilterOffers(m_Setting.get(), offers, &offerIds);
        }

        bool ContainsOffer(const std::string& offerId) final
        {
            const std::vector<std::string>& ids = m_Payload->OfferIds;
            if (std::find(ids.begin(), ids.end(), offerId) != ids.end())
                return true;
            const SpecialOfferList& offers = CollectedOffers();
            return std::any_of(offers.begin(), offers.end(),
                               [&](const std::shared_ptr<ISpecialOffer>& offer)
                               { return offer != nullptr && offer->Id() == offerId; });
        }

        std::vector<std::string> OfferIds() const final
        {
            return m_Payload != nullptr ? m_Payload->OfferIds : std::vector<std::string>();
        }

        void Initialize(Boothstrap::IZelvanGameContext& context) final
        {
            m_Context = &context;
            std::shared_ptr<TPayload> payload;
            if (HasSettingReference())
                payload = SpecialOffersCatalogue::Get<TPayload>(m_SettingReference.Key());
            m_Payload = payload != nullptr ? payload : std::make_shared<TPayload>();
            OnInitialize(context, *m_Payload);
        }

        void DeInitialize() final
        {
            if (m_Setting != nullptr)
            {
                OnDeinitializeSetting(*m_Setting);
                ReleaseSettingAsset();
            }
            OnDeinitialize();
            m_Setting = nullptr;
            m_Context = nullptr;
        }

        // The payload in use; null before Initialize.
        const TPayload* Payload() const { return m_Payload.get(); }
        bool IsSettingLoaded() const { return m_Setting != nullptr; }

    protected:
        SpecialOffersScheduler() = default;
        SpecialOffersScheduler(const SpecialOffersScheduler&) = default;

        virtual void OnInitialize(Boothstrap::IZelvanGameContext&, TPayload&) {}
        virtual void OnDeinitialize() {}
        // Also after a failed load, with null.
        virtual void OnInitializeSetting(TSetting*, Boothstrap::IZelvanGameContext*) {}
        virtual void OnDeinitializeSetting(TSetting&) {}
        virtual bool OnShouldAddOffer(const TPayload& payload, Engine::DateTime now,
                                      const ISpecialOfferConditions& input, const SpecialOfferList& activeOffers) = 0;
        virtual Engine::DateTime OnGetFirstOfferAdded(const TPayload&, Engine::DateTime now) { return now; }
        virtual std::shared_ptr<ISpecialOffer> OnGetNewOffer(TSetting& setting, const SpecialOfferList& offers,
                                                             const SpecialOfferList& activeOffers) = 0;
        virtual void OnStartOffer(ISpecialOffer* offer, Engine::DateTime startedAt)
        {
            if (offer != nullptr)
                offer->Start(startedAt);
        }
        // The setting is null when it could not be loaded.
        virtual SpecialOfferList OnFilterOffers(TSetting*, const SpecialOfferList& offers,
                                                const std::vector<std::string>* offerIds)
        {
            return SpecialOffersUtility::FilterOffers(offers, offerIds);
        }

        Boothstrap::IZelvanGameContext* Context() const { return m_Context; }

        // The settings asset, loaded on first use; null when it cannot be loaded.
        TSetting* LoadSetting()
        {
            if (m_Setting != nullptr || !HasSettingReference())
                return m_Setting.get();
            const Engine::AssetOp<TSetting> load = m_SettingReference.LoadAssetAsync<TSetting>();
            m_Setting = load.WaitForCompletion();
            if (m_Setting == nullptr)
                ReportFailedLoad(load);
            OnInitializeSetting(m_Setting.get(), m_Context);
            return m_Setting.get();
        }

    private:
        // Collected once, on first use; empty for good when the first load fails.
        const SpecialOfferList& CollectedOffers()
        {
            if (!m_OffersCollected)
            {
                m_OffersCollected = true;
                m_Offers.reserve(256);
                if (TSetting* setting = LoadSetting())
                    setting->CollectOffers(m_Offers);
            }
            return m_Offers;
        }

        std::shared_ptr<TPayload> m_Payload = std::make_shared<TPayload>();
        std::shared_ptr<TSetting> m_Setting;
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
        SpecialOfferList m_Offers;
        bool m_OffersCollected = false;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers
