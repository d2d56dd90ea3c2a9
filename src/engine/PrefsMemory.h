#pragma once
// The in-memory store: the whole store for headless runs, and the read cache of the SQLite one.
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/Prefs.h"

namespace engine {

/// Values by key in a hash map; Save does nothing.
class PrefsMemory : public IPrefsStore {
public:
    using Value = std::variant<int, std::string>;

    /// The int at `key`, if that is what it holds.
    bool GetInt(const std::string& key, int& out) override;
    /// The string at `key`, if that is what it holds.
    bool GetString(const std::string& key, std::string& out) override;
    /// Stores an int, replacing any value.
    void SetInt(const std::string& key, int value) override;
    /// Stores a string, replacing any value.
    void SetString(const std::string& key, const std::string& value) override;
    /// True when `key` holds a value.
    bool HasKey(const std::string& key) override;
    /// Removes `key`.
    void DeleteKey(const std::string& key) override;
    /// Removes every key.
    void DeleteAll() override;
    /// Nothing to sync: memory does not outlive the process.
    void Save() override {}
    /// Every key, sorted bytewise.
    std::vector<std::string> Keys() override;

    /// The value at `key`, or null when missing.
    const Value* Find(const std::string& key) const;

private:
    std::unordered_map<std::string, Value> values_;
};

}  // namespace engine
