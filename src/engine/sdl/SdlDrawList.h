#pragma once
// One frame's drawing, held as a list until the frame ends, so the renderer can see it whole:
// what lies under a layer that replaces every pixel needs no drawing, and a run of commands
// that starts the frame the same way as the last one draws the same pixels again.
//
// Commands compare by what they show (the texels' identity, rectangles, colours, vertices),
// not by how the renderer chose to draw them (a kept stretch or the scaled copy itself).
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

/// One drawing step of a frame.
struct SdlDrawCommand {
    enum class Kind : uint8_t { Clear, Fill, Copy, Triangles };
    Kind kind = Kind::Fill;
    bool replace = false;   ///< drawn pixels replace what is under them (no blending)
    SDL_Color color{};      ///< fill or clear colour, the copy's tint
    uint64_t identity = 0;  ///< what the texels show (0: no texture)
    SDL_Rect src{};         ///< texels asked for
    SDL_FRect dst{};        ///< where, as asked
    int first = 0;          ///< triangles: first vertex in the list
    int count = 0;          ///< triangles: vertices
    // How it is drawn; not part of what it shows.
    SDL_Texture* texture = nullptr;
    SDL_Rect drawSrc{};
    SDL_FRect drawDst{};
};

class SdlDrawList {
public:
    /// Empties the list.
    void Clear();
    /// Appends a clear, fill or copy.
    void Add(const SdlDrawCommand& command) { commands_.push_back(command); }
    /// Appends triangles of `texture` (null: vertex colours) showing `identity`.
    void AddTriangles(SDL_Texture* texture, uint64_t identity, const SDL_Vertex* vertices, int count);
    /// Appends `other`'s commands [from, to).
    void Append(const SdlDrawList& other, size_t from, size_t to);
    /// Commands held.
    size_t Size() const { return commands_.size(); }
    /// Whether the list holds no command.
    bool Empty() const { return commands_.empty(); }
    /// The command at `i`.
    const SdlDrawCommand& operator[](size_t i) const { return commands_[i]; }
    /// The vertices of a triangles command.
    const SDL_Vertex* Vertices(const SdlDrawCommand& c) const { return vertices_.data() + c.first; }

    /// The last command that replaces every pixel of a `width` × `height` target (0 if none
    /// does but the first): nothing before it can show.
    size_t LastCover(int width, int height) const;
    /// How many commands from `from` on, at most `limit`, draw as `other`'s from `otherFrom` on.
    size_t CommonRun(size_t from, const SdlDrawList& other, size_t otherFrom, size_t limit) const;
    /// Whether a command draws `texture`.
    bool Uses(const SDL_Texture* texture) const;
    /// Pixel work of commands [from, to): their area, blended pixels counting three times.
    double Work(size_t from, size_t to, int width, int height) const;

private:
    bool Same(const SdlDrawCommand& a, const SdlDrawList& other, const SdlDrawCommand& b) const;

    std::vector<SdlDrawCommand> commands_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine::sdl
