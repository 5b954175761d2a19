/*
 * Resolves a stored key to the UnitEffectPrefab component on a loaded scene object, and converts
 * such references to and from JSON. Asset loads on first use, waits for the load and remembers the
 * component, so later calls are cheap. An unset key or an object without the component gives null
 * instead of an error.
 */
#include "game/Effects/UnitEffectPrefabReference.h"

#include "game/Effects/UnitEffectPrefab.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"

#include <algorithm>
#include <cctype>

namespace Scripts::Runtime::Effects
{
    namespace
    {
        UnitEffectPrefab* EffectOn(const std::shared_ptr<Engine::Object>& asset)
        {
            auto* tree = dynamic_cast<Engine::SceneObject*>(asset.get());
            return tree != nullptr && !tree->IsDestroyed() ? tree->GetComponent<UnitEffectPrefab>() : nullptr;
        }
    } // namespace

    bool UnitEffectPrefabReference::IsSet() const
    {
        const std::string& key = Key();
        // A key of only spaces counts as unset. The cast matters because isspace is undefined for
        // negative char values.
        return std::any_of(key.begin(), key.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
    }

    UnitEffectPrefab* UnitEffectPrefabReference::Asset()
    {
        if (!IsSet())
            return nullptr;
        // The remembered component is an object reference, so once the template is destroyed this
        // falls through and looks it up again.
        if (UnitEffectPrefab* cached = m_Component->Get())
            return cached;
        // An operation already started, for example by a preload, is reused instead of starting a
        // second one.
        if (!HasOperation())
            LoadAssetAsync<Engine::SceneObject>();
        // Effect templates are normally loaded with the battle; one that is not blocks here.
        OperationHandle().Complete();
        UnitEffectPrefab* effect = EffectOn(Engine::AssetRef::Asset());
        *m_Component = Engine::ObjectRef<UnitEffectPrefab>(effect);
        return effect;
    }

    // Unlike Asset, this loads nothing: it only tells whether the given object could serve as a
    // template.
    bool UnitEffectPrefabReference::ValidateAsset(const Engine::Object* asset)
    {
        const auto* tree = dynamic_cast<const Engine::SceneObject*>(asset);
        return tree != nullptr && tree->GetComponent<UnitEffectPrefab>() != nullptr;
    }
} // namespace Scripts::Runtime::Effects

// An empty key becomes null, which Read turns back into a default reference, so the two are a
// matching pair.
void Engine::Reflect::JsonConverter<Scripts::Runtime::Effects::UnitEffectPrefabReference>::Write(
    const Scripts::Runtime::Effects::UnitEffectPrefabReference& value, Json::Any& out)
{
    if (value.Key().empty())
        out = nullptr;
    else
        out = value.Key();
}

// Null and text are the two accepted forms; a number, object or other value throws FormatError and
// leaves the target unchanged.
void Engine::Reflect::JsonConverter<Scripts::Runtime::Effects::UnitEffectPrefabReference>::Read(
    const Json::Any& in, Scripts::Runtime::Effects::UnitEffectPrefabReference& value)
{
    if (in.is_null())
        value = Scripts::Runtime::Effects::UnitEffectPrefabReference();
    else if (in.is_string())
        value = Scripts::Runtime::Effects::UnitEffectPrefabReference(in.get<std::string>());
    else
        throw FormatError("", "an effect reference is an address text or null");
}
