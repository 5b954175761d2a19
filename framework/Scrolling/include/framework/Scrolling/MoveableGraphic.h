#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Scrolling
{
    // The picture set of one page.
    struct SpriteArray
    {
        std::vector<std::shared_ptr<Engine::Render::Sprite>> m_Values;
        const std::shared_ptr<Engine::Render::Sprite>& operator[](size_t index) const { return m_Values[index]; }
        size_t Count() const { return m_Values.size(); }
    };

    // A background graphic that slides with the scroll position.
    class MoveableGraphic : public Engine::Component
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> m_Graphic;

        virtual void MoveGraphic(Engine::Vector2 moveInterval, float speed, float shift) = 0;

        std::shared_ptr<Engine::Render::Sprite> sprite() const;
        // The graphic's sprite and that of every active image on and below the object.
        void SetSprite(const std::shared_ptr<Engine::Render::Sprite>& value);
        // Fades the graphic and every active image on and below the object.
        void DOFade(float value, float time);
        // Each image shows its own random draw from the set.
        void SetSprites(const SpriteArray& array);
    };

    // Moves its rectangle.
    class RectTransformMoveableGraphic : public Engine::Behaviour<RectTransformMoveableGraphic, MoveableGraphic>
    {
    public:
        Engine::Vector2 m_dimensions;
        // The canvas reference size, height first.
        Engine::Vector2 m_canvasSize;
        Engine::ObjectRef<Engine::UI::LayoutRect> m_transform;

        float GetDimension(Engine::Vector2 move, float shift) const;
        float GetCanvasDimension(Engine::Vector2 move) const;
        void MoveGraphic(Engine::Vector2 moveInterval, float speed, float shift) override;

    protected:
        void Awake() override;
    };

    // Shifts the texture of its material.
    class TextureOffsetMoveableGraphic : public Engine::Behaviour<TextureOffsetMoveableGraphic, MoveableGraphic>
    {
    public:
        void MoveGraphic(Engine::Vector2 moveInterval, float speed, float shift) override;
    };
} // namespace Korvel::Framework::Scrolling
