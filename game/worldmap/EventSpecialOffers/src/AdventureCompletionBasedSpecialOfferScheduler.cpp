/*
 * Counts recent adventure completions and raises an offer flag once enough of them fall within a
 * time window. Each completion message stamps the saved data, drops outdated stamps and saves, and
 * may set m_ShowOffer; OnShouldAddOffer later reads that flag along with the unlock state and the
 * time since the last offer. A switch selects a second mode, in which the offer waits until the
 * player has stopped completing adventures for the length of the window.
 */
#include "game/EventSpecialOffers/AdventureCompletionBasedSpecialOfferScheduler.h"

#include "framework/Core/ITimeService.h"
#include "game/Adventure/IAdventureService.h"
#include "game/Events/ChannelId.h"

#include <algorithm>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using Runtime::Events::ChannelId;

    void AdventureCompletionBasedSpecialOfferScheduler::OnInitializing(Boothstrap::IZelvanGameContext& context,
                                                                       SpecialOfferPayload&)
    {
        m_Adventure = context.ServiceLocator().Get<Adventure::IAdventureService>();
        m_Time = context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>();
        // Subscribed last, so the handler finds the time service already in place.
        m_Messages->Add(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED,
                        {this, &AdventureCompletionBasedSpecialOfferScheduler::HandleAdventureCompleted});
    }

    void AdventureCompletionBasedSpecialOfferScheduler::OnDeinitializing()
    {
        // Messages stop before the services are cleared, so no completion is handled halfway
        // through the teardown.
        m_Messages->Stop();
        m_Adventure = nullptr;
        m_Time = nullptr;
    }

    void AdventureCompletionBasedSpecialOfferScheduler::PruneTimestamps(AdventureCompletionData& data) const
    {
        if (m_Time == nullptr)
            return;
        const Engine::DateTime now = m_Time->Now();
        const Engine::TimeSpan window = Engine::TimeSpan::FromHours(m_WindowHours);
        // The comparison is strict: with a window of 24 hours, a stamp exactly 24 hours old stays
        // and anything older goes.
        std::erase_if(data.Timestamps, [&](const auto& stamp) { return now - stamp.DateTime() > window; });
    }

    void AdventureCompletionBasedSpecialOfferScheduler::HandleAdventureCompleted()
    {
        AdventureCompletionData* data = PersistentData();
        if (data == nullptr || m_Time == nullptr)
            return;
        // Added before pruning and counting, so the completion just made counts towards the
        // threshold. With a threshold of 3, two stamps still in the window plus this one set the
        // flag.
        data->Timestamps.emplace_back(m_Time->Now());
        PruneTimestamps(*data);
        SaveData();
        if (static_cast<int32_t>(data->Timestamps.size()) >= m_TimestampsWithinWindow)
            m_ShowOffer = true;
    }

    bool AdventureCompletionBasedSpecialOfferScheduler::OnShouldAddOffer(const SpecialOfferPayload& payload,
                                                                         Engine::DateTime now,
                                                                         const ISpecialOfferConditions& input,
                                                                         const SpecialOfferList& activeOffers)
    {
        const AdventureCompletionData* data = PersistentData();
        // The empty checks are also preconditions for the two front() calls below. The days are
        // compared as a total, counted from the last offer added.
        if (!m_ShowOffer || payload.OfferIds.empty() || m_Adventure == nullptr || !m_Adventure->IsUnlocked() ||
            data == nullptr || data->Timestamps.empty() ||
            (now - input.LastOfferAdded()).TotalDays() < m_DaysFromLastOffer)
            return false;
        if (m_TimeWithoutTimeStampsVersion)
        {
            // Takes the maximum over all stamps instead of trusting the last element, so the
            // result doesn't depend on their order.
            Engine::DateTime latest = data->Timestamps.front().DateTime();
            for (const auto& stamp : data->Timestamps)
                latest = std::max(latest, stamp.DateTime());
            return now - latest >= Engine::TimeSpan::FromHours(m_WindowHours);
        }
        // Checked before the flag is cleared: while the first offer is still active the request
        // stays pending and is tried again on a later call.
        if (SpecialOffersUtility::IsActive(activeOffers, payload.OfferIds.front()))
            return false;
        // Uses up the request, so another offer in this mode needs a further completion that meets
        // the threshold.
        m_ShowOffer = false;
        return true;
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
