/*
 * Shows a charge count on the map screen and in a pre-fight overlay, creating the views on demand
 * from templates. Changes of the count run through Refresh, which updates the existing views and
 * removes the widget once no charges are left. Creation may suspend, so the latest count is kept
 * in m_Charges and read again afterwards. DestroyAll replaces the m_Alive token, which tells
 * suspended work to stop before it touches the members.
 */
#include "game/Map/Extensions/Kinds/MapExtensionCounterViews.h"

#include "engine/assets/Catalog.h"
#include "framework/AddressableUtils/AssetHandle.h"

#include <string>

namespace Scripts::Runtime::Map::MapExtensions
{
    MapExtensionCounterViews::MapExtensionCounterViews(Templates templates) : m_Templates(templates) {}

    MapExtensionCounterViews::~MapExtensionCounterViews() = default;

    void MapExtensionCounterViews::PreparePreFightOverlay()
    {
        // Starts the load ahead of use and does not wait for it. An existing handle or an empty
        // key makes the call do nothing, and the handle is held until DestroyAll.
        if (m_PrefightOverlayLoad == nullptr && m_Templates.PreFightOverlay != nullptr &&
            !m_Templates.PreFightOverlay->Key().empty())
            m_PrefightOverlayLoad = std::make_unique<::Utils::AssetHandle>(
                Engine::Catalog::Current().LoadAsync(m_Templates.PreFightOverlay->Key()));
    }

    Engine::Task<> MapExtensionCounterViews::MapScreenShown(Screens::MapScreen* screen, int32_t charges)
    {
        m_MapScreen = Engine::ObjectRef<Screens::MapScreen>(screen);
        m_Charges = charges;
        // The weak copy lives in the coroutine, so it can be tested after the wait even if this
        // object is gone by then.
        const std::weak_ptr<int> alive = m_Alive;
        if (m_Templates.HasScreenOverlay && !m_ScreenOverlay && screen != nullptr && screen->Overlays)
        {
            Engine::SceneObject* overlay = co_await m_ScreenOverlayPrefab.Instantiate(
                *m_Templates.ScreenOverlay, screen->Overlays->GetOverlay(Screens::OverlayType::FullScreen), true);
            if (alive.expired())
                co_return;
            m_ScreenOverlay = Engine::ObjectRef<Engine::SceneObject>(overlay);
        }
        // The member is read instead of the parameter because ChargesChanged may have run while
        // the overlay was loading.
        if (m_Charges > 0)
            co_await CreateWidget(m_Charges);
    }

    void MapExtensionCounterViews::ChargesChanged(int32_t charges)
    {
        // Stored before anything else, so a widget still loading picks up this value when it
        // arrives. CreateWidget then starts no second one.
        m_Charges = charges;
        if (!m_CounterView)
            CreateWidget(charges).Forget();
        else
            Refresh(charges);
    }

    Engine::SceneObject* MapExtensionCounterViews::WidgetParent() const
    {
        Screens::MapScreen* screen = m_MapScreen.Get();
        if (screen == nullptr)
            return nullptr;
        // The template decides between the control panel on the right and the right overlay. A
        // null result means that no widget is made.
        if (m_Templates.WidgetInRightPanel)
            return screen->ControlPanels.RightPanel.Get();
        return screen->Overlays ? screen->Overlays->GetOverlay(Screens::OverlayType::Right) : nullptr;
    }

    Engine::Task<> MapExtensionCounterViews::CreateWidget(int32_t charges)
    {
        // One widget: none while one exists or is on its way.
        if (m_CounterView || m_CounterViewAddressable.HasHandle())
            co_return;
        Engine::SceneObject* parent = WidgetParent();
        if (parent == nullptr)
            co_return;
        if (m_Templates.WidgetAtOnce)
        {
            // This path does not suspend, so it needs no alive check and can use the count it was
            // given.
            AdoptWidget(m_CounterViewAddressable.InstantiateNow(*m_Templates.CounterView, parent), charges);
            co_return;
        }
        const std::weak_ptr<int> alive = m_Alive;
        Engine::SceneObject* widget =
            co_await m_CounterViewAddressable.Instantiate(*m_Templates.CounterView, parent, false);
        if (alive.expired())
            co_return;
        // The charges may have changed while it loaded.
        AdoptWidget(widget, m_Charges);
    }

