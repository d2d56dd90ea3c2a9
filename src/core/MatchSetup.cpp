/*
 * Translates the game's settings and saved records into the types the rules play with, and back.
 * MatchRulesOf and LoadMatchCatalogue prepare a match: the rules of a mode, and the shapes, whose
 * position in the list is the entry number a tray slot holds. SavedMatchOf reads a record into
 * cells, bombs and held shapes, and WriteSavedMatch writes the board back. Both must agree on the
 * text: one string per row, statuses parted by commas, multipliers by semicolons. Shapes are saved
 * by name and angle, not by entry number, through HeldOf and InfoOf.
 */
#include "core/MatchSetup.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/ShapeTemplate.h"
#include "engine/Resources.h"

namespace Tessel {

// --- The mode --------------------------------------------------------------------------------

rules::MatchRules MatchRulesOf(const GameModeSettings& mode, bool holesCountAsFilled) {
    rules::MatchRules r;
    r.boardSize = mode.BoardCells();
    r.subGrid = mode.SubGridCells();
    r.traySlots = kTraySlots;
    r.allowRotation = mode.allowRotation;
    r.alwaysKeepFilled = mode.alwaysKeepFilled;
    r.allowRescue = mode.allowRescueGame;
    // This rule comes from the caller; the mode's settings do not hold it.
    r.holesCountAsFilled = holesCountAsFilled;
    r.addBombs = mode.addBombs;
    r.bombEvery = mode.blastSettings.addBombAfterMoves;
    r.bombCounter = mode.blastSettings.blastModeCounter;
    r.timed = mode.addTimeLimits;
    r.initialTime = static_cast<float>(mode.timeSettings.initialTime);
    r.secondsPerLine = static_cast<float>(mode.timeSettings.addSecondsOnLineBreak);
    return r;
}

// An entry must be listed, usable and of the asked catalogue, so one name in both catalogues means
// two different entries. The lowest index wins, and -1 means no match.
int MatchCatalogue::Find(bool advancedCatalogue, const std::string& name) const {
    for (size_t i = 0; i < infos.size(); ++i)
        if (Listed(i) && advanced[i] == advancedCatalogue && usable[i] && infos[i].blockShape.name == name) return static_cast<int>(i);
    return -1;
}

// Ignores the catalogue, so it also reaches the unlisted templates added last. Standard entries
// are added first and win over an advanced one of the same name.
int MatchCatalogue::FindTemplate(const std::string& name) const {
    for (size_t i = 0; i < infos.size(); ++i)
        if (usable[i] && infos[i].blockShape.name == name) return static_cast<int>(i);
    return -1;
}

// An empty name is an empty slot. A name that matches no entry becomes an empty slot too, not an
// error.
rules::Held MatchCatalogue::HeldOf(const ShapeInfo& info) const {
    if (info.shapeName.empty()) return {};
    const int entry = Find(info.isAdvanceShape, info.shapeName);
    return entry < 0 ? rules::Held{} : rules::Held{entry, QuarterTurnsOf(info.shapeRotation)};
}

ShapeInfo MatchCatalogue::InfoOf(const rules::Held& held) const {
    if (held.Empty() || held.entry >= static_cast<int>(infos.size())) return ShapeInfo(false, "", 0);
    const size_t e = static_cast<size_t>(held.entry);
    return ShapeInfo(advanced[e], infos[e].blockShape.name, DegreesOf(held.turn));
}

// Fills five lists in step, so that one index means the same shape in all of them. The first
// problem with a shape the mode deals is kept in `error` and makes the result false, though the
// lists are still filled to the end. `error` must come in empty, since it decides the result.
bool LoadMatchCatalogue(const GamePlaySettings& settings, const GameModeSettings& mode, MatchCatalogue& out,
                        std::string& error) {
    auto templates = engine::Resources::Load<ShapeTemplateList>("ShapeTemplates");
    if (!templates) {
        error = "the designer data cannot be read: " + engine::Resources::LastError();
        return false;
    }
    out = {};
    auto add = [&](const std::vector<BlockShapeInfo>& entries, bool advanced, bool dealt, bool listed) {
        for (const BlockShapeInfo& e : entries) {
            const auto t = std::find_if(templates->templates.begin(), templates->templates.end(),
                                        [&](const ShapeTemplate& x) { return x.name == e.blockShape.name; });
            std::optional<rules::Shape> shape;
            std::string why;
            if (t == templates->templates.end())
                why = "the catalogue names \"" + e.blockShape.name + "\", which no shape template has";
            else if (!(shape = rules::Shape::FromGrid(t->rowSize, t->columnSize, t->present, why)))
                why = "the shape template \"" + t->name + "\": " + why;
            // Only a catalogue the mode deals from can fail the load; a broken shape elsewhere is
            // just marked unusable.
            if (!shape && dealt && error.empty()) error = why;
            // A shape without a valid template is still added, empty and with weight 0; skipping
            // it would put the lists out of step.
            out.entries.push_back({shape ? *shape : rules::Shape{}, shape && dealt ? mode.WeightOf(e) : 0, e.blockShape.name});
            out.infos.push_back(e);
            out.advanced.push_back(advanced);
            out.usable.push_back(shape.has_value());
            out.listed.push_back(listed);
        }
    };
    // The order of these calls sets the entry numbers: with 20 standard and 10 advanced shapes,
    // the first advanced one is entry 20 and the first extra template entry 30.
    add(settings.standardBlockShapesInfo, false, mode.standardShapeAllowed, true);
    add(settings.advancedBlockShapesInfo, true, mode.advancedShapeAllowed, true);
    // Every other template too, with no weight: a tray prepared by hand may hold any shape.
    std::vector<BlockShapeInfo> others;
    for (const ShapeTemplate& t : templates->templates)
        if (std::none_of(out.infos.begin(), out.infos.end(), [&](const BlockShapeInfo& e) { return e.blockShape.name == t.name; })) {
            BlockShapeInfo e;
            e.blockShape.name = t.name;
            others.push_back(e);
        }
    add(others, false, false, false);
    return error.empty();
}

// Rounds to the nearest quarter and gives a turn from 0 to 3. An angle of 270 is 3 quarters, so (4
// - 3) % 4 = 1 turn; -90 first becomes 270 and gives the same.
int QuarterTurnsOf(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A turn on screen is clockwise, and the angle about the screen's axis counts the other way.
    const long quarters = std::lround(d / 90.0f);
    // Both remainders are needed: 350 rounds to 4 quarters, the inner one makes that 0, and the
    // outer one brings 4 - 0 back to 0.
    return static_cast<int>((4 - quarters % 4) % 4);
}

// The inverse of QuarterTurnsOf: turn 1 gives 270 degrees and turn 0 stays 0. The mask folds other
// numbers into 0 to 3, so 5 counts as 1.
float DegreesOf(int turn) { return 90.0f * static_cast<float>((4 - (turn & 3)) % 4); }

// --- Saved games -----------------------------------------------------------------------------

namespace saved_text {

// Empty pieces are kept, so a piece's position is its column: "a,,b" gives three pieces, and an
// empty text gives one empty piece.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        if (at == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

namespace {
// A text of blanks alone ends with b == e and gives an empty string. The casts are needed because
// isspace is undefined for negative char values.
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}
}  // namespace

// Takes the whole trimmed text or nothing: "12x" and an empty text fail. `out` is written only on
// success, so the caller's default survives a failure.
bool ParseInt(const std::string& text, int& out) {
    const std::string t = Trim(text);
    if (t.empty()) return false;
    char* end = nullptr;
    // strtoll reports overflow through errno but never clears it, so an older error would look
    // like a failure here.
    errno = 0;
    const long long v = std::strtoll(t.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseBool(const std::string& text) {
    std::string t = Trim(text);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return t == "true";
}

// The tag lies between the first dash and the second, or runs to the end: "False-red-2" gives
// "red". Without a dash there is no tag.
std::string StatusTag(const std::string& statusData) {
    const size_t first = statusData.find('-');
    if (first == std::string::npos) return {};
    const size_t second = statusData.find('-', first + 1);
    return statusData.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace saved_text

// Lays the board out row after row, cell (r, c) at r * n + c. Cells the record lacks keep
// SavedCell's defaults and are not marked as listed; rows and columns beyond n are ignored.
std::vector<SavedCell> SavedCellsOf(const ProgressData& data, int n) {
    std::vector<SavedCell> cells(static_cast<size_t>(std::max(n, 0) * std::max(n, 0)));
    for (size_t i = 0; i < data.gridData.size() && static_cast<int>(i) < n; ++i) {
        const std::vector<std::string> statuses = saved_text::Split(data.gridData[i], ',');
        const std::vector<std::string> multipliers =
            i < data.multiplayers.size() ? saved_text::Split(data.multiplayers[i], ';') : std::vector<std::string>{};
        for (size_t j = 0; j < statuses.size() && static_cast<int>(j) < n; ++j) {
            SavedCell& cell = cells[i * static_cast<size_t>(n) + j];
            cell.listed = true;
            const std::string& status = statuses[j];
            // The word before the dash says whether the cell is free, hence the negation: "True"
            // is a free cell, and anything else reads as filled.
            cell.filled = !saved_text::ParseBool(status.substr(0, status.find('-')));
            if (cell.filled) cell.tag = saved_text::StatusTag(status);
            int m = 0;
            if (j < multipliers.size() && saved_text::ParseInt(multipliers[j], m)) cell.multiplier = m;
        }
    }
    return cells;
}

rules::SavedMatch SavedMatchOf(const ProgressData& data, const MatchCatalogue& catalogue, int n, const rules::Bits& holes,
                               int level) {
    rules::SavedMatch s;
    // The status text writes a hole as taken, just like a block, so the holes come from the
    // caller.
    s.holes = holes;
    s.multiplier.fill(1);
    const std::vector<SavedCell> cells = SavedCellsOf(data, n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const SavedCell& cell = cells[static_cast<size_t>(r * n + c)];
            // Two numberings meet here: `cells` packs n cells to a row, while Bits has its own
            // stride, so the two indexes must not be swapped.
            const int i = rules::Bits::Index(r, c);
            if (cell.filled) s.filled.Set(i);
            // Only a hole carries 0; a played cell is worth at least its own point.
            if (cell.multiplier >= 0) s.multiplier[static_cast<size_t>(i)] = static_cast<uint8_t>(std::clamp(cell.multiplier, 1, rules::kMaxMultiplier));
        }
    for (const BombInfo& bomb : data.allBombInfo) {
        if (bomb.rowId < 0 || bomb.rowId >= n || bomb.columnId < 0 || bomb.columnId >= n) continue;
        const int i = rules::Bits::Index(bomb.rowId, bomb.columnId);
        if (s.bombs.Test(i)) continue;  // a cell holds one bomb: the first entry for it
        s.bombs.Set(i);
        // Clamped before the narrowing cast, so a counter of 40000 becomes 32767 instead of
        // wrapping to a negative number.
        s.counter[static_cast<size_t>(i)] = static_cast<int16_t>(std::clamp(bomb.remainCounter, -32768, 32767));
    }
    // A shape that is not found is still pushed, as an empty slot, so the shapes after it keep
    // their places.
    for (const ShapeInfo& info : data.currentShapesInfo) s.tray.push_back(catalogue.HeldOf(info));
    s.pocket = catalogue.HeldOf(data.pocket);
    s.level = level;
    s.score = data.score;
    s.totalShapesPlaced = data.totalShapesPlaced;
    s.totalLinesCompleted = data.totalLinesCompleted;
    s.rescueDone = data.rescueDone;
    s.remainingTime = static_cast<float>(data.remainingTimer);
    return s;
}

// Fills the match's part of a record; the tray, pocket, level and timer are left to the caller. A
// row of three with a "red" block worth 2 in the middle, between free cells tagged "x", gives
// "True-x,False-red,True-x" and "1;2;1;".
void WriteSavedMatch(const rules::SavedMatch& match, int n, const CellTag& tagOf, bool bombs, ProgressData& into) {
    into.multiplayers.assign(static_cast<size_t>(n), std::string());
    into.gridData.assign(static_cast<size_t>(n), std::string());
    for (int r = 0; r < n; ++r) {
        std::string& multipliers = into.multiplayers[static_cast<size_t>(r)];
        std::string& statuses = into.gridData[static_cast<size_t>(r)];
        for (int c = 0; c < n; ++c) {
            const int i = rules::Bits::Index(r, c);
            multipliers += std::to_string(match.multiplier[static_cast<size_t>(i)]);
            // Unlike the commas, a semicolon follows the last value too. Split then returns n + 1
            // pieces, and SavedCellsOf stops before the empty last one.
            multipliers += ';';
            if (c > 0) statuses += ',';
            // A hole takes no block: it is written as a taken cell.
            const bool taken = match.filled.Test(i) || match.holes.Test(i);
            statuses += taken ? "False-" : "True-";
            // Passes `taken`, not the filled bit alone, so a hole's tag is chosen to match the
            // word just written.
            statuses += tagOf(r, c, taken);
        }
    }
    // With bombs off, the list already in the record is left as it is.
    if (bombs) {
        into.allBombInfo.clear();
        match.bombs.ForEach([&](int i) {
            // Undoes Bits::Index by dividing by the stride, not by n, whatever the size of the
            // board.
            into.allBombInfo.emplace_back(i / rules::kStride, i % rules::kStride, match.counter[static_cast<size_t>(i)]);
        });
    }
    into.score = static_cast<int32_t>(match.score);
    into.totalLinesCompleted = match.totalLinesCompleted;
    into.rescueDone = match.rescueDone;
    into.totalShapesPlaced = match.totalShapesPlaced;
}

}  // namespace Tessel
