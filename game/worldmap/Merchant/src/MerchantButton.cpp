/*
 * Shows a shortcut to the merchant popup while a visited merchant still has something to offer,
 * with the time left. Refresh is the centre: map loads, shows and timer ticks all lead to it, and
 * it first ties the button to the loaded map in the merchant service and then shows or hides the
 * content. The service holds a plain pointer to the button, so the registration has to be undone
 * before the button goes away, which DeInitialize does.
 */
#include "game/Merchant/MerchantButton.h"

#include "engine/core/SceneObject.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Events/ChannelId.h"
#include "game/Map/IMapService.h"
#include "game/Map/IMerchantService.h"
#include "game/Merchant/MerchantPopup.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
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
        m_RemoteConfig = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
        // The subscription comes before the first Refresh: that Refresh picks up a map that is
        // already loaded, and the message covers the ones loaded later.
        m_Messages->Add(Events::ChannelId::Map::MAP_LOADED, {this, &MerchantButton::OnMapLoaded});
        Refresh();
    }

    void MerchantButton::OnMapLoaded(int32_t, Map::MapInstance*)
    {
        Refresh();
    }

    void MerchantButton::DeInitialize()
    {
        // Messages stop first, so that a map load can't register the button again once it has been
        // taken out of the service.
        m_Messages->Stop();
        if (m_Registered && m_MerchantService != nullptr)
            m_MerchantService->UnregisterButton(m_RegisteredMapId, *this);
        m_Registered = false;
    }

    void MerchantButton::OnShow(bool)
    {
        Refresh();
    }

    // Called for the timer of the registered map. Refresh runs on each call, so the button
    // disappears on the first one that finds the merchant expired.
    void MerchantButton::OnMerchantTimer(Timers::ITimer& timer, Engine::TimeSpan)
    {
        Refresh();
        UpdateTime(timer.TimeRemaining());
    }

    void MerchantButton::UpdateTime(Engine::TimeSpan remaining)
    {
        if (Engine::UI::Text* text = TimeText.Get())
            text->SetText(remaining.ToString("mm\\:ss"));
    }

    // Binds the button to a given map. The closing Refresh still prefers the loaded map: after
    // Setup(3) with map 5 loaded, the button ends up registered for 5. With no map loaded it stays
    // on 3.
    void MerchantButton::Setup(int32_t mapId)
    {
        if (!MerchantEnabled())
        {
            // Turns off the whole owner, while Refresh toggles the content alone.
            Owner()->SetActive(false);
            return;
        }
        if (m_MerchantService == nullptr)
            return;
        if (m_Registered)
            m_MerchantService->UnregisterButton(m_RegisteredMapId, *this);
        m_RegisteredMapId = mapId;
        m_Registered = true;
        m_MerchantService->RegisterButton(mapId, *this);
        Refresh();
    }

    bool MerchantButton::MerchantEnabled() const
    {
        const auto* config = m_RemoteConfig != nullptr ? m_RemoteConfig->Config() : nullptr;
        return config != nullptr && config->MapFeatureMerchantEnabled;
    }

    // The merchant must have been met, have a reward left and not be expired. With two of three
    // rewards claimed and time left the button shows; the third claim or the expiry hides it at
    // the next Refresh. The registration is tested first, so the service isn't asked about a map
    // id that was never set.
    bool MerchantButton::IsActive() const
    {
        const int32_t mapId = m_RegisteredMapId;
        return m_Registered && m_MerchantService != nullptr && MerchantEnabled() &&
               m_MerchantService->IsMerchantVisited(mapId) && !m_MerchantService->AreAllRewardsClaimed(mapId) &&
               !m_MerchantService->IsMerchantExpired(mapId);
    }

    bool MerchantButton::Shown() const
    {
        const Engine::SceneObject* content = Content.Get();
        return content != nullptr && content->ActiveSelf();
    }

    void MerchantButton::Refresh()
    {
        // Without a loaded map the id is -1, which skips the block below and keeps the earlier
        // registration.
        const int32_t mapId =
            m_MapService != nullptr && m_MapService->LoadedMap() != nullptr ? m_MapService->LoadedMapId() : -1;
        if (m_MerchantService != nullptr && mapId >= 0 && (!m_Registered || m_RegisteredMapId != mapId))
        {
            if (m_Registered)
                m_MerchantService->UnregisterButton(m_RegisteredMapId, *this);
            // The id and the flag are set before the call, so if the service calls back into
            // Refresh while registering, the map is found already bound and isn't registered a
            // second time.
            m_RegisteredMapId = mapId;
            m_Registered = true;
            m_MerchantService->RegisterButton(mapId, *this);
        }
        const bool show = IsActive();
        // SetActive is called just when the state changes, which matters because Refresh runs on
        // every timer call.
        if (Engine::SceneObject* content = Content.Get(); content != nullptr && content->ActiveSelf() != show)
            content->SetActive(show);
    }

    // Opens the same popup as the merchant on the map, but doesn't mark the visit again, so using
    // the shortcut doesn't renew the availability time.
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
        // The component sits on the holder and the visuals on the child "Content", so hiding the
        // button leaves the component's own object active.
        auto* widget = holder->AddComponent<MerchantButton>();
        Engine::SceneObject* content = TemplateBox(holder, "Content", {0, 0}, {1, 1}, {0.55f, 0.4f, 0.2f, 1})->Owner();
        auto* button = content->AddComponent<Engine::UI::Button>();
        AddEventSound(content, TemplateClips::Tap);
        TemplateLabel(content, "Label", "Merchant", 22, {0, 0.45f}, {1, 1});
        widget->TimeText = TemplateLabel(content, "Time", "", 18, {0, 0}, {1, 0.45f});
        button->onClick.Bind(widget, &MerchantButton::OpenClick);
        widget->Button = button;
        widget->Content = content;
        // Starts hidden; Refresh shows it once IsActive holds.
        content->SetActive(false);
        return holder;
    }
} // namespace Scripts::Runtime::Merchant
