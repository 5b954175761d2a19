/*
 * Shows a hero reward as experience towards the next level, together with the hero's level and a
 * level-up object. Setup looks the hero up and fills the label and bar, and Play then runs both,
 * reveals the level-up object and writes the current level. A newly gained hero is shown complete
 * by Setup, so Play returns early for it.
 */
#include "game/RewardScreens/Effects/HeroLevelRewardDetailEffect.h"

#include "framework/Helpers/StringHelperFormatting.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IPlayerHeroes.h"

namespace Scripts::Runtime::Screens::Rewards
{
    std::string HeroLevelRewardDetailEffect::ExperienceText(float experience, float upperBound)
    {
        namespace Format = Korvel::Framework::Core::Helpers::StringHelper;
        return Format::ToLargeNumberString(experience, 1) + "/" + Format::ToLargeNumberString(upperBound, 1);
    }

    void HeroLevelRewardDetailEffect::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Heroes = context.ServiceLocator().Get<Player::IPlayerHeroes>();
    }

    void HeroLevelRewardDetailEffect::Setup(const std::shared_ptr<IRewardAmount>& reward,
                                            Scripts::Runtime::Rewards::Views::RewardPrefab*)
    {
        // Hidden before the early return below, so that the object left active by an earlier Play
        // disappears even when this reward is not a hero.
        if (Engine::SceneObject* levelUp = LevelUpEffect.Get())
            levelUp->SetActive(false);
        m_HeroReward = std::dynamic_pointer_cast<Scripts::Runtime::Rewards::HeroRewardAmount>(reward);
        // Cleared first, so that Play finds no hero and does nothing when the lookup is not
        // reached.
        m_Hero = nullptr;
        const auto* card = m_HeroReward != nullptr ? m_HeroReward->HeroCard() : nullptr;
        if (card == nullptr || m_Heroes == nullptr || !m_Heroes->TryToGetHero(*card, m_Hero) || m_Hero == nullptr)
            return;
        m_UpperBoundXp = static_cast<float>(m_Heroes->GetNextLevelExperience(*m_Hero));
        const int level = m_Hero->Level();
        // A hero at level 5 who was already owned reads 4 until Play writes 5; a new hero reads 5
        // straight away.
        if (Engine::UI::Text* label = LevelLabel.Get())
            label->SetText(std::to_string(m_HeroReward->IsNewReward() ? level : level - 1));
        const float experience = static_cast<float>(m_Hero->Experience());
        // The local copy lets the lambda hold the number itself and not a pointer to this effect.
        const float upper = m_UpperBoundXp;
        if (auto* count = Label.Get())
            count->SetValue(experience, [upper](float value) { return ExperienceText(value, upper); });
        if (auto* bar = FillerBar.Get())
            bar->SetValue(experience, m_UpperBoundXp);
    }

    Engine::Task<> HeroLevelRewardDetailEffect::Play(Engine::CancellationToken)
    {
        if (m_Hero == nullptr || m_HeroReward == nullptr || m_HeroReward->IsNewReward())
            co_return;
        const float experience = static_cast<float>(m_Hero->Experience());
        const float upper = m_UpperBoundXp;
        // The bar runs alongside the awaited count, and an upper bound of zero gives an empty bar
        // instead of a division by zero.
        if (auto* bar = FillerBar.Get())
            bar->FillBarCoroutine(upper > 0 ? experience / upper : 0.0f).Forget();
        if (auto* count = Label.Get())
        {
            Engine::Task<> counting = count->AnimateScrollValueAsync(experience, [upper](float value)
                                                                     { return ExperienceText(value, upper); });
            co_await counting;
        }
        if (Engine::SceneObject* levelUp = LevelUpEffect.Get())
            levelUp->SetActive(true);
        // The hero is tested again because Setup may have cleared it while the count was
        // suspended.
        if (Engine::UI::Text* label = LevelLabel.Get(); label != nullptr && m_Hero != nullptr)
            label->SetText(std::to_string(m_Hero->Level()));
    }
} // namespace Scripts::Runtime::Screens::Rewards
