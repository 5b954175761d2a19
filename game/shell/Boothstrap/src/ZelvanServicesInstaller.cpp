/*
 * Builds the game's services inside one heap object and registers them through a list of
 * descriptors that point into it. Services that need only defaults, storage keys or the settings
 * manager are built with that object; the others are made during registration from platform
 * settings, the context or loaded assets. A missing cloud-save service or scriptable service
 * throws, while other missing assets log a warning and the game starts with less. The object is
 * stored before the list reaches the dependency manager, because the descriptors do not keep their
 * targets alive.
 */
#include "game/Boothstrap/ZelvanServicesInstaller.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/Runtime.h"
#include "framework/CrossPromo/AppInstallDetector.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "game/Ads/AdsService.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Analytics/ZelvanRateUsService.h"
#include "game/AnalyticsEvents/AnalyticsCatalogue.h"
#include "game/AnalyticsEvents/GameStatsTrackingService.h"
#include "game/AnalyticsEvents/SessionStatisticsTracker.h"
#include "game/Arena/BattleProgressService.h"
#include "game/AutoHeal/ArmyAutoHealService.h"
#include "game/AutoHeal/PlayerMapMovementPointsService.h"
#include "game/Backend/BackendEventQueueService.h"
#include "game/Backend/BackendNotificationService.h"
#include "game/Backend/BackendService.h"
#include "game/Backend/FeatureFlagsService.h"
#include "game/Backend/GameBackendRemoteLogger.h"
#include "game/BackendConnection/GameBackendConnectionService.h"
#include "game/Battle/BattleService.h"
#include "game/BattleHub/Dungeons/DungeonClassLocks.h"
#include "game/BattleHub/Popups/QuestsPopupOpener.h"
#include "game/Boothstrap/CloudSaveFacts.h"
#include "game/Boothstrap/NotificationsProcessingService.h"
#include "game/Boothstrap/PlatformSettings.h"
#include "game/Boothstrap/ShopCardOfferManagerInstaller.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/Campfire/CampfireSeenService.h"
#include "game/CardScreens/CardInfoPopupOpener.h"
#include "game/Challenges/ChallengesService.h"
#include "game/CloudProfiles/CloudProfileHost.h"
#include "game/CommandLogging/LoggingConfigService.h"
#include "game/Commands/CommandService.h"
#include "game/CompetitionsMarket/CompetitionsMarketService.h"
#include "game/CompetitionsService/CompetitionsService.h"
#include "game/CrossPromo/ZelvanCrossPromoService.h"
#include "game/Currencies/CurrenciesProcessingService.h"
#include "game/Data/GameStateDataService.h"
#include "game/Firebase/FirebaseBoothstrap.h"
#include "game/Firebase/FirebaseService.h"
#include "game/HeroCards/HeroCardsService.h"
#include "game/Input/VeyraInputService.h"
#include "game/Leaderboard/LeaderboardHelper.h"
#include "game/Leaderboard/PlayerLeaderboardService.h"
#include "game/Map/VeyraPersistentDataPathProvider.h"
#include "game/Merchant/MerchantService.h"
#include "game/Notifications/LocalNotificationService.h"
#include "game/Notifications/MiniNotificationTypes.h"
#include "game/Notifications/MiniNotificationsService.h"
#include "game/OpponentGeneration/OpponentsChooserFactory.h"
#include "game/Player/GameSessionService.h"
#include "game/Player/PlayerSettingsService.h"
#include "game/Player/ProfileAvatarInventoryService.h"
#include "game/PlayerArmy/UnitsHealthTimersSystem.h"
#include "game/PlayerSetup/PlayerSetupFactory.h"
#include "game/PreFightPopup/PreFightPopupEvents.h"
#include "game/PreFightPopup/PreFightPopupPrompt.h"
#include "game/RewardServices/DollarConversionService.h"
#include "game/RewardServices/PlayerDatabaseIsNewCardResolver.h"
#include "game/RewardServices/SerializedRewardFactoryService.h"
#include "game/RewardServices/UserGiftsService.h"
#include "game/Rewards/OfferWallRewardService.h"
#include "game/Rewards/TimedRewards/GameplayRewardService.h"
#include "game/Screens/ScreenHolderLocator.h"
#include "game/Settings/CompetitionsSettings.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/PlayerLeaderboardSettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/Shop/VideoOfferPrepareService.h"
#include "game/ShopScreen/ShopScreenOpener.h"
#include "game/Tracking/VersionUpdateService.h"
#include "game/Tutorials/TutorialService.h"
#include "game/Utils/AssetReferenceExtension.h"
#include "game/Utils/VeyraRandom.h"

