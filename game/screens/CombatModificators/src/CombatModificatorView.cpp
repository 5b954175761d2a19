/*
 * Draws a modifier in two stages: the modifier first fills a context with sprites, sprite
 * references and texts, then the view turns these into icons under two parents and one joined
 * line. Routines handed to an inactive view wait in a queue that OnEnable empties.
 */
#include "game/CombatModificators/CombatModificatorView.h"

#include "framework/AddressableUtils/UIExtensions.h"
#include "game/Presentation/CombatModificatorViewContext.h"

namespace Scripts::UI::CombatModificators
{
    using Runtime::Presentation::CombatModificatorViewContext;
    using Runtime::Presentation::PanelPlacement;

    namespace
    {
        // Removes what is under the parent but keeps the parent itself, so it can be filled again.
        void DestroyChildren(Engine::SceneObject* parent)
        {
            if (parent == nullptr)
                return;
            for (Engine::SceneObject* child : parent->Children())
                Engine::Destroy(child);
        }
    } // namespace

    void CombatModificatorView::SetModificator(ICombatModification& modification, bool useReplacementGraphics)
    {
        // The leading icons are added to what their parent holds, so without this a reused view
        // would show the previous modifier's icons too.
        Clear();
        SetColor(modification.Bonus() ? PositiveColor : NegativeColor);
        CombatModificatorViewContext context(useReplacementGraphics);
        // Must come before the reads below, which take everything from the filled context.
        modification.FillViewContext(context);
        SetGraphicVisual(GetGraphicVisuals(), context.SpritesAt(PanelPlacement::Begin));
        SetTextRepresentation(context.Texts);
        SetGraphicVisual(GetTextReplacementGraphicVisuals(), context.SpritesAt(PanelPlacement::End));
        // Goes to the same parent as the ready sprites, after them: two sprites and one reference
        // at Begin give three icons, the referenced one last.
        SetGraphicVisual(GetGraphicVisuals(), context.SpriteReferencesAt(PanelPlacement::Begin));
        SetGraphicVisual(GetTextReplacementGraphicVisuals(), context.SpriteReferencesAt(PanelPlacement::End));
        // Last, so that nothing above overwrites what the callback changes on the view.
        context.Render(*this);
    }

    void CombatModificatorView::SetColor(Engine::Color color)
    {
        for (ColoredObject& colored : ColoriseObjects)
            colored.SetColor(color);
    }

    void CombatModificatorView::SetTextRepresentation(const std::vector<std::string>& texts)
    {
        Engine::UI::Text* description = Description.Get();
        if (description == nullptr)
            return;
        // "A" and "B" become "A, B"; an empty list gives an empty string, which still replaces the
        // old text.
        std::string joined;
        for (size_t i = 0; i < texts.size(); ++i)
        {
            if (i > 0)
                joined += ", ";
            joined += texts[i];
        }
        description->SetText(std::move(joined));
    }

    Engine::UI::Image* CombatModificatorView::MakeIcon(Engine::SceneObject* parent)
    {
        // The result may be null, which is why both callers test it before setting a sprite.
        Engine::UI::Image* icon = Engine::Instantiate(ModificationIcon.Get(), parent);
        if (icon != nullptr)
            icon->Owner()->GetTransform()->SetLocalScale(Engine::Vector3::One());
        return icon;
    }

    void CombatModificatorView::SetGraphicVisual(Engine::SceneObject* parent,
                                                 const std::vector<std::shared_ptr<Engine::Render::Sprite>>& sprites)
    {
        if (parent == nullptr)
            return;
        // A rule without a picture for this place (a buff kind drawn without a text icon)
        // leaves no blank icon behind.
        for (const auto& sprite : sprites)
            if (sprite != nullptr)
                if (Engine::UI::Image* icon = MakeIcon(parent))
                    icon->SetSprite(sprite);
    }

    void CombatModificatorView::SetGraphicVisual(Engine::SceneObject* parent,
                                                 const std::vector<std::string>& spriteReferences)
    {
        if (parent == nullptr)
            return;
        for (const auto& reference : spriteReferences)
            if (Engine::UI::Image* icon = MakeIcon(parent))
                Utils::UIExtensions::SetSpriteReference(icon, reference);
    }

    void CombatModificatorView::ScheduleCoroutine(RoutineFactory routine)
    {
        // Calling an empty std::function would throw, here or later in OnEnable.
        if (!routine)
            return;
        if (Owner() != nullptr && Owner()->ActiveInHierarchy())
        {
            StartRoutine(routine());
            return;
        }
        // The factory itself is stored, so the routine is not even created until the view is
        // enabled.
        m_ScheduledCorutines->push_back(std::move(routine));
    }

    void CombatModificatorView::OnEnable()
    {
        // A routine may schedule another one; that one waits for the next enabling only if
        // the view goes inactive again, otherwise it starts at once.
        std::vector<RoutineFactory> queued = std::move(*m_ScheduledCorutines);
        // The queue is emptied before the first start, so a routine scheduled meanwhile goes into
        // the member list and cannot invalidate the iterators of the loop below.
        m_ScheduledCorutines->clear();
        for (auto& routine : queued)
            StartRoutine(routine());
    }

    // Leaves the queue alone: a routine scheduled before a Clear still starts at the next
    // enabling.
    void CombatModificatorView::Clear()
    {
        if (Owner() != nullptr)
            Owner()->GetTransform()->SetLocalScale(Engine::Vector3::One());
        DestroyChildren(GraphicVisuals.Get());
        if (Engine::UI::Text* description = Description.Get())
            description->SetText({});
        DestroyChildren(Overlays.Get());
    }
} // namespace Scripts::UI::CombatModificators
