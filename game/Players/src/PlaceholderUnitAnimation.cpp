/*
 * Equips a unit template with the components that animate it and links them together, reporting
 * failure through the return value and the error text. The controller asset is loaded only after
 * the first two components are added, so on failure those stay on the template while the
 * Engine::Animator is never added.
 */
#include "game/Players/PlaceholderUnitAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Catalog.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Components/SoundEffect.h"
#include "game/Units/EffectsUnit.h"
#include "game/Units/UnitAnimator.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    bool PlaceholderUnitAnimation::Give(Engine::SceneObject& unitTemplate, std::string& error)
    {
        auto* animator = unitTemplate.AddComponent<::Scripts::Runtime::Units::UnitAnimator>();
        // Cells are one world unit across; the designer default is in pixels.
        animator->AttackDirectionShift = AttackStep;
        unitTemplate.AddComponent<::Scripts::Runtime::Units::EffectsUnit>();

        auto controller = std::dynamic_pointer_cast<const Engine::AnimatorController>(
            Engine::Catalog::Current().LoadPinned(ControllerAddress, &error));
        if (controller == nullptr)
        {
            // The cast also gives null when an asset of another type was loaded; the loader then
            // has no error to report, so the text is supplied here.
            if (error.empty())
                error = "not an animator controller";
            return false;
        }
        auto* machine = unitTemplate.AddComponent<Engine::Animator>();
        machine->SetController(std::move(controller));
        animator->Animator = Engine::ObjectRef<Engine::Animator>(machine);
        return true;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
