#pragma once

#include "framework/Screens/Core/IScreenBackground.h"

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"

namespace Korvel::Core::Gui
{
    // Shows, behind its screen's content, a blurred picture of what lay behind the screen
    // when it was shown on top.
    class KawaseBackgroundBlur : public Engine::Behaviour<KawaseBackgroundBlur>,
                                 public Framework::Screens::Core::IScreenBackground
    {
    public:
        Engine::Color Color{1, 1, 1, 1};
        Engine::ObjectRef<Engine::UI::Image> m_ImageBg;

        void Init() override;
        Engine::Task<> RenderBackground(const Engine::TypeInfo& descriptor) override;
        void RenderBackgroundInstant(const Engine::TypeInfo& descriptor) override;
        void CleanUp(const Engine::TypeInfo& descriptor) override;
    };
} // namespace Korvel::Core::Gui
