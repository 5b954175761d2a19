/*
 * Shows a unit's state on the battlefield through tile colours, marker sprites, a selection pulse
 * and a glow when it defends. OnStart must run first, since the side colour is looked up through
 * the unit stored there. Marks such as friendly, selected or finished paint through SetTileColor,
 * which also ends a running glow; UnMark brings back the side colour and hides the markers.
 * PulseCoroutine and ColorModification hold the running animations, and m_TileGeneration lets a
 * glow notice that the tile was painted over.
 */
#include "game/Units/EffectsUnit.h"

#include "UnitLooks.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Components/SoundEffect.h"
#include "game/Units/GridGraphics.h"
#include "game/Units/IUnitAnimator.h"
#include "game/Units/UnitGraphicsConfiguration.h"

#include <algorithm>

namespace Scripts::Runtime::Units
{
    using namespace UnitLooks;

    namespace
    {
        // Entries whose Get returns null are skipped, so the lists may contain empty references.
        template <typename T, typename F> void ForEach(const std::vector<Engine::ObjectRef<T>>& items, F&& action)
        {
            for (const auto& item : items)
                if (T* alive = item.Get())
                    action(*alive);
        }

        float Now()
        {
            return Engine::Time::ScaledTime();
        }
    } // namespace

    void EffectsUnit::OnStart(IUnit* unit)
    {
        m_unit = unit;
        if (Owner() == nullptr)
            return;
        if (animator == nullptr)
            animator = Owner()->GetComponent<IUnitAnimator>();

        // Towards the viewer, above the grid.
        Engine::Transform* transform = Owner()->GetTransform();
        // Relative to the current position: a second OnStart would move the object another 0.1.
        const Engine::Vector3 position = transform->Position();
        transform->SetPosition({position.x, position.y, position.z - 0.1f});

        UnColorize();
        for (auto& part : ColorizeGraphic)
            part.SetDefaultColor();

        Engine::Color side;
        if (SideColor(side))
            ForEach(PlayerGraphics, [side](Engine::UI::Image& image) { image.SetColor(side); });

        if (animator != nullptr)
            animator->Initialize();

        const float height = unit != nullptr && unit->Template() != nullptr ? unit->Template()->UnitHeight() : 0.0f;
        ForEach(HeightComponents,
                [height](Engine::UI::LayoutRect& rect) {
                    // The x position is kept. Without a unit or template the height is 0.
                    rect.SetAnchoredPosition({rect.AnchoredPosition().x, height});
                });

        if (animator != nullptr)
            animator->SetRandomSeed();
    }

    void EffectsUnit::SetTileColor(Engine::Color color)
    {
        if (IsDestroyed())
            return;
        // Ends even a Glow whose handle is no longer in ColorModification, which Stop could not
        // reach.
        ++m_TileGeneration;
        Stop(ColorModification);
        PaintTiles(color);
    }

    // Colour of the first tile that still exists; fully transparent black when there is none.
    Engine::Color EffectsUnit::GetTileColor() const
    {
        for (const auto& tile : UnitTile)
            if (const Engine::UI::Image* image = tile.Get())
                return image->GetColor();
        return Engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    }

    void EffectsUnit::SetTargetGraphic(std::shared_ptr<Engine::Render::Sprite> sprite)
    {
        ForEach(TargetGraphic,
                [&sprite](Engine::UI::Image& image)
                {
                    image.SetSprite(sprite);
                    // Setting a sprite also shows it, until ActivateTargetGraphic or UnMark hides
                    // it.
                    image.Owner()->SetActive(true);
                });
    }

    std::shared_ptr<Engine::Render::Sprite> EffectsUnit::GetTargetGraphic() const
    {
        for (const auto& target : TargetGraphic)
            if (const Engine::UI::Image* image = target.Get())
                return image->GetSprite();
        return nullptr;
    }

    void EffectsUnit::ActivateTargetGraphic(bool active)
    {
        ForEach(TargetGraphic, [active](Engine::UI::Image& image) { image.Owner()->SetActive(active); });
    }

