#pragma once

#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/Map/MapInstance.h"
#include "game/SpecialOffers/SpecialOffersScheduler.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // A scheduler whose offer is due once a map is loaded for the first time: the next full
    // update of the aggregator gives that map's offer. Two new maps within one update interval
    // give one offer, for the later map. A subclass picks the offer for a map.
    template <typename T> class MapSpecialOfferScheduler : public SpecialOffersScheduler<T>
    {
    public:
        void HandleMapLoaded(int32_t mapId, Map::MapInstance* mapInstance)
        {
            if (mapInstance != nullptr && mapInstance->State().IsNew)
                m_NewlyLoadedMapId = mapId;
        }

        // The map waiting for its offer; -1 when none.
        int32_t NewlyLoadedMapId() const { return m_NewlyLoadedMapId; }

    protected:
        MapSpecialOfferScheduler() = default;
        MapSpecialOfferScheduler(const MapSpecialOfferScheduler& other)
            : SpecialOffersScheduler<T>(other), m_NewlyLoadedMapId(-1)
        {
        }

        // The offer for the map, or null.
        virtual std::shared_ptr<ISpecialOffer> OnGetNewOffer(T& setting, int32_t mapId) = 0;

        void OnInitialize(Boothstrap::IZelvanGameContext&, SpecialOfferPayload&) override
        {
            Korvel::Framework::Core::Messages::Subscribe(Events::ChannelId::Map::MAP_LOADED,
                                                         {this, &MapSpecialOfferScheduler::HandleMapLoaded});
        }

        void OnDeinitialize() override
        {
            Korvel::Framework::Core::Messages::Unsubscribe(Events::ChannelId::Map::MAP_LOADED,
                                                           {this, &MapSpecialOfferScheduler::HandleMapLoaded});
        }

        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime, const ISpecialOfferConditions&,
                              const SpecialOfferList&) override
        {
            return m_NewlyLoadedMapId != -1;
        }

        // The armed map is used up whether or not it has an offer. A settings asset that does not
        // load never gets here, so the map stays armed and is tried at every full update.
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(T& setting, const SpecialOfferList&,
                                                     const SpecialOfferList&) override
        {
            std::shared_ptr<ISpecialOffer> offer = OnGetNewOffer(setting, m_NewlyLoadedMapId);
            m_NewlyLoadedMapId = -1;
            return offer;
        }

    private:
        int32_t m_NewlyLoadedMapId = -1;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers
