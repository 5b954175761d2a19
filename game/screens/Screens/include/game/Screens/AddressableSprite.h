#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Screens
{
    // A picture (an interface image, a sprite renderer: anything with SetSprite) whose sprite
    // comes from an asset reference. The loader's own loads go through the catalogue, which
    // caches the asset; they are neither kept nor released here. Only the reference shown last
    // puts its sprite on the target: a load that completes after a newer Set (recycled rows) or
    // after Release is dropped, and one that finds the target gone releases the loader.
    template <typename TTarget> class AddressableSprite
    {
    public:
        explicit AddressableSprite(TTarget* target) : m_State(std::make_shared<State>()) { m_State->Target = target; }
        ~AddressableSprite() { m_State->Forget(); }
        AddressableSprite(const AddressableSprite&) = delete;
        AddressableSprite& operator=(const AddressableSprite&) = delete;

        // Ends once the sprite is on the target (or the load was overtaken); fails with the
        // load's error. An empty reference clears the picture.
        Engine::Task<> Set(const Engine::AssetRef& reference)
        {
            State& state = *m_State;
            if (state.Current && state.Current->Key() == reference.Key())
                return Engine::Task<>::CompletedTask();
            state.Forget();
            if (reference.Key().empty())
            {
                Release();
                return Engine::Task<>::CompletedTask();
            }
            state.Current = std::make_unique<Engine::AssetRef>(reference);
            const uint64_t generation = ++state.Generation;
            // Loaded already through the very reference: no need to wait.
            if (reference.HasOperation() && reference.OperationHandle().Succeeded())
                if (auto asset = std::dynamic_pointer_cast<Engine::SpriteAsset>(reference.Asset()))
                {
                    if (TTarget* target = state.Target.Get())
                        target->SetSprite(asset->Sprite());
                    return Engine::Task<>::CompletedTask();
                }
            return Load(m_State, generation,
                        Engine::Catalog::Current().LoadAsync<Engine::SpriteAsset>(reference.Key()));
        }

        // Forgets the reference and clears the target.
        void Release()
        {
            m_State->Forget();
            if (TTarget* target = m_State->Target.Get())
                target->SetSprite(nullptr);
        }

        // The key of the reference shown (or loading); "" for none.
        std::string ShownKey() const { return m_State->Current ? m_State->Current->Key() : std::string(); }

    private:
        struct State
        {
            Engine::ObjectRef<TTarget> Target;
            std::unique_ptr<Engine::AssetRef> Current;
            // Moves on with every new reference, so an overtaken load can tell.
            uint64_t Generation = 0;

            void Forget()
            {
                Current.reset();
                ++Generation;
            }
        };

        static Engine::Task<> Load(std::weak_ptr<State> weak, uint64_t generation,
                                   Engine::AssetOp<Engine::SpriteAsset> load)
        {
            const std::shared_ptr<Engine::SpriteAsset> asset = co_await load;
            const std::shared_ptr<State> state = weak.lock();
            if (!state || state->Generation != generation)
                co_return;
            if (!load.Succeeded() || asset == nullptr)
                throw std::runtime_error("The sprite '" + load.Key() + "' could not be loaded: " + load.Error());
            TTarget* target = state->Target.Get();
            if (target == nullptr)
            {
                state->Forget();
                co_return;
            }
            target->SetSprite(asset->Sprite());
        }

        std::shared_ptr<State> m_State;
    };
} // namespace Scripts::Runtime::Screens