    void EffectsUnit::ActivateSelectedGraphic(bool active)
    {
        ForEach(ShowOnSelect, [active](Engine::SceneObject& object) { object.SetActive(active); });
    }

    void EffectsUnit::ColorizeUnit(Engine::Color color)
    {
        for (auto& part : ColorizeGraphic)
            part.SetColor(color);
    }

    void EffectsUnit::UnColorize()
    {
        for (auto& part : ColorizeGraphic)
            part.RestoreColor();
    }

    void EffectsUnit::ClearEffectImpacts()
    {
        ForEach(EffectAffectedTransforms,
                [](Engine::UI::LayoutRect& rect)
                {
                    rect.SetPosition(Engine::Vector3{});
                    rect.SetRotation(Engine::Quaternion::Identity());
                    // Set last, so that the rect ends on its anchor whatever the position reset
                    // above did to it.
                    rect.SetAnchoredPosition({0.0f, 0.0f});
                });
    }

    void EffectsUnit::MarkAsTarget()
    {
        ForEach(RaycastTargetted, [](Engine::UI::Image& image) { image.SetRaycastTarget(true); });
    }

    void EffectsUnit::UnMarkAsTarget()
    {
        ForEach(RaycastTargetted, [](Engine::UI::Image& image) { image.SetRaycastTarget(false); });
    }

    // Runs until it is stopped from outside, through the handle in PulseCoroutine. The scale of
    // the first living tile counts as the full size for all tiles, so the tiles must not be shrunk
    // when a pulse begins.
    Engine::Routine EffectsUnit::Pulse(float breakTime, float duration, float scaleFactor)
    {
        Engine::Vector3 base = Engine::Vector3::One();
        for (const auto& tile : UnitTile)
            if (const Engine::UI::Image* image = tile.Get())
            {
                base = image->Owner()->GetTransform()->LocalScale();
                break;
            }
        const Engine::Vector3 small = base * scaleFactor;
        const float half = duration / 2.0f;
        while (true)
        {
            // Shrinks from half way down to the small size...
            float start = Now();
            while (Now() < start + half)
            {
                // The factor is the number of seconds left, not a fraction. With duration 1 and
                // scaleFactor 0.9 it falls from 0.5 to 0, so tiles of scale 1 go from 0.95 to 0.9.
                ScaleTiles(small + (base - small) * std::clamp(start + half - Now(), 0.0f, 1.0f));
                co_yield nullptr;
            }
            // ...then jumps half way back up and grows to the full size.
            start = Now();
            while (Now() < start + half)
            {
                // With the same numbers the scale is 1 - 0.1 * 0.5 = 0.95 at the start and 1.0 at
                // the end.
                ScaleTiles(base + (small - base) * std::clamp(start + half - Now(), 0.0f, 1.0f));
                co_yield nullptr;
            }
            co_yield Engine::Routine::WaitSeconds{breakTime};
        }
    }

    Engine::Routine EffectsUnit::Glow(Engine::Color color, float cooloutTime)
    {
        // A tile colour set meanwhile ends the glow; the tile keeps that colour.
        const uint64_t generation = m_TileGeneration;
        const float start = Now();
        while (Now() < start + cooloutTime)
        {
            if (generation != m_TileGeneration)
                co_return;
            // Seconds left, capped at 1: a coolout of 2 seconds holds the full colour for one
            // second and fades in the next. At t 0.5 a red of 0.2 becomes 1 - 0.8 * 0.5 = 0.6
            // while alpha is halved, so the glow turns white as it vanishes.
            const float t = std::clamp(start + cooloutTime - Now(), 0.0f, 1.0f);
            PaintTiles(
                {1.0f + (color.r - 1.0f) * t, 1.0f + (color.g - 1.0f) * t, 1.0f + (color.b - 1.0f) * t, color.a * t});
            co_yield nullptr;
        }
        // Checked again, since the tile may have been repainted during the last yield.
        if (generation != m_TileGeneration)
            co_return;
        Engine::Color side;
        // SetTileColor would not do here: it stops the routine held in ColorModification, which is
        // normally this one.
        if (SideColor(side))
            PaintTiles(side);
        ColorModification = {};
    }

