#pragma once

#include "engine/core/Event.h"
#include "engine/core/InsertionOrderedMap.h"
#include "framework/Commands/EventInfo.h"
#include "framework/Core/Channel.h"

#include <cstdint>
#include <vector>

namespace Korvel::Framework::Commands
{
    // The debug journal hub. It announces itself when made and again whenever a listener that
    // starts later asks, so the debug console learns of every journal alive. It has no way to add
    // events, and nothing in the game makes one yet.
    class EventJournal
    {
    public:
        static inline const Core::MessageChannel<EventJournal*> CHANNEL_JOURNAL_CONNECT{"CHANNEL_JOURNAL_CONNECT"};
        static inline const Core::MessageChannel<> CHANNEL_JOURNAL_REQUEST_CONNECT{"CHANNEL_JOURNAL_REQUEST_CONNECT"};

        Engine::Event<const EventInfo&> OnEventChange;

        // Publishes itself on CHANNEL_JOURNAL_CONNECT and listens for requests.
        EventJournal();
        // Stops listening for requests.
        ~EventJournal();
        EventJournal(const EventJournal&) = delete;
        EventJournal& operator=(const EventJournal&) = delete;

        // Publishes itself on CHANNEL_JOURNAL_CONNECT again.
        void SentConnect();
        // In the order the events were kept.
        std::vector<const EventInfo*> GetEventInfos() const;

    private:
        Engine::InsertionOrderedMap<int32_t, EventInfo> m_Events;
        static inline int32_t m_UniqueId = -1;
    };
} // namespace Korvel::Framework::Commands
