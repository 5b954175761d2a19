/*
 * Shows the state of a hexagon cell through three images: a filler, an outline and a marker made
 * from a prefab on demand. The marking methods pick sprites and colours by id from the shared grid
 * tables, and UnMark takes the cell back to its unmarked look. Awake has to run first, since it
 * stores the fill sprite that UnMark restores and connects the button click.
 */
#include "game/Combat/Grid/SquashedHexagon.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <numbers>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    namespace
    {
        constexpr Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
        constexpr Engine::Color Clear{0.0f, 0.0f, 0.0f, 0.0f};

        // Sprite and colour ids of the grid tables.
        constexpr int PlainFill = 0;
        constexpr int TargetFill = 1;
        constexpr int DestinationMarker = 3;
        constexpr int TargetMarker = 5;
        constexpr int ReachableColor = 0;
        constexpr int PathColor = 1;
        constexpr int DestinationColor = 2;
        constexpr int AttackOutlineColor = 3;
        constexpr int MarkerColor = 4;
        constexpr int TargetAreaColor = 5;
    } // namespace

    // The cached transform, the button, the default fill and the live marker are not carried over,
    // since they belong to the source cell; Awake looks up the first three for the copy.
    SquashedHexagon::SquashedHexagon(const SquashedHexagon& other)
        : Engine::Behaviour<SquashedHexagon, Hexagon>(other), Filler(other.Filler), Outline(other.Outline),
          AttackPositionMarkerPrefab(other.AttackPositionMarkerPrefab), GridGraphics(other.GridGraphics),
          GridColors(other.GridColors), DebugLabel(other.DebugLabel)
    {
    }

    void SquashedHexagon::Awake()
    {
        RectTransform();
        deafultFill = GridGraphics != nullptr ? GridGraphics->m_Default : nullptr;
        cellButton = GetComponent<Engine::UI::Button>();
        if (cellButton != nullptr)
            cellButton->onClick.AddListener({static_cast<Cell*>(this), &Cell::ForceClick});
    }

    // Looks the transform up on first use, so it works before Awake too. While there is no owner,
    // or its transform is not a LayoutRect, the result is null and the next call tries again.
    Engine::UI::LayoutRect* SquashedHexagon::RectTransform()
    {
        if (rectTransform == nullptr && Owner() != nullptr)
            rectTransform = dynamic_cast<Engine::UI::LayoutRect*>(Owner()->GetTransform());
        return rectTransform;
    }

    Engine::Vector3 SquashedHexagon::GetCellDimensions()
    {
        Engine::UI::LayoutRect* rect = RectTransform();
        if (rect == nullptr)
            return {};
        const Engine::Rect area = rect->GetRect();
        const Engine::Vector3 scale = rect->LocalScale();
        // One percent is taken off the scaled size: a width of 100 at scale 0.5 gives 49.5. Depth
        // is always 0.
        return {area.width * scale.x * 0.99f, area.height * scale.y * 0.99f, 0.0f};
    }

    std::shared_ptr<Engine::Render::Sprite> SquashedHexagon::Graphic(int id) const
    {
        return GridGraphics != nullptr ? GridGraphics->GetGraphic(id) : nullptr;
    }

    Engine::Color SquashedHexagon::ColorOf(int id) const
    {
        return GridColors != nullptr ? GridColors->GetColor(id) : Engine::Color{};
    }

    void SquashedHexagon::CellGraphicClear()
    {
        if (Engine::UI::Image* marker = attackPosition.Get())
            Engine::Destroy(marker->Owner());
        // Forget the image along with its object, so that a later marking does not touch a
        // destroyed marker.
        attackPosition = nullptr;
    }

    void SquashedHexagon::CreateCellGraphic()
    {
        Engine::SceneObject* prefab = AttackPositionMarkerPrefab.Get();
        if (prefab == nullptr || Owner() == nullptr)
            return;
        Engine::SceneObject* marker = Engine::Instantiate(prefab, Owner());
        // Scale and position are set relative to the cell, which puts the marker at its origin
        // whatever the prefab had stored.
        marker->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        marker->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        attackPosition = marker->GetComponent<Engine::UI::Image>();
    }

    // Clearing before creating keeps a cell at one marker however often it is marked. Without a
    // prefab the cell simply ends up with no marker, and the callers still colour the filler.
    void SquashedHexagon::NewMarker(int spriteId)
    {
        CellGraphicClear();
        CreateCellGraphic();
        if (Engine::UI::Image* marker = attackPosition.Get())
        {
            // A negative id leaves the sprite that came with the prefab.
            if (spriteId >= 0)
                marker->SetSprite(Graphic(spriteId));
            marker->SetColor(ColorOf(MarkerColor));
        }
    }

    void SquashedHexagon::MarkAsReachable()
    {
        if (Engine::UI::Image* filler = Filler.Get())
        {
            filler->SetSprite(Graphic(PlainFill));
            filler->SetColor(ColorOf(ReachableColor));
        }
    }

    void SquashedHexagon::MarkAsPath()
    {
        if (Engine::UI::Image* filler = Filler.Get())
        {
            filler->SetSprite(Graphic(PlainFill));
            filler->SetColor(ColorOf(PathColor));
        }
    }

    void SquashedHexagon::MarkAsHighlighted()
    {
        if (Engine::UI::Image* filler = Filler.Get())
        {
            filler->SetSprite(Graphic(PlainFill));
            filler->SetColor(White);
        }
    }

    void SquashedHexagon::MarkAsTargetArea()
    {
        if (Engine::UI::Image* filler = Filler.Get())
        {
            filler->SetSprite(Graphic(PlainFill));
            filler->SetColor(ColorOf(TargetAreaColor));
        }
    }

    void SquashedHexagon::MarkAsDestination()
    {
        NewMarker(DestinationMarker);
        // Only the colour changes here; the filler keeps whatever sprite an earlier marking gave
        // it.
        if (Engine::UI::Image* filler = Filler.Get())
            filler->SetColor(ColorOf(DestinationColor));
    }

    void SquashedHexagon::MarkAsTarget()
    {
        NewMarker(TargetMarker);
        if (Engine::UI::Image* filler = Filler.Get())
        {
            filler->SetSprite(Graphic(TargetFill));
            filler->SetColor(White);
        }
    }

    void SquashedHexagon::MarkAsAttackingPosition(Cell* target)
    {
        // This supplies the white filler colour; its plain sprite is replaced further down by the
        // target fill.
        MarkAsHighlighted();
        CellGraphicClear();
        CreateCellGraphic();
        if (Engine::UI::Image* marker = attackPosition.Get())
        {
            if (target != nullptr && target->Owner() != nullptr && Owner() != nullptr)
            {
                const Engine::Vector3 to = target->Owner()->GetTransform()->Position();
                const Engine::Vector3 from = Owner()->GetTransform()->Position();
                // Angle from this cell to the target, counter-clockwise from the x axis, in
                // degrees: a target straight above gives atan2(1, 0), which is 90. The marker is
                // left unrotated when either cell has no owner.
                const float degrees = std::atan2(to.y - from.y, to.x - from.x) * (180.0f / std::numbers::pi_v<float>);
                marker->Owner()->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
            }
            marker->SetColor(ColorOf(MarkerColor));
        }
        if (Engine::UI::Image* filler = Filler.Get())
            filler->SetSprite(Graphic(TargetFill));
        // No other marking touches the outline, and UnMark puts its default colour back.
        if (Engine::UI::Image* outline = Outline.Get())
            outline->SetColor(ColorOf(AttackOutlineColor));
    }

    void SquashedHexagon::UnMark()
    {
        // A destroyed cell may still be asked to unmark itself; its images must not be touched
        // then.
        if (IsDestroyed())
            return;
        CellGraphicClear();
        if (Engine::UI::Image* filler = Filler.Get())
        {
            filler->SetSprite(deafultFill);
            // Fully transparent, so the filler is invisible until the next marking.
            filler->SetColor(Clear);
        }
        if (Engine::UI::Image* outline = Outline.Get())
            outline->SetColor(GridColors != nullptr ? GridColors->m_Default : Engine::Color{});
    }

    std::string SquashedHexagon::ToString() const
    {
        const Engine::Vector3 cube = CubeCoord();
        return Engine::Text::Format("Off [{0},{1}]\n Cub [{2},{3},{4}]", {Column(), Row(), cube.x, cube.y, cube.z});
    }

    void SquashedHexagon::Debug()
    {
        if (Engine::UI::Text* label = DebugLabel.Get())
        {
            // The label object may be inactive, and its text would then not show.
            if (label->Owner() != nullptr)
                label->Owner()->SetActive(true);
            label->SetText(ToString());
        }
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
