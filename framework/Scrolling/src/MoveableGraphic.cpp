/*
 * Shows, fades and moves a background graphic, either by sliding a rect over the canvas or by
 * offsetting the texture of a material. Sprites and fades go to m_Graphic and to the Image
 * components found among the children. The rect variant takes its own size and the canvas size in
 * Awake, and MoveGraphic computes positions from those stored values.
 */
#include "framework/Scrolling/MoveableGraphic.h"

#include "framework/CanvasScaler/CanvasScalerCustom.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"

#include <stdexcept>

namespace Korvel::Framework::Scrolling
{
    namespace
    {
        std::shared_ptr<Engine::Render::Sprite> Draw(const SpriteArray& array)
        {
            if (array.Count() == 0)
                return nullptr;
            return array[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(array.Count())))];
        }
    } // namespace

    std::shared_ptr<Engine::Render::Sprite> MoveableGraphic::sprite() const
    {
        return m_Graphic.Get() != nullptr ? m_Graphic->GetSprite() : nullptr;
    }

    void MoveableGraphic::SetSprite(const std::shared_ptr<Engine::Render::Sprite>& value)
    {
        if (m_Graphic.Get() != nullptr)
            m_Graphic->SetSprite(value);
        for (Engine::UI::Image* image : GetComponentsInChildren<Engine::UI::Image>(false))
            image->SetSprite(value);
    }

    void MoveableGraphic::DOFade(float value, float time)
    {
        if (m_Graphic.Get() != nullptr)
            Engine::Tweening::FadeTo(m_Graphic.Get(), value, time);
        // The search can return m_Graphic itself, so it is skipped here; otherwise it would get a
        // second fade on top of the one just started.
        for (Engine::UI::Image* image : GetComponentsInChildren<Engine::UI::Image>(false))
            if (image != m_Graphic.Get())
                Engine::Tweening::FadeTo(image, value, time);
    }

    // Draw runs again for each image, so one call can give the images different sprites, while
    // SetSprite gives them all the same one. An empty array sets null.
    void MoveableGraphic::SetSprites(const SpriteArray& array)
    {
        if (m_Graphic.Get() != nullptr)
            m_Graphic->SetSprite(Draw(array));
        for (Engine::UI::Image* image : GetComponentsInChildren<Engine::UI::Image>(false))
            image->SetSprite(Draw(array));
    }

    void RectTransformMoveableGraphic::Awake()
    {
        if (m_transform.Get() == nullptr)
            m_transform = dynamic_cast<Engine::UI::LayoutRect*>(Owner()->GetTransform());
        if (m_transform.Get() != nullptr)
            m_dimensions = m_transform->SizeDelta();
        using Korvel::Framework::Core::CanvasScaler::CanvasScalerCustom;
        if (CanvasScalerCustom* scaler = CanvasScalerCustom::Instance.Get(); scaler != nullptr && scaler->Settings)
            m_canvasSize = {scaler->Settings->RefrenceHeight, scaler->Settings->RefrenceWidth};
    }

    // Shift is the share taken off the size: 400 with a shift of 0.25 gives 300.
    float RectTransformMoveableGraphic::GetDimension(Engine::Vector2 move, float shift) const
    {
        const float d = move.y > 0 ? m_dimensions.y : m_dimensions.x;
        return d - d * shift;
    }

    float RectTransformMoveableGraphic::GetCanvasDimension(Engine::Vector2 move) const
    {
        return move.y > 0 ? m_canvasSize.y : m_canvasSize.x;
    }

    void RectTransformMoveableGraphic::MoveGraphic(Engine::Vector2 moveInterval, float, float shift)
    {
        // The factor is how far the graphic exceeds the canvas. With 1200 against 1000 and a move
        // of 0.5 on x, the graphic goes to -100.
        const float a = GetDimension(moveInterval, shift) - GetCanvasDimension(moveInterval);
        if (m_transform.Get() != nullptr)
            m_transform->SetAnchoredPosition({-moveInterval.x * a, -moveInterval.y * a});
    }

    void TextureOffsetMoveableGraphic::MoveGraphic(Engine::Vector2 moveInterval, float speed, float shift)
    {
        Engine::Render::Material* material = m_Graphic.Get() != nullptr ? m_Graphic->GetMaterial().get() : nullptr;
        // Tested before the zero move below, so a missing material throws even when nothing would
        // move.
        if (material == nullptr)
            throw std::out_of_range("Please asign Image texture material");
        if (moveInterval.x == 0 && moveInterval.y == 0)
            return;
        // Shift is added on both axes and scaled by speed: move (0.5, 0), speed 0.2 and shift 0.1
        // give (0.12, 0.02).
        material->SetTextureOffset("_MainTex",
                                   {moveInterval.x * speed + speed * shift, moveInterval.y * speed + speed * shift});
    }
} // namespace Korvel::Framework::Scrolling
