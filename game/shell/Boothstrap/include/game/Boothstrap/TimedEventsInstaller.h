#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Events
{
    class PlayerMovedArenaArgs;
}

namespace Scripts::Runtime::TimedEvents
{
    class DefaultTimedEventsSettingsCollection;
    class ITimedEvent;
    class TimedEventSetting;
    class TimedEventsSystem;
} // namespace Scripts::Runtime::TimedEvents

namespace Scripts::Runtime::TimedEvents::GameModes
{
    class MultipleEventVisualFactory;
}

namespace Scripts::Runtime::Shop
{
    class IShopCardOffersService;
} // namespace Scripts::Runtime::Shop

namespace Scripts::Runtime::Shop::SpecialOffers
{
    class TimedEventSpecialOfferScheduler;
}

namespace Scripts::Runtime::Boothstrap
{
    // The timed events system, the panel of the events made of sub-events, the events' special offers (added to the
    // special offers aggregator, so the special offers installer comes earlier in the hierarchy) and the events' shop
    // card offers, which are tried when an event starts and on every move to a new arena.
    class TimedEventsInstaller : public Engine::Behaviour<TimedEventsInstaller>,
                                 public IServiceInstaller<IZelvanGameContext>,
                                 public IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(TimedEventsInstaller, IInitializableContext);

        TimedEventsInstaller();
        ~TimedEventsInstaller() override;

        // std::invalid_argument for an event setting that is neither single nor multiple.
        void RegisterServices(IZelvanGameContext& context) override;
        void Initialize(IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Designer field: a DefaultTimedEventsSettingsCollection asset.
        Engine::AssetRef m_SettingsCollection;

        TimedEvents::TimedEventsSystem* EventSystem() const { return m_EventSystem->get(); }

    private:
        // The scheduler's time is kept by its address, or by its place in the event when it has none.
        void AttachSpecialOffer(const Engine::AssetLink<Shop::SpecialOffers::TimedEventSpecialOfferScheduler>& link,
                                const TimedEvents::TimedEventSetting& setting, const std::string& place);
        void CheckCardOffers(const TimedEvents::TimedEventSetting* setting);
        void OnEventStart(TimedEvents::ITimedEvent* timedEvent);
        void OnEventFinished(TimedEvents::ITimedEvent* timedEvent);
        void OnArenaMoved(::Scripts::Events::PlayerMovedArenaArgs* args);
        void Unsubscribe();

        Engine::Transient<IZelvanGameContext*> m_Context;
        Engine::Transient<std::shared_ptr<TimedEvents::DefaultTimedEventsSettingsCollection>> m_Collection;
        Engine::Transient<std::shared_ptr<TimedEvents::TimedEventsSystem>> m_EventSystem;
        Engine::Transient<std::shared_ptr<TimedEvents::GameModes::MultipleEventVisualFactory>> m_VisualFactory;
        Engine::Transient<std::vector<std::shared_ptr<Shop::IShopCardOffersService>>> m_CardOffers;
        Engine::Transient<bool> m_Subscribed;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::TimedEventsInstaller>()
{
    using T = Scripts::Runtime::Boothstrap::TimedEventsInstaller;
    return Record<T>("TimedEventsInstaller").Field("m_SettingsCollection", &T::m_SettingsCollection);
}
