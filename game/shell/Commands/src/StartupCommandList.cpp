/*
 * Builds the list of commands that a start of the game works with: repairs of saved data, sign-in
 * notice, offers, rating request, cross promotion, offer wall and holiday gifts.
 * BuildStartupCommands creates each one with a priority, the categories that trigger it and mostly
 * a condition, while the helpers above it supply the conditions and commands that recur. Nothing
 * is executed here; the list is returned to the caller.
 */
#include "game/Commands/TutorialCommands/StartupCommandList.h"

#include "ConditionBuilders.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/Commands/Commands/CheckOfferWallCreditsCommand.h"
#include "game/Commands/Commands/NoInternetCommand.h"
#include "game/Commands/Commands/PrefetchVideoOfferCommand.h"
#include "game/Commands/ScreenCommands/ShopSpecialOfferCommand.h"
#include "game/Commands/ScreenCommands/ShowChristmasRewardPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowCrossPromoOfferCommand.h"
#include "game/Commands/ScreenCommands/ShowCrossPromoRewardPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowNewYearRewardPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowOfferWallRewardPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowRateUsPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowScreenCommand.h"
#include "game/GameConditions/AppWasUpdated.h"
#include "game/GameConditions/BattleProgressConditions.h"
#include "game/GameConditions/IsChristmasWeek.h"
#include "game/GameConditions/IsNewYearWeek.h"
#include "game/GameConditions/OfferConditions.h"
#include "game/GameConditions/OutsideServiceConditions.h"
#include "game/GameConditions/RewardKeyConditions.h"
#include "game/GameConditions/TutorialConditions.h"
#include "game/Map/MapScreen.h"
#include "game/Migrations/FixTutorialDataForExistingProfileCommand.h"
#include "game/Migrations/MigrationCampaignPowerOffsetCommand.h"
#include "game/Migrations/MigrationDailyRewardsCommand.h"
#include "game/Migrations/MigrationNewArenasUpdateCommand.h"
#include "game/Migrations/MigrationRudoridadCampaignUnlockCommand.h"
#include "game/Migrations/MigrationTutorialRevertCommand.h"
#include "game/Migrations/ReworkedMapProgressResetMigrationCommand.h"
#include "game/Popups/SignInInfoPopup.h"

