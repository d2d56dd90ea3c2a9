#pragma once
// The scene-wide single instance every manager derives from. A class derived from a manager
// (a screen of its own that carries a few differences) is not that manager's instance: it
// neither registers as it, nor steps aside for it, nor answers its look-up.
#include <typeindex>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Tessel {

template <class T>
class Singleton : public engine::Component {
public:
    /// The registered instance; else a live one found in the scene; else a new object
    /// "Controller" carrying a new one. Null only when no scene runs.
    static T* Instance() {
        engine::Scene* s = engine::Scene::Current();
        if (!s) return nullptr;
        if (engine::Component* c = s->RegisteredInstance(std::type_index(typeid(T)))) return static_cast<T*>(c);
        if (T* found = Found(*s)) {
            s->RegisterInstance(std::type_index(typeid(T)), found);
            return found;
        }
        engine::GameObject* go = engine::GameObject::Create("Controller");
        return go->AddComponent<T>();
    }
    /// The registered or found instance, without creating one.
    static T* Existing() {
        engine::Scene* s = engine::Scene::Current();
        if (!s) return nullptr;
        if (engine::Component* c = s->RegisteredInstance(std::type_index(typeid(T)))) return static_cast<T*>(c);
        return Found(*s);
    }

protected:
    void OnAttach() override {
        if (typeid(*this) != typeid(T)) return;
        engine::Scene* s = gameObject()->scene();
        engine::Component* registered = s->RegisteredInstance(std::type_index(typeid(T)));
        if (!registered)
            s->RegisterInstance(std::type_index(typeid(T)), this);
        else if (registered != this)
            s->Destroy(gameObject());  // a second one steps aside with its object
    }

private:
    /// A live instance of T itself in the scene (not of a class derived from it).
    static T* Found(engine::Scene& s) {
        for (T* t : s.template FindObjectsOfType<T>())
            if (typeid(*t) == typeid(T)) return t;
        return nullptr;
    }
};

}  // namespace Tessel
