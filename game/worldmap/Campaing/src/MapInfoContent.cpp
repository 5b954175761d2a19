/*
 * Fills the map info panel from a map definition: name, description, video thumbnail, feature rows
 * and cinematic replay. Initialize hands the rows and the replay on to their own components, and
 * an empty widget reference skips its part. OpenTab and SetActive then switch what is visible.
 */
#include "game/Campaing/MapInfoContent.h"

#include "engine/ui/LayoutElement.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Map/MapSettings.h"
#include "game/Screens/AddressableImage.h"
#include "game/Settings/MapCinematicsSettingsCollection.h"
#include "game/Settings/MapDefinition.h"
#include "game/Settings/SettingsManager.h"

namespace Scripts::Runtime::Campaing
{
    void MapInfoContent::Initialize(const Map::MapDefinition& definition, const Map::MapSettings* currentMapSettings,
                                    Boothstrap::IZelvanGameContext& context)
    {
        m_MapId = definition.Id;
        if (Engine::LocalizedText* name = m_MapNameLocalization.Get())
            name->SetTerm(definition.NameLocalization.m_TermId);
        if (Engine::LocalizedText* description = m_MapDescriptionLocalization.Get())
            description->SetTerm(definition.DescriptionLocalization.m_TermId);
        // Forget lets the load run on its own, so the rest of the panel is filled without waiting
        // for the image. An invalid key is logged and the panel is still filled.
        if (definition.VideoThumbnail.IsValidKey())
            LoadVideoThumbnail(definition.VideoThumbnail).Forget();
        else
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<MapInfoContent>().Error(
                "MapDefinition VideoThumbnail is not valid. Is the value assigned in the inspector?");
        if (MapInfoFeatures* features = m_MapInfoFeatures.Get())
            features->Initialize(definition, currentMapSettings, context);
        if (ReplayCinematicFeature* replay = m_CinematicWindow.Get())
        {
            auto* cinematics = dynamic_cast<Settings::MapCinematicsSettingsCollection*>(
                Settings::SettingsManager::MapCinematicsSettings());
            // Without the cinematics settings the replay is set up with no data, and its button
            // then does nothing on a click.
            replay->Setup(cinematics != nullptr ? cinematics->GetCinematicData(definition.Id) : std::nullopt, context);
        }
    }

    Engine::Task<> MapInfoContent::LoadVideoThumbnail(const Engine::AssetRef& reference)
    {
        if (!reference.IsValidKey())
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<MapInfoContent>().Error(
                "Video thumbnail is not valid.");
            return Engine::Task<>::CompletedTask();
        }
        // Created on the first load and reused afterwards.
        if (!*m_Thumbnail)
            *m_Thumbnail = std::make_shared<Screens::AddressableImage>(m_VideoThumbnail.Get());
        return (*m_Thumbnail)->Set(reference);
    }

    void MapInfoContent::OpenTab(int32_t tabIndex)
    {
        // With two tabs, index 1 hides the first page and shows the second. An index that matches
        // no page hides them all.
        for (size_t i = 0; i < m_Tabs.size(); ++i)
            if (Engine::SceneObject* tab = m_Tabs[i].Get())
                tab->SetActive(static_cast<int32_t>(i) == tabIndex);
        // Marked after the pages have switched, so the rebuild works with the new active states.
        for (const auto& rect : m_MarkToRebuildLayout)
            if (Engine::UI::LayoutRect* layout = rect.Get())
                Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(layout->Owner());
    }

    void MapInfoContent::SetActive(bool active)
    {
        if (Engine::SceneObject* owner = Owner())
            owner->SetActive(active);
    }
} // namespace Scripts::Runtime::Campaing
