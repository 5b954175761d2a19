/*
 * Dims the screen around one rectangle with four panels and reports whether a press landed inside
 * or outside it. CreateBackground and CreateClickAbleArea build the objects; both end in
 * RedrawBackground, which sets their places and sizes from VisibleRect. SetRectangle changes that
 * rectangle and redraws, while RefershAlpha renews only the colours. Update tests a press against
 * the click area and raises OnClickEvent or OnClickOutsideEvent, so without that area it reports
 * nothing.
 */
#include "framework/Components/FocusedRectView.h"

#include "engine/assets/MaterialAsset.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/LayoutRect.h"
#include "engine/world2d/Collider2D.h"

namespace Korvel::Framework::Components
{
    namespace
    {
        // Null when the transform is not a LayoutRect. The callers here use the result unchecked
        // and rely on the object having been given one, as NewRectObject does.
        Engine::UI::LayoutRect* RectOf(Engine::SceneObject* object)
        {
            return dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform());
        }

        Engine::SceneObject* NewRectObject(const std::string& name, Engine::SceneObject* parent)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name);
            object->AddComponent<Engine::UI::LayoutRect>();
            object->GetTransform()->SetParent(parent->GetTransform(), false);
            return object;
        }

        // Makes the parent's centre the origin, which the coordinates in RedrawBackground assume,
        // and starts the rect at zero size.
        void AnchorAtCentre(Engine::UI::LayoutRect* rect)
        {
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }

        void Stretch(Engine::UI::LayoutRect* rect)
        {
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
            rect->SetLocalScale({1, 1, 1});
        }

        void DestroyIfAlive(Engine::ObjectRef<Engine::SceneObject>& object)
        {
            if (Engine::SceneObject* alive = object.Get())
                Engine::Destroy(alive);
            object = nullptr;
        }

        // With no stencil here the mask draws nothing and the masked fill leaves the opening
        // clear, so the target shows undimmed.
        std::shared_ptr<Engine::Render::Material> Material(const char* name)
        {
            return Engine::Resources::LoadMaterial(name);
        }
    } // namespace

    Engine::SceneObject* FocusedRectView::Create(const std::string& name)
    {
        Engine::SceneObject* panel = NewRectObject(name, Owner());
        panel->AddComponent<Engine::World2D::BoxCollider2D>();
        panel->AddComponent<Engine::UI::Image>()->SetColor(DimColor());
        AnchorAtCentre(RectOf(panel));
        return panel;
    }

    void FocusedRectView::CreateBackground()
    {
        DestroyIfAlive(Top);
        DestroyIfAlive(Bottom);
        DestroyIfAlive(Left);
        DestroyIfAlive(Right);
        Top = Create("Top");
        Bottom = Create("Bottom");
        Left = Create("Left");
        Right = Create("Right");
        RedrawBackground();
    }

    void FocusedRectView::CreateClickAbleArea()
    {
        DestroyIfAlive(ClickAbleArea);
        ClickAbleArea = CreateClickAbleArea("ClickAbleArea");
        RedrawBackground();
    }

    // Besides returning the area, this points ClickAbleAreaMask and ClickAbleAreaFill at the new
    // images, so a second call moves both references to the newer area.
    Engine::SceneObject* FocusedRectView::CreateClickAbleArea(const std::string& name)
    {
        Engine::SceneObject* area = NewRectObject(name, Owner());
        area->AddComponent<Engine::World2D::BoxCollider2D>();
        AnchorAtCentre(RectOf(area));
        AddImageMaskToClickableArea(area);

        Engine::SceneObject* fillObject = NewRectObject("ImageFill", area);
        Stretch(RectOf(fillObject));
        auto* fill = fillObject->AddComponent<Engine::UI::Image>();
        fill->SetColor(DimColor());
        fill->SetMaterial(Material(MaskedMaterialName));
        // Read at creation, here and for the mask. RedrawBackground does not renew it, so a later
        // change of PropagateClickOnArea needs the area to be created again.
        fill->SetRaycastTarget(!PropagateClickOnArea);
        ClickAbleAreaFill = fill;
        return area;
    }

    void FocusedRectView::AddImageMaskToClickableArea(Engine::SceneObject* area)
    {
        Engine::SceneObject* maskObject = NewRectObject("ImageMask", area);
        Stretch(RectOf(maskObject));
        auto* mask = maskObject->AddComponent<Engine::UI::Image>();
        mask->SetColor({0, 0, 0, 1});
        mask->SetType(Engine::UI::Image::Type::Sliced);
        mask->SetPreserveAspect(true);
        mask->SetMaterial(Material(MaskMaterialName));
        mask->SetRaycastTarget(!PropagateClickOnArea);
        ClickAbleAreaMask = mask;
    }

    void FocusedRectView::SetRectangle(Engine::Rect rect)
    {
        VisibleRect = rect;
        RedrawBackground();
    }

    void FocusedRectView::LayOutPanel(Engine::SceneObject* panel, Engine::Vector2 size, Engine::Vector3 position)
    {
        RectOf(panel)->SetSizeDelta(size);
        panel->GetTransform()->SetLocalPosition(position);
        if (auto* collider = panel->GetComponent<Engine::World2D::BoxCollider2D>())
        {
            // The collider is given the panel's size and the same MouseBlock switch as the image,
            // so both block pointer input over the same region.
            collider->SetSize(size);
            collider->SetEnabled(MouseBlock);
        }
        if (auto* image = panel->GetComponent<Engine::UI::Image>())
        {
            image->SetRaycastTarget(MouseBlock);
            image->SetColor(DimColor());
        }
    }

    void FocusedRectView::RedrawBackground()
    {
        // x and y are the centre of the rectangle, measured from the middle of the screen, not a
        // corner.
        const float x = VisibleRect.x;
        const float y = VisibleRect.y;
        const float w = VisibleRect.width;
        const float h = VisibleRect.height;
        const float z = ZLayer;

        if (Engine::SceneObject* area = ClickAbleArea.Get())
        {
            area->GetTransform()->SetLocalPosition({x, y, z});
            RectOf(area)->SetSizeDelta({w, h});
            if (auto* collider = area->GetComponent<Engine::World2D::BoxCollider2D>())
                collider->SetSize({w, h});
            if (auto* mask = ClickAbleAreaMask.Get())
                mask->SetColor({0, 0, 0, 1});
            if (auto* fill = ClickAbleAreaFill.Get())
                fill->SetColor(DimColor());
        }

        Engine::SceneObject* top = Top.Get();
        Engine::SceneObject* bottom = Bottom.Get();
        Engine::SceneObject* left = Left.Get();
        Engine::SceneObject* right = Right.Get();
        // All four panels and the screen settings are needed; with one missing, no panel is laid
        // out, though the click area above has already been placed.
        if (top == nullptr || bottom == nullptr || left == nullptr || right == nullptr || ScreenSetings == nullptr)
            return;

        const float width = static_cast<float>(ScreenSetings->ScreenWidth);
        // Halved in whole numbers first: an odd reference size loses its half unit.
        const float halfW = static_cast<float>(ScreenSetings->ScreenWidth / 2);
        const float halfH = static_cast<float>(ScreenSetings->ScreenHeight / 2);

        // Each panel fills the space from an edge of the opening to the screen edge and sits at
        // the middle of that space. For a 1920 by 1080 screen and a 200 by 100 rectangle centred
        // at (100, 50), t is 440 and the top panel's centre is at y 320, so it covers 100 to 540.
        // The sizes stay positive only while the rectangle lies inside the screen.
        const float t = halfH - y - h / 2;
        LayOutPanel(top, {width, t}, {0, y + h / 2 + t / 2, z});
        const float b = y - h / 2 + halfH;
        LayOutPanel(bottom, {width, b}, {0, y - h / 2 - b / 2, z});
        // The side panels are only as tall as the opening, since the top and bottom ones span the
        // full width; this keeps the dimming from doubling at the corners. In the same example l
        // is 960 and r is 760.
        const float l = x - w / 2 + halfW;
        LayOutPanel(left, {l, h}, {x - w / 2 - l / 2, y, z});
        const float r = halfW - x - w / 2;
        LayOutPanel(right, {r, h}, {x + w / 2 + r / 2, y, z});
    }

    void FocusedRectView::RefershAlpha()
    {
        for (auto* panel : {&Top, &Bottom, &Left, &Right})
            if (Engine::SceneObject* alive = panel->Get())
                if (auto* image = alive->GetComponent<Engine::UI::Image>())
                    image->SetColor(DimColor());
        if (ClickAbleArea.Get() != nullptr)
            if (auto* fill = ClickAbleAreaFill.Get())
                fill->SetColor(DimColor());
    }

    void FocusedRectView::SetBackgroundActive(bool isActive)
    {
        // Switches the whole owner, so the click area goes along with the panels.
        Owner()->SetActive(isActive);
    }

    void FocusedRectView::OnClick(Engine::Vector3 position)
    {
        if (!OnClickEvent.Empty())
            OnClickEvent.Invoke(position);
    }

    void FocusedRectView::Update()
    {
        if (!Engine::Input::GetMouseButtonDown(0))
            return;
        Engine::SceneObject* area = ClickAbleArea.Get();
        if (area == nullptr)
            return;
        const Engine::Vector2 pointer = Engine::Input::MousePosition();
        const Engine::Vector3 position{pointer.x, pointer.y, 0};
        Engine::Vector2 local;
        Engine::UI::LayoutRect* rect = RectOf(area);
        // local is read only after a successful conversion; a failed one counts as a press
        // outside.
        if (rect->ScreenPointToLocalPointInRectangle(pointer, local) && rect->GetRect().Contains(local))
            OnClick(position);
        else if (!OnClickOutsideEvent.Empty())
            OnClickOutsideEvent.Invoke(position);
    }
} // namespace Korvel::Framework::Components
