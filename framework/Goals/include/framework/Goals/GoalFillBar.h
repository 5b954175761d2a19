#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/FillBar.h"
#include "framework/Components/TextAditionAnimationScript.h"
#include "framework/Goals/GoalValue.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Goals
{
    // A bar showing one goal: its name, description, icon, progress and claim button.
    template <typename T> class GoalFillBar : public Components::FillBar<Components::TexMeshAdditionAnimationScript>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> GoalGraphic;
        Engine::ObjectRef<Engine::UI::Text> Label;
        Engine::ObjectRef<Engine::UI::Text> DescriptionText;
        Engine::ObjectRef<Engine::UI::Text> ClaimLabel;
        Engine::ObjectRef<Engine::UI::Button> ClaimButton;
        // The id of the goal last shown.
        int32_t activeGoal = 0;

        virtual bool IsActive() = 0;
        virtual void Init() {}
        virtual void Claim() = 0;

        void ClaimClick() { Claim(); }

        // Hidden when there is no goal to show.
        void UpdateGoal()
        {
            if (auto goal = GetGoal())
                Refresh(*goal);
            else
                this->Owner()->SetActive(false);
        }

        virtual void Refresh(GoalValue<T>& goal)
        {
            this->Owner()->SetActive(true);
            this->SetFill(goal.Value.Value, goal.Goal->ValueToAchieve, false, 1);
            SetText(Label, GetGoalCaption(*goal.Goal));
            SetText(DescriptionText, GetGoalDescription(*goal.Goal));
            if (auto* graphic = GoalGraphic.Get())
                graphic->SetSprite(goal.Goal->Graphic ? goal.Goal->Graphic->Sprite() : nullptr);
            activeGoal = goal.Id();
            const bool finished = goal.Value.IsFinished;
            if (auto* button = ClaimButton.Get())
            {
                button->Owner()->SetActive(finished);
                if (finished)
                    button->SetInteractable(!goal.Value.IsClaimed);
            }
            if (auto* filler = this->FillerImage.Get())
                filler->Owner()->SetActive(!finished);
            SetClaimLable(goal);
        }

        virtual void SetClaimLable(GoalValue<T>& goal)
        {
            SetText(ClaimLabel, goal.Value.IsClaimed ? "Claimed" : "Claim");
        }

    protected:
        virtual std::string GetGoalCaption(const T& goal) = 0;
        virtual std::string GetGoalDescription(const T& goal) = 0;
        virtual std::shared_ptr<GoalValue<T>> GetGoal() = 0;

        void Awake() override
        {
            if (auto* button = ClaimButton.Get())
                button->onClick.AddListener(Engine::Delegate<void()>(this, &GoalFillBar::ClaimClick));
        }
        void Start() override
        {
            if (IsActive())
                Init();
        }
        void OnEnable() override
        {
            if (IsActive())
                UpdateGoal();
        }

        static void SetText(const Engine::ObjectRef<Engine::UI::Text>& text, std::string value)
        {
            if (auto* shown = text.Get())
                shown->SetText(std::move(value));
        }
    };
} // namespace Korvel::Framework::Goals
