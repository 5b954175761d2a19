#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "framework/Interfaces/IIdentificable.h"
#include "game/Map/MapState.h"
#include "game/Screens/AddressableImage.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Map
{
    // A map's tile: its thumbnail, name and explored share, and whether it is locked, the current
    // one, new or completed. Its id is the bound map's. Each part may be absent.
    class MapInstanceDetail : public Engine::Behaviour<MapInstanceDetail>,
                              public Korvel::Framework::Core::Interfaces::IIdentificable
    {
    public:
        // Code listeners only; a copy of the tile starts without them.
        Engine::Transient<Engine::Event<const MapState&>> OnMapClick;
        Engine::ObjectRef<Engine::UI::Image> Graphic;
        Engine::ObjectRef<Engine::UI::Text> NameLabel;
        Engine::ObjectRef<Engine::UI::Text> PercentageLabel;
        Engine::ObjectRef<Engine::SceneObject> LockedObject;
        Engine::ObjectRef<Engine::SceneObject> SelectedObject;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> CompletedOverlay;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> HideOnSet;
        Engine::UI::UiEvent<> OnNewMap;

        int32_t Id() const override { return m_Map->Id(); }
        void SetId(int32_t) override {}

        void SetMapInstance(const MapState& instance);
        // "{0:F1} %" of the explored share, or "0 %" for a map without saved data.
        void RefreshProgress();
        // The explored share in percent (0 to 100).
        float GetProgress() const;
        void SetLocked(bool locked);
        void SetSelected(bool selected);
        void SetNew(bool isNew);
        void SetCompleted(bool completed);
        void Click();

        const MapState& Instance() const { return *m_Map; }
        // The thumbnail loader of the bound map, or null.
        const std::shared_ptr<Screens::AddressableImage>& Thumbnail() const { return *m_MapThumbnailAddressableImage; }

    protected:
        void OnDestroy() override;

    private:
        Engine::Transient<MapState> m_Map;
        Engine::Transient<std::shared_ptr<Screens::AddressableImage>> m_MapThumbnailAddressableImage;
    };
} // namespace Scripts::Runtime::Map
