#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "game/Campaing/MapInfoFeatures.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Screens
{
    template <typename TTarget> class AddressableSprite;
}

namespace Scripts::Runtime::Campaing
{
    // A campaign's designer-made panel about the map being played: its name and description,
    // the cinematic's thumbnail and replay, the feature list, and tab pages.
    class MapInfoContent final : public Engine::Behaviour<MapInfoContent>
    {
    public:
        int32_t m_CampaignId = 0;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_Tabs;
        Engine::ObjectRef<Engine::LocalizedText> m_MapNameLocalization;
        Engine::ObjectRef<Engine::LocalizedText> m_MapDescriptionLocalization;
        Engine::ObjectRef<Engine::UI::Image> m_VideoThumbnail;
        Engine::ObjectRef<MapInfoFeatures> m_MapInfoFeatures;
        Engine::ObjectRef<ReplayCinematicFeature> m_CinematicWindow;
        std::vector<Engine::ObjectRef<Engine::UI::LayoutRect>> m_MarkToRebuildLayout;
        Engine::ObjectRef<Engine::SceneObject> m_StoryInfo;

        int32_t CampaignId() const { return m_CampaignId; }
        int32_t MapId() const { return m_MapId; }

        void Initialize(const Map::MapDefinition& definition, const Map::MapSettings* currentMapSettings,
                        Boothstrap::IZelvanGameContext& context);
        // Shows exactly the page of that index (none for an index outside them).
        void OpenTab(int32_t tabIndex);
        void SetActive(bool active);
        Engine::Task<> LoadVideoThumbnail(const Engine::AssetRef& reference);

    private:
        int32_t m_MapId = -1;
        Engine::Transient<std::shared_ptr<Screens::AddressableSprite<Engine::UI::Image>>> m_Thumbnail;
    };
} // namespace Scripts::Runtime::Campaing
