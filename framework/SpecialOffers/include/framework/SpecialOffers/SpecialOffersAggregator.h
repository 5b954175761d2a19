#pragma once

#include "framework/Core/Guard.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/ITimeService.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentObject.h"
#include "framework/SpecialOffers/ISpecialOffersAggregator.h"
#include "framework/SpecialOffers/SpecialOfferRestore.h"
#include "framework/SpecialOffers/SpecialOfferSystem.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Framework::Shop::SpecialOffers
{
    // Turns several offer systems into one list of active offers: each full update ages the
    // offers, drops the expired ones and asks every system in order whether an offer is due.
    // The active offers and each system's last-added time (by the system's position) are
    // stored under Key. The owner calls Initialize, OnStart (the load), then OnUpdate.
    template <typename TContext>
    class SpecialOffersAggregator
        : public virtual ISpecialOffersAggregator,
          public virtual Core::IInitializable<TContext>,
          public virtual Persistence::IPersistentDataObject<std::shared_ptr<SpecialOffersAggregateData>>
    {
    public:
        using Record = std::shared_ptr<SpecialOffersAggregateData>;

        explicit SpecialOffersAggregator(std::vector<std::shared_ptr<ISpecialOffersSetting>> offerSystems)
        {
            for (auto& settings : offerSystems)
                m_OfferSystems.emplace_back(std::move(settings), Engine::DateTime());
        }

        // --- lifecycle ---

        void Initialize(TContext& context) override
        {
            auto& locator = context.ServiceLocator();
            m_PersistenceManager = locator.template Get<Persistence::IPersistenceManager>();
            m_TimeService = locator.template Get<Core::ITimeService>();
            Core::Guard::ThrowIfNull(m_PersistenceManager, "Initialize", __FILE__, __LINE__);
            Core::Guard::ThrowIfNull(m_TimeService, "Initialize", __FILE__, __LINE__);
            RegisterToManager(*m_PersistenceManager);
        }
        void DeInitialize() override {}
        void OnStart() override { Load(); }

        void RegisterToManager(Persistence::IPersistenceManager& manager) override { manager.Register<Record>(*this); }
        void Save() final { m_PersistenceManager->Save<Record>(*this); }
        void Load() final { m_PersistenceManager->Load<Record>(*this); }

        // --- the offers ---

        SpecialOfferEvent& OnOfferAdded() final { return m_OnOfferAdded; }

        // A system added before the load takes its stored date like the others; one added
        // after it keeps the given date.
        void AddOfferSystem(std::shared_ptr<ISpecialOffersSetting> settingsToAdd, Engine::DateTime lastOfferAdded) final
        {
            m_OfferSystems.emplace_back(std::move(settingsToAdd), lastOfferAdded);
        }

        // An each-product offer stays until its last product is bought; otherwise the first
        // active offer with the bought one's id goes. Nothing is saved here.
        void OfferBought(const std::shared_ptr<ISpecialOffer>& specialOffer) override
        {
            if (specialOffer == nullptr)
                return;
            if (auto* multiple = dynamic_cast<IMultipleProductsSpecialOffer*>(specialOffer.get());
                multiple != nullptr && multiple->AllowBuyEachProduct())
            {
                multiple->SetProductBought(specialOffer->GetProduct());
                if (!multiple->AllBought())
                    return;
            }
            const std::string id = specialOffer->Id();
            auto found = std::find_if(m_ActiveOffers.begin(), m_ActiveOffers.end(),
                                      [&](const std::shared_ptr<ISpecialOffer>& offer) { return offer->Id() == id; });
            if (found != m_ActiveOffers.end())
                m_ActiveOffers.erase(found);
        }

        const SpecialOfferList& GetActive() override { return m_ActiveOffers; }

        SpecialOfferList GetNotShown() override
        {
            SpecialOfferList notShown;
            for (const auto& offer : m_ActiveOffers)
                if (!offer->WasShown())
                    notShown.push_back(offer);
            return notShown;
        }

        // Not saved here: the next save stores the shown state.
        void Show(ISpecialOffer& offer) override { offer.Show(); }

        // The full update. What a system or an offer throws leaves the pass; offers added
        // before it stay added and saved.
        void OnUpdate() override
        {
            UpdateOfferTimes();
            for (size_t index = 0; index < m_OfferSystems.size(); ++index)
            {
                SpecialOfferSystem& system = m_OfferSystems[index];
                const std::shared_ptr<ISpecialOffersSetting> settings = system.Settings;
                if (settings == nullptr)
                    continue;
                const Engine::DateTime now = m_TimeService->Now();
                if (!settings->ShouldAddOffer(now, system, GetActive()))
                    continue;
                if (std::shared_ptr<ISpecialOffer> offer = settings->GetNewOffer(GetActive()))
                    AddOffer(std::move(offer), index);
            }
        }

        // Ages the offers and drops the expired ones; nothing is raised or saved.
        virtual void UpdateOfferTimes() { detail::UpdateOffers(m_ActiveOffers, m_TimeService->Now()); }

        // --- persistence ---

        void OnLoadSuccessful(Record record) final
        {
            if (record == nullptr)
            {
                OnLoadUnSuccessful();
                return;
            }
            const Engine::DateTime now = m_TimeService->Now();
            std::vector<std::string> ids;
            ids.reserve(record->ActiveOffers.size());
            for (const SpecialOfferData& entry : record->ActiveOffers)
                ids.push_back(entry.ProductId);
            const SpecialOfferList candidates = GetLoadedOffers(ids);
            for (const SpecialOfferData& entry : record->ActiveOffers)
            {
                if (auto offer = detail::RestoreOffer(candidates, entry, now))
                {
                    m_ActiveOffers.push_back(offer);
                    OfferLoaded(offer);
                }
            }
            m_LastOfferAdded = record->LastOfferShow.DateTime();
            if (record->LastOfferAddedBySystem.has_value() && !record->LastOfferAddedBySystem->empty())
            {
                const auto& stored = *record->LastOfferAddedBySystem;
                for (size_t index = 0; index < m_OfferSystems.size(); ++index)
                    m_OfferSystems[index].SetLastOfferAdded(index < stored.size() ? stored[index].DateTime()
                                                                                  : m_LastOfferAdded.DateTime());
            }
        }

        void OnLoadUnSuccessful() final
        {
            const Engine::DateTime now = m_TimeService->Now();
            m_LastOfferAdded = now;
            for (SpecialOfferSystem& system : m_OfferSystems)
                if (system.Settings != nullptr)
                    system.SetLastOfferAdded(system.Settings->GetFirstOfferAdded(now));
        }

        Record OnSave() final
        {
            auto record = std::make_shared<SpecialOffersAggregateData>();
            std::vector<Core::Serialization::SerializableDateTime> dates;
            for (const SpecialOfferSystem& system : m_OfferSystems)
                dates.emplace_back(system.LastOfferAdded());
            record->LastOfferAddedBySystem = std::move(dates);
            record->LastOfferShow = m_LastOfferAdded;
            record->ActiveOffers = detail::SaveOffers(m_ActiveOffers);
            return record;
        }

        // --- what tests and subclasses read ---

        Engine::DateTime LastOfferAdded() const { return m_LastOfferAdded.DateTime(); }
        const std::vector<SpecialOfferSystem>& OfferSystems() const { return m_OfferSystems; }

    protected:
        // Starts the offer through the system at the index, appends it, announces it and saves.
        virtual void AddOffer(std::shared_ptr<ISpecialOffer> offer, size_t systemIndex)
        {
            const Engine::DateTime now = m_TimeService->Now();
            m_OfferSystems[systemIndex].Settings->StartOffer(offer.get(), now);
            m_LastOfferAdded = now;
            m_OfferSystems[systemIndex].SetLastOfferAdded(now);
            m_ActiveOffers.push_back(offer);
            offer->Update(now);
            OnSpecialOfferAdded(offer);
            Save();
        }

        virtual void OnSpecialOfferAdded(const std::shared_ptr<ISpecialOffer>& offer)
        {
            m_OnOfferAdded.Invoke(this, offer);
        }

        virtual void OfferLoaded(const std::shared_ptr<ISpecialOffer>&) {}

        // The offers the stored ids may name: each system's matches, systems in order.
        virtual SpecialOfferList GetLoadedOffers(const std::vector<std::string>& ids)
        {
            SpecialOfferList offers;
            for (const SpecialOfferSystem& system : m_OfferSystems)
            {
                if (system.Settings == nullptr)
                    continue;
                SpecialOfferList found = system.Settings->GetOffers(ids);
                offers.insert(offers.end(), found.begin(), found.end());
            }
            return offers;
        }

        Persistence::IPersistenceManager* m_PersistenceManager = nullptr;
        Core::ITimeService* m_TimeService = nullptr;
        Core::Serialization::SerializableDateTime m_LastOfferAdded;
        SpecialOfferList m_ActiveOffers;
        std::vector<SpecialOfferSystem> m_OfferSystems;

    private:
        SpecialOfferEvent m_OnOfferAdded;
    };
} // namespace Korvel::Framework::Shop::SpecialOffers
