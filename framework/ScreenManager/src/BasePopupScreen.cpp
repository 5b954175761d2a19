#include "framework/ScreenManager/BasePopupScreen.h"

#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "framework/ScreenManager/IScreenManager.h"

namespace Korvel::Framework::ScreenManager
{
    void BasePopupScreen::FadeIn(std::function<void()> onComplete)
    {
        if (auto* background = Background())
        {
            auto color = background->GetColor();
            color.a = 0;
            background->SetColor(color);
            Engine::Tweening::FadeTo(background, 1.0f, 0.3f);
        }
        auto* panel = m_Panel.Get() != nullptr ? m_Panel.Get() : Owner();
        panel->GetTransform()->SetLocalScale({0, 0, 0});
        Engine::Tweening::ScaleTo(panel->GetTransform(), Engine::Vector3(1, 1, 1), 0.45f)
            .Ease(Engine::Ease::OutBack)
            .OnComplete(
                [done = std::move(onComplete)]
                {
                    if (done)
                        done();
                });
    }

    void BasePopupScreen::FadeOut(std::function<void()> onComplete)
    {
        if (auto* background = Background())
            Engine::Tweening::FadeTo(background, 0.0f, 0.6f);
        auto* panel = m_Panel.Get() != nullptr ? m_Panel.Get() : Owner();
        Engine::Tweening::ScaleTo(panel->GetTransform(), Engine::Vector3(0, 0, 0), 0.3f)
            .OnComplete(
                [this, done = std::move(onComplete)]
                {
                    if (done)
                        done();
                    m_Opened = false;
                    if (auto closed = std::move(m_onClosed))
                    {
                        m_onClosed = nullptr;
                        closed(this);
                    }
                });
    }

    Engine::Task<void> BasePopupScreen::WaitForClose()
    {
        return WaitForClose(Engine::CancellationToken::None());
    }

    Engine::Task<void> BasePopupScreen::WaitForClose(Engine::CancellationToken token)
    {
        m_Opened = true;
        const Engine::ObjectRef<BasePopupScreen> self(this);
        while (true)
        {
            co_await Engine::NextFrame();
            BasePopupScreen* popup = self.Get();
            if (popup == nullptr)
                co_return;
            if (token.IsCancellationRequested())
            {
                popup->m_Opened = false;
                co_return;
            }
            if (!popup->m_Opened)
                co_return;
        }
    }

    void BasePopupScreen::ColiderHide()
    {
        if (Engine::Input::EventSystem::Current().IsPointerOverUI())
            return;
        if (auto* manager = Manager())
            manager->CloseLastPopup();
    }

    void BasePopupScreen::Back()
    {
        if (auto* manager = Manager())
            manager->ClosePopup(typeid(*this));
    }

    void BasePopupScreen::FadeInView(bool directionForward, std::function<void()> done)
    {
        (void)directionForward;
        FadeIn(std::move(done));
    }

    void BasePopupScreen::FadeOutView(bool directionForward, std::function<void()> done)
    {
        (void)directionForward;
        FadeOut(std::move(done));
    }
} // namespace Korvel::Framework::ScreenManager
