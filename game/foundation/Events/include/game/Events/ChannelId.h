/*
 * Declares the game's message channels as named constants, each fixing a channel name and the
 * argument types that travel on it. A sender and a listener that use the same constant are checked
 * by the compiler against one signature, while the name picks the channel at run time. Nested
 * classes group the channels by area of the game, but the group is not part of the name. Nothing
 * is sent from here: delivery is the work of MessageChannel.
 */
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Vector3.h"
#include "framework/Core/Channel.h"
#include "game/Events/ChannelTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Runtime::Events
{
    // Forward declarations are enough because these classes appear below only as pointers. Code
    // that reads such a payload has to include the header that defines it.
    class ChestSlotUnlockedArgs;
    class CinematicPlayedEventArgs;
    class CompetitionsShopPurchaseEventArgs;
    class CurrencyBoughtEventArgs;
    class InteractionEventArgs;
    class LeaderboardPopupEventArgs;
    class MapInfoDialogArgs;
    class MerchantPurchaseEventArgs;
    class PremiumGateUnlockEventArgs;
    class QuestFinishedArgs;

    // Every message channel of the game. A channel's name is the name of its field, character
    // for character (misspellings included): the bus keys channels by the hash of that name, so
    // any channel built from the same name and argument types reaches the same listeners.
    // Payload conventions: see ChannelTypes.h.
    class ChannelId
    {
        // Private, like the aliases after it. The nested classes can still use them, since members
        // of a class may reach its private names, but outside code has to spell out the full type
        // or let the compiler deduce it.
        template <typename... Ts> using Channel = ::Korvel::Framework::Core::MessageChannel<Ts...>;

        using CurrencyChange = ::Korvel::Framework::Currencies::CurrencyChange;
        using GameCurrency = ::Korvel::Framework::Currencies::GameCurrency;
        using RewardChest = ::Korvel::Framework::MetaRewards::RewardChest::RewardChest;
        using DungeonClass = ::Scripts::Runtime::Map::DungeonClass;

    public:
        // An empty argument list means the message itself is the whole news. Being static inline,
        // each channel is one object for the entire program, however many source files include
        // this header.
        static inline const Channel<> APPLICATION_EXIT{"APPLICATION_EXIT"};
        // Carries the update by value, unlike most channels here that carry an object, which pass
        // a pointer to it.
        static inline const Channel<::Korvel::Tracking::Versions::AppUpdate> APP_VERSION_UPDATED{"APP_VERSION_UPDATED"};
        static inline const Channel<> GAME_STARTED{"GAME_STARTED"};
        // CURRENCY_SPENT_ON_HEAL below has the same argument type, so the compiler cannot tell a
        // mix-up of the two; only the name separates them. CURRENCY_CHANGE_UI is a different
        // signature and needs its own listener.
        static inline const Channel<CurrencyChange*> CURRENCY_CHANGE{"CURRENCY_CHANGE"};
        // The change and the world position it is shown at.
        static inline const Channel<CurrencyChange*, ::Engine::Vector3> CURRENCY_CHANGE_UI{"CURRENCY_CHANGE_UI"};
        static inline const Channel<::Scripts::Events::CurrencyTransactionArgs*> CURRENCY_TRANSACTION{
            "CURRENCY_TRANSACTION"};
        static inline const Channel<int32_t> SCORE_EARNED{"SCORE_EARNED"};
        static inline const Channel<CurrencyChange*> CURRENCY_SPENT_ON_HEAL{"CURRENCY_SPENT_ON_HEAL"};
        // Carries the shop product, not a RewardChest, so a listener for the opened or acquired
        // chest cannot be reused here.
        static inline const Channel<::Korvel::Framework::Shop::InGameChestProduct*> CHEST_BOUGHT{"CHEST_BOUGHT"};
        // The source travels beside the chest. CHEST_ACQUIRED sends the chest alone, so a listener
        // there gets no source.
        static inline const Channel<RewardChest*, ::Scripts::Events::ChestSource> CHEST_OPENED{"CHEST_OPENED"};
        static inline const Channel<RewardChest*> CHEST_ACQUIRED{"CHEST_ACQUIRED"};
        static inline const Channel<ChestSlotUnlockedArgs*> CHEST_UNLOCKED{"CHEST_UNLOCKED"};
        static inline const Channel<::Scripts::Events::RewardsAcquiredArgs*> REWARDS_ACQUIRED{"REWARDS_ACQUIRED"};
        static inline const Channel<::Scripts::Events::HeroLevelUpArgs*> HERO_LEVELED_UP{"HERO_LEVELED_UP"};
        static inline const Channel<::Scripts::Events::PlayerMovedArenaArgs*> ARENA_MOVED{"ARENA_MOVED"};
        static inline const Channel<> ARENA_UNLOCKED{"ARENA_UNLOCKED"};
        static inline const Channel<QuestFinishedArgs*> QUEST_FINISHED{"QUEST_FINISHED"};
        static inline const Channel<::Scripts::Runtime::SignIn::SignInServiceInfo*> SIGN_IN_SERVICE{"SIGN_IN_SERVICE"};
        static inline const Channel<::Scripts::Runtime::SignIn::KorvIdChangeInfo*> KORV_ID_CHANGED{"KORV_ID_CHANGED"};
        static inline const Channel<> AUDIO_SETTINGS_CHANGED{"AUDIO_SETTINGS_CHANGED"};
        // The spelling is part of the key, as for every field: renaming the field and its string
        // together would still cut off a channel built elsewhere from the old name.
        static inline const Channel<int32_t, std::string> ASS_ARENA_INFO{"ASS_ARENA_INFO"};
        static inline const Channel<> BEFORE_RESTART_GAME{"BEFORE_RESTART_GAME"};
        static inline const Channel<> NO_INTERNET_AVAILABLE{"NO_INTERNET_AVAILABLE"};
        static inline const Channel<> BUNDLE_DOWNLOADED{"BUNDLE_DOWNLOADED"};

        // Like the other nested classes, this one only scopes the field names. The string stays
        // "CLEAR_USER_DATA" without a "User" prefix, so two groups that used one name with the
        // same argument types would share a channel. New names therefore have to be unique across
        // the whole of ChannelId, not just within their group.
        class User
        {
        public:
            static inline const Channel<> CLEAR_USER_DATA{"CLEAR_USER_DATA"};
            // The new name, and the answer whether the rename succeeded.
            static inline const Channel<std::string, ::Engine::Delegate<void(bool)>> RENAME_REQUEST{"RENAME_REQUEST"};
        };

        // Payload ownership differs within this group. SWAP_BRAIN passes a shared_ptr, so a
        // listener can keep the brain alive by holding a copy, while the cell, unit, spell and
        // battle pointers are raw and give no ownership.
        class Combat
        {
            using BattleContext = ::External_Assets::HexCombat::Scripts::Core::BattleContext;

        public:
            static inline const Channel<> DISABLE_INPUT{"DISABLE_INPUT"};
            // Enabling carries arguments and disabling carries none, so one listener signature
            // cannot serve both.
            static inline const Channel<::External_Assets::HexCombat::Scripts::Core::EnableInputArgs> ENABLE_INPUT{
                "ENABLE_INPUT"};
            static inline const Channel<> CANCEL_ACTION{"CANCEL_ACTION"};
            static inline const Channel<::External_Assets::HexCombat::Scripts::Core::Grid::Cell*> CLICK_CELL{
                "CLICK_CELL"};
            static inline const Channel<::External_Assets::HexCombat::Scripts::Core::IUnit*> CLICK_UNIT{"CLICK_UNIT"};
            // The const belongs to the argument type: listeners can read the spell but not change
            // it through this pointer, and a channel built with a non-const pointer would not be
            // the same type.
            static inline const Channel<const ::Scripts::Runtime::Spells::DynamicHeroSpell*> CLICK_SPELL{"CLICK_SPELL"};
            static inline const Channel<> PASS_UNIT{"PASS_UNIT"};
            static inline const Channel<> SKIP_UNIT{"SKIP_UNIT"};
            // The new brain and the number of the player it plays for.
            static inline const Channel<std::shared_ptr<::External_Assets::HexCombat::Scripts::Core::IPlayerBrain>,
                                        int32_t>
                SWAP_BRAIN{"SWAP_BRAIN"};
            static inline const Channel<BattleContext*> BATTLE_STARTED{"BATTLE_STARTED"};
            // Sends its arguments by value, whereas BATTLE_STARTED and BATTLE_RESULTED send
            // pointers. The three payload types differ, so a listener for one does not fit
            // another.
            static inline const Channel<::External_Assets::HexCombat::Scripts::Core::CombatEndedArgs> BATTLE_FINISHED{
                "BATTLE_FINISHED"};
            static inline const Channel<::External_Assets::HexCombat::Scripts::Core::BattleResult*> BATTLE_RESULTED{
                "BATTLE_RESULTED"};
        };

        // This class hides the namespace of the same name inside ChannelId, which is why types
        // from that namespace are written with their full path from the global scope. Shop,
        // TimedEvents, Leaderboard, Adventure and Competitions need the same care: a shortened
        // path such as Map::DungeonClass would be looked up in the nested class and fail.
        class Map
        {
            using MapInetractableType = ::Scripts::Runtime::Map::Interactables::MapInetractableType;
            using InteractableBuildingType = ::Scripts::Runtime::Map::Interactables::InteractableBuildingType;

        public:
            // Many channels in this group carry a bare int32_t, so the compiler accepts any
            // integer, including an id of the wrong kind. Check the meaning on the individual
            // channel before sending.
            static inline const Channel<int32_t> ACTIVATE_GATE{"ACTIVATE_GATE"};
            static inline const Channel<MapInfoDialogArgs*> SHOW_INFO_DIALOG{"SHOW_INFO_DIALOG"};
            // The map id and the loaded map.
            static inline const Channel<int32_t, ::Scripts::Runtime::Map::MapInstance*> MAP_LOADED{"MAP_LOADED"};
            // The map id.
            static inline const Channel<int32_t> MAP_UNLOADED{"MAP_UNLOADED"};
            // Two map ids (the second the loaded map) and whether the map state is new.
            static inline const Channel<int32_t, int32_t, bool> MAP_CROSSED{"MAP_CROSSED"};
            // True when the map is shown, false when hidden.
            static inline const Channel<bool> CHANGE_VISIBILITY{"CHANGE_VISIBILITY"};
            static inline const Channel<> RECENTER_CAMERA{"RECENTER_CAMERA"};
            static inline const Channel<::Scripts::Events::ObjectPickupArgs*> PICKUP_OBJECT{"PICKUP_OBJECT"};
            // The object id.
            static inline const Channel<int32_t> EXHAUST_INTERACTABLE{"EXHAUST_INTERACTABLE"};
            // The misspelling is in both the field and the string and has to stay the same in
            // both, because the string is what the bus hashes.
            static inline const Channel<::Scripts::Runtime::Interaction::IInteractable*> TIRGGER_ENTERED{
                "TIRGGER_ENTERED"};
            static inline const Channel<InteractionEventArgs*> OBJECT_INTERACTED{"OBJECT_INTERACTED"};
            // The map id.
            static inline const Channel<int32_t> MAP_LEFT{"MAP_LEFT"};
            // Both arguments have the same type, so swapping them compiles without complaint. The
            // order must match between sender and listener.
            static inline const Channel<int32_t, int32_t> MAP_ENTER{"MAP_ENTER"};
            // The loaded map id.
            static inline const Channel<int32_t> MAP_PROGRESS_CHANGED{"MAP_PROGRESS_CHANGED"};
            // The building type is optional and can be empty, so a listener has to test it before
            // reading the value. EXHAUST_INTERACTABLE, by contrast, carries the object id alone.
            static inline const Channel<int32_t, int32_t, MapInetractableType, std::optional<InteractableBuildingType>>
                MAP_OBJECT_EXHAUSTED{"MAP_OBJECT_EXHAUSTED"};
            static inline const Channel<GameCurrency*, int32_t> CURRENCY_ESTIMATE_LOSS{"CURRENCY_ESTIMATE_LOSS"};
            static inline const Channel<> NO_MOVEMENT_POINTS{"NO_MOVEMENT_POINTS"};
            // True on entering, false on leaving.
            static inline const Channel<bool> DANGER_ZONE_ENTERED{"DANGER_ZONE_ENTERED"};
            // This and the three channels after it carry nothing, so a listener learns that a
            // discovery happened but has to look up any detail elsewhere.
            static inline const Channel<> VIP_GATE_DISCOVERED{"VIP_GATE_DISCOVERED"};
            static inline const Channel<> QUESTS_DISCOVERED{"QUESTS_DISCOVERED"};
            static inline const Channel<> ARENA_DISCOVERED{"ARENA_DISCOVERED"};
            static inline const Channel<> SHOP_DISCOVERED{"SHOP_DISCOVERED"};
            static inline const Channel<PremiumGateUnlockEventArgs*> PREMIUM_ZONE_OPENED{"PREMIUM_ZONE_OPENED"};
            static inline const Channel<> ADVENTURE_CASTLE_DEFEATED{"ADVENTURE_CASTLE_DEFEATED"};
        };

        // The spell, unit and hero channels share one payload type by value, so a single handler
        // signature fits all three. PLAYER_CARD_CHANGED sends a pointer to a different type and
        // needs its own.
        class Cards
        {
            using CardChangeArgs = ::Scripts::Events::CardChangeArgs;

        public:
            static inline const Channel<::Scripts::Events::PlayerCardsChangeArgs*> PLAYER_CARD_CHANGED{
                "PLAYER_CARD_CHANGED"};
            static inline const Channel<CardChangeArgs> SPELL_CARD_CHANGED{"SPELL_CARD_CHANGED"};
            static inline const Channel<CardChangeArgs> UNIT_CARD_CHANGED{"UNIT_CARD_CHANGED"};
            static inline const Channel<CardChangeArgs> HERO_CARD_CHANGED{"HERO_CARD_CHANGED"};
            // The ability and its new level.
            static inline const Channel<::External_Assets::HexCombat::Scripts::Core::Players::HeroAbilitySetup*,
                                        int32_t>
                HERO_ABILITY_LEVELUP{"HERO_ABILITY_LEVELUP"};
        };

        class Shop
        {
        public:
            // Special offers come first and ordinary products second. The vectors hold raw
            // pointers, so copying one to keep it copies the pointers and does not extend the life
            // of the offers or products.
            static inline const Channel<std::vector<::Korvel::Framework::Shop::SpecialOffers::ISpecialOffer*>,
                                        std::vector<::Korvel::Framework::Shop::IGameProduct*>>
                SHOP_OPENED{"SHOP_OPENED"};
            static inline const Channel<GameCurrency*> CURRENCY_REQUESTED{"CURRENCY_REQUESTED"};
            static inline const Channel<::Scripts::Runtime::Shop::ShopCardOffer*> CARD_OFFER_BOUGHT{
                "CARD_OFFER_BOUGHT"};
            static inline const Channel<CurrencyBoughtEventArgs*> CURRENCY_BOUGHT{"CURRENCY_BOUGHT"};
        };

        class Merchant
        {
        public:
            static inline const Channel<MerchantPurchaseEventArgs*> MERCHANT_PURCHASE{"MERCHANT_PURCHASE"};
        };

        // All three channels carry the same event pointer, so one handler signature fits them. A
        // handler attached to several cannot tell from the argument type which channel called it.
        class TimedEvents
        {
            using ITimedEvent = ::Scripts::Runtime::TimedEvents::ITimedEvent;

        public:
            static inline const Channel<ITimedEvent*> EVENT_FINISHED{"EVENT_FINISHED"};
            static inline const Channel<ITimedEvent*> EVENT_STARTED{"EVENT_STARTED"};
            static inline const Channel<ITimedEvent*> EVENT_GAME_FINISHED{"EVENT_GAME_FINISHED"};
        };

        class Dungeons
        {
        public:
            // The dungeon id.
            static inline const Channel<int32_t> DUNGEON_DISCOVERED{"DUNGEON_DISCOVERED"};
            // Has the same argument types as DUNGEON_FINISHED and PROMOTION_GATE_OPENED, so only
            // the channel name keeps the three apart. DUNGEON_DISCOVERED sends no class.
            static inline const Channel<int32_t, DungeonClass> DUNGEON_ENTRY_LEFT{"DUNGEON_ENTRY_LEFT"};
            // The dungeon id and its class.
            static inline const Channel<int32_t, DungeonClass> DUNGEON_FINISHED{"DUNGEON_FINISHED"};
            static inline const Channel<int32_t, DungeonClass> PROMOTION_GATE_OPENED{"PROMOTION_GATE_OPENED"};
        };

        // The sign of POSITION_CHANGED follows from its subtraction: moving from rank 8 to rank 5
        // sends 3, and falling from 5 to 8 sends -3. A positive number is a climb, and the new
        // rank itself is not sent.
        class Leaderboard
        {
        public:
            // The previous rank minus the new rank.
            static inline const Channel<int32_t> POSITION_CHANGED{"POSITION_CHANGED"};
            static inline const Channel<::Scripts::Runtime::Leaderboard::LeaderboardFinishedArgs*> LEADERBOARD_FINISHED{
                "LEADERBOARD_FINISHED"};
            static inline const Channel<LeaderboardPopupEventArgs*> LEADERBOARD_FINISHED_POPUP{
                "LEADERBOARD_FINISHED_POPUP"};
        };

        class Ads
        {
        public:
            static inline const Channel<float> BANNER_VIEW_CHANGED{"BANNER_VIEW_CHANGED"};
        };

        // Generating an adventure and rerolling perks send the same argument type, so a listener
        // can handle both with one signature. The two purchase channels each have a type of their
        // own.
        class Adventure
        {
            using AdventureGeneratedEventArgs = ::Scripts::Runtime::Adventure::AdventureGeneratedEventArgs;

        public:
            static inline const Channel<AdventureGeneratedEventArgs*> ADVENTURE_GENERATED{"ADVENTURE_GENERATED"};
            static inline const Channel<AdventureGeneratedEventArgs*> PERKS_REROLLED{"PERKS_REROLLED"};
            static inline const Channel<::Scripts::Runtime::Adventure::AdventureShopItemPurchasedEventArgs*>
                ADVENTURE_SHOP_ITEM_PURCHASED{"ADVENTURE_SHOP_ITEM_PURCHASED"};
            static inline const Channel<::Scripts::Runtime::Adventure::AdventureHeroPurchasedEventArgs*>
                ADVENTURE_HERO_PURCHASED{"ADVENTURE_HERO_PURCHASED"};
            static inline const Channel<> ADVENTURE_FINISHED{"ADVENTURE_FINISHED"};
        };

        // Success and failure share one payload type, so a handler attached to both needs another
        // way to know which of them happened.
        class Cinematic
        {
        public:
            static inline const Channel<CinematicPlayedEventArgs*> CINEMATIC_PLAYED{"CINEMATIC_PLAYED"};
            static inline const Channel<CinematicPlayedEventArgs*> PLAY_CINEMATIC_FAILED{"PLAY_CINEMATIC_FAILED"};
        };

        class Competitions
        {
        public:
            static inline const Channel<CompetitionsShopPurchaseEventArgs*> COMPETITIONS_SHOP_PURCHASED{
                "COMPETITIONS_SHOP_PURCHASED"};
            static inline const Channel<::Scripts::Runtime::Competitions::CompetitionFinishedData*>
                COMPETITION_FINISHED{"COMPETITION_FINISHED"};
        };

        class Campaigns
        {
        public:
            // Carries a pointer to the settings collection rather than an id, unlike the map and
            // dungeon channels above that send plain numbers.
            static inline const Channel<::Scripts::Runtime::Settings::CampaignMapSettingsCollection*>
                CAMPAIGN_COMPLETED{"CAMPAIGN_COMPLETED"};
        };
    };
} // namespace Scripts::Runtime::Events
