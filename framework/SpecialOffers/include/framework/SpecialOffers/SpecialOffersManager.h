#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathCs.h"
#include "engine/core/Transient.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentObject.h"
#include "framework/SpecialOffers/ISpecialOffersManager.h"
#include "framework/SpecialOffers/SpecialOfferRestore.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace Korvel::Framework::Shop::SpecialOffers
{
    // A scene component that keeps its own active offers and adds a new one whenever
    // TimedOfferInterval has passed since the last. A subclass supplies the key, the
    // registration, the save and load calls, the pool of offers and the pick. Refreshes run
    // every 5 s of frame time from 1 s on, and whenever the lists are read. The state is
    // written when the persistence layer saves.
    template <typename TContext>
    class SpecialOffersManager : public Engine::Component,
                                 public virtual ISpecialOffersManager<TContext>,
                                 public virtual Persistence::IPersistentDataObject<std::shared_ptr<SpecialOffersData>>
    {
    public:
        using Record = std::shared_ptr<SpecialOffersData>;

        // Designer field: the time between offers.
        Core::Serialization::SerializableTimeSpan TimedOfferInterval;

        void Initialize(TContext& context) override
        {
            auto& locator = context.ServiceLocator();
            *m_PersistenceManager = locator.template Get<Persistence::IPersistenceManager>();
            *m_TimeService = locator.template Get<Core::ITimeService>();
            if (HasManager())
                RegisterToManager(*PersistenceManager());
        }
        void DeInitialize() override {}
        void OnStart() final { this->Load(); }

        void OnUpdate() final
        {
            const float time = Clock().Time();
            if (time < static_cast<float>(m_NextUpdate))
                return;
            m_NextUpdate = Engine::MathCs::FloorToInt(time) + 5;
            UpdateEverySecond();
        }

        SpecialOfferEvent& OnOfferAdded() final { return *m_OnOfferAdded; }

        const SpecialOfferList& GetActive() final
        {
            RefreshActiveOffers();
            return *m_ActiveOffers;
        }

        SpecialOfferList GetNotShown() final
        {
            RefreshActiveOffers();
            SpecialOfferList notShown;
            for (const auto& offer : *m_ActiveOffers)
                if (!offer->WasShown())
                    notShown.push_back(offer);
            return notShown;
        }

        // The very offer object goes; an offer that is not active changes nothing.
        void OfferBought(const std::shared_ptr<ISpecialOffer>& offer) override
        {
            auto found = std::find(m_ActiveOffers->begin(), m_ActiveOffers->end(), offer);
            if (found != m_ActiveOffers->end())
                m_ActiveOffers->erase(found);
        }

        void Show(ISpecialOffer& offer) override { offer.Show(); }

        void OnLoadSuccessful(Record record) final
        {
            if (record == nullptr)
            {
                OnLoadUnSuccessful();
                return;
            }
            const Engine::DateTime now = Clock().Now();
            const SpecialOfferList candidates = AllOffers();
            for (const SpecialOfferData& entry : record->ActiveOffers)
                if (auto offer = detail::RestoreOffer(candidates, entry, now))
                    m_ActiveOffers->push_back(offer);
            LastOfferShow = record->LastOfferShow;
        }

        // The first offer comes one interval after the first start.
        void OnLoadUnSuccessful() final { LastOfferShow = Clock().Now(); }

        Record OnSave() final
        {
            auto record = std::make_shared<SpecialOffersData>();
            record->LastOfferShow = LastOfferShow;
            record->ActiveOffers = detail::SaveOffers(*m_ActiveOffers);
            return record;
        }

        // The manager cached at Initialize; null when the context has none.
        virtual Persistence::IPersistenceManager* PersistenceManager() const { return *m_PersistenceManager; }
        bool HasManager() const { return PersistenceManager() != nullptr; }

        // When the last offer was added; stored.
        Core::Serialization::SerializableDateTime LastOfferShow;

    protected:
        SpecialOffersManager() = default;
        SpecialOffersManager(const SpecialOffersManager&) = default;

        // Every offer a stored record may name.
        virtual SpecialOfferList AllOffers() = 0;
        // The next offer, or null.
        virtual std::shared_ptr<ISpecialOffer> GetNewOffer() = 0;

        virtual void AddOffer(const std::shared_ptr<ISpecialOffer>& offer)
        {
            const Engine::DateTime now = Clock().Now();
            offer->Start(now);
            LastOfferShow = now;
            m_ActiveOffers->push_back(offer);
            offer->Update(now);
            m_OnOfferAdded->Invoke(this, offer);
        }

        virtual void UpdateOfferTimes() { detail::UpdateOffers(*m_ActiveOffers, Clock().Now()); }
        // Runs once every 5 s of frame time, not every second.
        virtual void UpdateEverySecond() { RefreshActiveOffers(); }

    private:
        Core::ITimeService& Clock() const
        {
            if (*m_TimeService == nullptr)
                throw std::logic_error("The special offers manager '" + Name() + "' is used before Initialize.");
            return **m_TimeService;
        }

        void RefreshActiveOffers()
        {
            UpdateOfferTimes();
            if (Clock().Now() - LastOfferShow.DateTime() < TimedOfferInterval.TimeSpan())
                return;
            if (std::shared_ptr<ISpecialOffer> offer = GetNewOffer())
                AddOffer(offer);
        }

        Engine::Transient<Persistence::IPersistenceManager*> m_PersistenceManager{nullptr};
        Engine::Transient<Core::ITimeService*> m_TimeService{nullptr};
        Engine::Transient<SpecialOfferEvent> m_OnOfferAdded;
        Engine::Transient<SpecialOfferList> m_ActiveOffers;
        int32_t m_NextUpdate = 1;
    };
} // namespace Korvel::Framework::Shop::SpecialOffers
