/*
 * Runs the reward box from landing to handing its rewards to the layout. Enabling the panel resets
 * the box and the layout and brings up the open button after a delay, Open starts the opening
 * animation, and Uncover emits particles, slides the box away and spawns the reward views. The
 * steps of Uncover are separate timers started together, so their order on screen rests on the
 * delay constants alone.
 */
#include "game/RewardScreens/RewardBoxPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "framework/Extensions/MonoExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"

namespace Korvel::Framework::VeyraComponents::Goals
{
    using Korvel::Framework::Core::Extensions::MonoExtensions::Execute;

    // The names must match the trigger parameters of the box's animator controller. They are
    // hashed once and shared by all panels.
    const int RewardBoxPanel::Land = Engine::Animator::StringToHash("Land");
    const int RewardBoxPanel::OpenTrigger = Engine::Animator::StringToHash("Open");
    const int RewardBoxPanel::HideTrigger = Engine::Animator::StringToHash("Hide");

    void RewardBoxPanel::OnEnable()
    {
        ShowOpenButton(false);
        if (auto* layout = _RewardLayout.Get())
            layout->Clear();
        if (Engine::Animator* box = _BoxAnimator.Get())
        {
            Engine::Transform* transform = box->Owner()->GetTransform();
            const Engine::Vector3 at = transform->LocalPosition();
            // A move of zero length puts the box back at x = 0, as an earlier Uncover may have
            // left it at SlideX. Height and depth are kept.
            Engine::Tweening::LocalMoveTo(transform, Engine::Vector3{0, at.y, at.z}, 0.0f);
            box->SetTrigger(Land);
        }
        Execute(
            this, [this] { ShowOpenButton(true); }, OpenButtonDelay);
    }

    void RewardBoxPanel::Open()
    {
        if (Engine::Animator* box = _BoxAnimator.Get())
            box->SetTrigger(OpenTrigger);
        ShowOpenButton(false);
    }

    void RewardBoxPanel::Uncover()
    {
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<RewardBoxPanel>().Debug("Uncover");
        const size_t count = m_rewards->size();
        // One burst per reward, all within the first second.
        for (size_t at = 0; at < count; ++at)
        {
            // The first burst comes at once and the others at at / count seconds. Four rewards
            // give 0, 0.25, 0.5 and 0.75, so more rewards mean closer bursts and not a longer
            // show.
            if (at == 0)
                Emit();
            else
                Execute(
                    this, [this] { Emit(); }, static_cast<float>(at) / static_cast<float>(count));
        }
        Execute(
            this,
            [this]
            {
                // Looked up when the timer fires and not when it is set, so a box that has gone by
                // then is skipped.
                Engine::Animator* box = _BoxAnimator.Get();
                if (box == nullptr)
                    return;
                Engine::Transform* transform = box->Owner()->GetTransform();
                const Engine::Vector3 at = transform->LocalPosition();
                // The tween outlives this lambda, so its callback holds a reference it can test
                // instead of a raw pointer to the box.
                Engine::ObjectRef<Engine::Animator> boxRef(box);
                Engine::Tweening::LocalMoveTo(transform, Engine::Vector3{SlideX, at.y, at.z}, SlideSeconds)
                    .OnComplete(
                        [boxRef]
                        {
                            if (Engine::Animator* slid = boxRef.Get())
                                slid->SetTrigger(HideTrigger);
                        });
            },
            SlideDelay);
        Execute(
            this,
            [this]
            {
                // The rewards are read when the delay ends, so m_rewards has to keep its content
                // until then.
                if (auto* layout = _RewardLayout.Get())
                    layout->SpawnRewards(*m_rewards);
            },
            LayoutDelay);
    }

    void RewardBoxPanel::ShowOpenButton(bool shown)
    {
        if (Engine::UI::Button* button = _OpenButon.Get())
            button->Owner()->SetActive(shown);
    }

    void RewardBoxPanel::Emit()
    {
        if (Engine::Render::ParticleSystem* particles = _RewadrdSpawnPArticles.Get())
            particles->Emit(1);
    }
} // namespace Korvel::Framework::VeyraComponents::Goals
