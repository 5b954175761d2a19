#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::CardScreens
{
    enum class AbilityLevelState
    {
        Locked = 0,
        Available = 1,
        Purchased = 2,
    };

    // One level of a hero ability in the ability details: its number, what it does, and whether
    // it is locked, on offer or bought.
    class AbilityLevelRow : public Engine::Behaviour<AbilityLevelRow>
    {
    public:
        static constexpr float LevelUpFadeSeconds = 0.5f;

        int Index = 0;
        AbilityLevelState State = AbilityLevelState::Locked;
        int32_t Level = 0;

        Engine::ObjectRef<Engine::UI::Text> m_Level;
        Engine::ObjectRef<Engine::UI::Text> m_Description;
        // All optional.
        Engine::ObjectRef<Engine::SceneObject> m_Selector;
        Engine::ObjectRef<Engine::SceneObject> m_Lock;
        Engine::ObjectRef<Engine::UI::Image> m_Obtained;
        Engine::ObjectRef<Engine::UI::Button> m_Button;
        Engine::ObjectRef<Engine::SceneObject> m_UnlockRankBadge;
        Engine::ObjectRef<Engine::UI::Text> m_UnlockRankBadgeText;
        Engine::ObjectRef<Engine::UI::Image> m_StateImage;
        // By state; an empty one leaves the state image invisible.
        std::array<std::shared_ptr<Engine::Render::Sprite>, 3> m_StateGraphics;

        // (row, its index).
        Engine::Event<AbilityLevelRow*, int> OnClick;

        void SetData(int heroRank, int32_t unlockRank, int32_t level, const std::string& description);
        void SetSelected(bool active);
        bool Selected() const { return m_IsSelected; }
        void SetState(AbilityLevelState state);
        void AnimateLevelUp();
        // Bound to the row's button.
        void Click() { OnClick.Invoke(this, Index); }

    protected:
        void OnDestroy() override { m_Fade.Kill(); }

    private:
        int m_HeroRank = 0;
        int32_t m_UnlockRank = 0;
        bool m_IsSelected = false;
        Engine::Tween m_Fade;
    };
} // namespace Scripts::Runtime::CardScreens
