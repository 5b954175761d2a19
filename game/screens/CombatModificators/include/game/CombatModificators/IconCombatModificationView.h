#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/CardWidgets/GenericCaptionPanel.h"
#include "game/Combat/ICombatModification.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::UI::CombatModificators
{
    // The compact view of a modifier: one icon and a list of captions. What the modifier does
    // not give keeps what the template had.
    class IconCombatModificationView : public Engine::Behaviour<IconCombatModificationView>
    {
    public:
        using ICombatModification = External_Assets::HexCombat::Scripts::Core::ICombatModification;

        Engine::ObjectRef<Engine::UI::Image> ModificationIcon;
        Engine::ObjectRef<Runtime::Screens::GenericCaptionPanel> Captions;

        // Without replacement graphics: the first leading sprite and every text line; trailing
        // sprites, sprite references and the render callback are not used.
        void Setup(ICombatModification& modification);

        Engine::SceneObject* GetGraphicVisuals() const;
        Engine::SceneObject* GetTextReplacementGraphicVisuals() const;
        // The icon shows the first sprite; nothing for none.
        void SetGraphicVisual(Engine::SceneObject* parent,
                              const std::vector<std::shared_ptr<Engine::Render::Sprite>>& sprites);
        // One caption per line; nothing for none.
        void SetTextRepresentation(const std::vector<std::string>& texts);
    };
} // namespace Scripts::UI::CombatModificators
