#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetRef.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "game/Interaction/PickableItemType.h"
#include "game/Map/Extensions/Kinds/MapExtensionPrefab.h"
#include "game/Map/Extensions/Kinds/PreFightOverlayCounterView.h"
#include "game/Map/MapScreen.h"

namespace Utils
{
    class AssetHandle;
}

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Map::MapExtensions
{
    // Where a counter rule shows its charges: a count widget on the map screen, an optional
    // full-screen overlay over the map and an overlay on the pre-fight popup.
    class MapExtensionCounterViews
    {
    public:
        struct Templates
        {
            const Engine::AssetLink<Interaction::PickableItemType>* CounterInteractable = nullptr;
            const Engine::AssetRef* CounterView = nullptr;
            const Engine::AssetRef* PreFightOverlay = nullptr;
            bool HasScreenOverlay = false;
            const Engine::AssetRef* ScreenOverlay = nullptr;
            // The widget's parent: the right control panel, else the right overlay parent.
            bool WidgetInRightPanel = true;
            // The widget is made at once rather than over the next frames.
            bool WidgetAtOnce = false;
        };

        // The templates a counter rule's settings name.
        template <typename TSettings>
        static Templates TemplatesOf(const TSettings& settings, const Engine::AssetRef& counterView)
        {
            Templates templates;
            templates.CounterInteractable = &settings.CounterInteractable;
            templates.CounterView = &counterView;
            templates.PreFightOverlay = &settings.PreFightOverlay;
            templates.HasScreenOverlay = settings.HasScreenOverlay;
            templates.ScreenOverlay = &settings.ScreenOverlay;
            return templates;
        }

        explicit MapExtensionCounterViews(Templates templates);
        ~MapExtensionCounterViews();
        MapExtensionCounterViews(const MapExtensionCounterViews&) = delete;
        MapExtensionCounterViews& operator=(const MapExtensionCounterViews&) = delete;

        // Starts loading the pre-fight overlay's template, so the popup finds it ready.
        void PreparePreFightOverlay();

        // Remembers the screen, puts the screen overlay up and, with charges, the widget.
        Engine::Task<> MapScreenShown(Screens::MapScreen* screen, int32_t charges);
        // The widget when there is none (and a map screen was shown), else its refresh.
        void ChargesChanged(int32_t charges);
        // Shows the count, or takes the widget down below one charge.
        void Refresh(int32_t charges);

        // The pre-fight overlay, shown again or made under the parent, with the rule on (no
        // charge) or countered and the count; null when its template makes nothing (or the
        // views were dropped meanwhile).
        Engine::Task<PreFightOverlayCounterView*> ShowPreFightOverlay(Engine::SceneObject* parent, int32_t charges);
        void HidePreFightOverlay();

        // Everything taken down.
        void DestroyAll();

        Shop::CurrencyView* Widget() const { return m_CounterView.Get(); }
        PreFightOverlayCounterView* PreFightOverlayView() const { return m_PrefightOverlay.Get(); }
        Engine::SceneObject* ScreenOverlayObject() const { return m_ScreenOverlay.Get(); }

    private:
        Engine::Task<> CreateWidget(int32_t charges);
        void AdoptWidget(Engine::SceneObject* widget, int32_t charges);
        Engine::SceneObject* WidgetParent() const;
        void ShowCount(Shop::CurrencyView* view, int32_t charges) const;

        Templates m_Templates;
        Engine::ObjectRef<Screens::MapScreen> m_MapScreen;
        MapExtensionPrefab m_ScreenOverlayPrefab;
        MapExtensionPrefab m_PrefightOverlayPrefab;
        MapExtensionPrefab m_CounterViewAddressable;
        // Keeps the pre-fight overlay's template loaded while the rule is active.
        std::unique_ptr<::Utils::AssetHandle> m_PrefightOverlayLoad;
        Engine::ObjectRef<Engine::SceneObject> m_ScreenOverlay;
        Engine::ObjectRef<PreFightOverlayCounterView> m_PrefightOverlay;
        Engine::ObjectRef<Shop::CurrencyView> m_CounterView;
        int32_t m_Charges = 0;
        // Expires with the views, for the steps that resume over frames.
        std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
    };
} // namespace Scripts::Runtime::Map::MapExtensions
