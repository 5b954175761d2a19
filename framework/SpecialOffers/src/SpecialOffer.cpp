/*
 * Keeps the state of one timed offer: started, shown, start time and time left. Start and Load set
 * that state, but only Update computes the time left, so an Update has to follow either before the
 * time is read. MakeFlatData turns the state into the record that Load takes back.
 */
#include "framework/SpecialOffers/SpecialOffer.h"

namespace Korvel::Framework::Shop::SpecialOffers
{
    std::string SpecialOffer::Id() const
    {
        const GameProduct* product = Product.Get();
        return product != nullptr ? product->ProductId() : std::string();
    }

    void SpecialOffer::Start(Engine::DateTime startedAt)
    {
        Started = true;
        Showed = false;
        StartedIn = startedAt;
    }

    void SpecialOffer::Update(Engine::DateTime now)
    {
        const Engine::TimeSpan stopped = Engine::TimeSpan::FromSeconds(-1);
        if (!Started)
        {
            m_RemainingTime = stopped;
            return;
        }
        // More time left than the whole offer time means now lies before the start, and the offer
        // stops. A 2 h offer started at 10:00 has 1 h left at 11:00; at 9:00 it would have 3 h, so
        // it is stopped.
        const Engine::TimeSpan span = (StartedIn.DateTime() + OfferTime.TimeSpan()) - now;
        if (span.TotalSeconds() > OfferTime.TimeSpan().TotalSeconds())
        {
            Started = false;
            m_RemainingTime = stopped;
            return;
        }
        m_RemainingTime = span;
    }

    void SpecialOffer::Load(const ISpecialOfferData& data)
    {
        // A record of another type leaves the offer as it was.
        const auto* record = dynamic_cast<const SpecialOfferData*>(&data);
        if (record == nullptr)
            return;
        Started = record->Started;
        StartedIn = record->StartedIn;
        Showed = record->Showed;
    }

    std::shared_ptr<SpecialOfferData> SpecialOffer::MakeFlatData() const
    {
        auto data = std::make_shared<SpecialOfferData>();
        data->PurchaseTier = -1;
        data->Started = Started;
        data->Showed = Showed;
        data->StartedIn = StartedIn;
        data->ProductId = Id();
        return data;
    }

    std::shared_ptr<ISpecialOfferData> SpecialOffer::ToFLatData() const
    {
        return MakeFlatData();
    }
} // namespace Korvel::Framework::Shop::SpecialOffers
