/*
 * Scores changes to spell cards, hero cards and hero abilities. Spell modules look a card up
 * through MeetingSpell, hero modules through OwnedHero, and a failed lookup means no score. The
 * collecting modules react to a rise in count and the upgrade modules to a rise in level, both
 * from the same kind of change message. The services must be fetched before the first message
 * arrives, because without them the lookups find nothing.
 */
#include "game/Challenges/Modules/HeroSpellCardModules.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/SpellCards/IZelvanSpellCardService.h"

#include <stdexcept>

namespace Scripts::Runtime::Challenges
{
    namespace
    {
        using Channels = Events::ChannelId;
    } // namespace

    // Throws if the service is missing, so a wrongly set up challenge fails when it is prepared
    // instead of silently scoring nothing.
    void SpellCardModuleBase::FetchService(Boothstrap::IZelvanGameContext& context)
    {
        m_SpellCardService = context.ServiceLocator().Get<Spells::IZelvanSpellCardService>();
        if (m_SpellCardService == nullptr)
            throw std::invalid_argument("A spell card challenge needs the spell card service.");
    }

    // Returns the spell of a card if it exists and meets m_Condition, otherwise nothing. Callers
    // can therefore treat an unknown card, a card of the wrong kind and a service not yet fetched
    // alike. A returned spell has a non-null Card, which the handlers rely on when they read the
    // rarity.
    std::optional<Spells::DynamicHeroSpell> SpellCardModuleBase::MeetingSpell(int32_t cardId) const
    {
        if (m_SpellCardService == nullptr)
            return std::nullopt;
        // Only std::out_of_range is taken as an unknown card; other exceptions reach the caller.
        try
        {
            auto spell = m_SpellCardService->GetHeroSpell(cardId);
            if (spell.Card == nullptr || !m_Condition.IsConditionMet(spell))
                return std::nullopt;
            return spell;
        }
        catch (const std::out_of_range&)
        {
            // A card of a spell the repository no longer knows counts for nothing.
            return std::nullopt;
        }
    }

    template <typename TContext>
    SpellCardChallengeModule<TContext>::SpellCardChallengeModule(
        std::unique_ptr<ChallengePointCalculator<TContext>> calculator, Spells::SpellConditions condition)
        : CardChangeChallengeModule<TContext>(std::move(calculator), Channels::Cards::SPELL_CARD_CHANGED),
          SpellCardModuleBase(std::move(condition))
    {
    }

    // The constructor template is defined in this source file, so other sources can link only
    // against the contexts instantiated here. A further context type needs its own line.
    template class SpellCardChallengeModule<CardCountChallengePointsContext>;
    template class SpellCardChallengeModule<CardLevelChallengePointsContext>;

    // Counts gained copies. A change that lowers the count, or one that touches only the level,
    // has a CountChange of 0 or less and is dropped before the lookup.
    void SpellCollectingModule::OnCardChanged(Scripts::Events::CardChangeArgs args)
    {
        if (args.CountChange <= 0)
            return;
        if (auto spell = MeetingSpell(args.CardId))
            Score({.Rarity = spell->Card->Rarity(), .Count = args.CountChange});
    }

    // Asks the calculator what a gain would be worth without scoring it. The context has the same
    // fields that OnCardChanged fills.
    int32_t SpellCollectingModule::GetPoints(const Korvel::Framework::MetaCards::GameCardRarity* rarity,
                                             int32_t count) const
    {
        return Calc().GetPoints({.Rarity = rarity, .Count = count});
    }

    // Refuses a reward made of spell cards that meet this module's own condition, which would
    // otherwise feed the challenge. Other kinds of reward pass, as does a spell reward without a
    // card or with a card that MeetingSpell does not accept.
    bool SpellCollectingModule::IsValid(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward)
    {
        const auto* spellReward = dynamic_cast<const Rewards::SpellCardRewardAmount*>(&reward);
        if (spellReward == nullptr || spellReward->SpellCard() == nullptr)
            return true;
        return !MeetingSpell(spellReward->SpellCard()->Id()).has_value();
    }

    // Scores once per message with the level the spell has now, not with the number of levels
    // gained. A LevelChange of 2 leads to one Score call, not two.
    void SpellUpgradeModule::OnCardChanged(Scripts::Events::CardChangeArgs args)
    {
        if (args.LevelChange <= 0)
            return;
        if (auto spell = MeetingSpell(args.CardId))
            Score({.Card = CardType::Spell, .Rarity = spell->Card->Rarity(), .Level = spell->Level()});
    }

