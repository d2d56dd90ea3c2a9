#pragma once
// Reading designer records from JSON strictly: a member of the wrong kind, a required member
// that is missing, or a record that is not an object is refused with an error naming the
// member by its path ("mode_9X9.timeSettings.initialTime", "allLevels[2].name"), so that a
// file the designers got wrong stops start-up with one clear message instead of playing on
// defaults. An absent optional member keeps the value it has. Null is no value of a boolean,
// a number or an enumeration, so there it is refused like any other wrong kind; a string, a
// list or a nested record may be none, and null leaves it as it was.
//
//     inline void from_json(const nlohmann::json& j, TimeModeSettings& s) {
//         engine::data::RequireObject(j);
//         engine::data::Optional(j, "initialTime", s.initialTime);
//     }
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::data {

/// A designer record's fault: the member's path (empty for the record itself) and what is wrong.
class Error : public std::runtime_error {
public:
    Error(std::string path, std::string problem)
        : std::runtime_error(path.empty() ? problem : "\"" + path + "\" " + problem), path_(std::move(path)), problem_(std::move(problem)) {}
    const std::string& path() const { return path_; }
    const std::string& problem() const { return problem_; }
    /// The same fault seen from the record that holds the member: "key." (or "key[i]") before its path.
    Error Within(const std::string& key) const {
        if (path_.empty()) return Error(key, problem_);
        return Error(key + (path_[0] == '[' ? "" : ".") + path_, problem_);
    }

private:
    std::string path_, problem_;
};

/// "a string", "an array", ... for messages.
inline const char* KindOf(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::boolean: return "true or false";
        case nlohmann::json::value_t::number_float: return "a fractional number";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "a whole number";
        default: return "something else";
    }
}

/// The record itself must be a JSON object.
inline void RequireObject(const nlohmann::json& j) {
    if (!j.is_object()) throw Error("", std::string("must be a JSON object, not ") + KindOf(j));
}

template <class T>
void Read(const nlohmann::json& j, T& out);

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

[[noreturn]] inline void Wrong(const nlohmann::json& j, const char* wanted) {
    throw Error("", std::string("must be ") + wanted + ", not " + KindOf(j));
}
}  // namespace detail

/// One value of a record: booleans, whole numbers (in range), numbers, strings, arrays of
/// any of these, enumerations (as their whole number) and records with a from_json of their own.
template <class T>
void Read(const nlohmann::json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) detail::Wrong(j, "true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> v{};
        Read(j, v);
        out = static_cast<T>(v);
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) detail::Wrong(j, "a whole number");
        const bool fits = j.is_number_unsigned() ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                                                 : j.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                                       j.get<int64_t>() <= static_cast<int64_t>(std::numeric_limits<T>::max());
        if (!fits) throw Error("", "is out of range");
        out = j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) detail::Wrong(j, "a number");
        // A number past the type's range would arrive as infinity, which no rule can count with.
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) throw Error("", "is out of range");
        out = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) detail::Wrong(j, "a string");
        out = j.get<std::string>();
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) detail::Wrong(j, "an array");
        T items(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                Read(j[i], items[i]);
            } catch (const Error& e) {
                throw e.Within("[" + std::to_string(i) + "]");
            }
        }
        out = std::move(items);
    } else {
        // A record: its own from_json reads its members; any other refusal it makes is kept
        // as its message.
        RequireObject(j);
        try {
            from_json(j, out);
        } catch (const Error&) {
            throw;
        } catch (const std::exception& e) {
            throw Error("", e.what());
        }
    }
}

namespace detail {
/// Whether null can stand for "none" in a member of this type.
template <class T>
constexpr bool MayBeNone = !(std::is_arithmetic_v<T> || std::is_enum_v<T>);
}  // namespace detail

/// Reads member `key` when it is there; otherwise `out` keeps its value. Null keeps it too
/// where the type has a "none" (strings, lists, records), and is refused elsewhere.
template <class T>
void Optional(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || (it->is_null() && detail::MayBeNone<T>)) return;
    try {
        Read(*it, out);
    } catch (const Error& e) {
        throw e.Within(key);
    }
}

/// Reads member `key`, which must be there.
template <class T>
void Required(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) throw Error(key, "is missing");
    Optional(j, key, out);
}

}  // namespace engine::data
