/*
 * Finds the template asset for a screen or popup class. The references are authored as separate
 * fields, and Rows pairs a class name with each field that can be looked up. Initialize turns the
 * fields into m_ScreensData, keyed by class name, and GetScreenAsset serves lookups by class, so
 * Initialize has to run first: until then the table is empty. Describe is a separate list that
 * exposes the fields to reflection, so a field can be known there and still have no row, as
 * DebugScreen shows.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/reflect/Describe.h"
#include "framework/Screens/Core/IScreenSettingsAssetProvider.h"
#include "framework/Settings/ISettingsCollection.h"
#include "framework/Settings/SettingObject.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Miskana::Settings
{
    // The screen registry (settings "Screens"): the template each screen and popup class of the
    // game is loaded from, one field per class. Not the framework's record of the same name.
    class ScreenSettings final : public Korvel::Framework::Settings::SettingObject,
                                 public Korvel::Framework::Screens::Core::IScreenSettingsAssetProvider,
                                 public Korvel::Framework::Settings::ILocatorSettings
    {
    public:
        // SettingObject is the base named both here and in Describe. The other two bases are not
        // part of the reflected record, so anything added to them does not show up among its
        // fields.
        KORVEL_SETTING(ScreenSettings, Korvel::Framework::Settings::SettingObject);

        // Kept for the debug screen; it has no row, so the loader never finds it.
        Engine::AssetRef DebugScreen;
        // From here on the fields have rows. A new screen takes four edits: the field, its entry
        // in Describe, its pair in Rows and the array size in the declaration of Rows. Too many
        // pairs for the size do not compile, but too few do: the places left over become pairs
        // with a blank name and a null member pointer, which must not be applied to an object.
        Engine::AssetRef BattleScreenAssetReference;
        // The spelling is repeated as a string in Describe, and that string is the field's
        // reflected name. Changing the string changes the name under which reflection knows the
        // field, while changing the member alone does not.
        Engine::AssetRef CardManagmentScreenAssetReference;
        Engine::AssetRef CombatScreenAssetReference;
        // The table stores AssetRef values, not pointers to these fields. Assigning a field after
        // Initialize therefore leaves the table with the earlier reference until Initialize runs
        // again.
        Engine::AssetRef MapScreenAssetReference;
        Engine::AssetRef ShopScreenAssetReference;
        Engine::AssetRef TrophyScreenAssetReference;
        // Screens and popups share one table and one lookup. The field type is the same for both,
        // so nothing here tells a popup from a screen except the names.
        Engine::AssetRef SpecialOfferPopupAssetReference;
        Engine::AssetRef TimedEventPopupAssetReference;
        Engine::AssetRef SettingsPopupAssetReference;
        Engine::AssetRef SchopItemDetailPopupAssetReference;
        // A field left blank is still entered in the table, so a lookup of its class gives a
        // non-null pointer to an empty reference. Null means something else: the class has no row.
        // Callers have to tell the two cases apart.
        Engine::AssetRef RateUsPopupAssetReference;
        Engine::AssetRef QuestsPopupAssetReference;
        Engine::AssetRef PromoCodePopupAssetReference;
        Engine::AssetRef ProfilePopupAssetReference;
        Engine::AssetRef PreFightPopupAssetReference;
        Engine::AssetRef OfferwallRewardPopupAssetReference;
        Engine::AssetRef NewYearRewardPopupAssetReference;
        Engine::AssetRef NewArenaPopupAssetReference;
        Engine::AssetRef MigrationGenericPopupAssetReference;
        Engine::AssetRef MapPortalPopupAssetReference;
        Engine::AssetRef LeaderboardLeagueEndedPopupAssetReference;
        Engine::AssetRef GenericZelvanPopupAssetReference;
        Engine::AssetRef GDPRPopupAssetReference;
        Engine::AssetRef CurrencyConfirmPopupAssetReference;
        Engine::AssetRef CreditsPopupAssetReference;
        Engine::AssetRef CombatFinishedPopupAssetReference;
        Engine::AssetRef ChristmasRewardPopupAssetReference;
        Engine::AssetRef ChestUnlockPopupAssetReference;
        Engine::AssetRef ChestRewardPopupAssetReference;
        Engine::AssetRef CardInfoPopupAssetReference;
        // The dungeon's screens each have a field of their own, because a lookup returns one
        // reference for one class and has no notion of a group or a shared default.
        Engine::AssetRef DungeonMainScreenAssetReference;
        Engine::AssetRef DungeonEnterScreenAssetReference;
        Engine::AssetRef DungeonFinishClaimScreenAssetReference;
        Engine::AssetRef SignInInfoPopupAssetReference;
        Engine::AssetRef DailyRewardPopupAssetReference;
        Engine::AssetRef GameplayRewardPopupAssetReference;
        Engine::AssetRef HeroCardInfoScreenAssetReference;
        Engine::AssetRef ChallengesScreenAssetReference;
        Engine::AssetRef CharacterDialogPopupAssetReference;
        Engine::AssetRef ChooseEventDifficultyPopupAssetReference;
        Engine::AssetRef ArenaInfoPopupAssetReference;
        Engine::AssetRef CinematicPopupAssetReference;
        Engine::AssetRef MapInfoPopupAssetReference;
        Engine::AssetRef CampaignFinishedPopupAssetReference;
        Engine::AssetRef LargeUpdatePopupAssetReference;
        Engine::AssetRef VipGatePopupAssetReference;
        Engine::AssetRef MerchantPopupAssetReference;
        Engine::AssetRef AdventureMainPopupAssetReference;
        Engine::AssetRef AdventureShopPopupAssetReference;
        Engine::AssetRef PerkReceivedPopupAssetReference;
        // Separate from MapInfoPopupAssetReference even if the popup classes were related: lookup
        // goes by the exact class, so a derived popup does not fall back to the template of its
        // base and needs its own field and row.
        Engine::AssetRef AdventureMapInfoPopupAssetReference;
        Engine::AssetRef PremiumGatePopupAssetReference;
        Engine::AssetRef AdventureFinishedPopupAssetReference;
        Engine::AssetRef CompetitionsScreenAssetReference;
        // Named without the AssetReference ending, like DebugScreen, but unlike that one it has a
        // row. The class has 66 reference fields; leaving out DebugScreen gives the 65 rows that
        // Rows declares.
        Engine::AssetRef NoInternetPopup;
        // The ending of a field name plays no part in lookup. The class a field serves is the one
        // whose name Rows pairs with it.
        Engine::AssetRef CompetitionsShopPopupScreenAssetReference;
        Engine::AssetRef CompetitionFinishedPopupAssetReference;
        // Because namespaces are dropped from the key, a class A::Foo and a class B::Foo would
        // both be looked up as Foo, and the map holds one entry per key. Class names of screens
        // must therefore be unique across all namespaces, not just within their own.
        Engine::AssetRef SeasonsScreenAssetReference;
        Engine::AssetRef SeasonsMarketScreenAssetReference;
        Engine::AssetRef SeasonsCalendarScreenAssetReference;
        Engine::AssetRef BattlePassScreenAssetReference;
        Engine::AssetRef CrossPromoOfferPopupAssetReference;
        Engine::AssetRef CrossPromoRewardPopupAssetReference;
        // Counting rows from 0 in field order, the battle screen is row 0, this one is row 63 and
        // the set-up screen below is row 64, the last. Inserting a field higher up shifts the rows
        // after it, which does not affect lookups, as they go by name.
        Engine::AssetRef CampfirePopupAssetReference;
        // The test-battle set-up screen.
        Engine::AssetRef SetupScreenAssetReference;

        using Row = std::pair<std::string_view, Engine::AssetRef ScreenSettings::*>;
        // Class name and field, in field order. Classes are matched by their own name without
        // namespaces: the screens of later areas live in namespaces of their own.
        static const std::array<Row, 65>& Rows();

        // Rebuilds the table from the fields; a field left empty is entered too.
        void Initialize(std::string parentName, Korvel::Framework::Settings::SettingContext* settingContext) override;
        // The reference of exactly that class (a derived class is not found); null, after the
        // error "Screen is not registered in Loader!!! <full name>", for a class without row.
        const Engine::AssetRef* GetScreenAsset(const Engine::TypeInfo& type) override;

    private:
        // Describe is private, so reflection needs this friendship to reach it.
        friend struct Engine::Reflect::Access;
        // Works without an instance: it combines names with member pointers and reads no field,
        // which is what allows it to be constexpr.
        static constexpr auto Describe()
        {
            using T = ScreenSettings;
            // Lists the 65 fields with rows and DebugScreen as well, so that field stays part of
            // the reflected data although no lookup finds it. m_ScreensData is left out because it
            // is derived from these fields; describing it too would keep a second copy that could
            // disagree with them. A field missing from this list but present in Rows would still
            // be entered in the table, yet reflection could not fill it.
            return Engine::Reflect::Record<T>("ScreenSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("DebugScreen", &T::DebugScreen)
                .Field("BattleScreenAssetReference", &T::BattleScreenAssetReference)
                .Field("CardManagmentScreenAssetReference", &T::CardManagmentScreenAssetReference)
                .Field("CombatScreenAssetReference", &T::CombatScreenAssetReference)
                .Field("MapScreenAssetReference", &T::MapScreenAssetReference)
                .Field("ShopScreenAssetReference", &T::ShopScreenAssetReference)
                .Field("TrophyScreenAssetReference", &T::TrophyScreenAssetReference)
                .Field("SpecialOfferPopupAssetReference", &T::SpecialOfferPopupAssetReference)
                .Field("TimedEventPopupAssetReference", &T::TimedEventPopupAssetReference)
                .Field("SettingsPopupAssetReference", &T::SettingsPopupAssetReference)
                .Field("SchopItemDetailPopupAssetReference", &T::SchopItemDetailPopupAssetReference)
                .Field("RateUsPopupAssetReference", &T::RateUsPopupAssetReference)
                .Field("QuestsPopupAssetReference", &T::QuestsPopupAssetReference)
                .Field("PromoCodePopupAssetReference", &T::PromoCodePopupAssetReference)
                .Field("ProfilePopupAssetReference", &T::ProfilePopupAssetReference)
                .Field("PreFightPopupAssetReference", &T::PreFightPopupAssetReference)
                .Field("OfferwallRewardPopupAssetReference", &T::OfferwallRewardPopupAssetReference)
                .Field("NewYearRewardPopupAssetReference", &T::NewYearRewardPopupAssetReference)
                .Field("NewArenaPopupAssetReference", &T::NewArenaPopupAssetReference)
                .Field("MigrationGenericPopupAssetReference", &T::MigrationGenericPopupAssetReference)
                .Field("MapPortalPopupAssetReference", &T::MapPortalPopupAssetReference)
                .Field("LeaderboardLeagueEndedPopupAssetReference", &T::LeaderboardLeagueEndedPopupAssetReference)
                .Field("GenericZelvanPopupAssetReference", &T::GenericZelvanPopupAssetReference)
                .Field("GDPRPopupAssetReference", &T::GDPRPopupAssetReference)
                .Field("CurrencyConfirmPopupAssetReference", &T::CurrencyConfirmPopupAssetReference)
                .Field("CreditsPopupAssetReference", &T::CreditsPopupAssetReference)
                .Field("CombatFinishedPopupAssetReference", &T::CombatFinishedPopupAssetReference)
                .Field("ChristmasRewardPopupAssetReference", &T::ChristmasRewardPopupAssetReference)
                .Field("ChestUnlockPopupAssetReference", &T::ChestUnlockPopupAssetReference)
                .Field("ChestRewardPopupAssetReference", &T::ChestRewardPopupAssetReference)
                .Field("CardInfoPopupAssetReference", &T::CardInfoPopupAssetReference)
                .Field("DungeonMainScreenAssetReference", &T::DungeonMainScreenAssetReference)
                .Field("DungeonEnterScreenAssetReference", &T::DungeonEnterScreenAssetReference)
                .Field("DungeonFinishClaimScreenAssetReference", &T::DungeonFinishClaimScreenAssetReference)
                .Field("SignInInfoPopupAssetReference", &T::SignInInfoPopupAssetReference)
                .Field("DailyRewardPopupAssetReference", &T::DailyRewardPopupAssetReference)
                .Field("GameplayRewardPopupAssetReference", &T::GameplayRewardPopupAssetReference)
                .Field("HeroCardInfoScreenAssetReference", &T::HeroCardInfoScreenAssetReference)
                .Field("ChallengesScreenAssetReference", &T::ChallengesScreenAssetReference)
                .Field("CharacterDialogPopupAssetReference", &T::CharacterDialogPopupAssetReference)
                .Field("ChooseEventDifficultyPopupAssetReference", &T::ChooseEventDifficultyPopupAssetReference)
                .Field("ArenaInfoPopupAssetReference", &T::ArenaInfoPopupAssetReference)
                .Field("CinematicPopupAssetReference", &T::CinematicPopupAssetReference)
                .Field("MapInfoPopupAssetReference", &T::MapInfoPopupAssetReference)
                .Field("CampaignFinishedPopupAssetReference", &T::CampaignFinishedPopupAssetReference)
                .Field("LargeUpdatePopupAssetReference", &T::LargeUpdatePopupAssetReference)
                .Field("VipGatePopupAssetReference", &T::VipGatePopupAssetReference)
                .Field("MerchantPopupAssetReference", &T::MerchantPopupAssetReference)
                .Field("AdventureMainPopupAssetReference", &T::AdventureMainPopupAssetReference)
                .Field("AdventureShopPopupAssetReference", &T::AdventureShopPopupAssetReference)
                .Field("PerkReceivedPopupAssetReference", &T::PerkReceivedPopupAssetReference)
                .Field("AdventureMapInfoPopupAssetReference", &T::AdventureMapInfoPopupAssetReference)
                .Field("PremiumGatePopupAssetReference", &T::PremiumGatePopupAssetReference)
                .Field("AdventureFinishedPopupAssetReference", &T::AdventureFinishedPopupAssetReference)
                .Field("CompetitionsScreenAssetReference", &T::CompetitionsScreenAssetReference)
                .Field("NoInternetPopup", &T::NoInternetPopup)
                .Field("CompetitionsShopPopupScreenAssetReference", &T::CompetitionsShopPopupScreenAssetReference)
                .Field("CompetitionFinishedPopupAssetReference", &T::CompetitionFinishedPopupAssetReference)
                .Field("SeasonsScreenAssetReference", &T::SeasonsScreenAssetReference)
                .Field("SeasonsMarketScreenAssetReference", &T::SeasonsMarketScreenAssetReference)
                .Field("SeasonsCalendarScreenAssetReference", &T::SeasonsCalendarScreenAssetReference)
                .Field("BattlePassScreenAssetReference", &T::BattlePassScreenAssetReference)
                .Field("CrossPromoOfferPopupAssetReference", &T::CrossPromoOfferPopupAssetReference)
                .Field("CrossPromoRewardPopupAssetReference", &T::CrossPromoRewardPopupAssetReference)
                .Field("CampfirePopupAssetReference", &T::CampfirePopupAssetReference)
                .Field("SetupScreenAssetReference", &T::SetupScreenAssetReference);
        }

        // By class name; built at initialization, not stored.
        std::map<std::string, Engine::AssetRef, std::less<>> m_ScreensData;
    };
} // namespace Miskana::Settings