#include <stdexcept>
#include <typeinfo>

namespace Scripts::Runtime::Boothstrap
{
    using Descriptor = ServiceComponents::Descriptor;

    namespace
    {
        // Narrows the settings manager's object to the concrete type. The cast gives null both
        // when the manager returns null and when it holds another type, so callers can receive
        // null. Owned calls this from its member initialisers, which means the manager's settings
        // must be in place before RegisterServices runs.
        const Settings::CompetitionsSettings* CompetitionsSettings()
        {
            return dynamic_cast<const Settings::CompetitionsSettings*>(
                Settings::SettingsManager::CompetitionsSettings());
        }

        // Within this namespace the bare name means this function; the class of the same name has
        // to be written Settings::CurrencySettings. Null has the same two causes as in the
        // function above.
        const Settings::CurrencySettings* CurrencySettings()
        {
            return dynamic_cast<const Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings());
        }
    } // namespace

    // The services live as long as the installer.
    struct ZelvanServicesInstaller::Owned
    {
        // Members are built in declaration order and destroyed in reverse, so this service is
        // built first and goes last. Respect that when moving a member whose constructor or
        // destructor uses another one. The storage is passed as a unique_ptr, so the service owns
        // it.
        Data::GameStateDataService GameStateData{std::make_unique<
            Korvel::Framework::Persistence::DataStorage::BasicDataStorage<Data::GameStateDataService::Record>>(
            Data::GameStateDataService::PersistenceKey)};
        Currencies::CurrenciesProcessingService Wallet;
        Player::ProfileAvatarInventoryService Avatars;
        // Several members carry the name of their own namespace. This works because a name in
        // front of :: is looked up only among namespaces, types and templates, so the member does
        // not hide the namespace in later declarations.
        Tutorials::TutorialService Tutorials;
        Runtime::Commands::CommandService Commands;
        Arena::BattleProgressService BattleProgress;
        CloudSaveFacts CloudFacts;
        CloudProfiles::CloudProfileHost CloudHost;
        Player::UnitsHealthTimersSystem UnitsHealth;
        Input::VeyraInputService Input;
        Map::VeyraPersistentDataPathProvider DataPath;
        Utils::VeyraRandomService Random;
        Korvel::Tracking::Versions::VersionUpdateService VersionUpdate;
        Player::PlayerSettingsService PlayerSettings;
        Player::GameSessionService GameSession;
        Screens::ScreenHolderLocator ScreenHolderLocator;
        Services::AutoHeal::ArmyAutoHealService AutoHeal{
            std::make_unique<Services::AutoHeal::ArmyAutoHealService::Storage>(
                Services::AutoHeal::ArmyAutoHealService::PersistenceKey)};
        Services::AutoHeal::PlayerMapMovementPointsService MovementPoints{
            std::make_unique<Services::AutoHeal::PlayerMapMovementPointsService::Storage>(
                Services::AutoHeal::PlayerMapMovementPointsService::PersistenceKey)};
        Scripts::Cards::HeroCardsService HeroCards;
        Scripts::Screens::Popups::PreFightPopupPrompt PreFightPrompt;
        Scripts::Screens::Popups::PreFightPopupEvents PreFightEvents;
        // What the analytics service reads at its initialization: the default parameters and its event kinds.
        AnalyticsEvents::AnalyticsDefaultParams AnalyticsDefaults;
        AnalyticsEvents::AnalyticsCatalogue AnalyticsCatalogue;
        AnalyticsEvents::GameStatsTrackingService GameStats;
        AnalyticsEvents::SessionStatisticsTracker SessionStats;
        Rewards::DollarConversionService DollarConversion;
        Rewards::PlayerDatabaseIsNewCardResolver IsNewCard;
        Rewards::SerializedRewardFactoryService SerializedRewards;
        Notifications::MiniNotificationsService MiniNotifications;
        // The desktop's notification schedule; the challenges announce the next one through it.
        Notifications::LocalNotificationService LocalNotifications;
        // Null until RegisterServices has the badge kinds that its constructor takes. Like Backend
        // and RemoteLogger, it must be filled before the descriptor list is built, because the
        // list takes the raw pointer at that moment and would not notice a later assignment.
        std::unique_ptr<NotificationsProcessingService> NotificationsProcessing;
        Rewards::TimedRewards::GameplayRewardService GameplayRewards;
        Rewards::OfferWallRewardService OfferWall{std::make_unique<Rewards::OfferWallRewardService::Storage>(
            Rewards::OfferWallRewardService::PersistenceKey)};
        // Finds its neighbours when initialised; a missing one only stops battles.
        Battle::BattleService Battle;
        std::unique_ptr<Backend::BackendService> Backend;
        Backend::BackendNotificationService Notifications;
        Backend::BackendEventQueueService EventQueue;
        // Both pointers are borrowed from the settings manager and may be null. The two
        // competition services below call the same helpers, so the three share one set of settings
        // objects as long as the manager does not swap them in between.
        Backend::GameBackendConnectionService Connection{CompetitionsSettings(), CurrencySettings()};
        Competitions::CompetitionsService Competitions{std::make_unique<Competitions::CompetitionsService::Storage>(
                                                           Competitions::CompetitionFinishedData::PersistenceKey),
                                                       CompetitionsSettings(), CurrencySettings()};
        Competitions::CompetitionsMarketService CompetitionsMarket{
            std::make_unique<Competitions::CompetitionsMarketService::Storage>(
                Competitions::CompetitionMarketData::PersistenceKey),
            CompetitionsSettings(), CurrencySettings()};
        // Installs the command journal in the start pass, by the flag "remote_logs".
        Runtime::Commands::LoggingConfigService LoggingConfig;
        std::unique_ptr<Backend::GameBackendRemoteLogger> RemoteLogger;
        Backend::FeatureFlagsService FeatureFlags;
        Shop::VideoOfferPrepareService VideoOffers;
        // Holds a share of each loaded scriptable service. The registered descriptors refer to
        // these objects, so removing an entry could destroy a service that is still in use.
        std::vector<std::shared_ptr<Engine::Object>> ScriptableServices;
        // Stays null when its asset cannot be loaded, and then gets no descriptor. The opponent
        // chooser factory below follows the same rule.
        std::shared_ptr<PlayerSetup::PlayerSetupFactory> PlayerSetupFactory;
        std::shared_ptr<Scripts::AI::Opponents::OpponentsChooserFactory> OpponentsChooserFactory;
        // Created only if its settings load; a null here means that the league was left out of the
        // registration. Gifts and RateUs work the same way.
        std::unique_ptr<Leaderboard::PlayerLeaderboardService> Leaderboard;
        std::unique_ptr<Rewards::UserGiftsService> Gifts;
        // Does not appear in the descriptor list. It registers its own services in the last step
        // of RegisterServices and is kept here so that it lives as long as the rest.
        ShopCardOfferManagerInstaller CardOfferManager;
        Merchant::MerchantService Merchant;
        Campfire::CampfireSeenService CampfireSeen{
            std::make_unique<Campfire::CampfireSeenService::Storage>(Campfire::CampfireSeenService::PersistenceKey)};
        Challenges::ChallengesService Challenges;
        Screens::Popups::QuestsPopupOpener QuestsPopup;
        CardScreens::CardInfoPopupOpener CardInfoPopups;
        Shop::ShopScreenOpener ShopScreens;
        Screens::DungeonClassLocks DungeonClassLocks;
        std::unique_ptr<Analytics::ZelvanRateUsService> RateUs;
        std::unique_ptr<CrossPromo::ZelvanCrossPromoService> CrossPromo;
    };

    // Works in a fixed order: required services, the fixed descriptor list, the optional services,
    // then storing and registering. The explicit throws all come before the league names are set
    // and before the context's dependency manager is touched, so a failed start registers nothing.
    void ZelvanServicesInstaller::RegisterServices(IZelvanGameContext& context)
    {
        // Only this local pointer holds the services while they are being built. If a step throws,
        // the half-filled object is destroyed and the installer's stored one stays as it was.
        auto owned = std::make_shared<Owned>();
        // The first of the backend services; its blocked routes prompt through the context's
        // no-internet command.
        const PlatformSettings& platform = PlatformSettings::Current();
        // The address comes from the current platform's settings and the texts from the
        // installer's own field, which is why this service cannot be a plain member built together
        // with Owned.
        owned->Backend = std::make_unique<Backend::BackendService>(
            Backend::BackendAddress{platform.BackendBaseUrl, platform.BackendProjectId}, m_BackendTexts);
        // The game context outlives its services.
        owned->RemoteLogger = std::make_unique<Backend::GameBackendRemoteLogger>(
            [&context]
            {
                // The lookup happens on each call, not when the logger is built, because at that
                // point this method has not registered anything yet. Without an analytics service
                // the session id is an empty string.
                auto* analytics = context.ServiceLocator().Get<Analytics::IAnalyticsService>();
                return analytics != nullptr ? analytics->GetSessionId() : std::string();
            });
        // The cloud-save service belongs to the bootstrap, not to Owned. A missing bootstrap and a
        // bootstrap without the service both give null here and end in the same exception, since
        // the game does not start without cloud saves.
        Firebase::FirebaseBoothstrap* bootstrap = Firebase::FirebaseBoothstrap::Instance();
        Firebase::FirebaseService* cloudSave = bootstrap != nullptr ? bootstrap->FirebasePersistentService() : nullptr;
        if (cloudSave == nullptr)
            throw std::logic_error("The cloud-save service does not exist: the start-up scene has no cloud SDK "
                                   "bootstrap.");

        // The badge kinds are optional, unlike the cloud-save service: a failed load only logs a
        // warning.
        auto badgeKinds = Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<Notifications::MiniNotificationTypes>(
            &m_MiniNotificationTypes);
        // This check has to come before the pointer is moved into the service below, because a
        // moved-from pointer is null and the warning would then appear every time.
        if (badgeKinds == nullptr)
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ZelvanServicesInstaller>().Warning(
                "No badge kinds: '{}' is not set or cannot be loaded.", m_MiniNotificationTypes.Key());
        // The service is created even when the badge kinds are null, so its descriptor below has a
        // target in both cases.
        owned->NotificationsProcessing = std::make_unique<NotificationsProcessingService>(std::move(badgeKinds));

        // The descriptors take the addresses of members, so Owned must stay in one place; it is
        // allocated once on the heap and only the pointer to it is copied. A new member of Owned
        // is not registered until it is added here or pushed further down. Services that may be
        // missing stay out of this list, so that it holds no null entries for them.
        std::vector<Descriptor> services{
            Descriptor(&owned->GameStateData),
            Descriptor(&owned->Wallet),
            Descriptor(&owned->Avatars),
            Descriptor(&owned->Tutorials),
            Descriptor(&owned->Commands),
            Descriptor(&owned->BattleProgress),
            Descriptor(&owned->UnitsHealth),
            Descriptor(&owned->Input),
            Descriptor(&owned->DataPath),
            Descriptor(&owned->Random),
            Descriptor(&owned->VersionUpdate),
            Descriptor(&owned->PlayerSettings),
            Descriptor(&owned->GameSession),
            Descriptor(&owned->ScreenHolderLocator),
            Descriptor(&owned->AutoHeal),
            Descriptor(&owned->MovementPoints),
            Descriptor(&owned->HeroCards),
            Descriptor(&owned->PreFightPrompt),
            Descriptor(&owned->PreFightEvents),
            Descriptor(&owned->AnalyticsDefaults),
            Descriptor(&owned->AnalyticsCatalogue),
            Descriptor(&owned->GameStats),
            Descriptor(&owned->SessionStats),
            Descriptor(&owned->DollarConversion),
            Descriptor(&owned->IsNewCard),
            Descriptor(&owned->SerializedRewards),
            Descriptor(&owned->Battle),
            Descriptor(&owned->CloudFacts),
            Descriptor(cloudSave),
            Descriptor(owned->Backend.get()),
            Descriptor(&owned->Notifications),
            Descriptor(&owned->EventQueue),
            Descriptor(&owned->Connection),
            Descriptor(&owned->LoggingConfig),
            Descriptor(&owned->Competitions),
            Descriptor(&owned->CompetitionsMarket),
            Descriptor(&owned->FeatureFlags),
            Descriptor(owned->RemoteLogger.get()),
            Descriptor(&owned->VideoOffers),
            Descriptor(&owned->MiniNotifications),
            Descriptor(&owned->LocalNotifications),
            Descriptor(owned->NotificationsProcessing.get()),
            Descriptor(&owned->GameplayRewards),
            Descriptor(&owned->OfferWall),
            Descriptor(&owned->CloudHost),
            Descriptor(&owned->Merchant),
            Descriptor(&owned->CampfireSeen),
            Descriptor(&owned->Challenges),
            Descriptor(&owned->QuestsPopup),
            Descriptor(&owned->CardInfoPopups),
            Descriptor(&owned->ShopScreens),
            Descriptor(&owned->DungeonClassLocks),
        };
        // Content can add services through this list of asset references. Each one is required: a
        // single bad entry stops the start, where the optional assets further down only log.
        for (Engine::AssetRef& reference : m_ScriptableServices)
        {
            auto asset = Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<Engine::Object>(&reference);
            if (!asset)
                throw std::invalid_argument("The scriptable service '" + reference.Key() + "' cannot be loaded.");
            // The asset is loaded as a plain Engine::Object, so its service type has to be found
            // at run time. An empty result means that the asset did load but is of no type that
            // can be described as a service, hence the different exception.
            std::optional<Descriptor> service = ServiceComponents::DescriptorOf(*asset);
            if (!service)
                throw std::bad_cast();
            // The local pointer ends with this pass of the loop. The share stored here keeps the
            // asset alive for the descriptor added next.
            owned->ScriptableServices.push_back(asset);
            services.push_back(*service);
        }
        // Battles cannot be set up without the factory, but the rest of the game can start.
        owned->PlayerSetupFactory =
            Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<PlayerSetup::PlayerSetupFactory>(
                &m_PlayerSetupFactory);
        // The descriptor is made only inside this check, which keeps a null pointer out of the
        // list. The optional services below follow the same pattern.
        if (owned->PlayerSetupFactory != nullptr)
            services.push_back(Descriptor(owned->PlayerSetupFactory.get()));
        else
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ZelvanServicesInstaller>().Warning(
                "No battle sides factory: '{}' is not set or cannot be loaded.", m_PlayerSetupFactory.Key());
        // Without the generator there are no opponents and no power scores, but the game starts.
        owned->OpponentsChooserFactory =
            Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<Scripts::AI::Opponents::OpponentsChooserFactory>(
                &m_OpponentsChooserFactory);
        // Independent of the factory above: either can be missing while the other is still
        // registered.
        if (owned->OpponentsChooserFactory != nullptr)
            services.push_back(Descriptor(owned->OpponentsChooserFactory.get()));
        else
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ZelvanServicesInstaller>().Warning(
                "No opponent generator: '{}' is not set or cannot be loaded.", m_OpponentsChooserFactory.Key());
        // The league's bots draw their names from the content's list.
        if (auto names =
                Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<Engine::TextAsset>(&m_LeaderboardUsernames))
            Leaderboard::LeaderboardHelper::SetUSERNAMES(names->Text());
        else
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ZelvanServicesInstaller>().Warning(
                "No league bot names: '{}' is not set or cannot be loaded.", m_LeaderboardUsernames.Key());
        // The settings exist only within this branch and are handed to the league service, so the
        // installer keeps no copy of them.
        if (auto settings = Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<Settings::PlayerLeaderboardSettings>(
                &m_PlayerLeaderboardSettings))
        {
            owned->Leaderboard = std::make_unique<Leaderboard::PlayerLeaderboardService>(std::move(settings));
            // This must follow the assignment above, since get() returns null until the service
            // exists.
            services.push_back(Descriptor(owned->Leaderboard.get()));
        }
        else
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ZelvanServicesInstaller>().Warning(
                "No league: '{}' is not set or cannot be loaded.", m_PlayerLeaderboardSettings.Key());
        if (auto settings =
                Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<Rewards::UserGiftsSettings>(&m_UserGiftsSettings))
        {
            // A promo address in the platform settings replaces the one from the loaded asset; an
            // empty one leaves the asset as it is. The test for empty also guards the call to
            // back() below, which is undefined on an empty string.
            if (const std::string& promo = PlatformSettings::Current().PromoBaseUrl; !promo.empty())
            {
                // A new settings object is filled, so the loaded asset keeps its own address for
                // anyone else who holds it. Only the three fields set here carry over; a field
                // added to UserGiftsSettings must be copied here too, or it falls back to its
                // default whenever the address is replaced.
                auto moved = Engine::DataAsset::Create<Rewards::UserGiftsSettings>();
                // Adds a slash only where one is missing, so "base" and "base/" both become
                // "base/promo/".
                moved->Url = (promo.back() == '/' ? promo : promo + "/") + "promo/";
                moved->DecryptKey = settings->DecryptKey;
                moved->Alphabet = settings->Alphabet;
                // From here on the service gets the new object, and this method gives up its share
                // of the loaded one.
                settings = std::move(moved);
            }
            owned->Gifts = std::make_unique<Rewards::UserGiftsService>(std::move(settings));
            services.push_back(Descriptor(owned->Gifts.get()));
        }
        else
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ZelvanServicesInstaller>().Warning(
                "No promo codes: '{}' is not set or cannot be loaded.", m_UserGiftsSettings.Key());
        // The invitation to rate the game; without its settings the rate-us popup is left out.
        Engine::DataAssetTypes::RegisterOnce<Analytics::RateUsSettings>("RateUsSettings");
        // Receives the loader's reason for a failure and is printed in the warning below. The path
        // is fixed in the code, so there is no asset reference whose key could be logged.
        std::string rateUsError;
        // The cast also gives null when the asset loads as another type, so that case ends in the
        // same warning as a failed load. The settings type is registered above, before this load
        // asks for it.
        if (auto settings = std::dynamic_pointer_cast<const Analytics::RateUsSettings>(
                Engine::Catalog::Current().LoadPinned("assets/services/RateUsSettings", &rateUsError)))
        {
            owned->RateUs = std::make_unique<Analytics::ZelvanRateUsService>(std::move(settings));
            services.push_back(Descriptor(owned->RateUs.get()));
        }
        else
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ZelvanServicesInstaller>().Warning(
                "No rate-us invitation: 'assets/services/RateUsSettings' cannot be loaded. {}", rateUsError);
        // The promotions of the studio's other apps, from the remote configuration.
        owned->CrossPromo = std::make_unique<CrossPromo::ZelvanCrossPromoService>(
            std::make_unique<Korvel::Framework::CrossPromo::AppInstallDetector>());
        // Registered without a condition, as this service needs no asset. It also owns the install
        // detector passed to its constructor.
        services.push_back(Descriptor(owned->CrossPromo.get()));
        // The ads component of the start-up scene, when it has one.
        if (Korvel::Ads::AdsService* ads = Korvel::Ads::AdsService::Instance())
            services.push_back(Descriptor(ads));
        *m_Owned = owned;
        // One call passes on everything gathered above, in the order it was added: fixed services,
        // scriptable ones, then the optional ones. The installer already holds its share by now,
        // so the services outlive this method's local pointer, and they also stay alive if the
        // registration throws.
        context.DependencyManager().Register(services);
        // Runs after the main registration, so the services from the list are already with the
        // dependency manager when the card offers add theirs. Swapping the two calls would take
        // that away.
        owned->CardOfferManager.RegisterServices(context);
    }
} // namespace Scripts::Runtime::Boothstrap
