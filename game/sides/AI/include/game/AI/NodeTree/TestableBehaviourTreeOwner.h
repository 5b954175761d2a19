#pragma once

#include "engine/bt/GraphOwner.h"

namespace Scripts::AI::NodeTree
{
    // The graph owner of the graph brain's agent; tests reach the running graph through it.
    class TestableBehaviourTreeOwner : public Engine::Bt::GraphOwner
    {
    public:
        // The running instance of that graph, or null when another one (or none) runs.
        Engine::Bt::GraphInstance* GetGraphInstance(const Engine::Bt::GraphRef& graph) const
        {
            Engine::Bt::GraphInstance* instance = Instance();
            return instance != nullptr && instance->Asset() == graph ? instance : nullptr;
        }

        std::shared_ptr<Engine::Component> Clone() const override
        {
            auto copy = std::make_shared<TestableBehaviourTreeOwner>();
            copy->SetRepetition(Repetition());
            return copy;
        }
    };
} // namespace Scripts::AI::NodeTree
