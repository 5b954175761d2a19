#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Methods.h"
#include "engine/reflect/TypeRegistry.h"

#include <any>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Scene documents (content/scenes/*.scene.json): an object tree whose components are created
// by type name, with their designer fields set from the document.
//
//     { "name": "Startup",
//       "objects": [
//         { "name": "GameContext", "active": true,
//           "components": [ { "$type": "ZelvanGameContext", "m_LoadingBar": "#/LoadingCanvas/Bar:SceneLoadingBar",
//                             "m_SoundManager": "audio/SoundManager", "m_LoadingClearDelayMilliseconds": 500 } ],
//           "children": [ { "name": "Core", "components": [ { "$type": "ZelvanServicesInstaller" } ] } ] },
//         { "name": "LoadingCanvas", "template": "ui/LoadingCanvas" } ] }
//
// - An object has a "name" and optionally "active", "layer", "tag", "position" ([x, y] or
//   [x, y, z], under its parent), "components" and "children". "template" copies the
//   template registered under that address in its place (with the object's name); its
//   "components" and "children" are added to the copy.
// - A component entry names its class in "$type" (a class registered here) and may say
//   "enabled": false. Its other keys are its designer fields:
//   - "#/A/B" is the object B under the root object A of the same scene, "#/A/B:Type" the
//     component of that registered class on it (for an object-reference field); null is none;
//   - a plain string in an asset-reference field is an address;
//   - a designer event (a control's click, a behaviour's action) is a list of listeners,
//     each { "target": "#/A/B:Type", "method": "Name" }: a method the class Type offers
//     (Reflect::DescribeMethods) taking the event's arguments; they replace the bound ones;
//   - lists are arrays, records objects, anything else as the field-based JSON reads it.
//   Keys the component does not know are ignored.
// - References are resolved once every object of the document exists, so they may point
//   forwards; every hook (creation, enabling) runs only when the scene is activated.
// - A field reader may leave work for after the references (SceneFields::AfterReferences),
//   such as laying out objects under a referenced parent; it runs before any hook too.
namespace Engine
{
    class Scene;
    class SceneManager;

    // What is wrong with a document, with the place: "scenes/Startup: objects[0] 'GameContext':
    // components[1]: unknown component type 'Foo'".
    class SceneDocumentError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // Specialise for a field type that a document writes in a shape of its own:
    //     template <> struct Engine::SceneValue<TextReference>
    //     {
    //         static void Read(const Reflect::Json::Any& json, TextReference& value);  // throws on a bad shape
    //     };
    template <typename T> struct SceneValue;

    namespace detail
    {
        template <typename T> struct IsObjectRef : std::false_type
        {
        };
        template <typename U> struct IsObjectRef<ObjectRef<U>> : std::true_type
        {
            using Target = U;
        };

        template <typename T> struct IsVector : std::false_type
        {
        };
        template <typename E, typename A> struct IsVector<std::vector<E, A>> : std::true_type
        {
        };

        template <typename T>
        concept HasSceneValue = requires(const Reflect::Json::Any& json, T& value)
        {
            SceneValue<T>::Read(json, value);
        };

        // A method of any component class seen through its Component base, so that one
        // type-erased table serves every class.
        template <typename L> struct ListenerMethod;
        template <typename... Args> struct ListenerMethod<Delegate<void(Args...)>>
        {
            using Type = void (Component::*)(Args...);
        };

        // Seen through the Component base, which the method's own class must derive from (a
        // member of any other base cannot be reached that way).
        template <typename C, typename... Args> std::any ComponentMethod(void (C::*member)(Args...))
        {
            static_assert(std::is_base_of_v<Component, C>,
                          "a method offered to designer events belongs to a component class");
            return std::any(static_cast<void (Component::*)(Args...)>(member));
        }

        // An event whose bound listeners are a target component and one of its methods.
        template <typename T>
        concept DesignerEvent = requires(T& event, Component* target,
                                         typename ListenerMethod<typename T::Listener>::Type method)
        {
            event.Bind(target, method);
            event.ClearBound();
        };

