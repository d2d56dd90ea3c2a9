/*
 * Turns an unfinished game into one JSON text and back. Writing adds the members one after another
 * to an ordered object, with small helpers for shapes and bombs. Reading parses the text and hands
 * its root to a reader, which makes a further reader for each shape, each bomb and the level's
 * end. They all write to one error string, and its being empty is the only sign that nothing has
 * failed. The result is built in a local object and reaches the caller only after the last member
 * has been read.
 */
#include "core/ProgressData.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "rules/Board.h"

namespace Tessel {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// The ordered object keeps members as they are assigned, where a plain json object would sort them
// by name, so the order of these lines is the order in the stored text.
ordered_json ShapeJson(const ShapeInfo& s) {
    ordered_json o = ordered_json::object();
    o["isAdvanceShape"] = s.isAdvanceShape;
    o["shapeName"] = s.shapeName;
    o["shapeRotation"] = s.shapeRotation;
    return o;
}

ordered_json BombJson(const BombInfo& b) {
    ordered_json o = ordered_json::object();
    o["rowId"] = b.rowId;
    o["columnId"] = b.columnId;
    o["remainCounter"] = b.remainCounter;
    return o;
}

/// Reads the members of one JSON object by name; the first fault is kept in `error`, and every
/// later read is skipped, so a reader can go through its fields without testing each one.
class MemberReader {
public:
    // Keeps references to `object` and `error`, so both must outlive the reader, and `error` must
    // be empty at the start or nothing is read. `path` is put before each member's name in
    // messages: "allBombInfo[2]." leads to "allBombInfo[2].rowId is not ...".
    MemberReader(const json& object, std::string path, std::string& error)
        : object_(object), path_(std::move(path)), error_(error) {}

    bool ok() const { return error_.empty(); }

    void Read(const char* name, bool& out) {
        if (const json* v = Find(name)) {
            if (v->is_boolean())
                out = v->get<bool>();
            else
                Fail(name, "true or false");
        }
    }

    void Read(const char* name, int32_t& out) {
        if (const json* v = Find(name)) {
            if (!ReadInt(*v, out)) Fail(name, "a whole number from -2147483648 to 2147483647");
        }
    }

    void Read(const char* name, float& out) {
        if (const json* v = Find(name)) {
            // get<double>() throws on a value that is not a number, hence the 0.0 in its place;
            // the test below still refuses such a value. The range is tested on the double, since
            // casting one beyond float's range is undefined: 1e39 is refused, while a whole 90 is
            // accepted as 90.0.
            const double d = v->is_number() ? v->get<double>() : 0.0;
            if (v->is_number() && std::fabs(d) <= std::numeric_limits<float>::max())
                out = static_cast<float>(d);
            else
                Fail(name, "a number");
        }
    }

    void Read(const char* name, std::string& out) {
        if (const json* v = Find(name)) {
            if (v->is_string())
                out = v->get<std::string>();
            else
                Fail(name, "a string");
        }
    }

    void Read(const char* name, std::vector<std::string>& out) {
        ReadArray(name, out, [this](const json& item, const std::string& at, std::string& value) {
            if (item.is_string()) {
                value = item.get<std::string>();
                return true;
            }
            error_ = at + " is not a string";
            return false;
        });
    }

    void Read(const char* name, ShapeInfo& out) {
        if (const json* v = Find(name)) ReadShape(*v, path_ + name, out);
    }

    void Read(const char* name, std::vector<ShapeInfo>& out) {
        ReadArray(name, out, [this](const json& item, const std::string& at, ShapeInfo& value) {
            // A null item passes and stays an empty shape, so the shapes after it keep their
            // places in the list.
            ReadShape(item, at, value);
            return ok();
        });
    }

    void Read(const char* name, std::vector<BombInfo>& out) {
        ReadArray(name, out, [this](const json& item, const std::string& at, BombInfo& value) {
            // A null item is refused here, unlike in a list of shapes.
            if (!item.is_object()) {
                error_ = at + " is not an object";
                return false;
            }
            MemberReader bomb(item, at + ".", error_);
            bomb.Read("rowId", value.rowId);
            bomb.Read("columnId", value.columnId);
            bomb.Read("remainCounter", value.remainCounter);
            return ok();
        });
    }

    // An absent or null member leaves `out` unset. An object lacking some members still sets it,
    // with LevelEnd's defaults in their place, provided the values pass the range tests.
    void Read(const char* name, std::optional<LevelEnd>& out) {
        const json* v = Find(name);
        if (!v) return;
        const std::string at = path_ + name;
        if (!v->is_object()) {
            error_ = at + " is not an object";
            return;
        }
        LevelEnd end;
        MemberReader member(*v, at + ".", error_);
        member.Read("level", end.level);
        member.Read("metaLevel", end.metaLevel);
        member.Read("passedStages", end.passedStages);
        member.Read("maxMulti", end.maxMulti);
        // Without this stop, a member of the wrong kind would leave its default in `end`, and the
        // tests below could accept it or replace the first fault's message.
        if (!ok()) return;
        // Read back, these are counted into the campaign: a value the game never writes
        // would count a level that was never played.
        if (end.level < 0 || end.level == std::numeric_limits<int32_t>::max())  // the next level must exist too
            error_ = at + ".level is not a level index (0 to 2147483646)";
        else if (end.metaLevel < -1)
            error_ = at + ".metaLevel is not a meta level index (-1 or more)";
        else if (end.passedStages < 0)
            error_ = at + ".passedStages is not a count (0 or more)";
        else if (end.maxMulti < 1 || end.maxMulti > tessel::rules::kMaxMultiplier)
            error_ = at + ".maxMulti is not a multiplier from 1 to " + std::to_string(tessel::rules::kMaxMultiplier);
        else
            out = end;
    }

private:
    // The parser stores a whole number without a minus sign as unsigned. That case comes first
    // because is_number_integer() holds for it too, and reading 18446744073709551615 as int64_t
    // would give -1. 3000000000 is refused as too large, and 3.0 because it is stored as a float.
    // `out` changes only on success.
    static bool ReadInt(const json& v, int32_t& out) {
        if (v.is_number_unsigned()) {
            const auto u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
            out = static_cast<int32_t>(u);
            return true;
        }
        if (!v.is_number_integer()) return false;
        const auto i = v.get<int64_t>();
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
        out = static_cast<int32_t>(i);
        return true;
    }

