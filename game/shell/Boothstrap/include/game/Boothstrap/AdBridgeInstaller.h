/*
 * Two scene components that add to the game context when RegisterServices is called on them. Each
 * keeps what it holds in a transient shared pointer, so the header needs only forward declarations
 * of the held types. The ad installer's hub asset is its one described field, and the aggregator
 * installer has no designer data.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <memory>

namespace Scripts::Runtime
{
    class AdEventRequest;
}

namespace Scripts::Runtime::Boothstrap
{
    // The ad request hub, through which the game asks the ads bridge for ads.
    class AdBridgeInstaller : public Engine::Behaviour<AdBridgeInstaller>, public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override;

        // Designer field: the hub asset.
        Engine::AssetRef Request;

    private:
        Engine::Transient<std::shared_ptr<AdEventRequest>> m_Request;
    };

    // The game's event aggregator.
    class EventAggregatorInstaller : public Engine::Behaviour<EventAggregatorInstaller>,
                                     public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override;

    private:
        struct Owned;
        Engine::Transient<std::shared_ptr<Owned>> m_Owned;
    };
} // namespace Scripts::Runtime::Boothstrap

// Lists Request only; m_Request is run-time state and stays out, so a scene document cannot set
// it.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::AdBridgeInstaller>()
{
    using T = Scripts::Runtime::Boothstrap::AdBridgeInstaller;
    return Record<T>("AdBridgeInstaller").Field("Request", &T::Request);
}
