/*
 * Puts a designer's condition set beside a scheduler's own due rule. m_Conditions is the
 * description, and OnInitialize makes the live instances that ConditionsHold evaluates. A derived
 * class that overrides OnInitialize or OnDeinitialize has to call these versions too.
 */
#pragma once

#include "game/Conditions/ConditionCollection.h"
#include "game/SpecialOffers/SpecialOffersScheduler.h"

#include <memory>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // A scheduler with a designer condition set, made at Initialize against the game context's
    // general locator and asked at every due test.
    template <typename TSetting, typename TPayload = SpecialOfferPayload>
    class ConditionalSpecialOffersScheduler : public SpecialOffersScheduler<TSetting, TPayload>
    {
    public:
        // Designer field.
        Conditions::ConditionCollection m_Conditions;

    protected:
        ConditionalSpecialOffersScheduler() = default;
        // The instances are left out: a unique_ptr can't be copied, and the copy makes its own in
        // OnInitialize.
        ConditionalSpecialOffersScheduler(const ConditionalSpecialOffersScheduler& other)
            : SpecialOffersScheduler<TSetting, TPayload>(other), m_Conditions(other.m_Conditions)
        {
        }

        void OnInitialize(Boothstrap::IZelvanGameContext& context, TPayload&) override
        {
            m_ConditionInstances = std::make_unique<Conditions::ConditionInstances>(m_Conditions.Instantiate());
            m_ConditionInstances->SetContexts(context.GeneralLocator());
        }
        void OnDeinitialize() override { m_ConditionInstances = nullptr; }

        // True without instances, so before OnInitialize and after OnDeinitialize the conditions
        // block nothing.
        bool ConditionsHold() const { return m_ConditionInstances == nullptr || m_ConditionInstances->IsTrue(); }

    private:
        std::unique_ptr<Conditions::ConditionInstances> m_ConditionInstances;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers
