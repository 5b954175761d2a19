#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/Components/FocusedRectView.h"
#include "framework/Components/FollowComponent.h"
#include "framework/CoreSettings/ScreenSettings.h"
#include "framework/ScriptableAssets/ScriptableCondition.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    // A guide placed on a screen that, once active and with its show conditions met, dims the
    // screen around a target, optionally with a description and a guide image that follows the
    // target, and reacts to taps. Everything it makes lives under one placeholder object.
    class OnboardingGuide : public Engine::Component
    {
    public:
        Engine::ObjectRef<Engine::UI::LayoutRect> _Target;
        float _Alpha = 0.75f;
        // Taps inside the hole also reach the element below.
        bool PropagateClickEvents = false;
        // Re-frame the target every frame it moved.
        bool ContinuosCheckRectPosition = false;
        // All must hold for the guide to show; none holds trivially.
        std::vector<std::shared_ptr<ScriptableAssets::ScriptableCondition>> _ShowCondition;
        bool _OwerideBlendGraphic = false;
        std::shared_ptr<Engine::Render::Sprite> _OwerideGraphic;
        bool _WithGuideImage = false;
        Engine::ObjectRef<Engine::SceneObject> _GuideImagePrefab;
        int _GuideAnimationTime = 0;
        bool _WithDescription = false;
        std::string _Description;
        Engine::Vector3 _DescriptionLocalPopsition;
        Engine::ObjectRef<Engine::SceneObject> _DescriptionPrefab;
        std::shared_ptr<Core::Settings::ScreenSettings> ScreenSettings;

        Engine::Vector3 folowObjectOffset;
        // Zero: the target's own scale.
        Engine::Vector3 overridenScale;

        Components::FocusedRectView* TutorialView() const { return _TutorialView->Get(); }
        Engine::SceneObject* Placeholder() const { return _tutorial->Get(); }
        Components::FollowComponent* GuideImage() const { return _guideImage->Get(); }
        Engine::UI::Text* DescriptionText() const { return _description->Get(); }

        void Init();
        void TargetChanged();
        void SetAlpha(float alpha);
        // The focus view's tap inside the hole.
        void Click(Engine::Vector3 position);
        void Destroy();

        virtual void Setup() = 0;
        virtual void OnClick() = 0;
        virtual void OnOutsideClick(Engine::Vector3 position) { (void)position; }
        virtual void Refresh() = 0;

    protected:
        OnboardingGuide() = default;
        OnboardingGuide(const OnboardingGuide&) = default;

        void OnEnable() override;
        void Update() override;
        void OnDestroy() override;

        // The conditions, then Setup and TargetChanged.
        void ShowSequence();
        bool ConditionsMet() const;
        void FrameTarget();

        Engine::Transient<Engine::ObjectRef<Components::FocusedRectView>> _TutorialView;
        Engine::Transient<Engine::ObjectRef<Engine::SceneObject>> _tutorial;
        Engine::Transient<Engine::ObjectRef<Components::FollowComponent>> _guideImage;
        Engine::Transient<Engine::ObjectRef<Engine::UI::Text>> _description;
        Engine::Transient<Engine::ObjectRef<Engine::UI::LayoutRect>> descriptionObject;
        Engine::Transient<int> _retries;

    private:
        void Attach(bool attach);
    };
} // namespace Korvel::Framework::TutorialManager::OnBoarding
