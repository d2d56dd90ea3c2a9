#pragma once
// A store that reports every committed write: the page keeps the SQLite file in a memory file
// system and copies it to the browser's persistent storage (IndexedDB) after each one, so a
// reload, a closed tab or a killed browser loses at most the write being copied.
#include <functional>
#include <memory>

#include "engine/Prefs.h"

namespace engine::web {

class SyncedPrefs : public IPrefsStore {
public:
    /// Forwards to `inner`; `afterWrite` runs after each Set, Delete, DeleteAll and Save.
    SyncedPrefs(std::shared_ptr<IPrefsStore> inner, std::function<void()> afterWrite)
        : inner_(std::move(inner)), afterWrite_(std::move(afterWrite)) {}

    bool GetInt(const std::string& key, int& out) override { return inner_->GetInt(key, out); }
    bool GetString(const std::string& key, std::string& out) override { return inner_->GetString(key, out); }
    bool HasKey(const std::string& key) override { return inner_->HasKey(key); }
    std::vector<std::string> Keys() override { return inner_->Keys(); }

    void SetInt(const std::string& key, int value) override { Written([&] { inner_->SetInt(key, value); }); }
    void SetString(const std::string& key, const std::string& value) override {
        Written([&] { inner_->SetString(key, value); });
    }
    void DeleteKey(const std::string& key) override { Written([&] { inner_->DeleteKey(key); }); }
    void DeleteAll() override { Written([&] { inner_->DeleteAll(); }); }
    void Save() override { Written([&] { inner_->Save(); }); }

private:
    template <class F>
    void Written(F&& write) {
        write();
        if (afterWrite_) afterWrite_();
    }

    std::shared_ptr<IPrefsStore> inner_;
    std::function<void()> afterWrite_;
};

}  // namespace engine::web
