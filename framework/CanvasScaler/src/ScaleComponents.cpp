/*
 * Adjusts single elements to the scale the custom scaler found, or to a strip of their own. The
 * first three components read the scaler's instance or its static scale, so their result depends
 * on whether it has refreshed yet. The two scroll item components don't use it: they work from
 * their own strip height and the screen height stored in Awake, and act when Refresh is called.
 */
#include "framework/CanvasScaler/ScaleComponents.h"

#include "framework/CanvasScaler/CanvasScalerCustom.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutRect.h"

namespace Korvel::Framework::Core::CanvasScaler
{
    namespace
    {
        Engine::Vector3 CanvasScale()
        {
            // Before the first refresh there is no scale, and a factor of 1 leaves elements as
            // they are.
            return CanvasScalerCustom::m_CanvasScale.value_or(Engine::Vector3{1, 1, 1});
        }
    } // namespace

    void ScaleImageFullscreen::Awake()
    {
        m_Image = GetComponent<Engine::UI::Image>();
        // The scaler may not have refreshed by now. With AutoUpdate on, later frames correct the
        // result; with it off, someone has to call Refresh again.
        Refresh();
    }

    void ScaleImageFullscreen::Update()
    {
        if (AutoUpdate)
            Refresh();
    }

    void ScaleImageFullscreen::Refresh()
    {
        Engine::UI::Image* image = m_Image.Get();
        CanvasScalerCustom* scaler = CanvasScalerCustom::Instance.Get();
        if (image == nullptr || scaler == nullptr)
            return;
        const float sx = scaler->m_CanvasScaleX;
        const float sy = scaler->m_CanvasScaleY;
        // Both scales are divisors below.
        if (sx == 0 || sy == 0)
            return;
        const CanvasScalerSettings& settings = scaler->CurrentSettings();
        auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(Owner()->GetTransform());
        const float screenWidth = static_cast<float>(Engine::Screen::Width());
        const float screenHeight = static_cast<float>(Engine::Screen::Height());

        image->SetNativeSize();
        if (const auto& sprite = image->GetSprite())
        {
            const float w = sprite->Rect().width;
            const float h = sprite->Rect().height;
            if (rect != nullptr)
                rect->SetSizeDelta({w, h});
            float height = screenHeight;
            if (EnabledCanvasShift)
                height -= settings.ShiftYBottom + settings.ShiftYTop;
            if (w > 0 && h > 0)
                Owner()->GetTransform()->SetLocalScale({screenWidth / w / sx, height / h / sy, 1});
        }
        else
        {
            // With no sprite there is no native size to stretch, so the rectangle itself takes the
            // screen's size and the scale stays 1.
            if (rect != nullptr)
                rect->SetSizeDelta({screenWidth / sx, screenHeight / sy});
            Owner()->GetTransform()->SetLocalScale({1, 1, 1});
        }
        // Undoes the canvas root's own shift, converted to canvas units. With EnabledCanvasShift
        // the image is centred between the strips instead: bottom 100, top 0, shift 50 and sy = 2
        // give (50 - 50) / 2 = 0, against -25 without it.
        const float y = EnabledCanvasShift ? ((settings.ShiftYBottom - settings.ShiftYTop) / 2 - scaler->m_ShiftY) / sy
                                           : -scaler->m_ShiftY / sy;
        Owner()->GetTransform()->SetLocalPosition({0, y, 0});
    }

    void ScaleConstantRatio::Update()
    {
        if (!Enabled)
        {
            Owner()->GetTransform()->SetLocalScale({1, 1, 0});
            return;
        }
        CanvasScalerCustom* scaler = CanvasScalerCustom::Instance.Get();
        if (scaler == nullptr)
            return;
        const float sx = scaler->m_CanvasScaleX;
        const float sy = scaler->m_CanvasScaleY;
        if (sx == 0 || sy == 0)
            return;
        // Shrinks the axis with the larger canvas scale to match the other. For sx = 2.5 and sy =
        // 2, x becomes 0.8, and 2.5 * 0.8 = 2 on both axes. The value is assigned, not multiplied,
        // so repeating it every frame doesn't add up.
        Owner()->GetTransform()->SetLocalScale(sx > sy ? Engine::Vector3{sy / sx, 1, 0}
                                                       : Engine::Vector3{1, sx / sy, 0});
    }

    void ScaleCustomByCanvas::Start()
    {
        if (!Enabled)
            return;
        Engine::Transform* transform = Owner()->GetTransform();
        // Builds on the current scale, so running it twice would apply the canvas scale twice. A
        // later refresh of the scaler is not followed.
        transform->SetLocalScale(Engine::Vector3::Scale(transform->LocalScale(), CanvasScale()));
    }

    namespace
    {
        // a = (h − strip) / h; the items are lifted by half the offset and shrunk by a.
        void ShrinkItems(const std::vector<Engine::ObjectRef<Engine::SceneObject>>& items, float a, float offset)
        {
            for (const auto& reference : items)
            {
                Engine::SceneObject* item = reference.Get();
                if (item == nullptr)
                    continue;
                Engine::Transform* transform = item->GetTransform();
                const Engine::Vector3 position = transform->LocalPosition();
                const Engine::Vector3 scale = transform->LocalScale();
                // Position and scale are set outright, so repeated calls give the same result. An
                // item's own x, y and x/y scale are lost; its z values are kept.
                transform->SetLocalPosition({0, offset / 2, position.z});
                transform->SetLocalScale({a, a, scale.z});
            }
        }
    } // namespace

    void CanvasScalerAdvanced::Awake()
    {
        // Just its presence counts: Refresh does nothing without it and reads none of its values.
        m_CanvasScaler = GetComponent<Engine::UI::CanvasScaler>();
        // Read once, so a later change of screen height has no effect on Refresh.
        m_Height = Engine::Screen::Height();
    }

    void CanvasScalerAdvanced::Refresh()
    {
        // A zero height (no screen yet) would divide by zero; nothing is changed then.
        if (m_CanvasScaler.Get() == nullptr || m_Height <= 0)
            return;
        const float h = static_cast<float>(m_Height);
        const float a = (h - m_ShiftYBottom) / h;
        // At h = 1000 a strip of 100 gives a = 0.9 and offset 90, a lift of 45. At 800 or below
        // the whole strip counts, a lift of 50.
        const float offset = h > 800 ? a * m_ShiftYBottom : m_ShiftYBottom;
        ShrinkItems(m_ScrollItems, a, offset);
    }

    void CanvasScalerShiftY::Awake()
    {
        m_CanvasScaler = GetComponent<Engine::UI::CanvasScaler>();
        m_Height = Engine::Screen::Height();
    }

    void CanvasScalerShiftY::Refresh()
    {
        if (m_CanvasScaler.Get() == nullptr || m_Height <= 0)
            return;
        const float h = static_cast<float>(m_Height);
        const float a = (h - m_ShiftYBottom) / h;
        // Stays at its earlier value when the checks above return early.
        m_ScaleFactor = a;
        // The items are lifted by offset / 2: the strip's half, or 480 / h of it above 480.
        const float offset = h <= 480 ? m_ShiftYBottom : 480 / h * m_ShiftYBottom;
        // For h = 960 and a strip of 100 the offset is 0.5 * 100 = 50, so the items rise by 25.
        ShrinkItems(m_ScrollItems, a, offset);
    }
} // namespace Korvel::Framework::Core::CanvasScaler
