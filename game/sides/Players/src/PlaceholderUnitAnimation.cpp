/*
 * Equips a unit template with what it needs to animate and sound: the unit animator, the effects
 * component with its death sound, and a state machine run by a controller from the catalogue. Give
 * links these components to each other through object references on the same template. The
 * controller is loaded after the first three components are added, so a failed load returns false
 * with a reason in the error text and leaves those components on the template.
 */
#include "game/Players/PlaceholderUnitAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Catalog.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Components/SoundEffect.h"
#include "game/Units/EffectsUnit.h"
#include "game/Units/UnitAnimator.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    namespace
    {
        // Plays a catalogue clip each time the animator enters the state it is attached to.
        class StateClip final : public Engine::StateMachineBehaviour
        {
        public:
            explicit StateClip(std::string clip) : m_Clip(std::move(clip)) {}
            void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&) override
            {
                Engine::Audio::SoundManager::PlayEffect(m_Clip);
            }

        private:
            std::string m_Clip;
        };
    } // namespace

    bool PlaceholderUnitAnimation::Give(Engine::SceneObject& unitTemplate, std::string& error)
    {
        auto* animator = unitTemplate.AddComponent<::Scripts::Runtime::Units::UnitAnimator>();
        // Cells are one world unit across; the designer default is in pixels.
        animator->AttackDirectionShift = AttackStep;
        auto* effects = unitTemplate.AddComponent<::Scripts::Runtime::Units::EffectsUnit>();
        // The death sounds when the unit dies, before its object goes.
        auto* death = unitTemplate.AddComponent<Korvel::Framework::Components::SoundEffect>();
        death->OnEventSounds = {DeathClip};
        effects->DeathSoundEffect = Engine::ObjectRef<Korvel::Framework::Components::SoundEffect>(death);

        // The cast also yields null when the address holds an asset of another type, so one check
        // covers both a failed load and a wrong type.
        auto controller = std::dynamic_pointer_cast<const Engine::AnimatorController>(
            Engine::Catalog::Current().LoadPinned(ControllerAddress, &error));
        if (controller == nullptr)
        {
            // A text already in the error is kept; this one fills in when the load gave none, as
            // when the asset is of another type.
            if (error.empty())
                error = "not an animator controller";
            return false;
        }
        auto* machine = unitTemplate.AddComponent<Engine::Animator>();
        machine->SetController(std::move(controller));
        machine->AddStateBehaviour(HitState, std::make_shared<StateClip>(HitClip));
        // Linked last, so the unit animator refers to a machine only once its controller and hit
        // sound are in place.
        animator->Animator = Engine::ObjectRef<Engine::Animator>(machine);
        return true;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
