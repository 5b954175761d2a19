#pragma once

#include "framework/ScriptableAssets/GraphicLookups.h"
#include "framework/Scrolling/Group.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>

namespace Korvel::Framework::Scrolling
{
    // A page pointer: on or off, and a tap asks for its page.
    class Pointer : public Engine::Behaviour<Pointer>
    {
    public:
        Engine::ObjectRef<Group> m_Group;
        int Index = 0;
        Engine::Transient<Engine::Event<Pointer*, int>> OnPointerClick;
        Engine::ObjectRef<Engine::UI::Image> Image;
        std::shared_ptr<ScriptableAssets::BoolBasedGraphic> Graphics;
        Engine::ObjectRef<Engine::UI::Button> Button;

        void Click();
        void SetState(bool active);

        // A pointer for a page group, named "Pointer-NN" (from 01); nothing unless the group,
        // the template and the parent are given.
        static Engine::SceneObject* CreatePointer(int groupIndex, Engine::SceneObject* group,
                                                  const Engine::SceneObject* pointerTemplate,
                                                  Engine::SceneObject* pointersParent, std::function<void()> action,
                                                  std::shared_ptr<Engine::Render::Sprite> defaultSprite);

    protected:
        void Start() override;
    };
} // namespace Korvel::Framework::Scrolling
