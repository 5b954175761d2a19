/*
 * Registers the shop card offers service and then retries its setup each time the player enters a
 * new arena, until the setup succeeds. The factory makes the service, RegisterServices publishes
 * it together with the installer itself, and Initialize subscribes to arena moves.
 * RegisterServices has to come before the first arena message, since the handler ignores messages
 * while there is no service. m_Listening keeps subscribing and unsubscribing paired.
 */
#include "game/Boothstrap/ShopCardOfferManagerInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Messages.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Settings/SettingsManager.h"
#include "game/Shop/ShopCardOffersDefinition.h"
#include "game/Shop/ShopCardOffersManager.h"

namespace Scripts::Runtime::Boothstrap
{
    using Korvel::Framework::Core::Messages;

    ShopCardOfferManagerInstaller::ShopCardOfferManagerInstaller()
        : m_Factory(
              [this]
              {
                  auto* definition = dynamic_cast<Settings::ShopCardOffersDefinition*>(
                      Settings::SettingsManager::ShopCardOffersSetting());
                  // The registry keeps its row alive for the whole run.
                  std::shared_ptr<const Settings::ShopCardOffersDefinition> row(
                      std::shared_ptr<const Settings::ShopCardOffersDefinition>(), definition);
                  // The row is a shared_ptr with an empty owner: it points at the definition but
                  // never deletes it. If the cast above fails, it is simply null.
                  auto service = Shop::ShopCardOffersDefinitionExtension::GetService(row);
                  // The descriptor carries a plain pointer, so this member is what keeps the
                  // service alive.
                  m_Owned = service;
                  return Descriptor(service.get());
              })
    {
    }

    // A factory passed in here does not fill m_Owned, so whoever supplies it must keep the service
    // alive for as long as it is registered.
    ShopCardOfferManagerInstaller::ShopCardOfferManagerInstaller(ServiceFactory factory) : m_Factory(std::move(factory))
    {
    }

    ShopCardOfferManagerInstaller::~ShopCardOfferManagerInstaller()
    {
        StopListening();
    }

    void ShopCardOfferManagerInstaller::RegisterServices(IZelvanGameContext& context)
    {
        Descriptor service = m_Factory();
        // The descriptor holds the service under a general type; CastTo finds the address of the
        // wanted interface, which makes the static_cast from its result valid.
        m_Service = static_cast<Shop::IShopCardOffersService*>(
            service.CastTo(Engine::TypeInfo::Of<Shop::IShopCardOffersService>()));
        auto& services = context.DependencyManager();
        services.Register(service);
        services.Register(Descriptor(this));
    }

    void ShopCardOfferManagerInstaller::Initialize(IZelvanGameContext&)
    {
        if (m_Listening)
            return;
        Messages::Subscribe(Events::ChannelId::ARENA_MOVED, {this, &ShopCardOfferManagerInstaller::HandleArenaMoved});
        m_Listening = true;
    }

    void ShopCardOfferManagerInstaller::DeInitialize()
    {
        StopListening();
    }

    void ShopCardOfferManagerInstaller::HandleArenaMoved(::Scripts::Events::PlayerMovedArenaArgs* args)
    {
        if (args == nullptr || !args->IsNewArena || m_Service == nullptr)
            return;
        // A false result keeps the subscription, so the next new arena tries again; after the
        // first success, further moves are no longer heard.
        if (m_Service->TryToInit())
            StopListening();
    }

    void ShopCardOfferManagerInstaller::StopListening()
    {
        // Makes repeated calls harmless: success, DeInitialize and the destructor may each end up
        // here.
        if (!m_Listening)
            return;
        Messages::Unsubscribe(Events::ChannelId::ARENA_MOVED, {this, &ShopCardOfferManagerInstaller::HandleArenaMoved});
        m_Listening = false;
    }
} // namespace Scripts::Runtime::Boothstrap
