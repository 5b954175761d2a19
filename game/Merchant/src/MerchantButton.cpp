/*
 * Shows a button for the merchant's popup while the loaded map has an offer still open. Map loads,
 * showing the widget and timer ticks all end in Refresh, which works out the visibility anew from
 * the two services. Refresh also keeps the widget registered with the merchant service under the
 * right map, and DeInitialize ends that registration together with the message subscription.
 */
#include "game/Merchant/MerchantButton.h"

#include "engine/core/SceneObject.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Core/Messages.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Events/ChannelId.h"
#include "game/Map/IMapService.h"
#include "game/Map/IMerchantService.h"
#include "game/Merchant/MerchantPopup.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"
#include "game/Timers/ITimer.h"

namespace Scripts::Runtime::Merchant
{
    void MerchantButton::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_MerchantService = locator.Get<Map::IMerchantService>();
        m_MapService = locator.Get<Map::IMapService>();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        Korvel::Framework::Core::Messages::Subscribe(Events::ChannelId::Map::MAP_LOADED,
                                                     {this, &MerchantButton::OnMapLoaded});
        // The services must be set by now, as Refresh reads them. The call covers a map that was
        // loaded before this subscription.
        Refresh();
    }

    void MerchantButton::OnMapLoaded(int32_t, Map::MapInstance*)
    {
        Refresh();
    }

    void MerchantButton::DeInitialize()
    {
        Korvel::Framework::Core::Messages::Unsubscribe(Events::ChannelId::Map::MAP_LOADED,
                                                       {this, &MerchantButton::OnMapLoaded});
        // Uses the remembered id, since another map, or none, may be loaded by now. The service
        // was given a reference to this widget, so the registration has to end with it.
        if (m_Registered && m_MerchantService != nullptr)
            m_MerchantService->UnregisterButton(m_RegisteredMapId, *this);
        m_Registered = false;
    }

    void MerchantButton::OnShow(bool)
    {
        Refresh();
    }

    void MerchantButton::OnMerchantTimer(Timers::ITimer& timer, Engine::TimeSpan)
    {
        if (Engine::UI::Text* text = TimeText.Get())
            text->SetText(Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(
                timer.TimeRemaining(), false, false));
        // The offer may have run out or been fully claimed since the last tick, so the visibility
        // is checked again.
        Refresh();
    }

    bool MerchantButton::Shown() const
    {
        const Engine::SceneObject* content = Content.Get();
        return content != nullptr && content->ActiveSelf();
    }

    void MerchantButton::Refresh()
    {
        bool show = false;
        // Without a loaded map the id becomes -1, whatever LoadedMapId would say. The button is
        // then hidden, and an existing registration stays until another map comes or DeInitialize
        // runs.
        const int32_t mapId =
            m_MapService != nullptr && m_MapService->LoadedMap() != nullptr ? m_MapService->LoadedMapId() : -1;
        if (m_MerchantService != nullptr && mapId >= 0)
        {
            // Refresh runs on every tick, so it registers only when the map changes. Going from
            // map 2 to map 3 unregisters 2 and then registers 3; further calls on map 3 skip this
            // block.
            if (!m_Registered || m_RegisteredMapId != mapId)
            {
                if (m_Registered)
                    m_MerchantService->UnregisterButton(m_RegisteredMapId, *this);
                // Both fields are set before the call, so a Refresh triggered from inside
                // RegisterButton would not register a second time.
                m_RegisteredMapId = mapId;
                m_Registered = true;
                m_MerchantService->RegisterButton(mapId, *this);
            }
            show = m_MerchantService->IsMerchantVisited(mapId) && !m_MerchantService->AreAllRewardsClaimed(mapId) &&
                   !m_MerchantService->IsMerchantExpired(mapId);
        }
        // Touches the object only when the state really changes, so repeated ticks do not activate
        // it again.
        if (Engine::SceneObject* content = Content.Get(); content != nullptr && content->ActiveSelf() != show)
            content->SetActive(show);
    }

    void MerchantButton::OpenClick()
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder != nullptr)
            holder->Show(MerchantPopup::ID, true);
    }

    Engine::SceneObject* MerchantButton::Build(Engine::SceneObject* parent)
    {
        using namespace Screens;
        Engine::SceneObject* holder = Engine::SceneObject::Create("MerchantButton", parent);
        Stretch(holder, {0.74f, 0.78f}, {0.97f, 0.86f});
        auto* widget = holder->AddComponent<MerchantButton>();
        // The visible part is a child of the widget's object, so hiding it leaves the object that
        // carries MerchantButton active.
        Engine::SceneObject* content = TemplateBox(holder, "Content", {0, 0}, {1, 1}, {0.55f, 0.4f, 0.2f, 1})->Owner();
        auto* button = content->AddComponent<Engine::UI::Button>();
        AddEventSound(content, TemplateClips::Tap);
        TemplateLabel(content, "Label", "Merchant", 22, {0, 0.45f}, {1, 1});
        widget->TimeText = TemplateLabel(content, "Time", "", 18, {0, 0}, {1, 0.45f});
        button->onClick.Bind(widget, &MerchantButton::OpenClick);
        widget->Button = button;
        widget->Content = content;
        // Starts hidden; Refresh reveals it once the services report an open offer.
        content->SetActive(false);
        return holder;
    }
} // namespace Scripts::Runtime::Merchant