        // What a document build keeps while it runs: where it is (for errors) and the
        // references still to resolve.
        class SceneBuild
        {
        public:
            using Resolve = std::function<void(SceneBuild&)>;

            explicit SceneBuild(Scene& scene, std::string source);

            Scene& GetScene() { return m_Scene; }
            [[noreturn]] void Fail(const std::string& where, const std::string& what) const;
            void Defer(Resolve resolve) { m_Deferred.push_back(std::move(resolve)); }
            // Runs after every reference of the document is resolved, in the order left.
            void AfterReferences(std::function<void()> work) { m_After.push_back(std::move(work)); }
            void ResolveAll();

            // "#/A/B[:Type]" -> the object and the type name (empty when none); throws for a
            // text that is not such a reference or names no object.
            SceneObject* FindObject(const std::string& where, const std::string& reference, std::string& typeName);
            // The component of the registered class on the object, or null.
            Component* FindComponent(const std::string& where, SceneObject& object, const std::string& typeName);
            // The method the registered class offers under the name (a `void (Component::*)(...)`
            // in the any); throws when it offers none of that name.
            const std::any& FindMethod(const std::string& where, const std::string& typeName,
                                       const std::string& methodName);

        private:
            Scene& m_Scene;
            std::string m_Source;
            std::vector<Resolve> m_Deferred;
            std::vector<std::function<void()>> m_After;
        };

        template <typename M>
        void ReadValue(const Reflect::Json::Any& json, M& member, SceneBuild& build, const std::string& where);

        template <typename U>
        void ReadReference(const Reflect::Json::Any& json, ObjectRef<U>& member, SceneBuild& build,
                           const std::string& where)
        {
            if (json.is_null())
            {
                member.Reset();
                return;
            }
            if (!json.is_string())
                build.Fail(where, "an object reference is a text \"#/path\" or \"#/path:Type\"");
            build.Defer(
                [&member, reference = json.get<std::string>(), where](SceneBuild& at)
                {
                    std::string typeName;
                    SceneObject* object = at.FindObject(where, reference, typeName);
                    U* target = nullptr;
                    if (!typeName.empty())
                    {
                        Component* component = at.FindComponent(where, *object, typeName);
                        if (component == nullptr)
                            at.Fail(where, "no component " + typeName + " on '" + reference + "'");
                        target = dynamic_cast<U*>(component);
                        if (target == nullptr)
                            at.Fail(where, "the component at '" + reference + "' does not fit the field");
                    }
                    else if constexpr (std::is_same_v<U, SceneObject>)
                    {
                        target = object;
                    }
                    else if constexpr (std::is_polymorphic_v<U>)
                    {
                        target = object->template GetComponent<U>();
                        if (target == nullptr)
                            at.Fail(where, "no fitting component on '" + reference + "'");
                    }
                    else
                    {
                        at.Fail(where, "'" + reference + "' needs a component type");
                    }
                    member = ObjectRef<U>(target);
                });
        }

