#pragma once

#include "engine/tween/Sequence.h"
#include "game/CardScreens/ScreenReaction.h"

#include <functional>
#include <memory>

namespace Scripts::Cards
{
    class CardsPlayerHero;
}
namespace Scripts::Runtime::Screens
{
    class AbilityPrefab;
    class HeroCardInfoPopup;
} // namespace Scripts::Runtime::Screens
namespace Engine::UI
{
    class Image;
}

namespace Scripts::Runtime::CardScreens
{
    // After a rank-up: the particles, and when the new rank unlocks an ability, its icon shown
    // locked, the abilities page, the lock turning away and the icon popping, then the icon pressed.
    class RankUpHeroReaction : public BaseScreenReaction<Scripts::Runtime::Screens::HeroCardInfoPopup>,
                               public std::enable_shared_from_this<RankUpHeroReaction>
    {
    public:
        static constexpr float StatsPageSeconds = 0.1f;
        static constexpr float LockedSeconds = 1.5f;
        static constexpr float AbilitiesPageSeconds = 0.2f;
        static constexpr float LockTurnSeconds = 0.45f;
        static constexpr float FadeSeconds = 0.6f;
        static constexpr float GrowSeconds = 0.4f;
        static constexpr float ShrinkSeconds = 0.4f;

        RankUpHeroReaction(Scripts::Runtime::Screens::HeroCardInfoPopup* screen, Scripts::Cards::CardsPlayerHero* hero);

        // The first descendant image of the object whose lower-case name contains "lock".
        static Engine::UI::Image* FindLockImage(Engine::SceneObject* icon);

    protected:
        void OnExecute() override;
        void OnCancelled() override;

    private:
        static Engine::Routine Run(std::shared_ptr<RankUpHeroReaction> self);
        void Finish(const Engine::ObjectRef<Scripts::Runtime::Screens::AbilityPrefab>& icon, Engine::Vector2 pivot,
                    Engine::Vector2 offset);
        void End();

        std::function<void()> m_FinishAction;
        Scripts::Cards::CardsPlayerHero* m_Hero;
        Engine::Sequence m_Sequence;
    };
} // namespace Scripts::Runtime::CardScreens
