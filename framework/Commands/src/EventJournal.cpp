#include "framework/Commands/EventJournal.h"

#include "framework/Core/Messages.h"

namespace Korvel::Framework::Commands
{
    EventJournal::EventJournal()
    {
        Core::Messages::Publish(CHANNEL_JOURNAL_CONNECT, this);
        Core::Messages::Subscribe(CHANNEL_JOURNAL_REQUEST_CONNECT, {this, &EventJournal::SentConnect});
    }

    EventJournal::~EventJournal()
    {
        Core::Messages::Unsubscribe(CHANNEL_JOURNAL_REQUEST_CONNECT, {this, &EventJournal::SentConnect});
    }

    void EventJournal::SentConnect()
    {
        Core::Messages::Publish(CHANNEL_JOURNAL_CONNECT, this);
    }

    std::vector<const EventInfo*> EventJournal::GetEventInfos() const
    {
        std::vector<const EventInfo*> infos;
        for (const auto& entry : m_Events)
            infos.push_back(&entry.second);
        return infos;
    }
} // namespace Korvel::Framework::Commands
