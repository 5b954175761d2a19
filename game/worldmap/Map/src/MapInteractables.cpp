/*
 * Collects the interactable objects of a map, matches them by id with their settings records,
 * passes start, ticks and teardown on to them and tells what kind of object an id is. Two parallel
 * lists hold, at the same index, the interface pointer and an engine reference to its component;
 * the reference shows whether the pointer may still be used. An object's destroyed event takes it
 * out of both lists. Reload rebuilds them, at the first need in SetupInteractableSettings and
 * again in Initialize.
 */
#include "game/Map/Interactables/MapInteractables.h"

#include "engine/core/SceneObject.h"
#include "game/Interaction/IMapPortal.h"
#include "game/Map/Interactables/InteractablesHelper.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Scripts::Runtime::Map::Interactables
{
    using Interaction::IMapInteractable;

    // A configured list with at least one entry is the only source, even if its entries yield
    // nothing; the children are searched only when it is empty. The two are not merged.
    void MapInteractables::Reload()
    {
        m_Interactables.clear();
        m_Components.clear();
        // Set even if nothing is found, so SetupInteractableSettings does not search again.
        m_Collected = true;
        const auto add = [this](IMapInteractable* object)
        {
            if (object == nullptr || object->MonoObject() == nullptr)
                return;
            // Both lists grow together; everything else here relies on equal indexes.
            m_Interactables.push_back(object);
            m_Components.emplace_back(object->MonoObject());
        };
        if (!m_MonoInteractables.empty())
        {
            for (const auto& entry : m_MonoInteractables)
            {
                Engine::Component* component = entry.Get();
                if (component == nullptr)
                    continue;
                // The entry may be the interactable itself or another component on the same scene
                // object, in which case the owner is asked for it.
                auto* object = dynamic_cast<IMapInteractable*>(component);
                if (object == nullptr && component->Owner() != nullptr)
                    object = component->Owner()->GetComponent<IMapInteractable>();
                add(object);
            }
            return;
        }
        if (Owner() == nullptr)
            return;
        for (IMapInteractable* object : Owner()->GetComponentsInChildren<IMapInteractable>(false))
            add(object);
    }

    void MapInteractables::SetupInteractableSettings(const MapInteractablesSettings* newSettings)
    {
        // Only the pointer is kept, so the settings have to outlive the later queries. Null is
        // accepted and leaves the queries without records.
        m_Settings = newSettings;
        // Settings may arrive before Initialize, so the objects are collected here if that has not
        // happened yet.
        if (!m_Collected)
            Reload();
        if (m_Settings == nullptr)
            return;

        std::unordered_map<int32_t, IMapInteractable*> byId;
        for (size_t i = 0; i < m_Interactables.size(); ++i)
        {
            // An object destroyed without telling is no longer asked.
            if (m_Components[i].Get() == nullptr)
                continue;
            IMapInteractable* object = m_Interactables[i];
            // Ids must be unique among the living objects. With two objects of id 12 the second
            // one throws, before any object has received its settings.
            if (!byId.emplace(object->Id(), object).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                            std::to_string(object->Id()));
        }

        // A record whose id no object on the map carries is passed over silently.
        const auto hand = [&byId](const auto& records)
        {
            for (const auto& record : records)
                if (auto found = byId.find(record.Id()); found != byId.end())
                    InteractablesHelper::LoadSettingsForObject(*found->second, record);
        };
        hand(m_Settings->Battles);
        // The pick-up steps live below the map's records and take the record's pick-up with its kind.
        for (const ResourceInteractableSettings& record : m_Settings->Resources)
            if (auto found = byId.find(record.Id()); found != byId.end())
            {
                // Not every record yields a pick-up; the record itself is loaded either way.
                if (std::optional<Interaction::PickupSettings> pickup = InteractablesHelper::PickupOf(record))
                    InteractablesHelper::LoadSettings(*found->second, *pickup);
                InteractablesHelper::LoadSettingsForObject(*found->second, record);
            }
        hand(m_Settings->Chests);
    }

    void MapInteractables::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        Reload();
        m_Updateables.clear();
        // A copy is walked, because an object's Initialize may lead to ObjectDestroyed, which
        // erases from the member list.
        const std::vector<IMapInteractable*> objects = m_Interactables;
        for (IMapInteractable* object : objects)
        {
            if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(object))
                initializable->Initialize(context);
            Engine::SceneObject* owner = object->MonoObject()->Owner();
            // Every updateable component on the object's owner is collected, not just the
            // interactable itself.
            if (owner != nullptr)
                for (auto* updateable : owner->GetComponents<Korvel::Framework::Core::IUpdateable>())
                    m_Updateables.push_back(updateable);
            // DeInitialize removes the subscription with a handler built from the same object and
            // method, so the two have to match.
            object->OnDestroyed().Add(
                Engine::Event<IMapInteractable*>::Handler(this, &MapInteractables::ObjectDestroyed));
        }
    }

    void MapInteractables::DeInitialize()
    {
        for (size_t i = 0; i < m_Interactables.size(); ++i)
        {
            // A reference that has gone empty means the interface pointer must not be touched, not
            // even to unsubscribe.
            Engine::Component* component = m_Components[i].Get();
            if (component == nullptr || component->Owner() == nullptr)
                continue;
            m_Interactables[i]->OnDestroyed().Remove(
                Engine::Event<IMapInteractable*>::Handler(this, &MapInteractables::ObjectDestroyed));
            // An object that takes the context de-initializes its own steps.
            if (auto* self = dynamic_cast<Boothstrap::IInitializableContext*>(m_Interactables[i]))
                self->DeInitialize();
            else
                for (auto* initializable : component->Owner()->GetComponents<Boothstrap::IInitializableContext>())
                    initializable->DeInitialize();
        }
    }

    void MapInteractables::OnUpdate()
    {
        // A tick may destroy its object: walk a copy.
        const std::vector<Korvel::Framework::Core::IUpdateable*> updateables = m_Updateables;
        // The copy may hold pointers to objects destroyed by an earlier tick. They are only
        // compared with the current list, and called only if still in it.
        for (auto* updateable : updateables)
            if (std::find(m_Updateables.begin(), m_Updateables.end(), updateable) != m_Updateables.end())
                updateable->OnUpdate();
    }

    void MapInteractables::ObjectDestroyed(IMapInteractable* object)
    {
        const auto at = std::find(m_Interactables.begin(), m_Interactables.end(), object);
        if (at != m_Interactables.end())
        {
            // The index is worked out before the erase, which invalidates the iterator, and is
            // then used for the second list.
            const auto index = at - m_Interactables.begin();
            if (Engine::Component* component = m_Components[static_cast<size_t>(index)].Get())
                if (Engine::SceneObject* owner = component->Owner())
                    for (auto* updateable : owner->GetComponents<Korvel::Framework::Core::IUpdateable>())
                        std::erase(m_Updateables, updateable);
            m_Interactables.erase(at);
            m_Components.erase(m_Components.begin() + index);
        }
        // Passed on to listeners even if the object was not in the list.
        m_OnDestroyed.Invoke(object);
    }

    // The settings records decide first. An id they do not know is looked up among the living
    // objects, where a portal is recognised by its component and not by a record.
    MapInetractableType MapInteractables::GetObjectType(int32_t objectId) const
    {
        const MapInetractableType type =
            m_Settings != nullptr ? m_Settings->GetInteractableType(objectId) : MapInetractableType::Other;
        if (type != MapInetractableType::Other)
            return type;
        for (size_t i = 0; i < m_Interactables.size(); ++i)
        {
            Engine::Component* component = m_Components[i].Get();
            // The reference is tested first, since Id may only be asked of a living object.
            if (component == nullptr || m_Interactables[i]->Id() != objectId)
                continue;
            if (component->Owner() != nullptr && component->Owner()->GetComponent<Interaction::IMapPortal>() != nullptr)
                return MapInetractableType::Portal;
            // Ids are unique, so the first living match settles it and the search ends with Other.
            break;
        }
        return MapInetractableType::Other;
    }

    // Empty both when no settings are set and when the id is not a building's.
    std::optional<InteractableBuildingType> MapInteractables::GetBuildingType(int32_t id) const
    {
        return m_Settings != nullptr ? m_Settings->GetBuildingType(id) : std::nullopt;
    }
} // namespace Scripts::Runtime::Map::Interactables
