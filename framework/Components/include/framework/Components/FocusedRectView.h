#pragma once

#include "framework/CoreSettings/ScreenSettings.h"
#include "framework/Utilities/UpdateInEditorCore.h"

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Components
{
    // A full-screen dimming layer with one rectangular opening over a target: four panels
    // around the opening and a click-able area in it, whose mask image carries the target's
    // shape. Every press of the primary pointer is reported, inside or outside the opening.
    class FocusedRectView : public Engine::Behaviour<FocusedRectView, Core::Utilities::UpdateInEditorCore>
    {
    public:
        static constexpr const char* MaskMaterialName = "MaskMaterial";
        static constexpr const char* MaskedMaterialName = "MaskedMaterial";

        std::shared_ptr<Core::Settings::ScreenSettings> ScreenSetings;
        Engine::ObjectRef<Engine::SceneObject> Top;
        Engine::ObjectRef<Engine::SceneObject> Bottom;
        Engine::ObjectRef<Engine::SceneObject> Left;
        Engine::ObjectRef<Engine::SceneObject> Right;
        // The opening: x and y are its centre relative to the view's centre.
        Engine::Rect VisibleRect;
        float ZLayer = -99;
        // Whether the panels catch pointer input.
        bool MouseBlock = true;
        // Whether a press inside the opening reaches the interface below.
        bool PropagateClickOnArea = true;
        Engine::ObjectRef<Engine::SceneObject> ClickAbleArea;
        Engine::ObjectRef<Engine::UI::Image> ClickAbleAreaMask;
        Engine::ObjectRef<Engine::UI::Image> ClickAbleAreaFill;
        float Alpha = 0.75f;

        // Raised with the pointer position in screen pixels.
        Engine::Event<Engine::Vector3> OnClickEvent;
        Engine::Event<Engine::Vector3> OnClickOutsideEvent;

        Engine::Color DimColor() const { return {0, 0, 0, Alpha}; }

        void CreateBackground();
        Engine::SceneObject* Create(const std::string& name);
        void CreateClickAbleArea();
        Engine::SceneObject* CreateClickAbleArea(const std::string& name);
        void AddImageMaskToClickableArea(Engine::SceneObject* area);
        void SetRectangle(Engine::Rect rect);
        void RedrawBackground();
        void RefershAlpha();
        void SetBackgroundActive(bool isActive);
        virtual void OnClick(Engine::Vector3 position);

    protected:
        void Update() override;

    private:
        void LayOutPanel(Engine::SceneObject* panel, Engine::Vector2 size, Engine::Vector3 position);
    };
} // namespace Korvel::Framework::Components
