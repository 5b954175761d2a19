/*
 * Handles the sprite, the focus and the interaction position of a map object. Initialize finds the
 * visual, unless one is already set, and the focus target, so it has to run before the methods
 * that use them. A sprite comes either ready made or by asset reference; both ways first release
 * what an earlier asset reference left in m_AddressableGraphic.
 */
#include "game/Interaction/InteractableClickObject.h"

#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::Interaction
{
    Engine::Vector3 InteractableClickObject::InteractionPoint() const
    {
        if (const Engine::Transform* point = m_InteractionPoint.Get())
            return point->Position();
        return WorldPosition();
    }

    void InteractableClickObject::Initialize()
    {
        InteractableMonoBase::Initialize();
        // A visual that is already set is kept; FindOn is only the fallback.
        if (m_MapInteractableObjectVisual.Get() == nullptr)
            m_MapInteractableObjectVisual = MapInteractableObjectVisual::FindOn(Owner());
        // Cleared first, so that a second Initialize without a match does not keep the old target.
        m_Focus = Engine::ObjectRef<IFocusable>();
        // Takes the first focusable that is not an InteractableClickObject. If m_Focus pointed to
        // this object, SetFocus would call itself without end.
        if (Owner() != nullptr)
            for (IFocusable* focusable : Owner()->GetComponentsInChildren<IFocusable>(false))
                if (dynamic_cast<InteractableClickObject*>(focusable) == nullptr)
                {
                    m_Focus = Engine::ObjectRef<IFocusable>(focusable);
                    break;
                }
        SetFocus(false);
    }

    void InteractableClickObject::ReleaseAddressableGraphic()
    {
        if (*m_AddressableGraphic)
        {
            (*m_AddressableGraphic)->Release();
            m_AddressableGraphic->reset();
        }
    }

    void InteractableClickObject::SetGraphic(std::shared_ptr<Engine::Render::Sprite> sprite)
    {
        ReleaseAddressableGraphic();
        Engine::Render::SpriteRenderer* graphic = m_Graphic.Get();
        if (graphic == nullptr)
            return;
        // Both renderers get the sprite, since GetGraphic reads the visual's one when there is a
        // visual.
        graphic->SetSprite(sprite);
        if (MapInteractableObjectVisual* visual = m_MapInteractableObjectVisual.Get())
            if (Engine::Render::SpriteRenderer* extra = visual->Graphic.Get())
                extra->SetSprite(sprite);
    }

    void InteractableClickObject::SetGraphic(const Engine::AssetRef& sprite)
    {
        ReleaseAddressableGraphic();
        MapInteractableObjectVisual* visual = m_MapInteractableObjectVisual.Get();
        // Here one renderer is filled, not both: the visual's takes the place of m_Graphic.
        Engine::Render::SpriteRenderer* renderer = visual != nullptr ? visual->Graphic.Get() : m_Graphic.Get();
        m_AddressableGraphic = std::make_unique<Screens::AddressableSpriteRenderer>(renderer);
        (*m_AddressableGraphic)->Set(sprite).Forget();
    }

    void InteractableClickObject::SetFocus(bool focused)
    {
        if (IFocusable* focus = m_Focus->Get())
            focus->SetFocus(focused);
    }

    std::shared_ptr<Engine::Render::Sprite> InteractableClickObject::GetGraphic() const
    {
        const MapInteractableObjectVisual* visual = m_MapInteractableObjectVisual.Get();
        const Engine::Render::SpriteRenderer* renderer = visual != nullptr ? visual->Graphic.Get() : m_Graphic.Get();
        return renderer != nullptr ? renderer->GetSprite() : nullptr;
    }
} // namespace Scripts::Runtime::Interaction
