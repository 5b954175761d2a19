#pragma once

#include "framework/SpecialOffers/ISpecialOffersSetting.h"

#include <memory>
#include <utility>

namespace Korvel::Framework::Shop::SpecialOffers
{
    // One offer system of the aggregator with the time it last added an offer; it is handed to
    // the system's own due test, so the system sees that time.
    class SpecialOfferSystem final : public ISpecialOfferConditions
    {
    public:
        SpecialOfferSystem(std::shared_ptr<ISpecialOffersSetting> settings, Engine::DateTime lastOfferAdded)
            : Settings(std::move(settings)), m_LastOfferAdded(lastOfferAdded)
        {
        }

        Engine::DateTime LastOfferAdded() const override { return m_LastOfferAdded; }
        void SetLastOfferAdded(Engine::DateTime value) { m_LastOfferAdded = value; }

        std::shared_ptr<ISpecialOffersSetting> Settings;

    private:
        Engine::DateTime m_LastOfferAdded;
    };
} // namespace Korvel::Framework::Shop::SpecialOffers
