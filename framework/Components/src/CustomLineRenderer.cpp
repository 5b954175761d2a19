/*
 * Lays one object out as a straight line between two points. SetPositions stores the end points
 * and calls Refresh, which does all the work in a fixed order: length, size, position, then angle.
 * The size goes to the rect's size difference or to the x scale, depending on Scale and on what
 * the line object carries.
 */
#include "framework/Components/CustomLineRenderer.h"

#include "framework/Geometry/MathHelper.h"

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/LayoutRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korvel::Framework::Components
{
    void CustomLineRenderer::SetPositions(Engine::Vector3 start, Engine::Vector3 end)
    {
        StartPosition = start;
        EndPosition = end;
        Refresh({});
    }

    void CustomLineRenderer::SetPositions(Engine::Vector3 start, Engine::Vector3 end, Engine::SceneObject* line)
    {
        Line = line;
        SetPositions(start, end);
    }

    float CustomLineRenderer::GetAlignOption(AlignOption align)
    {
        switch (align)
        {
        case AlignOption::LEFT:
            return 0.0f;
        case AlignOption::RIGHT:
            return 1.0f;
        case AlignOption::CENTER:
            break;
        }
        return 0.5f;
    }

    void CustomLineRenderer::Refresh(Engine::Vector3 addRoatiton)
    {
        Engine::SceneObject* line = Line.Get();
        if (line == nullptr)
            return;
        Engine::Transform* transform = line->GetTransform();

        const Engine::Vector3 delta = EndPosition - StartPosition;
        float length = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
        // From here on the length counts in multiples of NewReferenceWidth, and so do WidthMin and
        // WidthMax: 200 over a reference of 50 becomes 4.
        if (OverrideWidth)
            length /= NewReferenceWidth;
        if (MinWidth)
            length = std::max(length, WidthMin);
        // Applied after the minimum, so the maximum wins when the two conflict.
        if (MaxWidth)
            length = std::min(length, WidthMax);

        auto setXScale = [transform](float x)
        {
            Engine::Vector3 scale = transform->LocalScale();
            scale.x = x;
            transform->SetLocalScale(scale);
        };
        auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(transform);
        auto* sprite = line->GetComponent<Engine::Render::SpriteRenderer>();
        if (Scale == ScaleMode::RECTRANSFORM && rect != nullptr)
        {
            // The width along the current anchors: only the size difference changes.
            Engine::Vector2 size = rect->SizeDelta();
            // With a rect 300 wide, a size difference of -20 and a length of 250, the new size
            // difference is -70.
            size.x += length - rect->GetRect().width;
            rect->SetSizeDelta(size);
            m_Width = length;
        }
        else if (Scale == ScaleMode::SPRITE && sprite != nullptr && sprite->GetSprite() != nullptr)
        {
            const float pixels = sprite->GetSprite()->Rect().width;
            const float unit = OverrideWidth ? NewReferenceWidth / pixels : pixels;
            m_Width = length / unit;
            setXScale(m_Width);
        }
        else
        {
            // Also reached when the chosen mode lacks its rect or sprite; the length then becomes
            // the x scale itself.
            setXScale(length);
            m_Width = length;
        }

        m_LinePosition =
            Core::Helpers::MathHelper::PointOnLine(StartPosition, EndPosition, GetAlignOption(SourceAlign));
        switch (Placement)
        {
        case Positioning::LOCAL:
            transform->SetLocalPosition(m_LinePosition);
            break;
        case Positioning::WORLD:
            transform->SetPosition(m_LinePosition);
            break;
        case Positioning::WOLD_TO_LOCAL:
            transform->SetLocalPosition(transform->InverseTransformPoint(m_LinePosition));
            break;
        }

        // The angle uses x and y only, while the length above includes z. A delta of (0, 5) gives
        // 90 degrees, and equal end points give 0 plus the added angle.
        m_Rotation = std::atan2(delta.y, delta.x) * 180.0f / std::numbers::pi_v<float> + addRoatiton.z;
        transform->SetRotation(Engine::Quaternion::Euler(0, 0, m_Rotation));
    }
} // namespace Korvel::Framework::Components