#include <string>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    using Korvel::Framework::Commands::Command;
    using namespace ConditionBuilders;
    using namespace Conditions;
    using namespace Boothstrap::Commands;
    using namespace ScreenCommands;
    using C = CommandCategories;
    using Categories = std::vector<CommandCategories>;
    using Hub = Screens::BattleScreen;
    using Map = Screens::MapScreen;
    using Korvel::Framework::Conditions::ConditionCompare;

    namespace
    {
        // Pairs a version with a comparison. LESS with 300 accepts an update from 299 but not from
        // 300, while LESS_EQUALS with 251 still accepts 251.
        ConditionPtr UpdatedFrom(int32_t version, ConditionCompare compare)
        {
            return std::make_shared<AppWasUpdated>(version, compare);
        }

        // The repairs of saved data, before the first screen: the tutorial fix at every start,
        // then the migrations the version updated from calls for.
        void AddMigrations(std::vector<std::shared_ptr<Command>>& list)
        {
            using namespace Commands;
            const MigrationCommand::Categories pre = CategoryKeys({C::PreApplicationStart});
            // Shares its category with the sign-in popup, which has priority 2000, and with the
            // migrations at 1501. Keep these distances in mind when changing one of the numbers.
            list.push_back(std::make_shared<FixTutorialDataForExistingProfileCommand>(2005, pre));
            // Gives no comparison, so the default of AppWasUpdated applies, unlike the entries
            // below that name theirs.
            list.push_back(
                std::make_shared<MigrationNewArenasUpdateCommand>(1501, pre, std::make_shared<AppWasUpdated>(241)));
            list.push_back(std::make_shared<MigrationCampaignPowerOffsetCommand>(
                1501, pre, UpdatedFrom(251, ConditionCompare::LESS_EQUALS)));
            list.push_back(std::make_shared<MigrationRudoridadCampaignUnlockCommand>(
                1501, pre, UpdatedFrom(251, ConditionCompare::LESS_EQUALS)));
            list.push_back(
                std::make_shared<MigrationDailyRewardsCommand>(1501, pre, UpdatedFrom(300, ConditionCompare::LESS)));
            // Meant for exactly two versions, 320 and 321, hence two EQUALS joined by Any instead
            // of a range.
            list.push_back(std::make_shared<MigrationTutorialRevertCommand>(
                1501, pre,
                Any({UpdatedFrom(321, ConditionCompare::EQUALS), UpdatedFrom(320, ConditionCompare::EQUALS)})));
            // The conditions overlap, so one update can call for several migrations. Coming from
            // 250 meets the limits of 251, 300 and 410, which selects both campaign migrations,
            // the daily rewards and this reset. Coming from 320 selects the tutorial revert and
            // this reset.
            list.push_back(std::make_shared<ReworkedMapProgressResetMigrationCommand>(
                1501, pre, UpdatedFrom(410, ConditionCompare::LESS), std::vector<int32_t>{7, 11, 12, 13, 14}));
        }

        // Makes a new condition object for each call, so the commands do not share one.
        ConditionPtr EntryDone()
        {
            return std::make_shared<EntryTutorialCompleted>(true);
        }

        // Builds a holiday gift command for a given popup and week. The same key goes to the
        // condition and to the command, so the check for an unclaimed reward and the gift itself
        // refer to the same entry.
        template <typename TGift, typename TWeek> std::shared_ptr<Command> HolidayGift(std::string key)
        {
            // Built in its own statement because the next one moves key away. Inside a single call
            // the order of evaluation would not be fixed, and the condition could receive an
            // emptied key.
            auto condition =
                All({EntryDone(), std::make_shared<TWeek>(), std::make_shared<RewardNotClaimed>(key), Top<Hub>()});
            return std::make_shared<TGift>(std::move(key), 5, Categories{C::EnterMainScreen}, std::move(condition),
                                           false, false, true);
        }
    } // namespace

    // The year is used only for the keys of the two holiday gifts. The caller owns noInternet
    // together with the list.
    std::vector<std::shared_ptr<Command>> BuildStartupCommands(Commands::NoInternetCommand& noInternet, int32_t year)
    {
        std::vector<std::shared_ptr<Command>> list;
        // Adds the caller's own object, not a copy. It must already be owned by a shared_ptr,
        // otherwise shared_from_this fails.
        list.push_back(noInternet.shared_from_this());
        // A device signed in with an account before and no longer says so before the first screen.
        using SignInInfoPopup = Screens::Popups::SignInInfoPopup;
        list.push_back(std::make_shared<ShowScreenCommand<SignInInfoPopup>>(
            SignInInfoPopup::ID, ScreenWait::Hide, 2000, Categories{C::PreApplicationStart},
            std::make_shared<HavePreviousSignInInfo>(), false, false, true));
        AddMigrations(list);

        // May show an offer the player has seen before; gone once no offer is on sale.
        auto offer = std::make_shared<ShopSpecialOfferCommand>(
            50, Categories{C::EnterMainScreen}, All({std::make_shared<HaveActiveSpecialOffer>(true), Top<Hub>()}), true,
            false);
        // The same condition class works in both directions: created with true it allows the show,
        // with false it ends the command's life. The last two constructor arguments above let it
        // pick offers already shown and make it not repeatable.
        offer->WithDisposeCondition(std::make_shared<HaveActiveSpecialOffer>(false));
        list.push_back(offer);
        // Has no condition and also reacts to ApplicationStarted, which the shop offer does not,
        // so preparing a video need not wait for the main screen.
        list.push_back(std::make_shared<Commands::PrefetchVideoOfferCommand>(
            49, Categories{C::EnterMainScreen, C::ApplicationStarted}, nullptr));
        // All three parts must hold: the rating check, the number of battles won, and the hub or
        // map on top. It is repeatable because the list names several win counts, from 15 to 500,
        // and one run should not use up the later ones.
        list.push_back(std::make_shared<ShowRateUsPopupCommand>(
            20, Categories{C::EnterMainScreen, C::EnterMapScreen},
            All({std::make_shared<ShouldShowRateUs>(),
                 std::make_shared<BattlesWonCondition>(std::vector<int32_t>{15, 25, 50, 100, 150, 200, 300, 400, 500}),
                 Top<Hub, Map>()}),
            true, false, true));
        auto crossPromo = std::make_shared<ShowCrossPromoOfferCommand>(
            92, Categories{C::EnterMainScreen, C::ApplicationStarted},
            All({EntryDone(), Top<Hub, Map>(), std::make_shared<IsCrossPromoAvailable>()}), true, false, true);
        // Set after construction, so this value replaces the true passed to the constructor.
        crossPromo->WithIsRepeatable(false);
        list.push_back(crossPromo);
        // Follows the offer above once the promoted item is installed, and also reacts to
        // RewardAcquired. It takes no flags because ShowRewardsGainCommand fixes them, including
        // not repeatable.
        list.push_back(std::make_shared<ShowCrossPromoRewardPopupCommand>(
            94, Categories{C::EnterMainScreen, C::ApplicationStarted, C::RewardAcquired},
            All({EntryDone(), Top<Hub, Map>(), std::make_shared<IsCrossPromoInstalled>()})));
        // Works with the popup command below: this one checks for credits on entering the hub or
        // the map, the other shows them, and only on the hub.
        auto offerWallCredits = std::make_shared<Commands::CheckOfferWallCreditsCommand>(
            95, Categories{C::EnterMainScreen, C::EnterMapScreen}, All({EntryDone(), Top<Hub, Map>()}));
        offerWallCredits->WithIsRepeatable(true);
        list.push_back(offerWallCredits);
        auto offerWall = std::make_shared<ShowOfferWallRewardPopupCommand>(
            20, Categories{C::EnterMainScreen},
            All({EntryDone(), std::make_shared<ShouldShowOfferwallCredits>(), Top<Hub>()}), false, false, true);
        // Replaces the false given to the constructor, so credits that arrive later can be shown
        // as well.
        offerWall->WithIsRepeatable(true);
        list.push_back(offerWall);
        // Both gifts use priority 5, the lowest number given in this function. Each needs its own
        // week, an unclaimed key, a finished entry tutorial and the hub on top.
        list.push_back(HolidayGift<ShowChristmasRewardPopupCommand, IsChristmasWeek>(
            ShowChristmasRewardPopupCommand::ChristmasRewardKey(year)));
        list.push_back(HolidayGift<ShowNewYearRewardPopupCommand, IsNewYearWeek>(
            ShowNewYearRewardPopupCommand::NewYearRewardKey(year)));
        return list;
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