        template <typename M>
        void ReadEvent(const Reflect::Json::Any& json, M& member, SceneBuild& build, const std::string& where)
        {
            using Method = typename ListenerMethod<typename M::Listener>::Type;
            if (!json.is_array())
                build.Fail(where, "an event is an array of { \"target\": \"#/path:Type\", \"method\": \"Name\" }");
            struct Listener
            {
                std::string Target;
                std::string Method;
                std::string Where;
            };
            std::vector<Listener> listeners;
            for (size_t i = 0; i < json.size(); ++i)
            {
                const auto& entry = json[i];
                const std::string at = where + "[" + std::to_string(i) + "]";
                const auto target = entry.is_object() ? entry.find("target") : entry.end();
                const auto method = entry.is_object() ? entry.find("method") : entry.end();
                if (!entry.is_object() || target == entry.end() || !target->is_string() || method == entry.end() ||
                    !method->is_string())
                    build.Fail(at, "a listener is { \"target\": \"#/path:Type\", \"method\": \"Name\" }");
                listeners.push_back({target->template get<std::string>(), method->template get<std::string>(), at});
            }
            build.Defer(
                [&member, listeners = std::move(listeners)](SceneBuild& at)
                {
                    member.ClearBound();
                    for (const auto& listener : listeners)
                    {
                        std::string typeName;
                        SceneObject* object = at.FindObject(listener.Where, listener.Target, typeName);
                        if (typeName.empty())
                            at.Fail(listener.Where, "the target '" + listener.Target +
                                                        "' names the component whose method runs: \"#/path:Type\"");
                        const std::any& found = at.FindMethod(listener.Where, typeName, listener.Method);
                        const Method* method = std::any_cast<Method>(&found);
                        if (method == nullptr)
                            at.Fail(listener.Where, "the method " + typeName + "." + listener.Method +
                                                        " does not take the event's arguments");
                        Component* component = at.FindComponent(listener.Where, *object, typeName);
                        if (component == nullptr)
                            at.Fail(listener.Where, "no component " + typeName + " on '" + listener.Target + "'");
                        member.Bind(component, *method);
                    }
                });
        }

        template <typename M>
        void ReadRecord(const Reflect::Json::Any& json, M& record, SceneBuild& build, const std::string& where)
        {
            if (!json.is_object())
                build.Fail(where, "a record is an object");
            Reflect::ForEachField(record,
                                  [&](const auto& field, auto& value)
                                  {
                                      const auto found = json.find(std::string(field.Name));
                                      if (found == json.end())
                                          return;
                                      ReadValue(*found, value, build, where + "." + std::string(field.Name));
                                  });
        }

        template <typename M>
        void ReadValue(const Reflect::Json::Any& json, M& member, SceneBuild& build, const std::string& where)
        {
            if constexpr (HasSceneValue<M>)
            {
                try
                {
                    SceneValue<M>::Read(json, member);
                }
                catch (const std::exception& error)
                {
                    build.Fail(where, error.what());
                }
            }
            else if constexpr (DesignerEvent<M>)
            {
                ReadEvent(json, member, build, where);
            }
            else if constexpr (IsObjectRef<M>::value)
            {
                ReadReference(json, member, build, where);
            }
            else if constexpr (std::is_base_of_v<AssetRef, M>)
            {
                if (json.is_null())
                    static_cast<AssetRef&>(member) = AssetRef();
                else if (json.is_string())
                    static_cast<AssetRef&>(member) = AssetRef(json.get<std::string>());
                else
                    build.Fail(where, "an asset reference is an address text");
            }
            else if constexpr (IsVector<M>::value)
            {
                if (!json.is_array())
                    build.Fail(where, "a list is an array");
                member.clear();
                member.resize(json.size());
                for (size_t i = 0; i < json.size(); ++i)
                    ReadValue(json[i], member[i], build, where + "[" + std::to_string(i) + "]");
            }
            else if constexpr (Reflect::Described<M>)
            {
                ReadRecord(json, member, build, where);
            }
            else
            {
                try
                {
                    Reflect::FieldJson::FromValue(json, member);
                }
                catch (const std::exception& error)
                {
                    build.Fail(where, error.what());
                }
            }
        }
    } // namespace detail

    // The designer fields of one component entry.
    class SceneFields
    {
    public:
        SceneFields(const Reflect::Json::Any& entry, detail::SceneBuild& build, std::string where)
            : m_Entry(entry), m_Build(build), m_Where(std::move(where))
        {
        }

        const Reflect::Json::Any& Entry() const { return m_Entry; }
        bool Has(std::string_view name) const { return m_Entry.contains(std::string(name)); }

        // Reads the field when the entry has it (true); a value of the wrong shape throws
        // SceneDocumentError naming the field.
        template <typename T> bool Read(std::string_view name, T& value)
        {
            const auto found = m_Entry.find(std::string(name));
            if (found == m_Entry.end())
                return false;
            detail::ReadValue(*found, value, m_Build, m_Where + "." + std::string(name));
            return true;
        }

