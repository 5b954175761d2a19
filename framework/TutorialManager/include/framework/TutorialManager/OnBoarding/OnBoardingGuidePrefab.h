#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/TutorialManager/ImageMask.h"
#include "framework/TutorialManager/OnBoarding/OnboardingGuide.h"

#include <vector>

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    // A guide its owner drives from code: it sets the target, masks, texts and buttons, and
    // hears the taps.
    class OnBoardingGuidePrefab : public Engine::Behaviour<OnBoardingGuidePrefab, OnboardingGuide>
    {
    public:
        // Raised with the guide and the framed target.
        Engine::Event<OnBoardingGuidePrefab*, Engine::UI::LayoutRect*> OnClickEvent;
        Engine::Event<OnBoardingGuidePrefab*, Engine::UI::LayoutRect*> OnOutsideClickEvent;
        Engine::ObjectRef<Engine::UI::Button> NextButton;
        Engine::ObjectRef<Engine::UI::Button> SkipButton;

        const std::vector<Engine::ObjectRef<Engine::UI::Image>>& MultipleMasks() const { return *multipleMasks; }

        // Back to the hole's shape saved by the last shaped target.
        void SetTarget(Engine::UI::LayoutRect* transform);
        // Shaped by `overideGraphic`; the shape the guide had is kept for the next plain target.
        void SetTarget(Engine::UI::LayoutRect* transform, std::shared_ptr<Engine::Render::Sprite> overideGraphic);
        void SetMultipleMasks(const std::vector<ImageMask>& masks);
        void CelearMultipleMasks();
        void SetDescription(const std::string& descritpion, int textSize);
        void SetDescriptionPosition(Engine::Vector3 loaclPosition);
        void ShowNextButton(bool show);
        void ShowSkipButton(bool show);
        void SetNextButtoPosition(Engine::Vector3 loaclPosition);
        void SetGuidImageTarget(Engine::Transform* transform);
        void SetFollowObjectOffset(Engine::Vector3 offset) { folowObjectOffset = offset; }
        void SetOverridenScale(Engine::Vector3 scale) { overridenScale = scale; }

        void Setup() override {}
        void OnClick() override;
        void OnOutsideClick(Engine::Vector3 position) override;
        void Refresh() override;

    protected:
        void Awake() override;

        bool currentOveride = false;
        std::shared_ptr<Engine::Render::Sprite> currentOverideGraphic;
        Engine::Transient<std::vector<Engine::ObjectRef<Engine::UI::Image>>> multipleMasks;
    };
} // namespace Korvel::Framework::TutorialManager::OnBoarding
