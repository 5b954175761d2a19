/*
 * Grants its offer once per saved profile data, after an adventure completion. The message handler
 * only sets a flag in memory; OnShouldAddOffer turns it into a yes and saves OfferShown, which
 * closes both methods from then on.
 */
#include "game/EventSpecialOffers/AdventureFirstTimeCompletedSpecialOfferScheduler.h"

#include "game/Events/ChannelId.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using Runtime::Events::ChannelId;

    void AdventureFirstTimeCompletedSpecialOfferScheduler::OnInitializing(Boothstrap::IZelvanGameContext&,
                                                                          SpecialOfferPayload&)
    {
        m_Messages->Add(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED,
                        {this, &AdventureFirstTimeCompletedSpecialOfferScheduler::HandleAdventureCompleted});
    }

    void AdventureFirstTimeCompletedSpecialOfferScheduler::OnDeinitializing()
    {
        m_Messages->Stop();
    }

    void AdventureFirstTimeCompletedSpecialOfferScheduler::HandleAdventureCompleted()
    {
        // Once the offer has been shown, later completions no longer set the flag.
        if (PersistentData() != nullptr && !PersistentData()->OfferShown)
            m_ShowOffer = true;
    }

    bool AdventureFirstTimeCompletedSpecialOfferScheduler::OnShouldAddOffer(const SpecialOfferPayload&,
                                                                            Engine::DateTime,
                                                                            const ISpecialOfferConditions&,
                                                                            const SpecialOfferList&)
    {
        AdventureFirstTimeCompletedData* data = PersistentData();
        // OfferShown is tested again because m_ShowOffer isn't cleared after a yes; the saved mark
        // is what stops a second offer.
        if (!m_ShowOffer || data == nullptr || data->OfferShown)
            return false;
        // Marked and saved before answering yes, so the decision itself uses up the single chance,
        // whatever happens to the offer afterwards.
        data->OfferShown = true;
        SaveData();
        return true;
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
