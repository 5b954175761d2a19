/*
 * Puts a portrait next to the tutorial hint and keeps it in step with the base hint. WithAvatar
 * turns on the holder and one of two object groups, WithText writes to two places, and Hide
 * switches the holder off again. WithText returns the base type, so in a chain WithAvatar has to
 * come first.
 */
#include "game/Tutorials/AvatarTutorialHint.h"

#include "framework/Extensions/MonoExtensions.h"

namespace Scripts::Runtime::Tutorials
{
    namespace MonoExtensions = Korvel::Framework::Core::Extensions::MonoExtensions;

    namespace
    {
        void SetGroupActive(const std::vector<Engine::ObjectRef<Engine::SceneObject>>& group, bool active)
        {
            // References whose object is gone give null and are skipped, so a half-filled group
            // still works.
            for (const auto& object : group)
                if (auto* live = object.Get())
                    live->SetActive(active);
        }
    } // namespace

    AvatarTutorialHint& AvatarTutorialHint::WithAvatar(Avatar avatar)
    {
        // The base version is named explicitly: the override would also switch off the holder that
        // is activated next.
        TutorialHint::Hide();
        if (auto* holder = AvatarsHolder.Get())
            MonoExtensions::Activate(holder);
        // Each case sets both groups, so changing from Castle to Stronghold leaves no Castle
        // object showing.
        switch (avatar)
        {
        case Avatar::Castle:
            SetGroupActive(CastleObjects, true);
            SetGroupActive(StrongholdObjects, false);
            break;
        case Avatar::Stronghold:
            SetGroupActive(CastleObjects, false);
            SetGroupActive(StrongholdObjects, true);
            break;
        case Avatar::None:
            SetGroupActive(CastleObjects, false);
            SetGroupActive(StrongholdObjects, false);
            break;
        }
        return *this;
    }

    AvatarTutorialHint::TutorialHint& AvatarTutorialHint::WithText(const std::string& text)
    {
        if (auto* label = m_AvatarHint.Get())
            label->SetText(text);
        return TutorialHint::WithText(text);
    }

    void AvatarTutorialHint::Hide()
    {
        TutorialHint::Hide();
        if (auto* holder = AvatarsHolder.Get())
            MonoExtensions::Deactivate(holder);
    }
} // namespace Scripts::Runtime::Tutorials
