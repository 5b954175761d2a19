#include "game/AnalyticsEvents/CardAnalyticsEvents.h"

#include "framework/Core/IContext.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/HeroLevelUpArgs.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/ZelvanUnitCard.h"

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
            const std::string& key = ability.AbilityName.RawValue();
            const size_t slash = key.find_last_of('/');
            return slash == std::string::npos ? key : key.substr(slash + 1);
        }
    } // namespace

    void UnitGainedAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_UnitService = context.ServiceLocator().Get<Cards::Units::IZelvanUnitCardService>();
        m_Messages.Add(ChannelId::Cards::UNIT_CARD_CHANGED, {this, &UnitGainedAnalyticsEvent::OnCardChanged});
    }

    void UnitGainedAnalyticsEvent::OnCardChanged(Scripts::Events::CardChangeArgs args)
    {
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
        if (args.LevelChange < 1)
            return;
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                const UnitCardFacts card = FactsOf(m_UnitService, args.CardId);
                analyticsEvent.AddParam("unit", card.Name);
                // The level the cards screen shows.
                analyticsEvent.AddParam("new_level", card.Rarity->Value + card.Level - 1);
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
        if (args.LevelChange <= 0 || m_PlayerHeroes == nullptr)
            return;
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
