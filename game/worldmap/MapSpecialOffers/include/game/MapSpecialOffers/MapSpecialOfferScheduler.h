#pragma once

#include "engine/core/Transient.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/Events/ChannelId.h"
#include "game/Map/MapInstance.h"
#include "game/SpecialOffers/DefinitionSettings.h"
#include "game/SpecialOffers/SpecialOffersScheduler.h"

#include <cstdint>
#include <memory>
#include <vector>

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
            m_Messages->Add(Events::ChannelId::Map::MAP_LOADED, {this, &MapSpecialOfferScheduler::HandleMapLoaded});
        }

        void OnDeinitialize() override { m_Messages->Stop(); }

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
        // Last, so that it ends first when the scheduler goes.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };
    // The offer of one map.
    struct MapSingleSpecialOfferDefinition : ISpecialOffersDefinition
    {
        int32_t MapId = 0;
        std::shared_ptr<SpecialOfferWithPrefab> Offer;

        SpecialOfferList SpecialOffers() const override
        {
            return Offer != nullptr ? SpecialOfferList{Offer} : SpecialOfferList{};
        }
    };

    // The bundles of one map.
    struct MapMultiSpecialOfferDefinition : ISpecialOffersDefinition
    {
        int32_t MapId = 0;
        std::vector<std::shared_ptr<MultipleProductsSpecialOfferWithPrefab>> Offers;

        SpecialOfferList SpecialOffers() const override { return SpecialOfferList(Offers.begin(), Offers.end()); }
    };

    class MapSingleSpecialOfferSettings final
        : public Engine::DataAssetOf<MapSingleSpecialOfferSettings, DefinitionSettings<MapSingleSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(MapSingleSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };

    class MapMultiSpecialOfferSettings final
        : public Engine::DataAssetOf<MapMultiSpecialOfferSettings, DefinitionSettings<MapMultiSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(MapMultiSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };

    namespace detail
    {
        template <typename TDefinition>
        const TDefinition* FindMapDefinition(const std::vector<TDefinition>& definitions, int32_t mapId)
        {
            for (const TDefinition& definition : definitions)
                if (definition.MapId == mapId)
                    return &definition;
            return nullptr;
        }
    } // namespace detail

    // The offer of the first definition of the map.
    class MapSingleSpecialOfferScheduler final
        : public Engine::DataAssetOf<MapSingleSpecialOfferScheduler,
                                     MapSpecialOfferScheduler<MapSingleSpecialOfferSettings>>
    {
    protected:
        using MapSpecialOfferScheduler<MapSingleSpecialOfferSettings>::OnGetNewOffer;
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(MapSingleSpecialOfferSettings& setting, int32_t mapId) override
        {
            const auto* definition = detail::FindMapDefinition(setting.Definitions(), mapId);
            return definition != nullptr ? definition->Offer : nullptr;
        }
    };

    // A bundle drawn uniformly among those of the first definition of the map.
    class MapMultiSpecialOfferScheduler final
        : public Engine::DataAssetOf<MapMultiSpecialOfferScheduler,
                                     MapSpecialOfferScheduler<MapMultiSpecialOfferSettings>>
    {
    protected:
        using MapSpecialOfferScheduler<MapMultiSpecialOfferSettings>::OnGetNewOffer;
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(MapMultiSpecialOfferSettings& setting, int32_t mapId) override
        {
            const auto* definition = detail::FindMapDefinition(setting.Definitions(), mapId);
            if (definition == nullptr || definition->Offers.empty())
                return nullptr;
            return definition->Offers[static_cast<size_t>(
                Engine::Random::Range(0, static_cast<int32_t>(definition->Offers.size())))];
        }
    };

    // Files the map settings assets and schedulers under their designer-file names.
    void RegisterMapSpecialOfferTypes();
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::MapSingleSpecialOfferDefinition>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::MapSingleSpecialOfferDefinition;
    return Record<T>("MapSingleSpecialOfferDefinition").Field("MapId", &T::MapId).Field("Offer", &T::Offer);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::MapMultiSpecialOfferDefinition>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::MapMultiSpecialOfferDefinition;
    return Record<T>("MapMultiSpecialOfferDefinition").Field("MapId", &T::MapId).Field("Offers", &T::Offers);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::MapSingleSpecialOfferSettings>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeSettings<
        Scripts::Runtime::Shop::SpecialOffers::MapSingleSpecialOfferSettings>("MapSingleSpecialOfferSettings");
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::MapMultiSpecialOfferSettings>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeSettings<
        Scripts::Runtime::Shop::SpecialOffers::MapMultiSpecialOfferSettings>("MapMultiSpecialOfferSettings");
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::MapSingleSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::MapSingleSpecialOfferScheduler;
    return Record<T>("MapSingleSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>();
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::MapMultiSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::MapMultiSpecialOfferScheduler;
    return Record<T>("MapMultiSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>();
}
