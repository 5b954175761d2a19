#include "game/Boothstrap/StartFailurePopup.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Boothstrap/ZelvanGameContext.h"
#include "game/BoothstrapCore/ZelvanStandAloneErrorPopup.h"

namespace Scripts::Runtime::Boothstrap
{
    namespace
    {
        using TextReference = Korvel::Framework::Core::Localization::TextReference;

        // Above every other entry: nothing else matters once the start has failed.
        constexpr int32_t StartFailurePriority = 1000;
        const int s_Instigator = 0;

        // The reason is shown as it is, even where it looks like a text key.
        TextReference Literal(const std::string& text)
        {
            if (text.find("$[") == std::string::npos)
                return TextReference::Create(text);
            TextReference reference(nullptr, text);
            reference.Type = Korvel::Framework::Core::Localization::TextReferenceType::String;
            return reference;
        }

        ZelvanStandAloneErrorPopup* FindPopup()
        {
            if (ZelvanGameContext* context = ZelvanGameContext::Instance())
                if (ZelvanStandAloneErrorPopup* popup = context->m_ErrorPopup.Get())
                    return popup;
            Engine::World* world = Engine::World::Current();
            return world != nullptr ? world->FindObjectOfType<ZelvanStandAloneErrorPopup>(true) : nullptr;
        }

        ZelvanStandAloneErrorPopup* MakePopup()
        {
            const Engine::TemplateRegistry::Entry* entry = Engine::TemplateRegistry::Find(ErrorPopupCanvasTemplate);
            Engine::Runtime* runtime = Engine::Runtime::Current();
            if (entry == nullptr || !entry->Build || runtime == nullptr)
                return nullptr;
            // Without a first scene there is no scene to show it in.
            if (runtime->GetWorld().ActiveScene() == nullptr)
                runtime->GetWorld().SetActiveScene(runtime->Scenes().CreateScene("StartFailure"));
            Engine::SceneObject* original = entry->Build();
            if (original == nullptr)
                return nullptr;
            Engine::SceneObject* copy = Engine::Instantiate(original);
            Engine::DestroyNow(original);
            return copy->GetComponentInChildren<ZelvanStandAloneErrorPopup>(true);
        }
    } // namespace

    ZelvanStandAloneErrorPopup* ShowStartFailure(const std::string& reason)
    {
        ZelvanStandAloneErrorPopup* popup = FindPopup();
        if (popup == nullptr)
            popup = MakePopup();
        if (popup == nullptr)
            return nullptr;
        // A reason may be written to follow "cannot start: "; on its own it begins a sentence.
        std::string message = reason;
        if (!message.empty() && message.front() >= 'a' && message.front() <= 'z')
            message.front() = static_cast<char>(message.front() - 'a' + 'A');
        popup->Push(&s_Instigator, StartFailurePriority, Literal("The game cannot start"), Literal(message));
        return popup;
    }
} // namespace Scripts::Runtime::Boothstrap
