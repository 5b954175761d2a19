/*
 * Maps the simple type name of a screen or popup class to the asset reference stored for it in the
 * settings object. A static table pairs each name with a pointer to a data member, Initialize
 * reads those members into m_ScreensData, and GetScreenAsset answers from that map alone.
 * Initialize therefore has to run before the first lookup, and again after a reference field
 * changes, because the map holds copies. A type without a row is logged as an error and gives
 * null.
 */
#include "game/Settings/ScreenSettings.h"

#include "engine/reflect/TypeNames.h"
#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Miskana::Settings
{
    // Holds pointers to members rather than values, so one table serves any ScreenSettings
    // instance; Initialize applies each pointer to its own object.
    const std::array<ScreenSettings::Row, 65>& ScreenSettings::Rows()
    {
        // Each name must equal what TypeNames::Simple returns for the class, letter for letter, so
        // spellings such as CardManagmentScreen or CampaingFinishedPopup can only change together
        // with the class. The name need not resemble the field: CampaignDetailPopup reads
        // MapPortalPopupAssetReference. The size is written here and in the return type; a new row
        // needs both raised, and a removed row needs both lowered, or a value-initialized Row
        // stays at the end and Initialize reads through it.
        static const std::array<Row, 65> rows{{
            Row{"BattleScreen", &ScreenSettings::BattleScreenAssetReference},
            Row{"CardManagmentScreen", &ScreenSettings::CardManagmentScreenAssetReference},
            Row{"CombatScreen", &ScreenSettings::CombatScreenAssetReference},
            Row{"MapScreen", &ScreenSettings::MapScreenAssetReference},
            Row{"ShopScreen", &ScreenSettings::ShopScreenAssetReference},
            Row{"TrophyScreen", &ScreenSettings::TrophyScreenAssetReference},
            Row{"SpecialOfferPopup", &ScreenSettings::SpecialOfferPopupAssetReference},
            Row{"TimedEventPopup", &ScreenSettings::TimedEventPopupAssetReference},
            Row{"SettingsPopup", &ScreenSettings::SettingsPopupAssetReference},
            Row{"SchopItemDetailPopup", &ScreenSettings::SchopItemDetailPopupAssetReference},
            Row{"RateUsPopup", &ScreenSettings::RateUsPopupAssetReference},
            Row{"QuestsPopup", &ScreenSettings::QuestsPopupAssetReference},
            Row{"PromoCodePopup", &ScreenSettings::PromoCodePopupAssetReference},
            Row{"ProfilePopup", &ScreenSettings::ProfilePopupAssetReference},
            Row{"PreFightPopup", &ScreenSettings::PreFightPopupAssetReference},
            Row{"OfferwallRewardPopup", &ScreenSettings::OfferwallRewardPopupAssetReference},
            Row{"NewYearRewardPopup", &ScreenSettings::NewYearRewardPopupAssetReference},
            Row{"NewArenaPopup", &ScreenSettings::NewArenaPopupAssetReference},
            Row{"MigrationGenericPopup", &ScreenSettings::MigrationGenericPopupAssetReference},
            Row{"CampaignDetailPopup", &ScreenSettings::MapPortalPopupAssetReference},
            Row{"LeaderboardLeagueEndedPopup", &ScreenSettings::LeaderboardLeagueEndedPopupAssetReference},
            Row{"GenericZelvanPopup", &ScreenSettings::GenericZelvanPopupAssetReference},
            Row{"GDPRPopup", &ScreenSettings::GDPRPopupAssetReference},
            Row{"CurrencyConfirmPopup", &ScreenSettings::CurrencyConfirmPopupAssetReference},
            Row{"CreditsPopup", &ScreenSettings::CreditsPopupAssetReference},
            Row{"CombatFinishedPopup", &ScreenSettings::CombatFinishedPopupAssetReference},
            Row{"ChristmasRewardPopup", &ScreenSettings::ChristmasRewardPopupAssetReference},
            Row{"ChestUnlockPopup", &ScreenSettings::ChestUnlockPopupAssetReference},
            Row{"ChestRewardPopup", &ScreenSettings::ChestRewardPopupAssetReference},
            Row{"CardInfoPopup", &ScreenSettings::CardInfoPopupAssetReference},
            Row{"DungeonMainScreen", &ScreenSettings::DungeonMainScreenAssetReference},
            Row{"DungeonEnterScreen", &ScreenSettings::DungeonEnterScreenAssetReference},
            Row{"DungeonFinishClaimScreen", &ScreenSettings::DungeonFinishClaimScreenAssetReference},
            Row{"SignInInfoPopup", &ScreenSettings::SignInInfoPopupAssetReference},
            Row{"DailyRewardPopup", &ScreenSettings::DailyRewardPopupAssetReference},
            Row{"GameplayRewardPopup", &ScreenSettings::GameplayRewardPopupAssetReference},
            Row{"HeroCardInfoPopup", &ScreenSettings::HeroCardInfoScreenAssetReference},
            Row{"ChallengesScreen", &ScreenSettings::ChallengesScreenAssetReference},
            Row{"CharacterDialogPopup", &ScreenSettings::CharacterDialogPopupAssetReference},
            Row{"ChooseEventDifficultyPopup", &ScreenSettings::ChooseEventDifficultyPopupAssetReference},
            Row{"ArenaInfoPopup", &ScreenSettings::ArenaInfoPopupAssetReference},
            Row{"CinematicPopup", &ScreenSettings::CinematicPopupAssetReference},
            Row{"MapInfoPopup", &ScreenSettings::MapInfoPopupAssetReference},
            Row{"CampaingFinishedPopup", &ScreenSettings::CampaignFinishedPopupAssetReference},
            Row{"LargeUpdatePopup", &ScreenSettings::LargeUpdatePopupAssetReference},
            Row{"VipGatePopup", &ScreenSettings::VipGatePopupAssetReference},
            Row{"MerchantPopup", &ScreenSettings::MerchantPopupAssetReference},
            Row{"AdventureMainPopup", &ScreenSettings::AdventureMainPopupAssetReference},
            Row{"AdventureShopPopup", &ScreenSettings::AdventureShopPopupAssetReference},
            Row{"PerkReceivedPopup", &ScreenSettings::PerkReceivedPopupAssetReference},
            Row{"AdventureMapInfoPopup", &ScreenSettings::AdventureMapInfoPopupAssetReference},
            Row{"PremiumGatePopup", &ScreenSettings::PremiumGatePopupAssetReference},
            Row{"AdventureFinishedPopup", &ScreenSettings::AdventureFinishedPopupAssetReference},
            Row{"CompetitionsScreen", &ScreenSettings::CompetitionsScreenAssetReference},
            Row{"NoInternetPopup", &ScreenSettings::NoInternetPopup},
            Row{"CompetitionsMarketScreen", &ScreenSettings::CompetitionsShopPopupScreenAssetReference},
            Row{"CompetitionFinishedPopup", &ScreenSettings::CompetitionFinishedPopupAssetReference},
            Row{"SeasonsScreen", &ScreenSettings::SeasonsScreenAssetReference},
            Row{"SeasonsMarketScreen", &ScreenSettings::SeasonsMarketScreenAssetReference},
            Row{"SeasonsCalendarScreen", &ScreenSettings::SeasonsCalendarScreenAssetReference},
            Row{"BattlePassScreen", &ScreenSettings::BattlePassScreenAssetReference},
            Row{"CrossPromoOfferPopup", &ScreenSettings::CrossPromoOfferPopupAssetReference},
            Row{"CrossPromoRewardPopup", &ScreenSettings::CrossPromoRewardPopupAssetReference},
            Row{"CampfirePopup", &ScreenSettings::CampfirePopupAssetReference},
            Row{"SetupScreen", &ScreenSettings::SetupScreenAssetReference},
        }};
        // The table is built once, on the first call, so handing out a reference costs nothing on
        // later calls.
        return rows;
    }

    void ScreenSettings::Initialize(std::string parentName, Korvel::Framework::Settings::SettingContext* settingContext)
    {
        // parentName is moved into the base call and must not be read below this line.
        Korvel::Framework::Settings::SettingObject::Initialize(std::move(parentName), settingContext);
        // A repeated Initialize would otherwise keep the old references, since emplace does not
        // overwrite an existing key.
        m_ScreensData.clear();
        // this->*field picks this object's member for the row: for "ShopScreen" it copies
        // ShopScreenAssetReference under that key. Names in the table have to be unique, because
        // emplace ignores a second row of the same name.
        for (const auto& [type, field] : Rows())
            m_ScreensData.emplace(std::string(type), this->*field);
    }

    // The result points into m_ScreensData and is only borrowed: it stops being valid when
    // Initialize clears the map or this object is destroyed. Callers have to handle null for a
    // type that has no row.
    const Engine::AssetRef* ScreenSettings::GetScreenAsset(const Engine::TypeInfo& type)
    {
        // The key carries no namespace, so two types with the same simple name would get the same
        // asset.
        auto found = m_ScreensData.find(Engine::Reflect::TypeNames::Simple(type));
        // A registered screen whose reference was left empty still gives a non-null pointer; null
        // means that no row exists, not that no asset is set.
        if (found != m_ScreensData.end())
            return &found->second;
        // The message uses the full type name, which tells apart classes that share a simple one.
        LoggingConfiguration::GetLogger<ScreenSettings>().Error("Screen is not registered in Loader!!! {}",
                                                                Engine::Reflect::TypeNames::Full(type));
        return nullptr;
    }
} // namespace Miskana::Settings
