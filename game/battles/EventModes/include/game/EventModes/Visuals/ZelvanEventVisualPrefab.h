#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/ObjectRef.h"
#include "framework/SpecialOffers/ISpecialOffersSetting.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/ShopUI/EventShopPanel.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/TimedEvents/TimedEventSpecialOfferScheduler.h"
#include "game/TimedEvents/Visuals/EventVisualPrefab.h"
#include "game/TimedEvents/Visuals/TimedEventCalendarView.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::TimedEvents
{
    using EventOfferSources =
        std::vector<std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting>>;

    // The offer schedulers an event's shop shows the offers of; links that name nothing are left out.
    EventOfferSources OfferSources(
        const std::vector<Engine::AssetLink<Shop::SpecialOffers::TimedEventSpecialOfferScheduler>>& schedulers);

    // Sets the shop up with the event's offers and shop entries; no shop, nothing to do.
    void SetupEventShop(::Scripts::UI::ShopScreen::EventShopPanel* shop, EventOfferSources offerSources,
                        const TimedEventSetting& setting);

    // The base of the detail panels that carry an event shop and a calendar, either of which may
    // be absent. The shop is told when the screen shows and hides.
    class ZelvanEventVisualPrefab : public Engine::Behaviour<ZelvanEventVisualPrefab, EventVisualPrefab>,
                                    public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanEventVisualPrefab, EventVisualPrefab, Boothstrap::IInitializableContext);

        Engine::ObjectRef<::Scripts::UI::ShopScreen::EventShopPanel> ShopPopup;
        Engine::ObjectRef<TimedEventCalendarView> CalendarTab;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        // Shows the calendar anew.
        void Refresh();

    protected:
        // The shop of a one-offer event: its special offer and its shop entries.
        void SetupEventShop(const SingleTimedEventSetting& setting);
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
        void OnDestroy() override;
    };
} // namespace Scripts::Runtime::TimedEvents