    void MapExtensionCounterViews::AdoptWidget(Engine::SceneObject* widget, int32_t charges)
    {
        if (widget == nullptr)
        {
            // Giving up the handle lets a later CreateWidget try again; a handle left behind would
            // block it.
            m_CounterViewAddressable.Destroy();
            return;
        }
        // The view has to be stored before Refresh, which draws the count through it.
        m_CounterView = Engine::ObjectRef<Shop::CurrencyView>(widget->GetComponentInChildren<Shop::CurrencyView>(true));
        widget->GetTransform()->SetAsFirstSibling();
        Refresh(charges);
    }

    void MapExtensionCounterViews::ShowCount(Shop::CurrencyView* view, int32_t charges) const
    {
        if (view == nullptr)
            return;
        // Without a counter type the count still appears, with an empty icon reference.
        const Interaction::PickableItemType* kind =
            m_Templates.CounterInteractable != nullptr ? m_Templates.CounterInteractable->Get() : nullptr;
        view->Setup(kind != nullptr ? kind->IconReference() : Engine::AssetRef(), std::to_string(charges));
    }

    void MapExtensionCounterViews::Refresh(int32_t charges)
    {
        m_Charges = charges;
        // Going from 3 to 0 removes the widget and clears its reference, so a later change to 2
        // makes ChargesChanged build a new one.
        if (charges < 1 && m_CounterViewAddressable.HasHandle())
        {
            m_CounterViewAddressable.Destroy();
            m_CounterView.Reset();
        }
        else
        {
            ShowCount(m_CounterView.Get(), charges);
        }
        // The pre-fight overlay outlives the widget and shows a count of zero as well.
        if (m_PrefightOverlay)
            ShowCount(m_PrefightOverlay->CurrencyView.Get(), charges);
    }

    Engine::Task<PreFightOverlayCounterView*> MapExtensionCounterViews::ShowPreFightOverlay(Engine::SceneObject* parent,
                                                                                            int32_t charges)
    {
        if (m_PrefightOverlay)
        {
            // An overlay hidden earlier is switched on again instead of being rebuilt; the parent
            // argument matters only for the first creation.
            if (Engine::SceneObject* shown = m_PrefightOverlayPrefab.Instance())
                shown->SetActive(true);
        }
        else
        {
            const std::weak_ptr<int> alive = m_Alive;
            Engine::SceneObject* overlay =
                co_await m_PrefightOverlayPrefab.Instantiate(*m_Templates.PreFightOverlay, parent, true);
            // Null tells the caller that no overlay is available, because DestroyAll ran during
            // the wait or the prefab gave no object.
            if (alive.expired() || overlay == nullptr)
                co_return nullptr;
            overlay->SetActive(true);
            m_PrefightOverlay = Engine::ObjectRef<PreFightOverlayCounterView>(
                overlay->GetComponentInChildren<PreFightOverlayCounterView>(true));
            if (!m_PrefightOverlay)
                co_return nullptr;
        }
        // The rule flag is true only without charges: 0 sets it, 1 does not.
        m_PrefightOverlay->ShowRule(charges < 1);
        Refresh(charges);
        co_return m_PrefightOverlay.Get();
    }

    void MapExtensionCounterViews::HidePreFightOverlay()
    {
        // The overlay is only deactivated, which keeps it ready for the next ShowPreFightOverlay.
        if (Engine::SceneObject* shown = m_PrefightOverlayPrefab.Instance())
            shown->SetActive(false);
    }

    void MapExtensionCounterViews::DestroyAll()
    {
        // Replacing the token expires the weak copies held by suspended creations, so they return
        // without storing views that belong to the torn-down state.
        m_Alive = std::make_shared<int>(0);
        m_ScreenOverlayPrefab.Destroy();
        m_PrefightOverlayPrefab.Destroy();
        m_CounterViewAddressable.Destroy();
        m_PrefightOverlayLoad.reset();
        // Clearing the references lets the existence checks pass again, so the views can be
        // created anew afterwards.
        m_ScreenOverlay.Reset();
        m_PrefightOverlay.Reset();
        m_CounterView.Reset();
    }
} // namespace Scripts::Runtime::Map::MapExtensions
