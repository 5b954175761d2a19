/*
 * Builds the screen effect's object tree in code and registers the builder under
 * ScreenEffectTemplate. The root carries the canvas and the ScreenEffect component, and its
 * children are two alpha animators for the battle fades and one picture for the flash. The fade
 * objects start inactive because ScreenEffect switches them on for each run, while the flash
 * picture stays active and is hidden only by its zero alpha.
 */
#include "game/UI/ScreenEffectContent.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Visuals/DynamicMaterial.h"
#include "game/Screens/TemplateLayout.h"
#include "game/UI/ScreenEffect.h"

namespace Scripts::UI
{
    namespace
    {
        using Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial;

        // Over the screens and their popups.
        constexpr int EffectsSortingOrder = 500;

        DynamicMaterial* Picture(Engine::SceneObject* parent, const char* name, Engine::Color color)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Scripts::Runtime::Screens::Stretch(object);
            auto* image = object->AddComponent<Engine::UI::Image>();
            image->SetColor(color);
            // The effects only show: taps go through to what is under them.
            image->SetRaycastTarget(false);
            auto* material = object->AddComponent<DynamicMaterial>();
            // The same colour goes to the image and the material, so both start in the same state.
            material->Color = color;
            return material;
        }

        // The from value is also the picture's initial alpha, so the picture already matches the
        // first step of the animation when it is switched on.
        ScreenEffect::Animator* Fade(Engine::SceneObject* parent, const char* name, float from, float to)
        {
            DynamicMaterial* picture = Picture(parent, name, {0, 0, 0, from});
            auto* animator = picture->Owner()->AddComponent<ScreenEffect::Animator>();
            animator->m_Transition = ScreenEffect::Animator::Transition::Alpha;
            animator->FromTo = {from, to};
            // ScreenEffect adds these two values to decide when to switch the object off, so a
            // change here also changes how long a battle fade is awaited.
            animator->GlobalTimeSettings->FirstDelay = 0.0f;
            animator->GlobalTimeSettings->Duration = 0.5f;
            picture->Owner()->SetActive(false);
            return animator;
        }

        Engine::SceneObject* BuildScreenEffect()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("ScreenEffect");
            root->AddComponent<Engine::UI::LayoutRect>();
            auto* canvas = root->AddComponent<Engine::UI::Canvas>();
            canvas->SetSortingOrder(EffectsSortingOrder);
            auto* effect = root->AddComponent<ScreenEffect>();
            // Fading in starts from opaque black and clears it; fading out goes the other way.
            effect->BattleFadeInEffect = Fade(root, "FadeIn", 1.0f, 0.0f);
            effect->BattleFadeOutEffect = Fade(root, "FadeOut", 0.0f, 1.0f);
            effect->Image = Picture(root, "Flash", {0, 0, 0, 0});
            // The flash peaks at 60% opacity, so what lies under it stays partly visible.
            effect->MaxAlpha = 0.6f;
            return root;
        }
    } // namespace

    void RegisterScreenEffectContent()
    {
        Engine::TemplateRegistry::Register(ScreenEffectTemplate, &BuildScreenEffect, true);
    }
} // namespace Scripts::UI
