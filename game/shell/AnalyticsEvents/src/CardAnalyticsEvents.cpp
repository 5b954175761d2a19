/*
 * Turns changes to unit cards, heroes and abilities into analytics events. Each event class
 * subscribes its handlers in Initialize, where it also looks up the services it needs, so
 * Initialize has to run before anything is reported. A handler first drops messages that do not
 * concern its event, then passes Send a callback that fills in the parameters. Four of the classes
 * listen to the same unit card channel and test different fields of the change, so one change can
 * produce several events. The helpers at the top fetch names and rarities and throw when required
 * data is missing.
 */
#include "game/AnalyticsEvents/CardAnalyticsEvents.h"

#include "framework/Core/IContext.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/HeroLevelUpArgs.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapInstance.h"
#include "game/Rewards/UpgradeCardRewardsDefinition.h"
#include "game/Settings/DungeonSettings.h"
#include "game/Settings/DungeonSettingsCollection.h"
#include "game/Settings/MapDefinition.h"
#include "game/Settings/MapPromotionSettings.h"
#include "game/Settings/MapPromotionSettingsCollection.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"
#include "game/UnitCards/CardUnlocking.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::AnalyticsEvents
{
    using Analytics::AnalyticsEvent;
    using Events::ChannelId;
    using External_Assets::HexCombat::Scripts::Core::IPlayerHero;
    using Korvel::Framework::MetaCards::GameCardRarity;

    namespace
    {
        // The owned card of the change, with its definition and state.
        struct UnitCardFacts
        {
            std::string Name;
            const GameCardRarity* Rarity = nullptr;
            int32_t Count = 0;
            int32_t Level = 0;
        };

        // Reads the card at the moment of the call, so count and level are those the service holds
        // while the message is handled. A missing service, card, definition, statistics or rarity
        // throws, which lets the callers use the result, Rarity included, without further checks.
        UnitCardFacts FactsOf(Cards::Units::IZelvanUnitCardService* service, int32_t cardId)
        {
            const auto owned = service != nullptr ? service->GetZelvanCard(cardId) : nullptr;
            if (owned == nullptr || owned->Card() == nullptr || owned->CurrentStats() == nullptr)
                throw std::invalid_argument("The unit card " + std::to_string(cardId) + " is not owned.");
            const auto* rarity = owned->Card()->Rarity();
            if (rarity == nullptr)
                throw std::invalid_argument("The unit card " + std::to_string(cardId) + " has no rarity.");
            return {owned->Card()->Name(), rarity, owned->CurrentStats()->Count(), owned->CurrentStats()->Level()};
        }

        // The asset name of the catalogue's card; the card need not be owned.
        std::string UnitCardName(Cards::Units::IZelvanUnitCardService* service, int32_t cardId)
        {
            // Takes the first reference with this id. A missing service skips the search and ends
            // in the same exception as an unknown id.
            if (service != nullptr)
                for (const auto& reference : service->GetAllUnitCards())
                    if (reference.Id() == cardId)
                        return reference.Name();
            throw std::invalid_argument("The unit card " + std::to_string(cardId) + " is not in the catalogue.");
        }

        bool Upgrades(const Engine::AssetLink<Rewards::UpgradeCardRewardsDefinition>& rewards, int32_t cardId)
        {
            // A link that resolves to nothing counts as no match, as does an empty reward list.
            // The search stops at the first reward for the card.
            const auto* definition = rewards.Get();
            return definition != nullptr && std::any_of(definition->Rewards.begin(), definition->Rewards.end(),
                                                        [cardId](const Rewards::UpgradeCardRewardDefinition& reward)
                                                        { return reward.UpgradeCard.Id() == cardId; });
        }

        void AddHeroParams(AnalyticsEvent& analyticsEvent, const IPlayerHero& hero)
        {
            const auto* definition = hero.Hero();
            if (definition == nullptr || definition->Rarity() == nullptr)
                throw std::invalid_argument("The hero has no definition or rarity.");
            analyticsEvent.AddParam("hero", definition->Name());
            analyticsEvent.AddParam("hero_rarity", definition->Rarity()->Name());
        }

        std::string AbilityName(const External_Assets::HexCombat::Scripts::Core::Players::HeroAbilitySetup& ability)
        {
            // Keeps the part of the raw key after its last slash: "Abilities/Mage/Frost" becomes
            // "Frost", a key without a slash is used whole, and a key ending in a slash gives an
            // empty name.
            const std::string& key = ability.AbilityName.RawValue();
            const size_t slash = key.find_last_of('/');
            return slash == std::string::npos ? key : key.substr(slash + 1);
        }
    } // namespace

    void UnitUnlockAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Config = locator.Get<Configuration::IZelvanConfiguration>();
        m_UnitService = locator.Get<Cards::Units::IZelvanUnitCardService>();
        m_MapService = locator.Get<Map::IMapService>();
        m_Messages.Add(ChannelId::ARENA_MOVED, {this, &UnitUnlockAnalyticsEvent::OnArenaMoved});
        m_Messages.Add(ChannelId::Cards::UNIT_CARD_CHANGED, {this, &UnitUnlockAnalyticsEvent::OnCardChanged});
    }

    void UnitUnlockAnalyticsEvent::OnArenaMoved(Scripts::Events::PlayerMovedArenaArgs* args)
    {
        if (args == nullptr || !args->IsNewArena || m_Config == nullptr || m_Config->CardUnlocks() == nullptr)
            return;
        const Scripts::Cards::ArenaRankCards* unlocks = m_Config->CardUnlocks()->GetRankUnlocks(args->MovedTo);
        // An arena without unit cards gives no event rather than one with an empty unit list.
        if (unlocks == nullptr || unlocks->UnitCards.empty())
            return;
        // The callback captures the handler's locals by reference, so it has to run before the
        // handler returns. The same holds for the other Send calls below.
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                // Joins the names in settings order: cards A, B and C give "A, B, C". The
                // separator depends on whether any text has been written yet, so none leads the
                // list.
                std::string units;
                for (const auto& card : unlocks->UnitCards)
                    units += (units.empty() ? "" : ", ") + card.Name();
                analyticsEvent.AddParam("arena_id", args->MovedTo);
                analyticsEvent.AddParam("units", units);
            });
    }

    void UnitUnlockAnalyticsEvent::OnCardChanged(Scripts::Events::CardChangeArgs args)
    {
        if (!args.IsNew)
            return;
        // A card an arena unlocks was reported with its arena.
        if (const Scripts::Cards::CardUnlocking* unlocking = m_Config != nullptr ? m_Config->CardUnlocks() : nullptr)
            for (const auto& rank : unlocking->RankUnlockCards)
                for (const auto& card : rank.UnitCards)
                    if (card.Id() == args.CardId)
                        return;
        // Reached by new cards that no arena rank lists. When the unlock settings are missing the
        // search above is skipped, and then every new card gets here.
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                // The map is optional: without a current map, or with one that has no definition,
                // map_name is still sent but empty. A card id that the catalogue lacks throws
                // instead.
                const Map::MapInstance* map = m_MapService != nullptr ? m_MapService->CurrentMap() : nullptr;
                analyticsEvent.AddParam("units", UnitCardName(m_UnitService, args.CardId));
                analyticsEvent.AddParam("map_name", map != nullptr && map->Definition() != nullptr
                                                        ? map->Definition()->SceneName
                                                        : std::string());
            });
    }

    void UnitPromoteAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_UnitService = context.ServiceLocator().Get<Cards::Units::IZelvanUnitCardService>();
        m_Messages.Add(ChannelId::Cards::UNIT_CARD_CHANGED, {this, &UnitPromoteAnalyticsEvent::OnCardChanged});
    }

    // Finds the scene where an upgrade of the card is offered as a reward. Map promotions are
    // searched first and dungeons second, so a card listed in both is placed on the promotion's
    // map. The answer is "none" when neither lists it.
    std::string UnitPromoteAnalyticsEvent::PromotionPlace(int32_t cardId)
    {
        namespace Settings = Scripts::Runtime::Settings;
        if (auto* promotions =
                dynamic_cast<Settings::MapPromotionSettingsCollection*>(Settings::SettingsManager::MapPromotions()))
            for (const Miskana::Settings::MapPromotionSettings* promotion : *promotions)
                if (promotion != nullptr && Upgrades(promotion->UpgradeCard, cardId))
                {
                    Map::MapDefinition* map = nullptr;
                    auto* maps = dynamic_cast<Settings::MapsSettingsFolder*>(Settings::SettingsManager::MapsSettings());
                    if (maps != nullptr && maps->TryGetMap(promotion->MapID, map) && map != nullptr)
                        return map->SceneName;
                    // The first matching promotion settles this search. If its map id cannot be
                    // resolved, no later promotion is tried, but the dungeons still are.
                    break;
                }
        if (auto* dungeons = dynamic_cast<Settings::DungeonSettingsCollection*>(Settings::SettingsManager::Dungeons()))
            for (const Miskana::Settings::DungeonSettings* dungeon : *dungeons)
                if (dungeon != nullptr && Upgrades(dungeon->UpgradeCard, cardId))
                {
                    const Map::MapDefinition* map =
                        Korvel::Framework::Settings::BaseSettingsManager::Get(dungeon->DungeonMap);
                    // Here the first match is final: a dungeon whose map link does not resolve
                    // gives "none" without a look at later dungeons.
                    return map != nullptr ? map->SceneName : std::string("none");
                }
        return "none";
    }

    void UnitPromoteAnalyticsEvent::OnCardChanged(Scripts::Events::CardChangeArgs args)
    {
        if (args.NewVariant < 1)
            return;
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                analyticsEvent.AddParam("unit", UnitCardName(m_UnitService, args.CardId));
                analyticsEvent.AddParam("map_name", PromotionPlace(args.CardId));
            });
    }

    void UnitGainedAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_UnitService = context.ServiceLocator().Get<Cards::Units::IZelvanUnitCardService>();
        m_Messages.Add(ChannelId::Cards::UNIT_CARD_CHANGED, {this, &UnitGainedAnalyticsEvent::OnCardChanged});
    }

    void UnitGainedAnalyticsEvent::OnCardChanged(Scripts::Events::CardChangeArgs args)
    {
        // Losses and changes that leave the count alone stop here. A gain of 5 that leaves 12
        // cards is sent as amount_gained 5 and unit_count_after 12. The 12 comes from the service,
        // not from the message, so the service must already hold the new count when the message
        // arrives.
        if (args.CountChange < 1)
            return;
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                const UnitCardFacts card = FactsOf(m_UnitService, args.CardId);
                analyticsEvent.AddParam("unit", card.Name);
                analyticsEvent.AddParam("amount_gained", args.CountChange);
                analyticsEvent.AddParam("unit_count_after", card.Count);
                analyticsEvent.AddParam("unit_tier", card.Rarity->Name());
            });
    }

    void UnitLevelUpAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_UnitService = context.ServiceLocator().Get<Cards::Units::IZelvanUnitCardService>();
        m_Messages.Add(ChannelId::Cards::UNIT_CARD_CHANGED, {this, &UnitLevelUpAnalyticsEvent::OnCardChanged});
    }

    void UnitLevelUpAnalyticsEvent::OnCardChanged(Scripts::Events::CardChangeArgs args)
    {
        // A jump of several levels gives one event with the level reached, not one event per
        // level.
        if (args.LevelChange < 1)
            return;
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                const UnitCardFacts card = FactsOf(m_UnitService, args.CardId);
                analyticsEvent.AddParam("unit", card.Name);
                // The level the cards screen shows.
                analyticsEvent.AddParam("new_level", card.Rarity->Value + card.Level - 1);
                // The raw level starts anew for each card, while new_level counts on from the
                // rarity's Value. With a Value of 3, raw level 1 is sent as new_level 3, and raw
                // level 4 as 3 + 4 - 1 = 6.
                analyticsEvent.AddParam("new_raw_level", card.Level);
                analyticsEvent.AddParam("unit_tier", card.Rarity->Name());
            });
    }

    void HeroLevelUpAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext&)
    {
        m_Messages.Add(ChannelId::HERO_LEVELED_UP, {this, &HeroLevelUpAnalyticsEvent::OnLeveledUp});
    }

    void HeroLevelUpAnalyticsEvent::OnLeveledUp(Scripts::Events::HeroLevelUpArgs* args)
    {
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                // Missing data is an error here and throws inside the callback, whereas the
                // ability and rank handlers below return quietly when they cannot find their hero.
                if (args == nullptr || args->Hero == nullptr)
                    throw std::invalid_argument("The levelled hero is missing.");
                AddHeroParams(analyticsEvent, *args->Hero);
                analyticsEvent.AddParam("new_level", static_cast<int32_t>(args->Hero->Level()));
            });
    }

    void HeroAbilityLevelUpAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_PlayerHeroes = context.ServiceLocator().Get<Player::IPlayerHeroes>();
        m_Messages.Add(ChannelId::Cards::HERO_ABILITY_LEVELUP,
                       {this, &HeroAbilityLevelUpAnalyticsEvent::OnAbilityLeveledUp});
    }

    void HeroAbilityLevelUpAnalyticsEvent::OnAbilityLeveledUp(
        External_Assets::HexCombat::Scripts::Core::Players::HeroAbilitySetup* ability, int32_t level)
    {
        if (ability == nullptr || m_PlayerHeroes == nullptr)
            return;
        const ::Scripts::Cards::CardsPlayerHero* owner = nullptr;
        // The message carries no hero, so the owner is found by comparing addresses. It must
        // therefore carry the very setup object held in a hero's Abilities; an equal copy would
        // find no owner and nothing would be sent.
        for (const auto& hero : m_PlayerHeroes->PlayerHeroes())
        {
            for (const auto& owned : hero->Abilities)
                if (owned.Settings.get() == ability)
                    owner = hero.get();
            if (owner != nullptr)
                break;
        }
        if (owner == nullptr)
            return;
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                AddHeroParams(analyticsEvent, *owner);
                analyticsEvent.AddParam("ability", AbilityName(*ability));
                analyticsEvent.AddParam("new_level", level);
                // A missing tier is tolerated and sent as empty text, while a missing hero
                // definition or rarity throws in AddHeroParams.
                const auto* tier = ability->Tier.Get();
                analyticsEvent.AddParam("ability_tier", tier != nullptr ? tier->Name() : std::string());
            });
    }

    void HeroRankUpAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_PlayerHeroes = context.ServiceLocator().Get<Player::IPlayerHeroes>();
        m_Messages.Add(ChannelId::Cards::HERO_CARD_CHANGED, {this, &HeroRankUpAnalyticsEvent::OnCardChanged});
    }

    void HeroRankUpAnalyticsEvent::OnCardChanged(Scripts::Events::CardChangeArgs args)
    {
        // A positive LevelChange on the hero's card is what counts as a rank-up. The number sent
        // is the hero's Rank while the message is handled, not the size of the change.
        if (args.LevelChange <= 0 || m_PlayerHeroes == nullptr)
            return;
        // The shared pointer keeps the hero alive until Send has returned. An unknown card id ends
        // the handler without an event.
        std::shared_ptr<::Scripts::Cards::CardsPlayerHero> hero;
        if (!m_PlayerHeroes->TryToGetHero(args.CardId, hero) || hero == nullptr)
            return;
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                AddHeroParams(analyticsEvent, *hero);
                analyticsEvent.AddParam("new_rank", static_cast<int32_t>(hero->Rank()));
            });
    }
} // namespace Scripts::Runtime::AnalyticsEvents
