/*
 * Provides the geometry and the mask images that the overlay uses to highlight a target.
 * TargetRect turns a layout rectangle into a centre and a size in another transform's space, and
 * CreateImageMask builds a masked copy of an image under a given area. Neither keeps state between
 * calls, and the caller has to track the created masks and destroy them.
 */
#include "framework/TutorialManager/OnBoarding/TutorialHelper.h"

#include "engine/assets/MaterialAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "framework/Extensions/MonoExtensions.h"

#include <cmath>

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    namespace MonoExtensions = Core::Extensions::MonoExtensions;

    Engine::Rect TutorialHelper::TargetRect(const Engine::Transform& parent, const Engine::UI::LayoutRect& target,
                                            Engine::Vector3 overrideScale)
    {
        const Engine::Vector3 centre = parent.InverseTransformPoint(target.Position());
        const Engine::Rect rect = target.GetRect();
        const Engine::Vector2 sizeDelta = target.SizeDelta();
        // A rectangle whose layout is not built yet has no size of its own: its size delta is.
        const float width = rect.width > 0 ? rect.width : sizeDelta.x;
        const float height = rect.height > 0 ? rect.height : sizeDelta.y;
        // A scale of almost zero length (under 0.00001) means "no override", so the target's own
        // scale is used.
        const Engine::Vector3 scale = overrideScale.SqrMagnitude() < 1e-10f ? target.LocalScale() : overrideScale;
        const Engine::Vector2 pivot = target.Pivot();
        // The x and y of the result are the centre, not a corner. A target 100 wide with pivot 0
        // at x = 10 and scale 1 gives 10 + 0.5 * 100 = 60. The absolute scale keeps the size
        // positive for a mirrored target.
        return Engine::Rect{centre.x + (0.5f - pivot.x) * width, centre.y + (0.5f - pivot.y) * height,
                            width * std::fabs(scale.x), std::fabs(scale.y) * height};
    }

    std::shared_ptr<Engine::Render::Material> TutorialHelper::MaskMaterial()
    {
        // Looked up each time, not kept in a static: the resources belong to the running runtime.
        return Engine::Resources::LoadMaterial(MaskMaterialName);
    }

    Engine::UI::Image* TutorialHelper::CreateImageMask(const ImageMask& maskSetup, Engine::Transform& maskArea,
                                                       std::shared_ptr<Engine::Render::Material> material)
    {
        const Engine::UI::Image* source = maskSetup.Image.Get();
        if (source == nullptr)
            return nullptr;
        Engine::SceneObject* object = Engine::SceneObject::Create("mask" + source->Owner()->Name());
        auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
        rect->SetParent(&maskArea, false);
        auto* image = object->AddComponent<Engine::UI::Image>();
        MonoExtensions::CopySize(rect, dynamic_cast<const Engine::UI::LayoutRect*>(source->Owner()->GetTransform()));

        Engine::Vector3 world = source->Owner()->GetTransform()->Position();
        // With a main camera, the position is first taken into the camera's space and then into
        // the mask area's; without one, the world position is used directly.
        if (const Engine::Render::Camera* camera = Engine::Render::Camera::Main())
            world = camera->Owner()->GetTransform()->InverseTransformPoint(world);
        rect->SetLocalPosition(maskArea.InverseTransformPoint(world));

        MonoExtensions::CopyFrom(image, source);
        // Sprite and material are set after CopyFrom, so the mask's own values win over anything
        // copied from the source.
        image->SetSprite(maskSetup.Sprite());
        image->SetMaterial(material != nullptr ? std::move(material) : MaskMaterial());
        rect->SetAsFirstSibling();
        rect->SetLocalScale(maskSetup.Scale());
        return image;
    }
} // namespace Korvel::Framework::TutorialManager::OnBoarding