        // Every described field of the object that the entry has.
        template <typename T> void ReadDescribed(T& object) { detail::ReadRecord(m_Entry, object, m_Build, m_Where); }

        // Work that needs the objects the fields point at: it runs once every reference of the
        // document is resolved, before any hook. A std::exception it throws becomes a
        // SceneDocumentError naming the entry.
        void AfterReferences(std::function<void()> work)
        {
            m_Build.AfterReferences(
                [work = std::move(work), &build = m_Build, where = m_Where]
                {
                    try
                    {
                        work();
                    }
                    catch (const SceneDocumentError&)
                    {
                        throw;
                    }
                    catch (const std::exception& error)
                    {
                        build.Fail(where, error.what());
                    }
                });
        }

    private:
        const Reflect::Json::Any& m_Entry;
        detail::SceneBuild& m_Build;
        std::string m_Where;
    };

    class SceneDocument
    {
    public:
        using Reader = std::function<void(Component& component, SceneFields& fields)>;

        // A component class documents may name in "$type"; its described fields (see
        // Reflect::Describe) are read from the entry.
        template <typename T> static void RegisterComponent(std::string typeName)
        {
            Reader reader;
            if constexpr (Reflect::Described<T>)
                reader = [](Component& component, SceneFields& fields)
                { fields.ReadDescribed(static_cast<T&>(component)); };
            Add<T>(std::move(typeName), std::move(reader));
        }

        // The same with fields read by hand (classes whose fields are set through setters).
        template <typename T>
        static void RegisterComponent(std::string typeName, std::function<void(T&, SceneFields&)> read)
        {
            Add<T>(std::move(typeName), [read = std::move(read)](Component& component, SceneFields& fields)
                   { read(static_cast<T&>(component), fields); });
        }

        // A component class registered here (Reflect::TypeRegistry::Reset() forgets them).
        static bool IsRegistered(std::string_view typeName);

        // Throws SceneDocumentError for text that is not a scene document.
        static SceneDocument Parse(std::string_view text, std::string source);
        static SceneDocument Load(const std::filesystem::path& file, std::string source);

        const std::string& Name() const { return m_Name; }
        const std::string& Source() const { return m_Source; }

        // Builds the document's objects into the scene (which should not be activated yet);
        // throws SceneDocumentError for what it cannot build.
        void Build(Scene& scene) const;

        // Registers a builder for every "*.scene.json" under the folder, under its address
        // ("scenes/Startup"); returns how many. The file is read when its scene is loaded, and
        // its errors name the file.
        static size_t RegisterScenes(SceneManager& scenes, const std::filesystem::path& contentRoot);

        // What a component class has in Reflect::TypeRegistry, where it is filed under its
        // name (one class's, whatever registers it).
        struct ComponentType
        {
            std::function<Component*(SceneObject&)> Create;
            std::function<Component*(SceneObject&)> Find;
            Reader Read;
            // What the class offers to designer events, in the order it lists them.
            std::vector<std::pair<std::string, std::any>> Methods;
        };

    private:
        template <typename T> static void Add(std::string typeName, Reader reader)
        {
            static_assert(std::is_base_of_v<Component, T>, "a scene document places components");
            ComponentType type;
            type.Create = [](SceneObject& object) -> Component* { return object.AddComponent<T>(); };
            type.Find = [](SceneObject& object) -> Component* { return object.GetComponent<T>(); };
            type.Read = std::move(reader);
            if constexpr (Reflect::OffersMethods<T>)
                Reflect::ForEachMethod<T>(
                    [&type](const auto& method)
                    { type.Methods.emplace_back(std::string(method.Name), detail::ComponentMethod(method.Member)); });
            Reflect::TypeRegistry::Register<T>(std::move(typeName), Reflect::TypeRegistry::WithoutFieldJson);
            Reflect::TypeRegistry::Attach<T>(std::move(type));
        }

        SceneDocument() = default;

        std::string m_Source;
        std::string m_Name;
        std::shared_ptr<const Reflect::Json::Any> m_Json;
    };
} // namespace Engine