    int32_t SpellUpgradeModule::GetPoints(const Korvel::Framework::MetaCards::GameCardRarity* rarity,
                                          int32_t level) const
    {
        return Calc().GetPoints({.Card = CardType::Spell, .Rarity = rarity, .Level = level});
    }

    template <typename TContext>
    void HeroCardChallengeModule<TContext>::Initialize(Boothstrap::IZelvanGameContext& context,
                                                       IChallengePointsChangedListener& listener)
    {
        // The base class gets the context and listener first; the heroes are looked up afterwards,
        // and a missing service throws.
        ChallengeModule::Initialize(context, listener);
        m_PlayerHeroes = context.ServiceLocator().Get<Player::IPlayerHeroes>();
        if (m_PlayerHeroes == nullptr)
            throw std::invalid_argument("A hero card challenge needs the player's heroes.");
    }

    // Gives null if the heroes were never fetched or TryToGetHero finds none for the id. The
    // shared pointer keeps the hero alive while the caller reads it.
    template <typename TContext>
    std::shared_ptr<Scripts::Cards::CardsPlayerHero> HeroCardChallengeModule<TContext>::OwnedHero(int32_t cardId) const
    {
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> hero;
        if (m_PlayerHeroes == nullptr || !m_PlayerHeroes->TryToGetHero(cardId, hero))
            return nullptr;
        return hero;
    }

    template <typename TContext>
    HeroCardChallengeModule<TContext>::HeroCardChallengeModule(
        std::unique_ptr<ChallengePointCalculator<TContext>> calculator)
        : CardChangeChallengeModule<TContext>(std::move(calculator), Channels::Cards::HERO_CARD_CHANGED)
    {
    }

    // Needed for the same reason as the spell instantiations above: the members are defined in
    // this source file, not in the header.
    template class HeroCardChallengeModule<CardCountChallengePointsContext>;
    template class HeroCardChallengeModule<CardLevelChallengePointsContext>;

    // Unlike the spell counterpart, no condition is applied: a gain for any hero that OwnedHero
    // finds is scored.
    void HeroCollectingModule::OnCardChanged(Scripts::Events::CardChangeArgs args)
    {
        if (args.CountChange <= 0)
            return;
        if (auto hero = OwnedHero(args.CardId))
            Score({.Rarity = hero->Rarity(), .Count = args.CountChange});
    }

    int32_t HeroCollectingModule::GetPoints(const Korvel::Framework::MetaCards::GameCardRarity* rarity,
                                            int32_t count) const
    {
        return Calc().GetPoints({.Rarity = rarity, .Count = count});
    }

    void HeroUpgradeModule::OnCardChanged(Scripts::Events::CardChangeArgs args)
    {
        if (args.LevelChange <= 0)
            return;
        // A hero's rank takes the place of the level in the context, so GetPoints has to be asked
        // with a rank as well.
        if (auto hero = OwnedHero(args.CardId))
            Score({.Card = CardType::Hero, .Rarity = hero->Rarity(), .Level = hero->Rank()});
    }

    int32_t HeroUpgradeModule::GetPoints(const Korvel::Framework::MetaCards::GameCardRarity* rarity,
                                         int32_t level) const
    {
        return Calc().GetPoints({.Card = CardType::Hero, .Rarity = rarity, .Level = level});
    }

    void UpgradeHeroAbilityChallengeModule::OnStart(CurrentChallengeData&)
    {
        Listen(true);
    }

    void UpgradeHeroAbilityChallengeModule::OnFinish(CurrentChallengeData&)
    {
        Listen(false);
    }

    void UpgradeHeroAbilityChallengeModule::Listen(bool on)
    {
        // The qualification is required: inside this class the plain name Listen finds the member
        // function and hides the helper in detail.
        detail::Listen(m_Listening, on, Channels::Cards::HERO_ABILITY_LEVELUP,
                       {this, &UpgradeHeroAbilityChallengeModule::OnAbilityLevelUp});
    }

    // Every ability level-up counts, with no filter on hero or level. The points go from the
    // calculator straight to AddPoints instead of through Score.
    void UpgradeHeroAbilityChallengeModule::OnAbilityLevelUp(
        External_Assets::HexCombat::Scripts::Core::Players::HeroAbilitySetup* ability, int32_t level)
    {
        AddPoints(m_PointsCalculator->GetPoints({.Ability = ability, .Level = level}));
    }
} // namespace Scripts::Runtime::Challenges
