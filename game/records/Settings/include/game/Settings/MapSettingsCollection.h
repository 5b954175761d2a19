#pragma once

#include "engine/core/Event.h"
#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsCollection.h"
#include "game/Settings/MapDefinition.h"

#include <string>

namespace Scripts::Runtime::Settings
{
    // A group of maps (a campaign or the adventures), with the name analytics knows it by.
    class MapSettingsCollection
        : public Korvel::Framework::Settings::SettingsCollection<Scripts::Runtime::Map::MapDefinition>
    {
    public:
        KORVEL_SETTING(MapSettingsCollection,
                       Korvel::Framework::Settings::SettingsCollection<Scripts::Runtime::Map::MapDefinition>);

        using SettingsAddedEvent = Engine::Event<Scripts::Runtime::Map::MapDefinition*, MapSettingsCollection*>;

        const std::string& AnalyticsName() const { return m_AnalyticsName; }

        // Raised for every collection of maps when a designer adds a child: the child (null when
        // it is no map) and the collection.
        static SettingsAddedEvent& OnSettingsAdded()
        {
            static SettingsAddedEvent event;
            return event;
        }

        void OnAddSetting(Korvel::Framework::Settings::ISettingObject* setting) override
        {
            SettingsCollection::OnAddSetting(setting);
            if (!OnSettingsAdded().Empty())
                OnSettingsAdded().Invoke(dynamic_cast<Scripts::Runtime::Map::MapDefinition*>(setting), this);
        }

    protected:
        std::string m_AnalyticsName;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<MapSettingsCollection>("MapSettingsCollection")
                .Base<Korvel::Framework::Settings::SettingsCollection<Scripts::Runtime::Map::MapDefinition>>()
                .Field("m_AnalyticsName", &MapSettingsCollection::m_AnalyticsName);
        }
    };
} // namespace Scripts::Runtime::Settings
