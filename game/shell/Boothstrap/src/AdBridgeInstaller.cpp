/*
 * Hands the container the ad request hub, loaded from an asset reference, and an event aggregator
 * built on the spot. Both installers keep a shared pointer in a member, since the container gets
 * just a raw address.
 */
#include "game/Boothstrap/AdBridgeInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Guard.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "framework/GameEvents/EventAggregator.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/Utils/AssetReferenceExtension.h"

namespace Scripts::Runtime::Boothstrap
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    void AdBridgeInstaller::RegisterServices(IZelvanGameContext& context)
    {
        std::shared_ptr<AdEventRequest> request =
            Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<AdEventRequest>(&Request);
        // Throws when the hub could not be loaded, before a null address is put into a descriptor.
        Korvel::Framework::Core::Guard::ThrowIfNull(request.get());
        *m_Request = request;
        context.DependencyManager().Register(Descriptor(request.get()));
    }

    struct EventAggregatorInstaller::Owned
    {
        Korvel::Framework::GameEvents::EventAggregator::EventAggregator Aggregator;
    };

    void EventAggregatorInstaller::RegisterServices(IZelvanGameContext& context)
    {
        auto owned = std::make_shared<Owned>();
        *m_Owned = owned;
        context.DependencyManager().Register(Descriptor(&owned->Aggregator));
    }
} // namespace Scripts::Runtime::Boothstrap
