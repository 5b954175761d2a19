/*
 * Runs two offers managers on top of the framework's SpecialOffersManager, which takes new offers
 * from GetNewOffer and known ones from AllOffers. The first manager also listens for arena and
 * score messages and adds arena offers at once through AddOffer. Its subscriptions last from
 * Initialize to DeInitialize or destruction, guarded by one flag. Both managers load and save
 * through the persistence manager if they have one, and share the helpers for random picks and for
 * offers with a view.
 */
#include "game/SpecialOffers/ZelvanSpecialOffersManagers.h"

#include "engine/core/Random.h"
#include "framework/Core/Messages.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Shop/ZelvanShopDataService.h"

#include <algorithm>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using Korvel::Framework::Core::Messages;
    using Runtime::Events::ChannelId;

    namespace
    {
        // Returns a pointer into the caller's list, valid only while that list is unchanged, or
        // null for an empty list. The upper bound is meant to be exclusive: three items give index
        // 0 to 2.
        template <typename T> const T* PickUniform(const std::vector<T>& items)
        {
            if (items.empty())
                return nullptr;
            return &items[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(items.size())))];
        }

        // A new offer is presented afresh.
        std::shared_ptr<ISpecialOffer> Unshown(std::shared_ptr<ISpecialOffer> offer)
        {
            // Only offers built on SpecialOffer have the flag; others pass through as they are.
            // The shared object itself is changed, not a copy.
            if (auto* plain = dynamic_cast<Korvel::Framework::Shop::SpecialOffers::SpecialOffer*>(offer.get()))
                plain->Showed = false;
            return offer;
        }

        template <typename TList> OffersWithPrefab WithPrefab(const TList& offers)
        {
            OffersWithPrefab result;
            // The cast gives null for a null entry and for an offer without a view, so both drop
            // out and the order of the rest stays.
            for (const auto& offer : offers)
                if (auto withPrefab = std::dynamic_pointer_cast<ISpecialOfferWithPrefab>(offer))
                    result.push_back(withPrefab);
            return result;
        }

        template <typename TManager>
        void RegisterPlainly(TManager& self, Korvel::Framework::Persistence::IPersistenceManager& manager)
        {
            manager.template Register<typename TManager::Record>(self);
        }
    } // namespace

    // --- ZelvanSpecialOffersManager ---

    void ZelvanSpecialOffersManager::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_Context = &context;
        *m_ZelvanShopDataService = context.ServiceLocator().Get<IZelvanShopDataService>();
        // The context and shop service are set first, so GetNewOffer finds them should the base
        // ask for an offer while starting.
        SpecialOffersManager::Initialize(context);
        // The flag keeps a second Initialize from subscribing twice and so handling each message
        // twice.
        if (!*m_Subscribed)
        {
            Messages::Subscribe(ChannelId::ARENA_MOVED, {this, &ZelvanSpecialOffersManager::OnArenaChange});
            Messages::Subscribe(ChannelId::SCORE_EARNED, {this, &ZelvanSpecialOffersManager::OnScoreEarned});
            *m_Subscribed = true;
        }
    }

    void ZelvanSpecialOffersManager::DeInitialize()
    {
        SpecialOffersManager::DeInitialize();
        Unsubscribe();
    }

    void ZelvanSpecialOffersManager::Unsubscribe()
    {
        // Reached from both DeInitialize and OnDestroy; whichever comes second finds the flag
        // cleared and does nothing.
        if (!*m_Subscribed)
            return;
        Messages::Unsubscribe(ChannelId::ARENA_MOVED, {this, &ZelvanSpecialOffersManager::OnArenaChange});
        Messages::Unsubscribe(ChannelId::SCORE_EARNED, {this, &ZelvanSpecialOffersManager::OnScoreEarned});
        *m_Subscribed = false;
    }

    void ZelvanSpecialOffersManager::RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager)
    {
        using Migrating = Korvel::Framework::Persistence::Migration::IPersitenceManagerWithMigration;
        // A manager that supports migration gets the record type twice, for the old and the new
        // data, which have the same shape here. Any other manager gets the ordinary registration.
        if (auto* migrating = dynamic_cast<Migrating*>(&manager))
            migrating->Register<Record, Record>(*this);
        else
            RegisterPlainly(*this, manager);
    }

    void ZelvanSpecialOffersManager::Load()
    {
        // Without a persistence manager, loading ends as an unsuccessful load rather than without
        // any outcome.
        if (HasManager())
            PersistenceManager()->Load<Record>(*this);
        else
            OnLoadUnSuccessful();
    }

    void ZelvanSpecialOffersManager::Save()
    {
        if (HasManager())
            PersistenceManager()->Save<Record>(*this);
    }

    OffersWithPrefab ZelvanSpecialOffersManager::GetActiveWithPrefab()
    {
        return WithPrefab(GetActive());
    }
    OffersWithPrefab ZelvanSpecialOffersManager::GetNotShownWithPrefab()
    {
        return WithPrefab(GetNotShown());
    }

    SpecialOfferList ZelvanSpecialOffersManager::AllOffers()
    {
        SpecialOfferList all;
        const auto append = [&](const SpecialOfferList& offers)
        {
            // Offers are compared by pointer, so one object listed in two definitions appears
            // once, at its first place, while two objects with equal ids both stay.
            for (const auto& offer : offers)
                if (offer != nullptr && std::find(all.begin(), all.end(), offer) == all.end())
                    all.push_back(offer);
        };
        for (const auto& definition : ArenaSpecialOffers)
            append(definition.SpecialOffers());
        for (const auto& definition : PaymentRangedOffers)
            append(definition.SpecialOffers());
        for (const auto& definition : MultipleOffers)
            append(definition.SpecialOffers());
        return all;
    }

    // Draws a definition first and then one of its offers, so the bundles of a short definition
    // come up more often. With definitions of one and four offers, the single one has a chance of
    // 1/2 and the others 1/8 each. Drawing an empty definition gives null, even if another has
    // offers.
    std::shared_ptr<ISpecialOffer> ZelvanSpecialOffersManager::RandomBundle() const
    {
        const MultipleSpecialOfferDefinition* definition = PickUniform(MultipleOffers);
        if (definition == nullptr)
            return nullptr;
        const auto* offer = PickUniform(definition->Offers);
        return offer != nullptr ? *offer : nullptr;
    }

    std::shared_ptr<ISpecialOffer> ZelvanSpecialOffersManager::GetNewOffer()
    {
        // The chance is a percentage: 30 gives a bundle for a random value up to 0.3. If no bundle
        // can be drawn, the payment ranges below are tried instead.
        if (Engine::Random::Value() <= static_cast<float>(MultipleOfferChance) / 100.0f)
            if (std::shared_ptr<ISpecialOffer> bundle = RandomBundle())
                return Unshown(bundle);
        if (*m_ZelvanShopDataService == nullptr)
            return nullptr;
        const double lastPurchase = (*m_ZelvanShopDataService)->Data().LastPurchase;
        // The first range holding the purchase ends the search, with or without an offer from it.
        for (const PaymentRangeSpecialOfferDefinition& definition : PaymentRangedOffers)
            if (definition.InRange(lastPurchase))
            {
                std::shared_ptr<ISpecialOffer> offer = definition.PickRandomOffer();
                return offer != nullptr ? Unshown(offer) : nullptr;
            }
        return nullptr;
    }

    void ZelvanSpecialOffersManager::OnArenaChange(::Scripts::Events::PlayerMovedArenaArgs* args)
    {
        // Arena 1 is left out here, since its offer comes from the score in OnScoreEarned.
        if (args != nullptr && args->IsNewArena && args->MaxReached > 1)
            AddArenaOffer(args->MaxReached);
    }

    void ZelvanSpecialOffersManager::OnScoreEarned(int32_t score)
    {
        // Both bounds are exclusive: a first-offer score of 100 accepts 96 to 104. Each score
        // message within that band asks for an arena offer again.
        if (FirstOfferScore - 5 < score && score < FirstOfferScore + 5)
            AddArenaOffer(1);
    }

    void ZelvanSpecialOffersManager::AddArenaOffer(int32_t arena)
    {
        // Only the first definition of a rank is used. A rank without one adds nothing.
        const auto definition =
            std::find_if(ArenaSpecialOffers.begin(), ArenaSpecialOffers.end(),
                         [&](const ArenaSpecialOfferDefinition& entry) { return entry.Rank == arena; });
        if (definition == ArenaSpecialOffers.end())
            return;
        // The first test covers an empty list, the second a null entry in it.
        if (const auto* offer = PickUniform(definition->NewOffers); offer != nullptr && *offer != nullptr)
            AddOffer(*offer);
    }

    void ZelvanSpecialOffersManager::AddMultipleOffer()
    {
        // Adds a bundle without rolling MultipleOfferChance, which applies in GetNewOffer.
        if (std::shared_ptr<ISpecialOffer> bundle = RandomBundle())
            AddOffer(bundle);
    }

    // --- TimedEventSpecialOfferManager ---

    void TimedEventSpecialOfferManager::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_ZelvanContext = &context;
        // The context is stored before the base starts, as in the other manager.
        SpecialOffersManager::Initialize(context);
    }

    void TimedEventSpecialOfferManager::RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager)
    {
        // This manager has no old record to migrate, so it registers plainly with whatever manager
        // it is given.
        RegisterPlainly(*this, manager);
    }

    void TimedEventSpecialOfferManager::Load()
    {
        // Without a persistence manager this too counts as an unsuccessful load, while Save does
        // nothing.
        if (HasManager())
            PersistenceManager()->Load<Record>(*this);
        else
            OnLoadUnSuccessful();
    }

    void TimedEventSpecialOfferManager::Save()
    {
        if (HasManager())
            PersistenceManager()->Save<Record>(*this);
    }

    OffersWithPrefab TimedEventSpecialOfferManager::GetActiveWithPrefab()
    {
        return WithPrefab(GetActive());
    }
    OffersWithPrefab TimedEventSpecialOfferManager::GetNotShownWithPrefab()
    {
        return WithPrefab(GetNotShown());
    }

    std::shared_ptr<ISpecialOffer> TimedEventSpecialOfferManager::GetNewOffer()
    {
        // The bundles form one flat list here, so each entry has the same chance. An empty list or
        // a null entry gives no offer.
        const auto* offer = PickUniform(MultipleOffers);
        return offer != nullptr ? *offer : nullptr;
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
