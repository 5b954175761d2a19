/*
 * Opens and folds a detail area by turns, one tap each, by tweening its vertical scale; opening
 * also brings the panel to its set height. m_Visible is the state the last tap aimed for, not
 * whether the tween has finished. Disabling the widget folds the detail at once.
 */
#include "game/CardWidgets/CurrenciesDetail.h"

#include "engine/tween/Shortcuts.h"

namespace Scripts::Runtime::Screens
{
    void CurrenciesDetail::Click()
    {
        Engine::UI::LayoutRect* panel = Panel.Get();
        const Engine::Vector2 size = panel != nullptr ? panel->SizeDelta() : Engine::Vector2{};
        const float height = m_Visible ? size.y : Height;
        if (Engine::SceneObject* detail = Detail.Get())
        {
            Engine::Transform* transform = detail->GetTransform();
            const Engine::Vector3 scale = transform->LocalScale();
            Engine::Tweening::ScaleTo(transform, {scale.x, m_Visible ? 0.0f : 1.0f, scale.z}, FoldSeconds);
        }
        if (panel != nullptr)
        {
            // The tween looks the panel up at each step, so one destroyed midway is simply
            // skipped. The width stays the one read at the tap.
            Engine::ObjectRef<Engine::UI::LayoutRect> target(panel);
            Engine::Tweening::ValueTo(size.y, height, FoldSeconds,
                                      [target, width = size.x](float value)
                                      {
                                          if (auto* rect = target.Get())
                                              rect->SetSizeDelta({width, value});
                                      })
                .Target(panel);
        }
        // Flipped only now, since the targets above are chosen from the state before the tap,
        // while the arrow below shows the new one: -1 turns it over when open.
        m_Visible = !m_Visible;
        if (auto* arrow = Arrow.Get())
            arrow->Owner()->GetTransform()->SetLocalScale({1, m_Visible ? -1.0f : 1.0f, 1});
    }

    void CurrenciesDetail::OnDisable()
    {
        m_Visible = false;
        if (Engine::SceneObject* detail = Detail.Get())
        {
            Engine::Transform* transform = detail->GetTransform();
            const Engine::Vector3 scale = transform->LocalScale();
            // Set without a tween; only the vertical scale goes to 0, and the other two axes keep
            // their values.
            transform->SetLocalScale({scale.x, 0, scale.z});
        }
        if (auto* arrow = Arrow.Get())
            arrow->Owner()->GetTransform()->SetLocalScale({1, 1, 1});
    }
} // namespace Scripts::Runtime::Screens
