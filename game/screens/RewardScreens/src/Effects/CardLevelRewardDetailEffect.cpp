/*
 * Shows a card reward as progress towards the card's next level, first with the count before the
 * reward and then moving to the count now held. Initialize fetches the card services, the first
 * Setup finds the player's card for the reward, the second draws the starting state, and Play
 * animates from there. The earlier count is worked out by subtraction, so the reward must already
 * be credited when Setup runs.
 */
#include "game/RewardScreens/Effects/CardLevelRewardDetailEffect.h"

#include "engine/text/NumberFormat.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <typeinfo>

namespace Scripts::Runtime::Screens::Rewards
{
    namespace
    {
        int32_t Held(const Korvel::Framework::MetaCards::IConcreteCard& card)
        {
            // A card without a state counts as zero held.
            return card.CurrentState() != nullptr ? card.CurrentState()->Count() : 0;
        }
    } // namespace

    void CardLevelRewardDetailEffect::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_UnitCards = locator.Get<Cards::Units::IZelvanUnitCardService>();
        m_SpellCards = locator.Get<Spells::IZelvanSpellCardService>();
        m_Heroes = locator.Get<Player::IPlayerHeroes>();
    }

    // Gives 0 when there is no card or no upgrade details, so callers need no check of their own.
    int32_t CardLevelRewardDetailEffect::Needed() const
    {
        return m_Card != nullptr && m_Card->UpgradeDetails() != nullptr
                   ? m_Card->UpgradeDetails()->CardsNeededForNextLevel()
                   : 0;
    }

    void CardLevelRewardDetailEffect::Setup(const std::shared_ptr<IRewardAmount>& reward,
                                            Scripts::Runtime::Rewards::Views::RewardPrefab*)
    {
        namespace R = Scripts::Runtime::Rewards;
        m_CardReward = std::dynamic_pointer_cast<R::CardRewardAmount>(reward);
        if (m_CardReward == nullptr)
            return;
        // By the exact class: a card kind the panel does not know shows nothing new.
        const std::type_info& kind = typeid(*m_CardReward);
        std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> card;
        // The service check is part of each condition, so a known kind whose service is absent
        // falls through to the final return.
        if (kind == typeid(R::UnitCardRewardAmount) && m_UnitCards != nullptr)
            card = m_UnitCards->GetZelvanCard(m_CardReward->CardId());
        else if (kind == typeid(R::SpellCardRewardAmount) && m_SpellCards != nullptr)
            card = m_SpellCards->GetZelvanCard(m_CardReward->CardId());
        else if (kind == typeid(R::HeroRewardAmount) && m_Heroes != nullptr)
            card = m_Heroes->GetZelvanCard(m_CardReward->CardId());
        else
            return;
        if (card != nullptr)
            Setup(std::move(card), *m_CardReward);
    }

    // Expects a non-null card, which the other Setup checks before calling, because the card is
    // dereferenced here without a test.
    void CardLevelRewardDetailEffect::Setup(std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> card,
                                            const Scripts::Runtime::Rewards::CardRewardAmount& reward)
    {
        m_Card = std::move(card);
        if (Engine::SceneObject* levelUp = LevelUpEffect.Get())
            levelUp->SetActive(false);
        if (UnitLevelPanel* level = Level.Get())
            level->Show(*m_Card);
        // With 12 held, a reward of 5 and 10 needed, the label starts at 7/10 and Play takes it to
        // 12/10.
        const int32_t before = Held(*m_Card) - reward.Amount();
        const int32_t needed = Needed();
        if (auto* label = Label.Get())
            label->SetValue(static_cast<float>(before),
                            [needed](float value) {
                                return Engine::Text::Format("{0:F0}/{1}", {value, needed});
                            });
        if (auto* bar = FillBar.Get())
            bar->SetFill(before, needed, false, 1);
    }

    // The token is left unnamed and unused, so a count that has started runs to its end even if
    // the sequence is cancelled.
    Engine::Task<> CardLevelRewardDetailEffect::Play(Engine::CancellationToken)
    {
        if (m_Card == nullptr)
            co_return;
        // Both numbers are read again instead of being kept from Setup, so the animation ends on
        // the count held at the time of playing.
        const int32_t held = Held(*m_Card);
        const int32_t needed = Needed();
        // The bar is started without being awaited; the label's count below decides how long this
        // effect lasts.
        if (auto* bar = FillBar.Get())
            bar->SetFill(held, needed, true, 1);
        if (auto* sound = SoundEffect.Get())
            sound->Play();
        if (auto* label = Label.Get())
        {
            Engine::Task<> counting =
                label->AnimateScrollValueAsync(static_cast<float>(held),
                                               [needed](float value) {
                                                   return Engine::Text::Format("{0:F0}/{1}", {value, needed});
                                               });
            co_await counting;
        }
        // Placed after the awaited count so that the level-up object appears once the number has
        // arrived. Without a label there is no wait and it appears at once.
        if (m_Card->IsUpgradable())
            if (Engine::SceneObject* levelUp = LevelUpEffect.Get())
                levelUp->SetActive(true);
    }
} // namespace Scripts::Runtime::Screens::Rewards
