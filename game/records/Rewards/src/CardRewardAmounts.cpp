/*
 * Builds and describes rewards that consist of a card, perk or avatar plus an amount.
 * CreateCardRewardAmount picks the reward class from the exact class of the card, and the shared
 * Create template fills it in. The card accessors read the linked card on demand and return a
 * fallback when there is none. Copying runs through CopyMe, which each Clone calls on a fresh
 * object of its own class.
 */
#include "engine/core/TypeInfo.h"
#include "framework/Core/Helpers/StringHelper.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/Perk.h"
#include "game/Rewards/PerkRewardAmount.h"
#include "game/Rewards/ProfileAvatarRewardAmount.h"
#include "game/Rewards/ProfileAvatarSettings.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        using Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode;
        using Hero = External_Assets::HexCombat::Scripts::Core::Players::Hero;

        // A card of exactly this class (a derived class does not count).
        template <typename T> bool IsExactly(const ::Scripts::Cards::GameCard* card)
        {
            // The type recorded for the card is compared for equality, which is why a derived
            // class fails here although a dynamic_cast would accept it. The null test comes first
            // so that callers may pass an empty card.
            return card != nullptr && card->GetSettingType() == Engine::TypeInfo::Of<T>();
        }

        template <typename T> T* Exactly(::Scripts::Cards::GameCard* card)
        {
            // The static_cast is valid only because IsExactly has just confirmed the class;
            // without that test a spell card could be read as a unit card.
            return IsExactly<T>(card) ? static_cast<T*>(card) : nullptr;
        }

        std::string NameAndAmount(const ::Scripts::Cards::GameCard* card, int32_t amount)
        {
            // A card named Archer with amount 5 gives "Archer:5", and no card gives ":5".
            return (card != nullptr ? card->Name() : std::string()) + ":" + std::to_string(amount);
        }

        // The rarity asset a card points at, as a link of its own.
        Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity> RarityOf(const ::Scripts::Cards::GameCard& card)
        {
            const Korvel::Framework::MetaCards::GameCardRarity* rarity = card.Rarity();
            if (rarity == nullptr)
                return {};
            // The card hands out a raw pointer, while a link needs shared ownership. Locking the
            // object's own weak pointer joins the existing owners; building a new shared_ptr from
            // the raw pointer would create a second owner and delete the rarity twice. The lock
            // yields a const Engine::Object, hence the const cast and then the cast back down to
            // the rarity class.
            auto object = std::const_pointer_cast<Engine::Object>(rarity->weak_from_this().lock());
            return Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>(
                std::dynamic_pointer_cast<Korvel::Framework::MetaCards::GameCardRarity>(object));
        }

        // The card must not be null, because its rarity is read through a dereference.
        // CreateCardRewardAmount meets this by calling only after IsExactly has accepted the card.
        template <typename T>
        std::shared_ptr<T> Create(const std::shared_ptr<::Scripts::Cards::GameCard>& card, CardRewardType type,
                                  int32_t amount)
        {
            auto reward = std::make_shared<T>();
            reward->CardType = type;
            reward->SetGameCard(card);
            reward->Rarity = RarityOf(*card);
            reward->SetAmount(amount);
            // Probability is on a scale where 100 means certain, the same value DefaultReward
            // sets.
            reward->Probability = 100.0f;
            return reward;
        }
    } // namespace

    void CardRewardAmount::SetGameCard(std::shared_ptr<::Scripts::Cards::GameCard> card)
    {
        m_Card = Engine::AssetLink<::Scripts::Cards::GameCard>(std::move(card));
    }

    std::string CardRewardAmount::CardName() const
    {
        const ::Scripts::Cards::GameCard* card = GameCard();
        return card != nullptr ? card->DisplayName() : "None";
    }

    int32_t CardRewardAmount::CardId() const
    {
        const ::Scripts::Cards::GameCard* card = GameCard();
        // -1 marks a missing card, so callers must not use the result as an index without checking
        // it.
        return card != nullptr ? card->Id() : -1;
    }

    std::shared_ptr<Engine::Render::Sprite> CardRewardAmount::Graphic() const
    {
        const ::Scripts::Cards::GameCard* card = GameCard();
        return card != nullptr ? card->Icon() : nullptr;
    }

    // Fills another reward from this one. The card fields are copied only if the target is a
    // CardRewardAmount too; the base fields are copied in either case. A new field in
    // CardRewardAmount has to be added here, or every Clone in this group that relies on CopyMe
    // will lose it.
    void CardRewardAmount::CopyMe(Korvel::Framework::MetaRewards::Amounts::RewardAmount& other) const
    {
        if (auto* card = dynamic_cast<CardRewardAmount*>(&other))
        {
            card->CardType = CardType;
            card->Rarity = Rarity;
            card->IncludeLockedCards = IncludeLockedCards;
            card->m_Card = m_Card;
        }
        RewardAmount::CopyMe(other);
    }

    // The result is a plain CardRewardAmount, so a derived class needs its own Clone to keep its
    // type.
    std::shared_ptr<CardRewardAmount> CardRewardAmount::Clone() const
    {
        auto clone = std::make_shared<CardRewardAmount>();
        CopyMe(*clone);
        return clone;
    }

    // The order of the tests does not matter, since a card has one exact class and can match at
    // most one. A null card or a card of some other class gives nullptr, which the caller has to
    // handle.
    std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> CardRewardAmount::CreateCardRewardAmount(
        const std::shared_ptr<::Scripts::Cards::GameCard>& card, int32_t amount)
    {
        if (IsExactly<Hero>(card.get()))
            return Create<HeroRewardAmount>(card, CardRewardType::Hero, amount);
        if (IsExactly<::Scripts::Cards::UnitCard>(card.get()))
            return Create<UnitCardRewardAmount>(card, CardRewardType::Unit, amount);
        if (IsExactly<::Scripts::Cards::Spells::SpellCard>(card.get()))
            return Create<SpellCardRewardAmount>(card, CardRewardType::Spell, amount);
        return nullptr;
    }

    ::Scripts::Cards::UnitCard* UnitCardRewardAmount::UnitCard() const
    {
        return Exactly<::Scripts::Cards::UnitCard>(GameCard());
    }

    std::shared_ptr<UnitCardRewardAmount> UnitCardRewardAmount::Clone() const
    {
        auto clone = std::make_shared<UnitCardRewardAmount>();
        // Fractions belongs to the unit reward and is not among the fields
        // CardRewardAmount::CopyMe transfers, so it is copied by hand.
        clone->Fractions = Fractions;
        CopyMe(*clone);
        return clone;
    }

    std::string UnitCardRewardAmount::ToString() const
    {
        return NameAndAmount(GameCard(), Amount());
    }

    ::Scripts::Cards::Spells::SpellCard* SpellCardRewardAmount::SpellCard() const
    {
        return Exactly<::Scripts::Cards::Spells::SpellCard>(GameCard());
    }

    std::shared_ptr<SpellCardRewardAmount> SpellCardRewardAmount::Clone() const
    {
        auto clone = std::make_shared<SpellCardRewardAmount>();
        CopyMe(*clone);
        return clone;
    }

    std::string SpellCardRewardAmount::ToString() const
    {
        return NameAndAmount(GameCard(), Amount());
    }

    HeroRewardAmount::Hero* HeroRewardAmount::HeroCard() const
    {
        return Exactly<Hero>(GameCard());
    }

    std::shared_ptr<Engine::Render::Sprite> HeroRewardAmount::Graphic() const
    {
        // Going through HeroCard means that a card which is not exactly a Hero shows no picture,
        // even if it has an icon.
        const Hero* hero = HeroCard();
        return hero != nullptr ? hero->Icon() : nullptr;
    }

    int32_t HeroRewardAmount::RewardId() const
    {
        const ::Scripts::Cards::GameCard* card = GameCard();
        // The id is a hash of the card's name, not the number CardId returns, so renaming a hero
        // asset changes its reward id. Unlike Graphic, this accepts a card of any class.
        return card != nullptr ? GetDeterministicHashCode(card->Name()) : -1;
    }

    std::shared_ptr<HeroRewardAmount> HeroRewardAmount::Clone() const
    {
        auto clone = std::make_shared<HeroRewardAmount>();
        CopyMe(*clone);
        return clone;
    }

    std::string HeroRewardAmount::ToString() const
    {
        return NameAndAmount(GameCard(), Amount());
    }

    std::shared_ptr<Engine::Render::Sprite> PerkRewardAmount::Graphic() const
    {
        return m_Perk != nullptr && m_Perk->BuffTemplate != nullptr ? m_Perk->BuffTemplate->MiniIcon : nullptr;
    }

    int32_t PerkRewardAmount::RewardId() const
    {
        // A missing perk or a perk without a buff template gives 0 here, whereas a hero reward
        // without a card gives -1.
        return m_Perk != nullptr && m_Perk->BuffTemplate != nullptr ? m_Perk->BuffTemplate->Id : 0;
    }

    int32_t ProfileAvatarRewardAmount::RewardId() const
    {
        // As with heroes, the id follows the asset's name and changes when the asset is renamed.
        return AvatarSettings != nullptr ? GetDeterministicHashCode(AvatarSettings->Name()) : 0;
    }
} // namespace Scripts::Runtime::Rewards
