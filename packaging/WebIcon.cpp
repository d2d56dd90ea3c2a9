// Writes the page's home-screen icons, the art's "app-icon" at 192 and 512 pixels, and a
// maskable one (the icon inside the middle four fifths of a square of the page's background,
// which a phone may cut to any shape), as PNG files:
//   node tessel-web-icon.js SITE_FOLDER
// Built with emscripten and run in node at build time (node's zlib packs the pixels), so the
// browser build needs no image library of its own.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art/Art.h"

namespace {

// clang-format off
EM_JS(int, WritePng, (const char* path, const unsigned char* rgba, int width, int height), {
    const fs = require('fs');
    const zlib = require('zlib');
    const w = width, h = height;
    const raw = Buffer.alloc((w * 4 + 1) * h);
    for (let y = 0; y < h; ++y) {
        // Each PNG scanline starts with a filter byte, 0 meaning unfiltered, so a row takes w * 4
        // + 1 bytes: 769 for the 192-pixel icon.
        raw[y * (w * 4 + 1)] = 0;
        // In JavaScript the pointer is a plain byte offset into the wasm heap, so row y starts at
        // rgba + y * w * 4.
        Buffer.from(HEAPU8.subarray(rgba + y * w * 4, rgba + (y + 1) * w * 4)).copy(raw, y * (w * 4 + 1) + 1);
    }
    const table = [];
    for (let n = 0; n < 256; ++n) {
        let c = n;
        // The reflected CRC-32 that PNG chunks carry, worked out a byte at a time; the shift must
        // be the unsigned one, or the sign bit would smear into the table.
        for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
        table.push(c >>> 0);
    }
    const crc = (buf) => {
        let c = 0xFFFFFFFF;
        for (const b of buf) c = table[(c ^ b) & 0xFF] ^ (c >>> 8);
        return (c ^ 0xFFFFFFFF) >>> 0;
    };
    const chunk = (type, data) => {
        const head = Buffer.alloc(8);
        head.writeUInt32BE(data.length, 0);
        head.write(type, 4, 'ascii');
        const tail = Buffer.alloc(4);
        tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
        return Buffer.concat([head, data, tail]);
    };
    const ihdr = Buffer.alloc(13);
    ihdr.writeUInt32BE(w, 0);
    ihdr.writeUInt32BE(h, 4);
    ihdr[8] = 8; ihdr[9] = 6; ihdr[10] = 0; ihdr[11] = 0; ihdr[12] = 0;
    const png = Buffer.concat([Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]), chunk('IHDR', ihdr),
                               chunk('IDAT', zlib.deflateSync(raw, {level: 9})), chunk('IEND', Buffer.alloc(0))]);
    try {
        fs.writeFileSync(UTF8ToString(path), png);
        return 1;
    } catch (e) {
        // The exception ends here and becomes a 0, which lets main name the path that failed.
        return 0;
    }
});
// clang-format on

/// The icon resampled to `size` pixels, as straight RGBA bytes (bilinear, alpha-weighted).
std::vector<unsigned char> Resampled(const engine::Pixmap& icon, int size) {
    std::vector<unsigned char> out(static_cast<size_t>(size) * size * 4);
    // Reads past an edge repeat the border pixel; shift 24 picks alpha, and 16, 8 and 0 pick red,
    // green and blue.
    auto channel = [&](int x, int y, int shift) {
        x = std::clamp(x, 0, icon.width - 1);
        y = std::clamp(y, 0, icon.height - 1);
        return static_cast<float>((icon.at(x, y) >> shift) & 0xFF);
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Pixel centres are mapped, not corners: from 256 to 512 pixels, x = 0 gives 0.5 * 256
            // / 512 - 0.5 = -0.25.
            const float sx = (x + 0.5f) * icon.width / size - 0.5f, sy = (y + 0.5f) * icon.height / size - 0.5f;
            // Floor, as a bare cast rounds towards zero: -0.25 must give x0 = -1 and fx = 0.75,
            // where 0 would make a weight negative.
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const float fx = sx - x0, fy = sy - y0;
            const float wts[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            const int px[4] = {x0, x0 + 1, x0, x0 + 1}, py[4] = {y0, y0, y0 + 1, y0 + 1};
            float a = 0, rgb[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const float ak = channel(px[k], py[k], 24) * wts[k];
                a += ak;
                // Colour counts by its alpha, so transparent neighbours don't darken the edges.
                for (int c = 0; c < 3; ++c) rgb[c] += channel(px[k], py[k], 16 - 8 * c) * ak;
            }
            unsigned char* o = &out[(static_cast<size_t>(y) * size + x) * 4];
            // Dividing by the summed alpha makes the colour straight again: opaque red 255 half
            // over a clear pixel gives a = 127.5, red 255 and alpha 128. With a = 0 there is
            // nothing to divide by, so black is stored.
            for (int c = 0; c < 3; ++c) o[c] = a > 0 ? static_cast<unsigned char>(std::lround(rgb[c] / a)) : 0;
            o[3] = static_cast<unsigned char>(std::lround(a));
        }
    return out;
}

/// The page's background colour (web/manifest.webmanifest's background_color).
constexpr unsigned char kBackground[3] = {0x18, 0x1a, 0x3c};

/// The icon at `size`, its picture in the middle four fifths (the part every mask keeps) over
/// the page's background, opaque to the corners.
std::vector<unsigned char> Maskable(const engine::Pixmap& icon, int size) {
    const int inner = size * 4 / 5, at = (size - inner) / 2;
    const std::vector<unsigned char> picture = Resampled(icon, inner);
    std::vector<unsigned char> out(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            unsigned char* o = &out[(static_cast<size_t>(y) * size + x) * 4];
            const bool in = x >= at && y >= at && x < at + inner && y < at + inner;
            const unsigned char* p = in ? &picture[(static_cast<size_t>(y - at) * inner + (x - at)) * 4] : nullptr;
            const float a = p ? p[3] / 255.0f : 0;
            for (int c = 0; c < 3; ++c) o[c] = static_cast<unsigned char>(std::lround((p ? p[c] : 0) * a + kBackground[c] * (1 - a)));
            o[3] = 255;
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: node tessel-web-icon.js SITE_FOLDER\n");
        return 2;
    }
    const auto sprites = art::MakeSprites();
    const auto it = sprites.find("app-icon");
    if (it == sprites.end() || !it->second || !it->second->texture) {
        std::fprintf(stderr, "tessel-web-icon: the art has no \"app-icon\"\n");
        return 1;
    }
    struct Icon {
        std::string name;
        int size;
        std::vector<unsigned char> rgba;
    };
    const engine::Pixmap& icon = *it->second->texture;
    const Icon icons[] = {{"icon-192", 192, Resampled(icon, 192)},
                          {"icon-512", 512, Resampled(icon, 512)},
                          {"icon-maskable-512", 512, Maskable(icon, 512)}};
    for (const Icon& i : icons) {
        const std::string path = std::string(argv[1]) + "/" + i.name + ".png";
        if (!WritePng(path.c_str(), i.rgba.data(), i.size, i.size)) {
            std::fprintf(stderr, "tessel-web-icon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
