#pragma once

#include "framework/Singleton/SingletonStatics.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeNames.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <mutex>
#include <string>

namespace Korvel::Framework::Core::Singleton
{
    // The one instance of a scene component T (T derives from SingletonMono<T>), found in
    // the loaded scenes or created on an object of its own, and kept across scene loads.
    // Once the application quits or any T is destroyed, Instance answers null (with a
    // warning) for the rest of the run. A T that overrides OnDestroy or OnApplicationQuit
    // calls this class's version.
    template <typename T> class SingletonMono : public Engine::Behaviour<T>
    {
    public:
        static T* Instance()
        {
            auto& statics = Statics();
            if (statics.ShuttingDown)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<SingletonMono>().Warning(
                    "[Singleton] Instance '{}' already destroyed. Returning null.", FullTypeName());
                return nullptr;
            }
            std::lock_guard lock(statics.Lock);
            if (!Live(statics))
            {
                T* found = nullptr;
                if (auto* world = Engine::World::Current())
                    found = world->template FindObjectOfType<T>();
                if (found == nullptr)
                {
                    auto* object = Engine::SceneObject::Create(FullTypeName() + " (Singleton)");
                    found = object->template AddComponent<T>();
                }
                statics.Instance = Engine::ObjectRef<T>(found);
                Engine::KeepAcrossSceneLoads(found->Owner());
            }
            return statics.Instance.Get();
        }

        // Whether an instance is stored and its object still exists; finds and creates nothing.
        static bool IsInstanceValid() { return Live(Statics()); }

        // Names the object after T, without its namespace (what the editor's reset does).
        void Reset()
        {
            if (auto* owner = this->Owner())
                owner->SetName(Engine::Reflect::TypeNames::Simple(Engine::TypeInfo::Of<T>()));
        }

        // Back to "never used" (test fixtures; SingletonStatics::ResetAll does every type).
        static void ResetStatics()
        {
            auto& statics = Statics();
            std::lock_guard lock(statics.Lock);
            statics.ShuttingDown = false;
            statics.Instance = nullptr;
        }

    protected:
        SingletonMono() = default;
        SingletonMono(const SingletonMono&) = default;

        void OnApplicationQuit() override { Statics().ShuttingDown = true; }
        void OnDestroy() override { Statics().ShuttingDown = true; }

    private:
        struct StaticState
        {
            bool ShuttingDown = false;
            std::mutex Lock;
            Engine::ObjectRef<T> Instance;
        };

        static StaticState& Statics()
        {
            static StaticState* state = []
            {
                SingletonStatics::RegisterReset([] { ResetStatics(); });
                return new StaticState();
            }();
            return *state;
        }

        static bool Live(StaticState& statics)
        {
            T* stored = statics.Instance.Get();
            return stored != nullptr && stored->Owner() != nullptr && !stored->Owner()->IsDestroyed();
        }

        static std::string FullTypeName() { return Engine::Reflect::TypeNames::Full(Engine::TypeInfo::Of<T>()); }
    };
} // namespace Korvel::Framework::Core::Singleton
