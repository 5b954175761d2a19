/*
 * Builds the timed event system from a settings asset and registers it together with a visual
 * factory and the card offer services of the events' shops; the events' special offer schedulers
 * go to the offers aggregator. RegisterServices must run before Initialize, which listens to the
 * system only if it exists. From then on an event start or a move to a new arena leads to
 * CheckCardOffers, which looks the card offer services up by name and has them try to init. These
 * steps share the collection, the system, the context and the subscribed flag.
 */
#include "game/Boothstrap/TimedEventsInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Guard.h"
#include "framework/Core/Messages.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/EventModes/Visuals/MultipleEventPanels.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Shop/IShopCardOffersService.h"
#include "game/Shop/ShopCardOffersManager.h"
#include "game/Shop/ZelvanSpecialOffersAggregator.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/TimedEvents/TimedEventsSystem.h"
#include "game/Utils/AssetReferenceExtension.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Boothstrap
{
    using Korvel::Framework::Core::Messages;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    using TimedEvents::TimedEventSetting;

    TimedEventsInstaller::TimedEventsInstaller() = default;

    TimedEventsInstaller::~TimedEventsInstaller()
    {
        // The handlers are bound to this object, so they must be removed before it goes. After
        // DeInitialize the flag is already cleared and this call does nothing.
        Unsubscribe();
    }

    void TimedEventsInstaller::RegisterServices(IZelvanGameContext& context)
    {
        auto collection =
            Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<TimedEvents::DefaultTimedEventsSettingsCollection>(
                &m_SettingsCollection);
        if (collection == nullptr)
            throw std::invalid_argument("The timed events settings '" + m_SettingsCollection.Key() +
                                        "' cannot be loaded.");
        *m_Collection = collection;
        auto system = std::make_shared<TimedEvents::TimedEventsSystem>(collection);
        *m_EventSystem = system;
        *m_Context = &context;
        // The descriptor takes a raw pointer, so m_EventSystem has to keep the system alive for as
        // long as the container may use it. The visual factory and the card offer services below
        // are held in members for the same reason.
        context.DependencyManager().Register(Descriptor(system.get()));
        *m_VisualFactory = std::make_shared<TimedEvents::GameModes::MultipleEventVisualFactory>();
        context.DependencyManager().Register(Descriptor(m_VisualFactory->get()));

        for (const auto& link : collection->Events)
        {
            const std::shared_ptr<TimedEventSetting>& setting = link.Shared();
            if (auto* single = dynamic_cast<TimedEvents::SingleTimedEventSetting*>(setting.get()))
            {
                AttachSpecialOffer(single->SpecialOffer, *single, "SpecialOffer");
                AttachSpecialOffer(single->AlternateSpecialOffer, *single, "AlternateSpecialOffer");
            }
            else if (auto* multiple = dynamic_cast<TimedEvents::MultipleTimedEventSetting*>(setting.get()))
            {
                // The index keeps the places of one event's offers apart: the third offer gets
                // "SpecialOffers/2".
                for (size_t index = 0; index < multiple->SpecialOffers.size(); ++index)
                    AttachSpecialOffer(multiple->SpecialOffers[index], *multiple,
                                       "SpecialOffers/" + std::to_string(index));
            }
            else
            {
                throw std::invalid_argument(setting == nullptr ? std::string("A timed event setting is not set.")
                                                               : "The timed event setting '" + setting->Name() +
                                                                     "' is neither single nor multiple.");
            }

            for (const TimedEvents::TimedEventShopSetting& shop : setting->ShopSettings)
            {
                if (!shop.CardOfferManager)
                    continue;
                auto service = Shop::ShopCardOffersDefinitionExtension::GetService(shop.CardOfferManager.Shared());
                const std::string name = shop.CardOfferManager->GetName();
                m_CardOffers->push_back(service);
                // A named service is registered under its name, so that several offer services of
                // one type can be told apart; CheckCardOffers asks with the same name.
                if (name.empty())
                    context.DependencyManager().Register(Descriptor(service.get()));
                else
                    context.DependencyManager().Register(Descriptor(service.get()), name);
            }
        }
    }

    void TimedEventsInstaller::AttachSpecialOffer(
        const Engine::AssetLink<Shop::SpecialOffers::TimedEventSpecialOfferScheduler>& link,
        const TimedEventSetting& setting, const std::string& place)
    {
        const std::shared_ptr<Shop::SpecialOffers::TimedEventSpecialOfferScheduler>& scheduler = link.Shared();
        // An offer slot may be left empty or have a scheduler without a setting reference; both
        // mean there is nothing to attach.
        if (scheduler == nullptr || !scheduler->HasSettingReference())
            return;
        IZelvanGameContext* context = *m_Context;
        auto* aggregator =
            context->ServiceLocator().Get<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersAggregator>();
        // The aggregator is looked up only when an offer needs it, so it must be registered by now
        // if some event has a usable offer. With no such offer its absence goes unnoticed.
        Korvel::Framework::Core::Guard::ThrowIfNull(aggregator);
        // Set before the hand-over, so that the aggregator receives a scheduler that already knows
        // its event. This is a plain pointer, and the setting must outlive the scheduler's use of
        // it.
        scheduler->m_EventSetting = &setting;
        if (auto* keyed = dynamic_cast<Shop::ZelvanSpecialOffersAggregator*>(aggregator))
        {
            // The link's own key wins. Without one the key is made from the event and the place:
            // the second offer in the list of event 7 gives "TimedEvent/7/SpecialOffers/1".
            const std::string key =
                !link.Key().empty() ? link.Key() : "TimedEvent/" + std::to_string(setting.Id) + "/" + place;
            keyed->AddOfferSystem(scheduler, Engine::DateTime(), key);
        }
        else
            aggregator->AddOfferSystem(scheduler, Engine::DateTime());
    }

    void TimedEventsInstaller::Initialize(IZelvanGameContext& context)
    {
        *m_Context = &context;
        // A second call would add the handlers twice, and without RegisterServices there is no
        // system to listen to.
        if (*m_Subscribed || *m_EventSystem == nullptr)
            return;
        (*m_EventSystem)->OnEventStart += {this, &TimedEventsInstaller::OnEventStart};
        (*m_EventSystem)->OnEventFinished += {this, &TimedEventsInstaller::OnEventFinished};
        Messages::Subscribe(Events::ChannelId::ARENA_MOVED, {this, &TimedEventsInstaller::OnArenaMoved});
        *m_Subscribed = true;
    }

    void TimedEventsInstaller::DeInitialize()
    {
        Unsubscribe();
    }

    void TimedEventsInstaller::Unsubscribe()
    {
        // The flag is set after all three subscriptions, so past this check the system exists and
        // each removal has its matching add.
        if (!*m_Subscribed)
            return;
        (*m_EventSystem)->OnEventStart -= {this, &TimedEventsInstaller::OnEventStart};
        (*m_EventSystem)->OnEventFinished -= {this, &TimedEventsInstaller::OnEventFinished};
        Messages::Unsubscribe(Events::ChannelId::ARENA_MOVED, {this, &TimedEventsInstaller::OnArenaMoved});
        *m_Subscribed = false;
    }

    void TimedEventsInstaller::OnEventStart(TimedEvents::ITimedEvent* timedEvent)
    {
        // Goes out before the card offers are checked, and also for a null event, which the check
        // below then leaves out.
        Messages::Publish(Events::ChannelId::TimedEvents::EVENT_STARTED, timedEvent);
        if (timedEvent != nullptr && *m_Collection != nullptr)
            CheckCardOffers((*m_Collection)->Get(timedEvent->Id()));
    }

    void TimedEventsInstaller::OnEventFinished(TimedEvents::ITimedEvent* timedEvent)
    {
        Messages::Publish(Events::ChannelId::TimedEvents::EVENT_FINISHED, timedEvent);
    }

    void TimedEventsInstaller::OnArenaMoved(::Scripts::Events::PlayerMovedArenaArgs* args)
    {
        // Only the arrival in a new arena counts. It rechecks the shops of all events in the
        // collection, not just those of the active ones.
        if (args == nullptr || !args->IsNewArena || *m_Collection == nullptr)
            return;
        for (const auto& setting : (*m_Collection)->Events)
            CheckCardOffers(setting.Get());
    }

    void TimedEventsInstaller::CheckCardOffers(const TimedEventSetting* setting)
    {
        IZelvanGameContext* context = *m_Context;
        // A null setting is accepted, so the callers can pass on what the collection gives them
        // without a check of their own.
        if (setting == nullptr || context == nullptr)
            return;
        for (const TimedEvents::TimedEventShopSetting& shop : setting->ShopSettings)
        {
            if (!shop.CardOfferManager)
                continue;
            auto* service = context->ServiceLocator().Get<Shop::IShopCardOffersService>(
                std::optional<std::string_view>(shop.CardOfferManager->GetName()));
            if (service != nullptr)
                service->TryToInit();
        }
    }
} // namespace Scripts::Runtime::Boothstrap
