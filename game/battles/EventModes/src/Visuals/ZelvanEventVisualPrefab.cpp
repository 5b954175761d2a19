/*
 * Passes the lifetime, refresh and show or hide calls of an event panel on to its shop or
 * calendar, either of which may be absent. The event's special offers are reduced to the loaded
 * ones and handed to the shop together with the event's shop settings.
 */
#include "game/EventModes/Visuals/ZelvanEventVisualPrefab.h"

#include <utility>

namespace Scripts::Runtime::TimedEvents
{
    EventOfferSources OfferSources(
        const std::vector<Engine::AssetLink<Shop::SpecialOffers::TimedEventSpecialOfferScheduler>>& schedulers)
    {
        EventOfferSources sources;
        // Offers that are not loaded are left out, so positions in the result need not match the
        // input.
        for (const auto& scheduler : schedulers)
            if (const auto& loaded = scheduler.Shared())
                sources.push_back(loaded);
        return sources;
    }

    void SetupEventShop(::Scripts::UI::ShopScreen::EventShopPanel* shop, EventOfferSources offerSources,
                        const TimedEventSetting& setting)
    {
        if (shop != nullptr)
            shop->SetupEventShop(std::move(offerSources), setting.ShopSettings);
    }

    void ZelvanEventVisualPrefab::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        if (::Scripts::UI::ShopScreen::EventShopPanel* shop = ShopPopup.Get())
            shop->Initialize(context);
        if (TimedEventCalendarView* calendar = CalendarTab.Get())
            calendar->Initialize(context);
    }

    void ZelvanEventVisualPrefab::DeInitialize()
    {
        if (::Scripts::UI::ShopScreen::EventShopPanel* shop = ShopPopup.Get())
            shop->DeInitialize();
        if (TimedEventCalendarView* calendar = CalendarTab.Get())
            calendar->DeInitialize();
    }

    void ZelvanEventVisualPrefab::Refresh()
    {
        if (TimedEventCalendarView* calendar = CalendarTab.Get())
            calendar->Refresh();
    }

    void ZelvanEventVisualPrefab::SetupEventShop(const SingleTimedEventSetting& setting)
    {
        // The qualified name reaches the free function, which this member hides; the single offer
        // becomes a list of one, or of none if it is not loaded.
        TimedEvents::SetupEventShop(ShopPopup.Get(), OfferSources({setting.SpecialOffer}), setting);
    }

    void ZelvanEventVisualPrefab::OnShow(bool)
    {
        if (::Scripts::UI::ShopScreen::EventShopPanel* shop = ShopPopup.Get())
            shop->Shown();
    }

    void ZelvanEventVisualPrefab::OnHide(bool, bool)
    {
        if (::Scripts::UI::ShopScreen::EventShopPanel* shop = ShopPopup.Get())
            shop->Hidden();
    }

    void ZelvanEventVisualPrefab::OnDestroy()
    {
        // A panel destroyed without an explicit DeInitialize still ends its children here.
        DeInitialize();
    }
} // namespace Scripts::Runtime::TimedEvents
