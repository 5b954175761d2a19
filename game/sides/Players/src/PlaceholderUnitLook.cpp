#include "game/Players/PlaceholderUnitLook.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/world2d/Collider2D.h"

#include <algorithm>

namespace External_Assets::HexCombat::Scripts::Core
{
    std::string PlaceholderUnitLook::LabelOf(const std::string& name)
    {
        std::string label;
        for (char letter : name)
        {
            if (letter == ' ')
                continue;
            label += letter;
            if (label.size() == 3)
                break;
        }
        return label.empty() ? std::string("?") : label;
    }

    bool PlaceholderUnitLook::HasLook(const Engine::SceneObject& unit)
    {
        return unit.GetComponentInChildren<Engine::Render::SpriteRenderer>(true) != nullptr ||
               unit.GetComponentInChildren<Engine::UI::Graphic>(true) != nullptr;
    }

    Engine::SceneObject* PlaceholderUnitLook::FigureOf(const Engine::SceneObject& unit)
    {
        const auto* made = unit.GetComponentInChildren<PlaceholderFigure>(true);
        return made != nullptr ? made->Owner() : nullptr;
    }

    Engine::Render::SpriteRenderer* PlaceholderUnitLook::Give(Engine::SceneObject& unit, const std::string& name,
                                                              int playerNumber, int size,
                                                              std::shared_ptr<Engine::Render::Sprite> icon)
    {
        Engine::Render::PlaceholderLook look;
        look.Shape = Engine::Render::PlaceholderShape::Rectangle;
        look.Fill = FillOf(playerNumber);
        look.Outline = {20, 20, 25, 255};
        look.Label = LabelOf(name);
        // A cell is 100 pixels (one world unit) across; the unit fills its cell but for a rim that
        // shows the cell's marks.
        const int cells = std::max(size, 1);
        const float width = FigureAcross + 100.0f * static_cast<float>(cells - 1);
        // On a child of its own, so the unit's animation can move it while the unit walks. A unit
        // back from the pool keeps its figure (its animation drives that object) but wears the
        // look of its new side and card, not of the one it fought for last.
        Engine::SceneObject* body = FigureOf(unit);
        if (body == nullptr)
        {
            body = Engine::SceneObject::Create(FigureName, &unit);
            body->AddComponent<PlaceholderFigure>();
            body->AddComponent<Engine::Render::SpriteRenderer>()->SetSortingOrder(1);
            body->AddComponent<Engine::World2D::BoxCollider2D>();
        }
        // The unit stands on its front cell; its other cells are behind it, to the left for
        // side 0 and to the right for the others.
        const float behind = 0.5f * static_cast<float>(cells - 1);
        body->GetTransform()->SetLocalPosition({cells > 1 ? (playerNumber == 0 ? -behind : behind) : 0.0f, 0.0f, 0.0f});
        auto* renderer = body->GetComponent<Engine::Render::SpriteRenderer>();
        renderer->SetSprite(
            Engine::Render::Sprite::CreatePlaceholder("units/" + look.Label, width, FigureAcross, look));
        // Taps on the body reach the unit (the collider's object or its parent); over the cells,
        // whose colliders sort below the body's sprite.
        body->GetComponent<Engine::World2D::BoxCollider2D>()->SetSize({width / 100.0f, FigureAcross / 100.0f});
        Engine::SceneObject* picture = body->Find(IconName);
        if (icon && icon->Rect().width > 0)
        {
            // On the figure, so it moves with it; smaller than the rectangle, whose side colour
            // shows around it.
            if (picture == nullptr)
            {
                picture = Engine::SceneObject::Create(IconName, body);
                picture->AddComponent<Engine::Render::SpriteRenderer>()->SetSortingOrder(2);
            }
            const float across = icon->Rect().width / icon->PixelsPerUnit();
            const float scale = (FigureAcross - 20.0f) / 100.0f / across;
            picture->GetTransform()->SetLocalScale({scale, scale, 1.0f});
            picture->GetComponent<Engine::Render::SpriteRenderer>()->SetSprite(std::move(icon));
            picture->SetActive(true);
        }
        else if (picture != nullptr)
        {
            // The last card's picture must not stand on this one.
            Engine::DestroyNow(picture);
        }
        return renderer;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
