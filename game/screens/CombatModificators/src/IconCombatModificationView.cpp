/*
 * Shows a modification compactly, as one icon and a list of captions. Setup has the modification
 * fill a fresh context, then passes on its leading sprites and its texts. A part that the
 * modification doesn't supply keeps what it showed before.
 */
#include "game/CombatModificators/IconCombatModificationView.h"

#include "game/Presentation/CombatModificatorViewContext.h"

namespace Scripts::UI::CombatModificators
{
    using Runtime::Presentation::CombatModificatorViewContext;
    using Runtime::Presentation::PanelPlacement;

    void IconCombatModificationView::Setup(ICombatModification& modification)
    {
        CombatModificatorViewContext context(false);
        modification.FillViewContext(context);
        // Only sprites placed at the beginning are read; trailing sprites and any render callback
        // in the context are ignored here.
        SetGraphicVisual(GetGraphicVisuals(), context.SpritesAt(PanelPlacement::Begin));
        SetTextRepresentation(context.Texts);
    }

    Engine::SceneObject* IconCombatModificationView::GetGraphicVisuals() const
    {
        const Engine::UI::Image* icon = ModificationIcon.Get();
        return icon != nullptr ? icon->Owner() : nullptr;
    }

    Engine::SceneObject* IconCombatModificationView::GetTextReplacementGraphicVisuals() const
    {
        const Runtime::Screens::GenericCaptionPanel* captions = Captions.Get();
        return captions != nullptr ? captions->Owner() : nullptr;
    }

    void IconCombatModificationView::SetGraphicVisual(
        Engine::SceneObject* parent, const std::vector<std::shared_ptr<Engine::Render::Sprite>>& sprites)
    {
        (void)parent;
        // Without a sprite the icon keeps its current picture, which on a reused view may come
        // from the previous modification.
        if (sprites.empty())
            return;
        // The icon holds one picture, so of several leading sprites the first wins.
        if (Engine::UI::Image* icon = ModificationIcon.Get())
            icon->SetSprite(sprites.front());
    }

    void IconCombatModificationView::SetTextRepresentation(const std::vector<std::string>& texts)
    {
        // An empty list leaves the earlier captions in place rather than clearing them.
        if (texts.empty())
            return;
        if (Runtime::Screens::GenericCaptionPanel* captions = Captions.Get())
            captions->Create(texts);
    }
} // namespace Scripts::UI::CombatModificators
