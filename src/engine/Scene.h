#pragma once
// The scene owns every object. It runs the component callbacks, keeps templates and the
// registry of single instances, and destroys objects at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scheduler.h"

namespace engine {

/// A named factory that builds a fresh object tree (a designer's prefab, written as code).
using TemplateFactory = std::function<GameObject*(GameObject* parent)>;

/// A reference to a registered template, as scene data holds it.
struct Template {
    std::string name;
    bool valid() const { return !name.empty(); }
};

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// The scene being run (the one whose callbacks are running or last ran).
    static Scene* Current();
    static void SetCurrent(Scene* s);

    GameObject* CreateObject(const std::string& name, GameObject* parent, bool rect);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    /// Destroys at the end of the frame (an object with its children, or one component).
    void Destroy(GameObject* go);
    void Destroy(Component* c);
    /// Destroys at once. Never on an object whose callback is running.
    void DestroyImmediate(GameObject* go);
    void DestroyImmediate(Component* c);
    /// Carries out the destructions requested during the frame.
    void FlushDestroyed();
    /// Entries in the scene's component lists, cleared ones included: what its bookkeeping holds.
    size_t ListEntries() const;

    /// First active object with this name, in hierarchy order.
    GameObject* Find(const std::string& name) const;
    /// First object with this name, active or not.
    GameObject* FindIncludingInactive(const std::string& name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    void RegisterTemplate(const std::string& name, TemplateFactory factory);
    bool HasTemplate(const std::string& name) const;
    /// Builds a fresh tree from a template; callbacks run once the whole tree exists.
    GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
    /// Copies a live object's tree (components are copied; see Component::OnCloned).
    GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);

    /// While a build scope is open, callbacks of new objects wait until the last scope closes,
    /// so a builder can set fields before Awake (as scene data would).
    void BeginBuild();
    void EndBuild();

    /// Single-instance registry, keyed by class.
    Component* RegisteredInstance(std::type_index type) const;
    void RegisterInstance(std::type_index type, Component* c);
    void UnregisterInstance(std::type_index type, const Component* c);

    Scheduler& scheduler() { return scheduler_; }

    /// Runs Start where due, then Update, on every active and enabled component.
    void RunUpdate();
    void RunLateUpdate();
    /// Number of live objects (for leak checks).
    int ObjectCount() const { return objectCount_; }
    /// Walks every object in hierarchy order.
    void ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive = true) const;

    // Engine internals.
    void OnComponentAttached(Component* c);
    void ActivateSubtree(GameObject* go);
    void DeactivateSubtree(GameObject* go);
    void NoteObjectCreated() { ++objectCount_; }
    void NoteObjectDeleted() { --objectCount_; }
    void ForgetComponent(Component* c);
    /// A component's OnEnable has just run: it waits for its Start at the next frame.
    void NoteEnabled(Component* c);
    bool building() const { return buildDepth_ > 0; }

private:
    void RunAwakeAndEnable(GameObject* go);
    void DestroyTree(GameObject* go);
    std::unique_ptr<GameObject> Detach(GameObject* go);
    /// Drops the cleared entries of the component lists, keeping their order.
    void CompactLists();
    static constexpr int kCompactAfter = 256;
    GameObject* CloneTree(const GameObject* src, GameObject* parent, CloneMap& map);
    /// One frame walk over `list` (Update or LateUpdate): marks the lists for compaction when a
    /// component turns out to keep the empty method, and calls the started, enabled, living ones.
    template <bool Component::*kKeepsEmpty, void (Component::*kCall)()>
    void WalkUpdaters(const std::vector<Component*>& list);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> behaviours_;  // every live component, in the order attached
    // The per-frame lists, each in attach order: those waiting for their Start, and those
    // not yet known to keep the empty Update or LateUpdate. Cleared entries are null.
    std::vector<Component*> toStart_, updaters_, lateUpdaters_;
    bool updatersDirty_ = false;
    std::vector<Ref<GameObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    std::vector<Ref<GameObject>> builtObjects_;
    std::unordered_map<std::string, TemplateFactory> templates_;
    std::unordered_map<std::type_index, Ref<Component>> instances_;
    Scheduler scheduler_;
    int buildDepth_ = 0;
    int objectCount_ = 0;
    int walking_ = 0;
    int behaviourHoles_ = 0;  // entries of behaviours_ cleared since the last compaction
};

/// Opens a build scope for its lifetime.
class BuildScope {
public:
    explicit BuildScope(Scene& s) : s_(s) { s_.BeginBuild(); }
    ~BuildScope() { s_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    Scene& s_;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (auto& r : roots_)
        if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& r : roots_)
        for (T* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

// Shorthands in the spirit of a component engine's static object functions.
void Destroy(GameObject* go);
void Destroy(Component* c);
/// Destroys `go` after `delay` seconds.
void Destroy(GameObject* go, float delay);
void DestroyImmediate(GameObject* go);
GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);

}  // namespace engine
