#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Screens/IScreenOperation.h"

namespace Korvel::Framework::Screens
{
    class IScreenHolder;
    class IScreenView;
} // namespace Korvel::Framework::Screens

namespace Korvel::Framework::Screens::Core
{
    class IScreenContext;
    class IScreenLoader;

    // The stack's handle on one screen class: it loads and drives the class's single screen
    // and is the show operation the stack queues.
    class IScreenItem : public virtual IScreenOperation<>
    {
    public:
        // Given once by the stack that makes the item.
        virtual void SetDependencies(IScreenHolder& screenHolder, IScreenContext& sceneContext,
                                     IScreenLoader& screenLoader) = 0;
        // Loads and initialises the screen the first time; at once afterwards.
        virtual Engine::Task<> Initialize() = 0;
        virtual void DeInitialize() = 0;
        virtual bool AddOnTop() const = 0;
        virtual const Engine::TypeInfo& GetScreenType() const = 0;
        virtual Engine::Task<> ShowAsync() = 0;
        virtual void ShowInstant(bool willBeOnTop, int stackPositionFromTop) = 0;
        virtual void BeforeHide(bool stayOnStack, int stackPositionFromTop) = 0;
        virtual Engine::Task<> HideAsync(int stackPositionFromTop) = 0;
        virtual void HideInstant(bool stayOnStack, int stackPositionFromTop) = 0;
        virtual bool IsTransparent() const = 0;
        virtual bool IsInitialized() const = 0;
        virtual bool HasOwnBackground() const = 0;
        virtual void OnUpdate(float time) = 0;
        virtual void SetOnTop(bool isOnTop) = 0;
        virtual void BeginOperation(bool addOnTop) = 0;
        virtual void EndShowOperation() = 0;
        virtual bool OnCanHideScreen(bool isTopScreen) = 0;
        // Null until the screen is loaded.
        virtual IScreenView* GetScreen() const = 0;
    };
} // namespace Korvel::Framework::Screens::Core
