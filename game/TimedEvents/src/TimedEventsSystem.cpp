/*
 * Looks up event settings by id in list order, and builds the system that keeps the settings
 * collection and reports its event count.
 */
#include "game/TimedEvents/TimedEventsSystem.h"

#include "game/BoothstrapCore/StandIns.h"
#include "game/TimedEvents/TimedEventSettings.h"

#include <string>

namespace Scripts::Runtime::TimedEvents
{
    TimedEventSetting* DefaultTimedEventsSettingsCollection::Get(int32_t id) const
    {
        // Links that give no setting are skipped; if an id occurs twice, the first wins.
        for (const auto& link : Events)
            if (TimedEventSetting* setting = link.Get(); setting != nullptr && setting->Id == id)
                return setting;
        return nullptr;
    }

    TimedEventsSystem::TimedEventsSystem(std::shared_ptr<DefaultTimedEventsSettingsCollection> settingsCollection)
        : m_SettingsCollection(std::move(settingsCollection))
    {
        // Reads the member, since the parameter is null after the move.
        const size_t events = m_SettingsCollection != nullptr ? m_SettingsCollection->Events.size() : 0;
        Boothstrap::StandIns::Say("timed events", "the real system would start and finish " + std::to_string(events) +
                                                      " timed events on their schedule");
    }
} // namespace Scripts::Runtime::TimedEvents
