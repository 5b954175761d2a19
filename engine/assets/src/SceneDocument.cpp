/*
 * Turns JSON scene text into live objects in a scene, and registers a folder's scene files as
 * scene builders. Parse checks nesting, syntax and the top-level shape and keeps the JSON tree;
 * Build later walks that tree and checks each entry as it reaches it. Building has two phases:
 * Builder creates objects and components depth first, then SceneBuild runs the deferred work,
 * which can look up objects by path because the whole hierarchy exists by then. Errors surface as
 * SceneDocumentError, with a message that starts with the source and usually carries the position
 * in the document.
 */
#include "engine/assets/SceneDocument.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Scene.h"
#include "engine/reflect/JsonDepth.h"
#include "engine/runtime/SceneManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine
{
    namespace
    {
        using Json = Reflect::Json::Any;

        constexpr std::string_view Suffix = ".scene.json";

        // Returns null for an unregistered name; each caller tests for that and words its own
        // error.
        const SceneDocument::ComponentType* FindType(std::string_view name)
        {
            return Reflect::TypeRegistry::Find<SceneDocument::ComponentType>(name).Facet;
        }

        // Adds the object's name to its position for error messages: "objects[0]" with the name
        // "Player" becomes "objects[0] 'Player'". It runs before the name is validated, so a
        // missing or non-text name simply leaves the position as it was.
        std::string Describe(const Json& object, const std::string& where)
        {
            const auto name = object.find("name");
            if (name != object.end() && name->is_string())
                return where + " '" + name->get<std::string>() + "'";
            return where;
        }

        // Creates the objects of one build. It keeps no state of its own beyond the SceneBuild it
        // borrows, which must outlive it and supplies the target scene and the error reporting.
        class Builder
        {
        public:
            explicit Builder(detail::SceneBuild& build) : m_Build(build) {}

            // Builds one entry and then its subtree. A null parent makes the object a root of the
            // scene. The where text grows with each level, as in "objects[0] 'Player':
            // children[1]", so an error deep in the tree can be traced to its entry. The recursion
            // is bounded by the depth check in Parse.
            void BuildObject(const Json& entry, SceneObject* parent, const std::string& where)
            {
                // Fail throws, so here and below the code after a failed check relies on the value
                // having the right kind.
                if (!entry.is_object())
                    m_Build.Fail(where, "an object entry is a JSON object");
                const std::string at = Describe(entry, where);
                std::string name = "New Object";
                if (auto found = entry.find("name"); found != entry.end())
                {
                    if (!found->is_string())
                        m_Build.Fail(at, "\"name\" is a text");
                    name = found->get<std::string>();
                }

                SceneObject* object = nullptr;
                if (auto found = entry.find("template"); found != entry.end())
                    object = Copy(*found, parent, at);
                else if (parent != nullptr)
                    object = SceneObject::Create(name, parent);
                else
                    object = SceneObject::Create(name, m_Build.GetScene());
                // Needed for the template branch, where no name was passed along. A copy therefore
                // takes the entry's name, or "New Object" if the entry has none, and not the name
                // its template gave it.
                object->SetName(name);

                if (auto found = entry.find("active"); found != entry.end())
                {
                    if (!found->is_boolean())
                        m_Build.Fail(at, "\"active\" is true or false");
                    object->SetActive(found->get<bool>());
                }
                if (auto found = entry.find("layer"); found != entry.end())
                {
                    // Tests the JSON number kind, not its value: 2 is accepted while 2.0 is
                    // refused.
                    if (!found->is_number_integer())
                        m_Build.Fail(at, "\"layer\" is a whole number");
                    object->SetLayer(found->get<int>());
                }
                if (auto found = entry.find("tag"); found != entry.end())
                {
                    if (!found->is_string())
                        m_Build.Fail(at, "\"tag\" is a text");
                    object->SetTag(found->get<std::string>());
                }
                if (auto found = entry.find("position"); found != entry.end())
                {
                    const Json& position = *found;
                    // The size is tested before the elements are read, so position[0] and
                    // position[1] exist below. [3, 4] gives (3, 4, 0), and [3, 4, 5] keeps its own
                    // z. The position is relative to the parent.
                    if (!position.is_array() || position.size() < 2 || position.size() > 3 ||
                        !std::all_of(position.begin(), position.end(), [](const Json& n) { return n.is_number(); }))
                        m_Build.Fail(at, "\"position\" is [x, y] or [x, y, z]");
                    object->GetTransform()->SetLocalPosition({position[0].get<float>(), position[1].get<float>(),
                                                              position.size() == 3 ? position[2].get<float>() : 0.0f});
                }
                // Components go on after the object's own settings and before its children are
                // built, so a component being read cannot count on child objects from the document
                // being there yet. A template copy keeps what it came with, and these are added to
                // it.
                if (auto found = entry.find("components"); found != entry.end())
                {
                    if (!found->is_array())
                        m_Build.Fail(at, "\"components\" is an array");
                    for (size_t i = 0; i < found->size(); ++i)
                        BuildComponent((*found)[i], *object, at + ": components[" + std::to_string(i) + "]");
                }
                if (auto found = entry.find("children"); found != entry.end())
                {
                    if (!found->is_array())
                        m_Build.Fail(at, "\"children\" is an array");
                    for (size_t i = 0; i < found->size(); ++i)
                        BuildObject((*found)[i], object, at + ": children[" + std::to_string(i) + "]");
                }
            }

        private:
            // Builds the registered template, instantiates it under the parent and destroys the
            // built original. The result is never a root-level leftover of the template itself,
            // only the copy.
            SceneObject* Copy(const Json& address, SceneObject* parent, const std::string& at)
            {
                if (!address.is_string())
                    m_Build.Fail(at, "\"template\" is an address text");
                const std::string key = address.get<std::string>();
                const TemplateRegistry::Entry* entry = TemplateRegistry::Find(key);
                // An entry can be registered with an empty Build function, which is treated like
                // an unknown address.
                if (entry == nullptr || !entry->Build)
                    m_Build.Fail(at, "no template is registered under '" + key + "'");
                // This object is destroyed below, so Build has to hand out one that nobody else
                // relies on.
                SceneObject* original = entry->Build();
                if (original == nullptr)
                    m_Build.Fail(at, "the template '" + key + "' built nothing");
                // A root copy lands under a holder in this scene and then becomes a root of it,
                // whichever scene is the active one.
                SceneObject* holder = parent != nullptr ? nullptr : SceneObject::Create("holder", m_Build.GetScene());
                SceneObject* copy = Instantiate(original, parent != nullptr ? parent : holder);
                DestroyNow(original);
                if (holder != nullptr)
                {
                    // The copy must leave the holder before the holder is destroyed, since it is
                    // still the holder's child until then.
                    copy->SetParent(nullptr);
                    DestroyNow(holder);
                }
                return copy;
            }

            // Adds one component to the object, then applies "enabled", then lets the type's
            // reader take the remaining fields from the same entry.
            void BuildComponent(const Json& entry, SceneObject& object, const std::string& where)
            {
                if (!entry.is_object())
                    m_Build.Fail(where, "a component entry is a JSON object");
                const auto typeName = entry.find("$type");
                if (typeName == entry.end() || !typeName->is_string())
                    m_Build.Fail(where, "a component entry names its class in \"$type\"");
                const std::string name = typeName->get<std::string>();
                const SceneDocument::ComponentType* type = FindType(name);
                if (type == nullptr)
                    m_Build.Fail(where, "unknown component type '" + name + "'");
                const std::string at = where + " " + name;
                Component* component = type->Create(object);
                if (component == nullptr)
                    m_Build.Fail(at, "the component could not be added");
                if (auto enabled = entry.find("enabled"); enabled != entry.end())
                {
                    if (!enabled->is_boolean())
                        m_Build.Fail(at, "\"enabled\" is true or false");
                    // Set before the fields are read, so the reader already sees the component in
                    // its final enabled state.
                    component->SetEnabled(enabled->get<bool>());
                }
                // Read is optional: for a type without one, the entry's other keys are ignored.
                if (type->Read)
                {
                    // Lives only for this call, so a reader must not hold on to it for deferred
                    // work.
                    SceneFields fields(entry, m_Build, at);
                    type->Read(*component, fields);
                }
            }

            detail::SceneBuild& m_Build;
        };
    } // namespace

    namespace detail
    {
        SceneBuild::SceneBuild(Scene& scene, std::string source) : m_Scene(scene), m_Source(std::move(source)) {}

        // Always throws, and callers depend on that instead of returning. The message is "source:
        // where: what", or "source: what" when where is empty.
        void SceneBuild::Fail(const std::string& where, const std::string& what) const
        {
            throw SceneDocumentError(m_Source + ": " + (where.empty() ? what : where + ": " + what));
        }

        // Runs the deferred work in two rounds: first the resolutions, then the follow-up work.
        // Call it once all objects have been built, because lookups made earlier would miss
        // objects that come later in the document.
        void SceneBuild::ResolveAll()
        {
            // A resolution may not add more; walk what is there.
            std::vector<Resolve> deferred = std::move(m_Deferred);
            // A moved-from vector has unspecified contents, so it is cleared to be certainly
            // empty.
            m_Deferred.clear();
            for (auto& resolve : deferred)
                resolve(*this);
            // Taken only after the first loop, so follow-up work queued by a resolution still runs
            // in this call.
            std::vector<std::function<void()>> after = std::move(m_After);
            m_After.clear();
            for (auto& work : after)
                work();
        }

        // Resolves "#/Root/Child/Sub:Type" in steps: the type name after the first colon is split
        // off into typeName, "Root" is matched against the scene's roots, and "Child/Sub" is
        // looked up below that root. Without a colon typeName comes back empty, which tells the
        // caller that the object itself was meant. The result is never null, because a failed
        // lookup throws.
        SceneObject* SceneBuild::FindObject(const std::string& where, const std::string& reference,
                                            std::string& typeName)
        {
            if (reference.rfind("#/", 0) != 0 || reference.size() <= 2)
                Fail(where, "'" + reference + "' is not a reference \"#/path\"");
            std::string path = reference.substr(2);
            typeName.clear();
            if (const size_t colon = path.find(':'); colon != std::string::npos)
            {
                typeName = path.substr(colon + 1);
                path = path.substr(0, colon);
                if (typeName.empty())
                    Fail(where, "'" + reference + "' names no component type after ':'");
            }
            const size_t slash = path.find('/');
            // With no slash the position is npos, and substr then takes the whole path as the root
            // name.
            const std::string rootName = path.substr(0, slash);
            SceneObject* object = nullptr;
            // Searches all roots of the scene, including any it held before this build. When
            // several share the name, the first one wins.
            for (SceneObject* root : m_Scene.GetRootObjects())
            {
                if (root->Name() == rootName)
                {
                    object = root;
                    break;
                }
            }
            if (object != nullptr && slash != std::string::npos)
                object = object->Find(path.substr(slash + 1));
            if (object == nullptr)
                Fail(where, "no object at '" + reference + "'");
            return object;
        }

        Component* SceneBuild::FindComponent(const std::string& where, SceneObject& object, const std::string& typeName)
        {
            const SceneDocument::ComponentType* type = FindType(typeName);
            if (type == nullptr)
                Fail(where, "unknown component type '" + typeName + "'");
            // Only an unknown type fails here; whatever Find reports for this object is passed on,
            // so the caller has to deal with a component that is not there.
            return type->Find(object);
        }

        // Returns a reference into the registered type's own method table, not a copy. An unknown
        // method fails with a list of the names on offer, such as "(it offers Open, Close)".
        const std::any& SceneBuild::FindMethod(const std::string& where, const std::string& typeName,
                                               const std::string& methodName)
        {
            const SceneDocument::ComponentType* type = FindType(typeName);
            if (type == nullptr)
                Fail(where, "unknown component type '" + typeName + "'");
            for (const auto& [name, method] : type->Methods)
                if (name == methodName)
                    return method;
            std::string offered;
            for (const auto& [name, method] : type->Methods)
                offered += (offered.empty() ? "" : ", ") + name;
            Fail(where, typeName + " has no method '" + methodName + "'" +
                            (offered.empty() ? " (it offers none)" : " (it offers " + offered + ")"));
        }
    } // namespace detail

    bool SceneDocument::IsRegistered(std::string_view typeName)
    {
        return FindType(typeName) != nullptr;
    }

    // Validates only the outer shape: an object with an optional text "name" and an optional array
    // "objects". Mistakes inside the entries show up in Build.
    SceneDocument SceneDocument::Parse(std::string_view text, std::string source)
    {
        SceneDocument document;
        // Stored first, because every error below starts with it.
        document.m_Source = std::move(source);
        // Objects are built by recursion over their children.
        if (Reflect::NestedDeeperThan(text, Reflect::MaxJsonDepth))
            throw SceneDocumentError(document.m_Source + ": the document nests deeper than " +
                                     std::to_string(Reflect::MaxJsonDepth) + " levels");
        Json json;
        try
        {
            // Checked for depth above, before this call, so overly nested text is refused without
            // being parsed.
            json = Json::parse(text.begin(), text.end());
        }
        catch (const std::exception& error)
        {
            // "[json.exception.parse_error.101] parse error at line 2, column 1: ..." without the tag.
            std::string reason = error.what();
            if (reason.starts_with("[json.exception.") && reason.find("] ") != std::string::npos)
                reason.erase(0, reason.find("] ") + 2);
            throw SceneDocumentError(document.m_Source + ": not valid JSON: " + reason);
        }
        if (!json.is_object())
            throw SceneDocumentError(document.m_Source + ": a scene document is a JSON object");
        if (auto name = json.find("name"); name != json.end())
        {
            if (!name->is_string())
                throw SceneDocumentError(document.m_Source + ": \"name\" is a text");
            document.m_Name = name->get<std::string>();
        }
        auto objects = json.find("objects");
        if (objects != json.end() && !objects->is_array())
            throw SceneDocumentError(document.m_Source + ": \"objects\" is an array");
        // Copies of the document share this one tree; it is const, so building from one copy
        // cannot change another.
        document.m_Json = std::make_shared<const Json>(std::move(json));
        return document;
    }

    // The source labels errors about the content, while a file that cannot be opened is reported
    // by its path.
    SceneDocument SceneDocument::Load(const std::filesystem::path& file, std::string source)
    {
        // Binary mode hands the bytes to the parser without newline translation.
        std::ifstream in(file, std::ios::binary);
        if (!in)
            throw SceneDocumentError(file.string() + ": cannot be read");
        std::ostringstream text;
        text << in.rdbuf();
        return Parse(text.str(), std::move(source));
    }

    // Can be called repeatedly, since it only reads the document; each call adds another set of
    // objects to the given scene.
    void SceneDocument::Build(Scene& scene) const
    {
        detail::SceneBuild build(scene, m_Source);
        Builder builder(build);
        // A document that was never parsed has no tree, and one without "objects" has nothing to
        // create; both build nothing.
        if (m_Json)
            if (auto objects = m_Json->find("objects"); objects != m_Json->end())
                for (size_t i = 0; i < objects->size(); ++i)
                    builder.BuildObject((*objects)[i], nullptr, "objects[" + std::to_string(i) + "]");
        build.ResolveAll();
    }

    // Walks the folder recursively and registers one builder per scene file, returning how many
    // were found. No file is opened here, so a malformed one is reported only when its scene is
    // built.
    size_t SceneDocument::RegisterScenes(SceneManager& scenes, const std::filesystem::path& contentRoot)
    {
        // With the error code, file system failures do not throw: a missing folder gives 0, and a
        // walk that breaks off keeps the files found so far.
        std::error_code error;
        if (!std::filesystem::is_directory(contentRoot, error))
            return 0;
        std::vector<std::pair<std::string, std::filesystem::path>> found;
        for (auto it = std::filesystem::recursive_directory_iterator(contentRoot, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        {
            if (!it->is_regular_file(error))
                continue;
            const std::string fileName = it->path().filename().string();
            // The size test also skips a file named just ".scene.json", which would leave no name
            // for an address.
            if (fileName.size() <= Suffix.size() || !fileName.ends_with(Suffix))
                continue;
            // generic_string uses forward slashes on every platform, so addresses are the same
            // everywhere.
            std::string relative = std::filesystem::relative(it->path(), contentRoot, error).generic_string();
            if (error)
                continue;
            // "Levels/One.scene.json" has 21 characters and the suffix 11, so the first 10 remain
            // as the address "Levels/One".
            found.emplace_back(relative.substr(0, relative.size() - Suffix.size()), it->path());
        }
        for (const auto& [address, file] : found)
        {
            // Errors name the file, which is what the designer opens to fix them.
            scenes.RegisterBuilder(address, [file = file](Scene& scene)
                                   { SceneDocument::Load(file, file.string()).Build(scene); });
        }
        return found.size();
    }
} // namespace Engine
