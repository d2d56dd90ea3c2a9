#pragma once
// The fixed cases the fit checks are measured and held on: 256 random boards of a size, about
// half full, and 4,096 triples of the designers' shapes, each in a random turn. Seeded, so every
// run and every build sees the same ones.
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "rules/Fits.h"

namespace fit_cases {

constexpr int kBoards = 256;
constexpr int kTriples = 4096;

/// splitmix64: the same numbers on every machine.
struct Numbers {
    uint64_t s;
    explicit Numbers(uint64_t seed) : s(seed) {}
    uint64_t Next() {
        uint64_t z = (s += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
};

/// Every shape template of the designers' catalogue, as the rules see it.
inline std::vector<tessel::rules::Shape> Catalogue() {
    std::ifstream in(std::string(TESSEL_SOURCE_DIR) + "/assets/settings/ShapeTemplates.json");
    const nlohmann::json j = nlohmann::json::parse(in);
    std::vector<tessel::rules::Shape> shapes;
    for (const auto& t : j.at("templates")) {
        const int rows = t.at("rowSize"), columns = t.at("columnSize");
        std::vector<bool> present;
        for (const auto& line : t.at("grid"))
            for (char c : line.get<std::string>()) present.push_back(c == 'X');
        std::string error;
        auto s = tessel::rules::Shape::FromGrid(rows, columns, present, error);
        if (!s) throw std::runtime_error(t.at("name").get<std::string>() + ": " + error);
        shapes.push_back(*s);
    }
    return shapes;
}

/// `kBoards` boards of side `n`, every cell filled with even odds.
inline std::vector<tessel::rules::Board> HalfFullBoards(int n) {
    Numbers random(0xB0A4D000u + static_cast<uint64_t>(n));
    std::vector<tessel::rules::Board> boards;
    for (int k = 0; k < kBoards; ++k) {
        tessel::rules::Board b(tessel::rules::Geometry::Of(n, 3));
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (random.Next() >> 63) b.filled.Set(tessel::rules::Bits::Index(r, c));
        boards.push_back(b);
    }
    return boards;
}

struct Triple {
    tessel::rules::Waiting waiting[3];
};

/// `kTriples` triples of catalogue shapes, each standing in a random quarter turn.
inline std::vector<Triple> Triples(const std::vector<tessel::rules::Shape>& catalogue) {
    Numbers random(0x7219135u);
    std::vector<Triple> triples(kTriples);
    for (Triple& t : triples)
        for (tessel::rules::Waiting& w : t.waiting) {
            w.shape = &catalogue[static_cast<size_t>(random.Next() % catalogue.size())];
            w.quarterTurns = static_cast<int>(random.Next() & 3u);
        }
    return triples;
}

}  // namespace fit_cases
