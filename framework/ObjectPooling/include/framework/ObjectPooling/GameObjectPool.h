#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Korvel::Framework::Core::ObjectPooling
{
    class PoolableGameObject;

    // One scene-wide pool of objects keyed by an item-type string, parked under the
    // pool's object, which hides itself before its first frame.
    class GameObjectPool : public Engine::Behaviour<GameObjectPool>
    {
    public:
        // The pool made last; null when there is none (or it was destroyed).
        static GameObjectPool* Instance() { return s_Instance.Get(); }
        static void ResetInstance() { s_Instance.Reset(); }

        // Makes an empty list for the type when there is none; true when it holds an object.
        bool _hasType(const std::string& type);
        // Parks the object under the pool, at the world origin.
        void _push(PoolableGameObject* tile);
        // Takes the first free object of the type; std::out_of_range when there is none
        // (test _hasType first).
        PoolableGameObject* _pop(const std::string& type);
        // Takes the first free object of the type that `accepts` takes; the others stay where
        // they are. Null when none does.
        PoolableGameObject* _pop(const std::string& type,
                                 const std::function<bool(const PoolableGameObject&)>& accepts);

    protected:
        void Awake() override;
        void Start() override;

    private:
        Engine::Transient<std::map<std::string, std::vector<Engine::ObjectRef<PoolableGameObject>>>> m_poolDict;
        static Engine::ObjectRef<GameObjectPool> s_Instance;
    };

    // An object the scene-wide pool can take back.
    class PoolableGameObject : public Engine::Behaviour<PoolableGameObject>
    {
    public:
        const std::string& _itemType() const { return m_ItemType; }
        void _init(std::string itemType) { m_ItemType = std::move(itemType); }
        // Back to the pool when there is one; otherwise its object is destroyed.
        virtual void _destroy();

    private:
        std::string m_ItemType;
    };
} // namespace Korvel::Framework::Core::ObjectPooling