    void EffectsUnit::OnUnitDied()
    {
        if (auto* sound = DeathSoundEffect.Get())
            sound->Play();
    }

    void EffectsUnit::MarkAsFriendly()
    {
        SetTileColor(FriendlyTile);
        SetTargetGraphic(GridMarker(GridGraphics::Friendly));
    }

    void EffectsUnit::MarkAsReachableEnemy()
    {
        SetTileColor(EnemyTile);
        SetTargetGraphic(GridMarker(GridGraphics::Enemy));
    }

    void EffectsUnit::MarkAsSelected()
    {
        if (Owner() == nullptr || !Owner()->ActiveInHierarchy())
            return;
        // One pulse a second without a pause, down to 90 percent. The handle of an earlier pulse
        // is overwritten, so OnUnitDeselected or MarkAsDestroyed must have stopped that pulse
        // before.
        PulseCoroutine = StartRoutine(Pulse(0.0f, 1.0f, 0.9f));
        SetTileColor(SelectedTile);
        ActivateSelectedGraphic(true);
    }

    void EffectsUnit::MarkAsFinished()
    {
        SetTileColor(GreyTile);
    }

    void EffectsUnit::MarkAsPassed()
    {
        SetTileColor(GreyTile);
    }

    void EffectsUnit::UnMark()
    {
        Engine::Color side;
        // Without a side colour the tile keeps its present colour, and a running glow goes on.
        if (SideColor(side))
            SetTileColor(side);
        ActivateTargetGraphic(false);
        ActivateSelectedGraphic(false);
    }

    void EffectsUnit::MarkAsDefending(IUnit*)
    {
        if (Owner() == nullptr || !Owner()->ActiveInHierarchy())
            return;
        // Runs on its own and restores the side colour at the end, unless SetTileColor comes in
        // between.
        ColorModification = StartRoutine(Glow(DefendingGlow, DefendingCoolout));
    }

    void EffectsUnit::MarkAsDestroyed()
    {
        Stop(PulseCoroutine);
        Stop(ColorModification);
    }

    void EffectsUnit::OnUnitDeselected()
    {
        if (IsDestroyed())
            return;
        // The pulse stops before the scale is reset; otherwise its next step would shrink the tile
        // again.
        Stop(PulseCoroutine);
        if (Owner() != nullptr)
            if (auto* image = Owner()->GetComponentInChildren<Engine::UI::Image>())
                image->Owner()->GetTransform()->SetLocalScale(Engine::Vector3::One());
        UnMark();
    }

    // Leaves m_TileGeneration alone, so Glow can paint its steps without ending itself.
    void EffectsUnit::PaintTiles(Engine::Color color)
    {
        ForEach(UnitTile, [color](Engine::UI::Image& image) { image.SetColor(color); });
    }

    void EffectsUnit::ScaleTiles(Engine::Vector3 scale)
    {
        ForEach(UnitTile, [scale](Engine::UI::Image& image) { image.Owner()->GetTransform()->SetLocalScale(scale); });
    }

    // On false, color is left untouched, so callers must test the result before using it.
    bool EffectsUnit::SideColor(Engine::Color& color) const
    {
        if (m_GraphicsSource == nullptr || m_GraphicsSource->PlayerColors == nullptr || m_unit == nullptr)
            return false;
        color = m_GraphicsSource->PlayerColors->GetColor(m_unit->PlayerNumber());
        return true;
    }

    std::shared_ptr<Engine::Render::Sprite> EffectsUnit::GridMarker(int id) const
    {
        if (m_GraphicsSource == nullptr || m_GraphicsSource->GridGraphics == nullptr)
            return nullptr;
        return m_GraphicsSource->GridGraphics->GetGraphic(id);
    }

    // The handle is cleared even when nothing is stopped. After destruction StopRoutine is not
    // called.
    void EffectsUnit::Stop(Engine::RoutineHandle& routine)
    {
        if (routine.IsRunning() && !IsDestroyed())
            StopRoutine(routine);
        routine = {};
    }
} // namespace Scripts::Runtime::Units
