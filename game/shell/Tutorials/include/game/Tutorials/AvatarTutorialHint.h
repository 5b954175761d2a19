#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/TutorialManager/OnBoarding/TutorialHint.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Tutorials
{
    // Who speaks a hint.
    enum class Avatar : int32_t
    {
        Castle = 0,
        Stronghold = 1,
        None = 2,
    };

    // The game's hint: beside the plain hint, a panel with a speaker's portrait and its own text.
    class AvatarTutorialHint
        : public Engine::Behaviour<AvatarTutorialHint, Korvel::Framework::TutorialManager::OnBoarding::TutorialHint>
    {
    public:
        using TutorialHint = Korvel::Framework::TutorialManager::OnBoarding::TutorialHint;

        Engine::ObjectRef<Engine::UI::Text> m_AvatarHint;
        Engine::ObjectRef<Engine::SceneObject> AvatarsHolder;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> CastleObjects;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> StrongholdObjects;

        // Hides the plain hint and shows the portrait panel with that speaker (none: text only).
        AvatarTutorialHint& WithAvatar(Avatar avatar);
        // Both texts, the panel's and the plain hint's.
        TutorialHint& WithText(const std::string& text) override;
        // The plain hint and the portrait panel.
        void Hide() override;
    };
} // namespace Scripts::Runtime::Tutorials
