#pragma once

#include "engine/tween/Tween.h"
#include "game/CardScreens/ScreenReaction.h"
#include "game/Combat/Players/HeroAbility.h"

#include <functional>
#include <memory>

namespace Scripts::Cards
{
    class CardsPlayerHero;
}
namespace Scripts::Runtime::Screens
{
    class HeroCardInfoPopup;
}

namespace Scripts::Runtime::CardScreens
{
    // After an ability upgrade: the bought row flashes with the previous level's text, then the
    // new description pops in and the row shows bought.
    class AbilityLevelUpReaction : public BaseScreenReaction<Scripts::Runtime::Screens::HeroCardInfoPopup>,
                                   public std::enable_shared_from_this<AbilityLevelUpReaction>
    {
    public:
        using HeroAbility = External_Assets::HexCombat::Scripts::Core::Players::HeroAbility;

        static constexpr float EffectSeconds = 0.55f;
        static constexpr float PopSeconds = 0.3f;
        static constexpr float PopScale = 1.2f;

        // The ability is the hero's own record, which the popup keeps alive.
        AbilityLevelUpReaction(Scripts::Runtime::Screens::HeroCardInfoPopup* screen,
                               Scripts::Cards::CardsPlayerHero* hero, const HeroAbility* ability);

    protected:
        void OnExecute() override;
        void OnCancelled() override;

    private:
        static Engine::Routine Run(std::shared_ptr<AbilityLevelUpReaction> self);
        void End();

        std::function<void()> m_FinishAction;
        Scripts::Cards::CardsPlayerHero* m_Hero;
        const HeroAbility* m_Ability;
        Engine::Tween m_Pop;
    };
} // namespace Scripts::Runtime::CardScreens