    /// The member, or null when it is absent or null (both read as the default).
    const json* Find(const char* name) const {
        // Every Read goes through here, so this one test is what makes all reads after a fault do
        // nothing.
        if (!ok()) return nullptr;
        auto it = object_.find(name);
        if (it == object_.end() || it->is_null()) return nullptr;
        return &*it;
    }

    void Fail(const char* name, const char* expected) { error_ = path_ + name + " is not " + expected; }

    // Serves both the pocket and the list items. Null leaves `out` as it was.
    void ReadShape(const json& v, const std::string& at, ShapeInfo& out) {
        if (v.is_null()) return;
        if (!v.is_object()) {
            error_ = at + " is not an object";
            return;
        }
        MemberReader shape(v, at + ".", error_);
        shape.Read("isAdvanceShape", out.isAdvanceShape);
        shape.Read("shapeName", out.shapeName);
        shape.Read("shapeRotation", out.shapeRotation);
    }

    // `readItem` must set `error_` itself before it returns false, as nothing is reported here for
    // a failed item. The items gather in a local list, so a fault at the third leaves `out`
    // without the first two.
    template <class T, class ReadItem>
    void ReadArray(const char* name, std::vector<T>& out, ReadItem readItem) {
        const json* v = Find(name);
        if (!v) return;
        if (!v->is_array()) {
            Fail(name, "a list");
            return;
        }
        std::vector<T> items;
        items.reserve(v->size());
        for (size_t i = 0; i < v->size(); ++i) {
            T value{};
            if (!readItem((*v)[i], path_ + name + "[" + std::to_string(i) + "]", value)) return;
            items.push_back(std::move(value));
        }
        out = std::move(items);
    }

    const json& object_;
    std::string path_;
    std::string& error_;
};

}  // namespace

// A shape's place in the list is its container's, so empty ones are written too. The dump is a
// single line, and bytes that are not valid UTF-8 become the replacement character instead of
// making it throw.
std::string ProgressData::ToJson() const {
    ordered_json o = ordered_json::object();
    o["multiplayers"] = multiplayers;
    o["gridData"] = gridData;
    ordered_json shapes = ordered_json::array();
    for (const ShapeInfo& s : currentShapesInfo) shapes.push_back(ShapeJson(s));
    o["currentShapesInfo"] = std::move(shapes);
    o["pocket"] = ShapeJson(pocket);
    o["level"] = level;
    ordered_json bombs = ordered_json::array();
    for (const BombInfo& b : allBombInfo) bombs.push_back(BombJson(b));
    o["allBombInfo"] = std::move(bombs);
    o["score"] = score;
    o["totalLinesCompleted"] = totalLinesCompleted;
    o["rescueDone"] = rescueDone;
    o["remainingTimer"] = remainingTimer;
    o["totalShapesPlaced"] = totalShapesPlaced;
    if (rescuePaid) o["rescuePaid"] = true;
    if (levelEnd) {
        ordered_json end = ordered_json::object();
        end["level"] = levelEnd->level;
        end["metaLevel"] = levelEnd->metaLevel;
        end["passedStages"] = levelEnd->passedStages;
        end["maxMulti"] = levelEnd->maxMulti;
        o["levelEnd"] = std::move(end);
    }
    // Tags and names are plain text of our own; a stray byte must not stop the save.
    return o.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

bool ProgressData::FromJson(const std::string& text, ProgressData& out, std::string& error) {
    // Must come before the reader is made: a message left from an earlier call would count as a
    // fault and every member would be skipped.
    error.clear();
    // With exceptions turned off, bad text gives a discarded value, which has to be tested before
    // any other use.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "the text is not JSON";
        return false;
    }
    if (!root.is_object()) {
        error = "the text is not a JSON object";
        return false;
    }
    ProgressData data;
    data.level = 0;  // an absent member reads as its kind's default
    MemberReader r(root, "", error);
    r.Read("multiplayers", data.multiplayers);
    r.Read("gridData", data.gridData);
    r.Read("currentShapesInfo", data.currentShapesInfo);
    r.Read("pocket", data.pocket);
    r.Read("level", data.level);
    r.Read("allBombInfo", data.allBombInfo);
    r.Read("score", data.score);
    r.Read("totalLinesCompleted", data.totalLinesCompleted);
    r.Read("rescueDone", data.rescueDone);
    r.Read("remainingTimer", data.remainingTimer);
    r.Read("totalShapesPlaced", data.totalShapesPlaced);
    r.Read("rescuePaid", data.rescuePaid);
    r.Read("levelEnd", data.levelEnd);
    // One test covers all the reads above, nested ones included. Members with unknown names are
    // never looked up, so they do not cause a refusal.
    if (!r.ok()) return false;
    out = std::move(data);
    return true;
}

}  // namespace Tessel
