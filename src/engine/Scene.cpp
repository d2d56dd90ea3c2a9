/*
 * Owns the tree of game objects and decides when their components get their callbacks. Attaching
 * puts a component in flat lists by index; once awake and enabled it waits in toStart_, and
 * RunUpdate starts it before it takes updates. Destroy only queues, and FlushDestroyed does the
 * removal through DestroyImmediate and DestroyTree. Removed components leave null gaps so that a
 * running walk keeps its place, and CompactLists closes them later. While a build scope is open,
 * Awake and OnEnable are held back until the outermost EndBuild.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace engine {

namespace {
Scene* gCurrent = nullptr;

// Visits the last child first and the parent after its children: for A with children B and C the
// order is C, B, A.
template <class F>
void ForEachChildFirst(GameObject* go, const F& fn) {
    for (int i = go->childCount() - 1; i >= 0; --i) ForEachChildFirst(go->GetChild(i), fn);
    fn(go);
}
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    Scene* prev = gCurrent;
    // Callbacks run during teardown must see this scene as current, even if another one was; the
    // former pointer is put back at the end unless it was this scene.
    gCurrent = this;
    scheduler_.Clear();
    // Tear down in reverse root order with the usual callbacks, so managers can let go of things.
    while (!roots_.empty()) {
        // Takes the last root afresh each time, so a root created by an OnDestroy callback is torn
        // down too.
        GameObject* last = roots_.back().get();
        DestroyTree(last);
    }
    // Cleared a second time because the callbacks above may have scheduled new work.
    scheduler_.Clear();
    gCurrent = prev == this ? nullptr : prev;
}

Scene* Scene::Current() { return gCurrent; }
void Scene::SetCurrent(Scene* s) { gCurrent = s; }

GameObject* Scene::CreateObject(const std::string& name, GameObject* parent, bool rect) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->name = name;
    raw->scene_ = this;
    raw->parent_ = parent;
    raw->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    // The transform is component 0, which is why the component loops in here start at 1. It counts
    // as awoken from the start and is stored directly, without passing through
    // OnComponentAttached.
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->isTransform_ = true;
    t->gameObject_ = raw;
    t->awoken_ = true;
    raw->transform_ = t.get();
    raw->components_.push_back(std::move(t));
    if (parent)
        parent->children_.push_back(std::move(go));
    else
        roots_.push_back(std::move(go));
    ++objectCount_;
    // Noted in creation order, so EndBuild reaches a parent before the children made under it.
    if (buildDepth_ > 0) {
        raw->inBuild_ = true;
        builtObjects_.emplace_back(raw);
    }
    return raw;
}

// Registers the component in every walk list at once, even on an inactive object; the walks
// themselves skip it until it has started. Outside a build scope, and on an active object, Awake
// and OnEnable run before this returns.
void Scene::OnComponentAttached(Component* c) {
    c->registryIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(c);
    c->updateIndex_ = static_cast<int>(updaters_.size());
    updaters_.push_back(c);
    c->lateIndex_ = static_cast<int>(lateUpdaters_.size());
    lateUpdaters_.push_back(c);
    c->OnAttach();
    GameObject* go = c->gameObject_;
    // An object older than the scope has no inBuild_ mark and may be noted once per added
    // component. The repeats do nothing, since awoken_ and enableCalled_ block a second call.
    if (buildDepth_ > 0 && !go->inBuild_) builtObjects_.emplace_back(go);  // wait for the scope's end
    if (buildDepth_ > 0 || go->destroyPending_ || !c->IsAlive()) return;
    if (!go->activeInHierarchy_) return;
    c->awoken_ = true;
    c->Awake();
    // Everything is tested again because Awake may have disabled the component or switched off its
    // object.
    if (c->IsAlive() && c->enabled_ && go->activeInHierarchy_ && !c->enableCalled_ && !go->destroyPending_) {
        c->enableCalled_ = true;
        c->OnEnable();
        if (c->IsAlive()) NoteEnabled(c);
    }
}

// Serves first activation and reactivation alike: awoken_ lets Awake run once, while OnEnable
// follows each time enableCalled_ has been cleared. The index loop allows for callbacks that
// attach components and so grow the vector.
void Scene::RunAwakeAndEnable(GameObject* go) {
    for (size_t i = 1; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (!c->IsAlive() || go->destroyPending_) continue;
        // A callback switched the object off; the remaining components wait for the next
        // activation.
        if (!go->activeInHierarchy_) return;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->IsAlive() && c->enabled_ && go->activeInHierarchy_ && !c->enableCalled_ && !go->destroyPending_) {
            c->enableCalled_ = true;
            c->OnEnable();
            if (c->IsAlive()) NoteEnabled(c);
        }
    }
}

void Scene::ActivateSubtree(GameObject* root) {
    // First the flags of the whole subtree, then the callbacks parent-first.
    std::vector<Ref<GameObject>> order;
    std::function<void(GameObject*, bool)> mark = [&](GameObject* g, bool parentActive) {
        const bool now = parentActive && g->activeSelf_;
        // A branch whose state doesn't change is left alone. If A is switched on and its child B
        // is off by its own flag, B stays inactive and B's children aren't visited. The root is
        // exempt, so it is processed even if its flag already matches.
        if (now == g->activeInHierarchy_ && g != root) return;
        g->activeInHierarchy_ = now;
        if (!now) return;
        order.emplace_back(g);
        for (auto& ch : g->children_) mark(ch.get(), true);
    };
    mark(root, !root->parent_ || root->parent_->activeInHierarchy_);
    for (auto& r : order) {
        GameObject* g = r.get();
        // Earlier callbacks may have destroyed or deactivated this object, hence the Ref and the
        // second look. Objects still being built get their callbacks from EndBuild.
        if (!g || !g->activeInHierarchy_ || g->inBuild_) continue;
        RunAwakeAndEnable(g);
    }
}

// Doesn't look at activeSelf_, so the caller must clear that on the root first, as DestroyTree
// does. All flags drop before the first OnDisable, so callbacks see the whole subtree as inactive.
void Scene::DeactivateSubtree(GameObject* root) {
    std::vector<Ref<GameObject>> order;  // children first
    std::function<void(GameObject*)> mark = [&](GameObject* g) {
        if (!g->activeInHierarchy_) return;
        for (auto& ch : g->children_) mark(ch.get());
        g->activeInHierarchy_ = false;
        order.emplace_back(g);
    };
    mark(root);
    for (auto& r : order) {
        GameObject* g = r.get();
        if (!g) continue;
        for (size_t i = 1; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            scheduler_.StopAll(c);
            // Pairs OnDisable with an earlier OnEnable; a component that was never enabled gets
            // neither. Clearing the flag is what lets a later activation call OnEnable again.
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
        }
    }
}

void Scene::Destroy(GameObject* go) {
    if (!go || !go->IsAlive() || go->destroyPending_) return;
    // The whole subtree stops taking updates now; it goes at the end of the frame.
    std::function<void(GameObject*)> mark = [&](GameObject* g) {
        g->destroyPending_ = true;
        for (auto& ch : g->children_) mark(ch.get());
    };
    mark(go);
    // Only the top object is queued, since DestroyTree takes its children along. If a child was
    // queued earlier, it goes first and the parent follows.
    pendingObjects_.emplace_back(go);
}

// Unlike an object, a component gets no pending mark, so it can still receive LateUpdate in the
// frame in which it is destroyed. Queueing it twice is harmless: the second Ref is empty by then.
void Scene::Destroy(Component* c) {
    if (!c || !c->IsAlive()) return;
    if (c->isTransform_) {
        std::fprintf(stderr, "engine: a transform cannot be destroyed on its own (%s)\n", c->name().c_str());
        return;
    }
    pendingComponents_.emplace_back(c);
}

void Scene::DestroyImmediate(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    DestroyTree(go);
}

void Scene::DestroyImmediate(Component* c) {
    if (!c || !c->IsAlive() || c->isTransform_) return;
    GameObject* go = c->gameObject_;
    scheduler_.StopAll(c);
    scheduler_.CancelAllInvokes(c);
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    // A component that was never awoken gets no OnDestroy. It leaves the walk lists before it is
    // erased, because those lists hold raw pointers that would otherwise dangle.
    if (c->awoken_) c->OnDestroy();
    c->MarkDead();
    ForgetComponent(c);
    auto& list = go->components_;
    // Searched only after the callbacks, which may have changed the component list.
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

// Works in passes over the whole subtree: OnDisable, then OnDestroy, then marking dead, then
// freeing. Mixing them per object would let an OnDestroy meet relatives that are already dead.
void Scene::DestroyTree(GameObject* go) {
    if (go->activeInHierarchy_) {
        go->activeSelf_ = false;
        DeactivateSubtree(go);
    }
    ForEachChildFirst(go, [this](GameObject* g) {
        // Runs from the last attached component back to index 1.
        for (size_t i = g->components_.size(); i-- > 1;) {
            Component* c = g->components_[i].get();
            scheduler_.StopAll(c);
            scheduler_.CancelAllInvokes(c);
            if (c->awoken_ && c->IsAlive()) c->OnDestroy();
        }
    });
    ForEachChildFirst(go, [this](GameObject* g) {
        for (auto& c : g->components_) {
            c->MarkDead();
            ForgetComponent(c.get());
        }
        g->MarkDead();
    });
    // The object is taken out of its owner's list before it is freed, so the list is already in
    // order when destructors run.
    std::unique_ptr<GameObject> owned = Detach(go);
    owned.reset();
}

std::unique_ptr<GameObject> Scene::Detach(GameObject* go) {
    auto& list = go->parent_ ? go->parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [go](auto& p) { return p.get() == go; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

// Uses the stored indices to clear the component's slots without searching. Each slot is checked
// to still hold this component, so a stale index can't wipe out another's entry.
void Scene::ForgetComponent(Component* c) {
    if (c->registryIndex_ >= 0 && c->registryIndex_ < static_cast<int>(behaviours_.size()) &&
        behaviours_[static_cast<size_t>(c->registryIndex_)] == c) {
        behaviours_[static_cast<size_t>(c->registryIndex_)] = nullptr;
        ++behaviourHoles_;
    }
    c->registryIndex_ = -1;
    auto clear = [c](std::vector<Component*>& list, int& index) {
        if (index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<size_t>(index)] == c)
            list[static_cast<size_t>(index)] = nullptr;
        index = -1;
    };
    clear(toStart_, c->startIndex_);
    clear(updaters_, c->updateIndex_);
    clear(lateUpdaters_, c->lateIndex_);
    updatersDirty_ = true;
    // Between frames (a loader, a tool, a fuzzer making and dropping objects without a frame)
    // the cleared entries would pile up until the next one: once they outnumber the live ones,
    // close the gaps now. Only outside a walk over the lists, so no walk loses its place.
    if (walking_ == 0 && behaviourHoles_ > kCompactAfter && static_cast<size_t>(behaviourHoles_) * 2 > behaviours_.size())
        CompactLists();
}

void Scene::NoteEnabled(Component* c) {
    // An index of 0 or more means it is already waiting, so switching it off and on before its
    // Start doesn't queue it twice.
    if (c->started_ || c->startIndex_ >= 0) return;
    c->startIndex_ = static_cast<int>(toStart_.size());
    toStart_.push_back(c);
}

void Scene::FlushDestroyed() {
    // A destruction may ask for more; keep going until none is left.
    for (int guard = 0; guard < 64 && (!pendingObjects_.empty() || !pendingComponents_.empty()); ++guard) {
        // The queue is moved out before the walk because OnDisable and OnDestroy may add to the
        // member. Components go before objects in each round.
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& c : comps)
            if (Component* p = c.get()) DestroyImmediate(p);
        auto objs = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& o : objs)
            if (GameObject* p = o.get()) DestroyTree(p);
    }
    if (walking_ == 0) CompactLists();
}

// Closes gaps in place and keeps the order, rewriting the stored indices on the way: [A, null, B]
// becomes [A, B], and B's index goes from 2 to 1. Must not run during a walk, as positions shift.
void Scene::CompactLists() {
    if (behaviourHoles_ > 0) {
        behaviourHoles_ = 0;
        size_t w = 0;
        for (size_t r = 0; r < behaviours_.size(); ++r) {
            if (!behaviours_[r]) continue;
            behaviours_[r]->registryIndex_ = static_cast<int>(w);
            behaviours_[w++] = behaviours_[r];
        }
        behaviours_.resize(w);
        // The start list needs this only when there are holes, since ForgetComponent makes its
        // gaps and the registry's together.
        size_t waiting = 0;
        for (Component* c : toStart_) {
            if (!c) continue;
            c->startIndex_ = static_cast<int>(waiting);
            toStart_[waiting++] = c;
        }
        toStart_.resize(waiting);
    }
    if (updatersDirty_) {
        updatersDirty_ = false;
        auto compact = [](std::vector<Component*>& list, bool Component::*skip, int Component::*index) {
            size_t w = 0;
            for (Component* c : list) {
                // Also drops living components flagged as having nothing to do in this pass; index
                // -1 tells ForgetComponent that they hold no slot here.
                if (!c || c->*skip) {
                    if (c) c->*index = -1;
                    continue;
                }
                c->*index = static_cast<int>(w);
                list[w++] = c;
            }
            list.resize(w);
        };
        compact(updaters_, &Component::noUpdate_, &Component::updateIndex_);
        compact(lateUpdaters_, &Component::noLateUpdate_, &Component::lateIndex_);
    }
}

// Counts raw slots, cleared gaps included, so it shows list growth and not the number of live
// components.
size_t Scene::ListEntries() const { return behaviours_.size() + toStart_.size() + updaters_.size() + lateUpdaters_.size(); }

// Depth first, parent before children, first match wins. An inactive object hides its whole
// branch, while one waiting for destruction is still found until the flush.
GameObject* Scene::Find(const std::string& name) const {
    GameObject* found = nullptr;
    std::function<bool(GameObject*)> walk = [&](GameObject* g) {
        if (!g->activeInHierarchy_) return false;
        if (g->name == name) {
            found = g;
            return true;
        }
        for (auto& ch : g->children_)
            if (walk(ch.get())) return true;
        return false;
    };
    for (auto& r : roots_)
        if (walk(r.get())) break;
    return found;
}

GameObject* Scene::FindIncludingInactive(const std::string& name) const {
    GameObject* found = nullptr;
    std::function<bool(GameObject*)> walk = [&](GameObject* g) {
        if (g->name == name && g->IsAlive()) {
            found = g;
            return true;
        }
        for (auto& ch : g->children_)
            if (walk(ch.get())) return true;
        return false;
    };
    for (auto& r : roots_)
        if (walk(r.get())) break;
    return found;
}

// Parents come before their children. The callback must not add or remove objects, since that
// would invalidate the iterators of the lists being walked.
void Scene::ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const {
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (!includeInactive && !g->activeInHierarchy_) return;
        fn(g);
        for (auto& ch : g->children_) walk(ch.get());
    };
    for (auto& r : roots_) walk(r.get());
}

void Scene::RegisterTemplate(const std::string& name, TemplateFactory factory) { templates_[name] = std::move(factory); }

bool Scene::HasTemplate(const std::string& name) const { return templates_.count(name) > 0; }

GameObject* Scene::Instantiate(const Template& t, GameObject* parent) {
    auto it = templates_.find(t.name);
    if (it == templates_.end()) {
        std::fprintf(stderr, "engine: no template named \"%s\"\n", t.name.c_str());
        return nullptr;
    }
    BuildScope scope(*this);
    // The scope keeps Awake back until the factory has finished and the clone's name is set;
    // inside an outer scope it waits for that one to end.
    GameObject* go = it->second(parent);
    if (go) go->name = t.name + "(Clone)";
    return go;
}

GameObject* Scene::Instantiate(const GameObject* original, GameObject* parent) {
    if (!original) return nullptr;
    CloneMap map;
    GameObject* copy;
    {
        BuildScope scope(*this);
        copy = CloneTree(original, parent, map);
        copy->name = original->name + "(Clone)";
        // Runs once the whole tree is copied, so each component can look up the copy of anything
        // its original pointed to, whichever was copied first. The scope is still open, so this
        // happens before Awake.
        for (auto& [from, to] : map)
            if (auto* c = dynamic_cast<Component*>(to)) c->OnCloned(map);
    }
    return copy;
}

// Copies one object and then its children, recording every original with its copy in the map. It
// expects an open build scope, or the copies would wake while half built.
GameObject* Scene::CloneTree(const GameObject* src, GameObject* parent, CloneMap& map) {
    GameObject* dst = CreateObject(src->name, parent, src->rectTransform() != nullptr);
    map[src] = dst;
    map[src->transform_] = dst->transform_;
    dst->activeSelf_ = src->activeSelf_;
    // Worked out from the new parent, not copied: an original that is on but sits under an
    // inactive parent gives an active copy under an active one.
    dst->activeInHierarchy_ = src->activeSelf_ && (!parent || parent->activeInHierarchy_);
    dst->transform_->CopyFrom(*src->transform_);
    for (size_t i = 1; i < src->components_.size(); ++i) {
        const Component* c = src->components_[i].get();
        // A component without a cloner is left out silently; one whose cloner returns null is
        // reported. The cloner is handed on, so copies can be copied in turn.
        if (!c->IsAlive() || !c->cloner_) continue;
        std::unique_ptr<Component> copy = c->cloner_(*c);
        if (!copy) {
            std::fprintf(stderr, "engine: a component of \"%s\" cannot be copied and was left out\n", src->name.c_str());
            continue;
        }
        Component* raw = dst->Attach(std::move(copy), c->cloner_);
        map[c] = raw;
    }
    for (auto& ch : src->children_)
        if (ch->IsAlive()) CloneTree(ch.get(), dst, map);
    return dst;
}

void Scene::BeginBuild() { ++buildDepth_; }

void Scene::EndBuild() {
    // Scopes nest, and only the outermost one releases the callbacks. The list is moved out first,
    // so an Awake that opens its own scope starts with an empty one.
    if (--buildDepth_ > 0) return;
    auto built = std::move(builtObjects_);
    builtObjects_.clear();
    // All marks are cleared before any callback runs. Otherwise an Awake that activates a later
    // object of the same build would find it skipped by ActivateSubtree.
    for (auto& r : built)
        if (GameObject* g = r.get()) g->inBuild_ = false;
    for (auto& r : built) {
        GameObject* g = r.get();
        if (g && g->activeInHierarchy_ && !g->destroyPending_) RunAwakeAndEnable(g);
    }
}

Component* Scene::RegisteredInstance(std::type_index type) const {
    auto it = instances_.find(type);
    return it == instances_.end() ? nullptr : it->second.get();
}

// The latest registration of a type replaces the former one. The entry is a Ref, so it doesn't
// keep the component alive.
void Scene::RegisterInstance(std::type_index type, Component* c) { instances_[type] = Ref<Component>(c); }

void Scene::UnregisterInstance(std::type_index type, const Component* c) {
    auto it = instances_.find(type);
    // An older instance that unregisters late must not remove its successor, so the entry goes
    // only if it is this component or already dead.
    if (it != instances_.end() && (it->second.get() == c || !it->second)) instances_.erase(it);
}

// Runs every due Start before the first Update, so a component started now also gets its Update in
// this frame. The walking_ count keeps CompactLists from moving entries meanwhile.
void Scene::RunUpdate() {
    ++walking_;
    // Those enabled since the last frame start, in the order they were attached; one disabled
    // again before its Start waits for its next OnEnable. A Start may destroy another waiting
    // component: the list stays the scene's own so that its entry is cleared.
    toStart_.erase(std::remove(toStart_.begin(), toStart_.end(), nullptr), toStart_.end());
    // The nulls had to go first, because the comparison reads each entry. Sorting moves entries,
    // so the stored indices are renewed before a Start can trigger ForgetComponent.
    std::sort(toStart_.begin(), toStart_.end(),
              [](const Component* a, const Component* b) { return a->registryIndex_ < b->registryIndex_; });
    for (size_t i = 0; i < toStart_.size(); ++i) toStart_[i]->startIndex_ = static_cast<int>(i);
    // Fixes the number for this frame; components enabled by a Start are appended behind it and
    // start in the next frame.
    const size_t waiting = toStart_.size();
    for (size_t i = 0; i < waiting; ++i) {
        Component* c = toStart_[i];
        if (!c || c->started_ || !c->enableCalled_ || c->gameObject_->destroyPending_) continue;
        c->started_ = true;
        c->Start();
    }
    // Those passed over are released too: with -1, NoteEnabled can queue them when they are
    // enabled later.
    for (size_t i = 0; i < waiting; ++i)
        if (Component* c = toStart_[i]) c->startIndex_ = -1;
    toStart_.erase(toStart_.begin(), toStart_.begin() + static_cast<std::ptrdiff_t>(waiting));
    // Entries added meanwhile have moved down: after 3 waiting ones are erased, the one in slot 3
    // is now in slot 0.
    for (size_t i = 0; i < toStart_.size(); ++i)
        if (toStart_[i]) toStart_[i]->startIndex_ = static_cast<int>(i);
    WalkUpdaters<&Component::noUpdate_, &Component::Update>(updaters_);
    --walking_;
}

void Scene::RunLateUpdate() {
    ++walking_;
    WalkUpdaters<&Component::noLateUpdate_, &Component::LateUpdate>(lateUpdaters_);
    --walking_;
}

// One walk for both Update and LateUpdate, with the skip flag and the method chosen at compile
// time. A flagged component marks the lists dirty, so that CompactLists drops it once no walk is
// running.
template <bool Component::*kKeepsEmpty, void (Component::*kCall)()>
void Scene::WalkUpdaters(const std::vector<Component*>& list) {
    // Indexed, and only as far as the frame began with: a call may add to the list.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c) continue;
        if (c->*kKeepsEmpty) {
            updatersDirty_ = true;
            continue;
        }
        // A component enabled during this frame's updates hasn't started yet, so it gets no
        // LateUpdate before the next frame.
        if (!c->started_ || !c->enableCalled_ || c->gameObject_->destroyPending_) continue;
        (c->*kCall)();
    }
}

void Destroy(GameObject* go) {
    if (go && go->scene()) go->scene()->Destroy(go);
}
void Destroy(Component* c) {
    if (c && c->gameObject() && c->gameObject()->scene()) c->gameObject()->scene()->Destroy(c);
}
void Destroy(GameObject* go, float delay) {
    if (!go || !go->scene()) return;
    // A delay of zero or less means the ordinary end-of-frame destruction, not an immediate one.
    if (delay <= 0) {
        Destroy(go);
        return;
    }
    // Owned by the object's transform: the call dies with the object.
    Ref<GameObject> ref(go);
    go->scene()->scheduler().Invoke(go->transform(), "__destroy", delay, -1, [ref] {
        // When the time is up the object is only queued, so its removal still goes through
        // FlushDestroyed.
        if (GameObject* g = ref.get()) Destroy(g);
    });
}
void DestroyImmediate(GameObject* go) {
    if (go && go->scene()) go->scene()->DestroyImmediate(go);
}
GameObject* Instantiate(const Template& t, GameObject* parent) {
    // The parent's scene takes precedence, so an object isn't hung under a parent that belongs to
    // a different scene.
    Scene* s = parent ? parent->scene() : Scene::Current();
    return s ? s->Instantiate(t, parent) : nullptr;
}
GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    Scene* s = parent ? parent->scene() : (original ? original->scene() : Scene::Current());
    return s ? s->Instantiate(original, parent) : nullptr;
}

}  // namespace engine
