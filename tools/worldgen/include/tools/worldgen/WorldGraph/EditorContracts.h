/*
 * Declares the interfaces between the generator and its editor. Definitions act as factories: one
 * creates tools for a tool bar, the other creates step modules, which schedule the generation
 * tasks. A node view provider likewise turns a graph node into a visual, which then builds its
 * elements under a given parent.
 */
#pragma once

#include "engine/async/Task.h"

#include <memory>
#include <string>

namespace Engine
{
    class SceneObject;
}

// What the generator's editor builds its tool bar, step buttons and node views from. The editor
// is not part of the tools; a user-interface element is a scene object here.
namespace Geodrift::WorldGraph
{
    class ConnectionGraphNode;
    class IGeodriftStepModule;
    class RegionGraphNode;
    class WorldGraphScene;

    class INodeVisual
    {
    public:
        virtual ~INodeVisual() = default;
        virtual void CreateGUI(Engine::SceneObject* parent) = 0;
    };

    class INodeViewProvider
    {
    public:
        virtual ~INodeViewProvider() = default;
        // Overloaded by node type, so the static type of the argument picks the view; the caller
        // owns the result.
        virtual std::unique_ptr<INodeVisual> CreateNodeView(const RegionGraphNode& node) = 0;
        virtual std::unique_ptr<INodeVisual> CreateNodeView(const ConnectionGraphNode& node) = 0;
    };

    class IGeodriftStepRunner
    {
    public:
        virtual ~IGeodriftStepRunner() = default;
        // The outcome arrives as a bool once the task is done, whereas an IGenerationTask reports
        // failure by throwing.
        virtual Engine::Task<bool> TryRunStepAsync() = 0;
    };

    class IGeodriftTool
    {
    public:
        virtual ~IGeodriftTool() = default;
        virtual void Init(WorldGraphScene* graphScene) = 0;
        // Separate from the destructor, so a tool can let go of its scene while the object itself
        // lives on.
        virtual void DeInit() = 0;
    };

    class IWorldGraphRepresentation
    {
    public:
        virtual ~IWorldGraphRepresentation() = default;
        virtual Engine::SceneObject* Root() = 0;
    };

    class GeodriftToolDefinition
    {
    public:
        virtual ~GeodriftToolDefinition() = default;
        virtual std::unique_ptr<IGeodriftTool> CreateTool(Engine::SceneObject* toolbar,
                                                          IWorldGraphRepresentation* representation) = 0;
    };

    class GeodriftStepModuleDefinition
    {
    public:
        virtual ~GeodriftStepModuleDefinition() = default;
        virtual std::string Name() const = 0;
        // Shared ownership matches GeodriftRunner, which takes its modules as shared pointers.
        virtual std::shared_ptr<IGeodriftStepModule> CreateModule() = 0;
    };
} // namespace Geodrift::WorldGraph
