/*
 * Keeps settings in a hash map from key to an int-or-string variant. Both getters go through Find
 * and then check the held type, so a missing key and a key of the other type look the same to the
 * caller.
 */
#include "engine/PrefsMemory.h"

#include <algorithm>

namespace engine {

bool PrefsMemory::GetInt(const std::string& key, int& out) {
    const Value* v = Find(key);
    // No conversion happens: after SetString("n", "5") this returns false, and `out` keeps its old
    // value.
    if (!v || !std::holds_alternative<int>(*v)) return false;
    out = std::get<int>(*v);
    return true;
}

bool PrefsMemory::GetString(const std::string& key, std::string& out) {
    const Value* v = Find(key);
    if (!v || !std::holds_alternative<std::string>(*v)) return false;
    out = std::get<std::string>(*v);
    return true;
}

void PrefsMemory::SetInt(const std::string& key, int value) { values_[key] = value; }

void PrefsMemory::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

bool PrefsMemory::HasKey(const std::string& key) { return values_.contains(key); }

void PrefsMemory::DeleteKey(const std::string& key) { values_.erase(key); }

void PrefsMemory::DeleteAll() { values_.clear(); }

std::vector<std::string> PrefsMemory::Keys() {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    // Hash order is unspecified, so sorting makes the result repeatable.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The pointer refers into the map. It survives later inserts, but not the removal of its key.
const PrefsMemory::Value* PrefsMemory::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::shared_ptr<IPrefsStore> MakeMemoryPrefs() { return std::make_shared<PrefsMemory>(); }

}  // namespace engine
