#pragma once

#include "framework/Visuals/RendererWrapper.h"

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/tween/Tween.h"

namespace Korvel::Framework::Visuals
{
    // One colour and sprite interface, with tweens, over whichever renderer the object carries.
    class MonoGraphic : public Engine::Behaviour<MonoGraphic>
    {
    public:
        // The properties repair the wrapper first; the other operations use it as it is.
        Engine::Color color();
        void set_color(Engine::Color value);
        std::shared_ptr<Engine::Render::Sprite> sprite();
        void set_sprite(std::shared_ptr<Engine::Render::Sprite> value);
        void SetColor(Engine::Color value);
        void SetSprite(std::shared_ptr<Engine::Render::Sprite> value);
        std::shared_ptr<Engine::Render::Sprite> GetSprite() const;
        Engine::Tween DOColor(Engine::Color target, float seconds);
        Engine::Tween DOFade(float alpha, float seconds);
        void SetupWraper();

    protected:
        void Awake() override { SetupWraper(); }

    private:
        Engine::Transient<std::shared_ptr<RendererWrapper>> m_wrapper;
    };
} // namespace Korvel::Framework::Visuals
