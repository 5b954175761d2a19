#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/input/EventHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine::UI
{
    struct ColorBlock
    {
        Color normalColor = Color::White();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
    };

    // The sprites a sprite-swap transition shows per state; an empty one shows the image's own.
    struct SpriteState
    {
        std::shared_ptr<Render::Sprite> highlightedSprite;
        std::shared_ptr<Render::Sprite> pressedSprite;
        std::shared_ptr<Render::Sprite> selectedSprite;
        std::shared_ptr<Render::Sprite> disabledSprite;
    };

    enum class Transition
    {
        None,
        ColorTint,
        SpriteSwap,
    };

    enum class SelectionState
    {
        Normal,
        Highlighted,
        Pressed,
        Selected,
        Disabled,
    };

    // A control the player can press: it tints its target graphic by its state (normal,
    // highlighted under the pointer, pressed, disabled). It is interactable when its own
    // switch is on and no alpha group above it says otherwise.
    class Selectable : public Component,
                       public Input::IPointerDown,
                       public Input::IPointerUp,
                       public Input::IPointerEnter,
                       public Input::IPointerExit
    {
    public:
        bool Interactable() const { return m_Interactable; }
        void SetInteractable(bool interactable);
        bool IsInteractable() const;

        Transition GetTransition() const { return m_Transition; }
        void SetTransition(Transition transition) { m_Transition = transition; }
        const ColorBlock& Colors() const { return m_Colors; }
        void SetColors(ColorBlock colors) { m_Colors = colors; }
        const SpriteState& GetSpriteState() const { return m_SpriteState; }
        void SetSpriteState(SpriteState state)
        {
            m_SpriteState = std::move(state);
            UpdateTint();
        }
        Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
        void SetTargetGraphic(Graphic* graphic) { m_TargetGraphic = graphic; }

        bool IsPressed() const { return m_Pressed && m_Hovered && IsInteractable(); }
        bool IsHighlighted() const { return m_Hovered && IsInteractable(); }

        void OnPointerDown(Input::PointerEvent& eventData) override;
        void OnPointerUp(Input::PointerEvent& eventData) override;
        void OnPointerEnter(Input::PointerEvent& eventData) override;
        void OnPointerExit(Input::PointerEvent& eventData) override;

    protected:
        Selectable() = default;
        Selectable(const Selectable& other);

        void Awake() override;
        void OnEnable() override;
        void OnDisable() override;
        // The tint follows the state (also when a parent group changes it).
        void LateUpdate() override { UpdateTint(); }
        void UpdateTint();
        SelectionState CurrentSelectionState() const;
        // Shows the state by the transition; a control with its own look overrides it.
        virtual void DoStateTransition(SelectionState state);

    private:
        bool m_Interactable = true;
        Transition m_Transition = Transition::ColorTint;
        ColorBlock m_Colors;
        SpriteState m_SpriteState;
        ObjectRef<Graphic> m_TargetGraphic;
        bool m_Pressed = false;
        bool m_Hovered = false;
    };
} // namespace Engine::UI
