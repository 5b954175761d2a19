/*
 * Shows, hides and styles a step's hint through virtual calls, so a subclass supplied by the
 * overlay template's `buildHint` can replace how each is done.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Text.h"

#include <string>

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    // The hint text of a step.
    class TutorialHint : public Engine::Behaviour<TutorialHint>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> HintText;

        virtual void Show();
        virtual void Hide();
        // Returns a hint reference, so text, font size and position can be set in one chained
        // expression.
        virtual TutorialHint& WithText(const std::string& text);
        virtual TutorialHint& WithFontSize(int size);
        virtual TutorialHint& WithPosition(Engine::Vector3 position);
    };
} // namespace Korvel::Framework::TutorialManager::OnBoarding
