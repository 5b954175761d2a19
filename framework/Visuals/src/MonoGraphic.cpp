/*
 * Offers one colour and sprite interface for the owner by passing calls to a RendererWrapper. The
 * lower-case accessors run SetupWraper first and so create the wrapper on demand, whereas
 * SetColor, SetSprite and GetSprite do nothing, or return null, until it exists. The tweens hold
 * the wrapper weakly, so a running tween does not keep it alive.
 */
#include "framework/Visuals/MonoGraphic.h"

namespace Korvel::Framework::Visuals
{
    void MonoGraphic::SetupWraper()
    {
        // An existing wrapper that reports no renderer support is pointed at the owner again,
        // which gives a renderer added later a chance to be found.
        if (!*m_wrapper)
        {
            *m_wrapper = std::make_shared<RendererWrapper>();
            (*m_wrapper)->SetGameObject(Owner());
        }
        else if (!(*m_wrapper)->IsRendererSupport())
            (*m_wrapper)->SetGameObject(Owner());
    }

    Engine::Color MonoGraphic::color()
    {
        SetupWraper();
        return (*m_wrapper)->GetColor();
    }

    void MonoGraphic::set_color(Engine::Color value)
    {
        SetupWraper();
        (*m_wrapper)->SetColor(value);
    }

    std::shared_ptr<Engine::Render::Sprite> MonoGraphic::sprite()
    {
        SetupWraper();
        return (*m_wrapper)->GetSprite();
    }

    void MonoGraphic::set_sprite(std::shared_ptr<Engine::Render::Sprite> value)
    {
        SetupWraper();
        (*m_wrapper)->SetSprite(std::move(value));
    }

    void MonoGraphic::SetColor(Engine::Color value)
    {
        if (*m_wrapper)
            (*m_wrapper)->SetColor(value);
    }

    void MonoGraphic::SetSprite(std::shared_ptr<Engine::Render::Sprite> value)
    {
        if (*m_wrapper)
            (*m_wrapper)->SetSprite(std::move(value));
    }

    std::shared_ptr<Engine::Render::Sprite> MonoGraphic::GetSprite() const
    {
        return *m_wrapper ? (*m_wrapper)->GetSprite() : nullptr;
    }

    Engine::Tween MonoGraphic::DOColor(Engine::Color target, float seconds)
    {
        // The wrapper is captured as it is now and is not created here. If SetupWraper has not run
        // yet, the tween holds an empty pointer and its setter does nothing.
        std::weak_ptr<RendererWrapper> wrapper = *m_wrapper;
        return Engine::Tween::To(
            [wrapper]
            {
                // The lock keeps the wrapper alive for this call; white stands in once it is gone.
                auto held = wrapper.lock();
                return held ? held->GetColor() : Engine::Color::White();
            },
            [wrapper](Engine::Color value)
            {
                if (auto held = wrapper.lock())
                    held->SetColor(value);
            },
            target, seconds);
    }

    Engine::Tween MonoGraphic::DOFade(float alpha, float seconds)
    {
        std::weak_ptr<RendererWrapper> wrapper = *m_wrapper;
        return Engine::Tween::To(
            [wrapper]
            {
                auto held = wrapper.lock();
                return held ? held->GetAlpha() : 0.0f;
            },
            [wrapper](float value)
            {
                if (auto held = wrapper.lock())
                    held->SetAlpha(value);
            },
            alpha, seconds);
    }
} // namespace Korvel::Framework::Visuals
