/*
 * Composes sprites and still frames of particle effects onto a cairo canvas from the asset files
 * in one folder. Each drawing call ends in the sprite method that takes a view: it fetches a
 * decoded, possibly tinted surface and places it on a 768 x 1024 screen whose y runs up. Decoded
 * and tinted surfaces share one cache for the object's lifetime. A file that cannot be read or
 * decoded leaves its reason in the error text, and the drawing call returns false.
 */
#include "preview/Compositor.h"

#include "core/FileIo.h"
#include "core/Raster.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

namespace gk::assetgen {

namespace fs = std::filesystem;

namespace {

constexpr double kW = 768;
constexpr double kH = 1024;

// Reads a number that follows <key>KEY</key> in a particle description; 0 when absent.
double plistNumber(const std::string& text, const std::string& key) {
    // The closing tag is part of the search, so asking for speed cannot stop at speedVariance.
    const std::string tag = "<key>" + key + "</key>";
    const std::size_t at = text.find(tag);
    if (at == std::string::npos) {
        return 0;
    }
    // Skips the value's opening tag, whatever its type: in <key>speed</key><real>130</real>
    // parsing starts at 130 and strtod stops at the next tag.
    const std::size_t open = text.find('>', text.find('<', at + tag.size()));
    return open == std::string::npos ? 0 : std::strtod(text.c_str() + open + 1, nullptr);
}

}  // namespace

Compositor::Compositor(fs::path assetDir, std::string& error) : m_dir(std::move(assetDir)), m_error(error) {}

Compositor::~Compositor() {
    // The cache owns its surfaces, so pointers returned by image() and tinted() must not be
    // destroyed by callers or used after this.
    for (auto& [name, surface] : m_cache) {
        cairo_surface_destroy(surface);
    }
}

cairo_surface_t* Compositor::image(const std::string& name) {
    auto it = m_cache.find(name);
    if (it != m_cache.end()) {
        return it->second;
    }
    DecodedImage decoded;
    std::string why;
    // A failure is not cached, so the next request for the name tries the file again.
    if (!decodeImageFile(m_dir / name, decoded, why)) {
        m_error = why;
        return nullptr;
    }
    cairo_surface_t* s = surfaceFromImage(decoded);
    m_cache.emplace(name, s);
    return s;
}

cairo_surface_t* Compositor::tinted(const std::string& name, Tint tint) {
    if (tint.r == 255 && tint.g == 255 && tint.b == 255) {
        return image(name);
    }
    // Tinted copies sit in the same map as the plain pictures; the suffix keeps them apart, as in
    // name#255,0,0.
    const std::string key = name + "#" + std::to_string(tint.r) + "," + std::to_string(tint.g) + "," +
                            std::to_string(tint.b);
    auto it = m_cache.find(key);
    if (it != m_cache.end()) {
        return it->second;
    }
    cairo_surface_t* source = image(name);
    if (source == nullptr) {
        return nullptr;
    }
    const int w = cairo_image_surface_get_width(source);
    const int h = cairo_image_surface_get_height(source);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo needs a flush before its pixels are read directly, and mark_dirty after they are
    // written.
    cairo_surface_flush(source);
    const unsigned char* src = cairo_image_surface_get_data(source);
    unsigned char* dst = cairo_image_surface_get_data(out);
    const int srcStride = cairo_image_surface_get_stride(source);
    const int dstStride = cairo_image_surface_get_stride(out);
    // The engine multiplies each channel by the tint; on premultiplied pixels that is the same product.
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const std::uint32_t*>(src + static_cast<std::size_t>(y) * srcStride);
        auto* d = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::size_t>(y) * dstStride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = s[x];
            // Integer division rounds down: a channel of 200 under a tint of 128 becomes 100.
            // Alpha is kept, and a tint of at most 255 cannot lift a channel above it, as
            // premultiplied pixels require.
            const std::uint32_t r = ((p >> 16) & 0xff) * static_cast<std::uint32_t>(tint.r) / 255;
            const std::uint32_t g = ((p >> 8) & 0xff) * static_cast<std::uint32_t>(tint.g) / 255;
            const std::uint32_t b = (p & 0xff) * static_cast<std::uint32_t>(tint.b) / 255;
            d[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(out);
    m_cache.emplace(key, out);
    return out;
}

bool Compositor::sprite(cairo_t* cr, const std::string& name, const SpriteView& v) {
    cairo_surface_t* s = tinted(name, v.tint);
    if (s == nullptr) {
        return false;
    }
    const double w = cairo_image_surface_get_width(s);
    const double h = cairo_image_surface_get_height(s);
    cairo_save(cr);
    // Points pass through these transforms from last to first: centre the picture on its origin,
    // scale, rotate, place with y flipped, then squash about the screen's middle. With y = 1000
    // and squash 0.85, the centre lands at 512 + (24 - 512) * 0.85 = 97.2 from the top.
    cairo_translate(cr, kW / 2, kH / 2);
    cairo_scale(cr, 1, v.squash);
    cairo_translate(cr, -kW / 2, -kH / 2);
    cairo_translate(cr, v.x, kH - v.y);
    cairo_rotate(cr, v.degrees * std::numbers::pi / 180.0);
    cairo_scale(cr, v.scaleX, v.scaleY);
    cairo_translate(cr, -w / 2, -h / 2);
    if (v.cropRight < 1) {
        // The crop is in the picture's own pixels, so it turns and scales with it: 0.25 of a 200
        // pixel width keeps the left 50.
        cairo_rectangle(cr, 0, 0, w * v.cropRight, h);
        cairo_clip(cr);
    }
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, v.opacity / 255.0);
    cairo_restore(cr);
    return true;
}

bool Compositor::sprite(cairo_t* cr, const std::string& name, double x, double y, double sx, double sy,
                        double degrees, double squash) {
    SpriteView v;
    v.x = x;
    v.y = y;
    v.scaleX = sx;
    v.scaleY = sy;
    v.degrees = degrees;
    v.squash = squash;
    return sprite(cr, name, v);
}

bool Compositor::particles(cairo_t* cr, const std::string& plist, double x, double y, double seconds,
                           double squash) {
    const auto text = readFileText(m_dir / plist);
    if (!text) {
        m_error = (m_dir / plist).string() + ": cannot read";
        return false;
    }
    const std::size_t t0 = text->find("<key>textureFileName</key>");
    const std::size_t s0 = text->find("<string>", t0);
    const std::size_t s1 = text->find("</string>", s0);
    // A find that starts from npos also yields npos, so the three searches can be checked together
    // here.
    if (t0 == std::string::npos || s0 == std::string::npos || s1 == std::string::npos) {
        m_error = plist + ": no texture named";
        return false;
    }
    const std::string texture = text->substr(s0 + 8, s1 - s0 - 8);
    const auto num = [&](const char* key) { return plistNumber(*text, key); };
    // The fixed seed makes a given effect and time give the same picture on each call.
    std::uint32_t seed = 42u;
    const auto rnd = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / 8388608.0 - 1.0;   // -1..1
    };
    const double rate = num("emissionRate");
    // Particle i is born at i / rate: a rate of 80 after 0.25 s gives 20, the oldest aged 0.25 s.
    // A zero or absent rate gives none, so the division below is never by zero.
    const auto count = static_cast<int>(rate * seconds);
    for (int i = 0; i < count; ++i) {
        const double age = seconds - i / rate;
        const double life = num("particleLifespan") + num("particleLifespanVariance") * rnd();
        const double angle = (num("angle") + num("angleVariance") * rnd()) * std::numbers::pi / 180.0;
        const double speed = num("speed") + num("speedVariance") * rnd();
        const double px = x + num("sourcePositionx") + num("sourcePositionVariancex") * rnd();
        const double py = y + num("sourcePositiony") + num("sourcePositionVariancey") * rnd();
        const double size = num("startParticleSize") + num("startParticleSizeVariance") * rnd();
        // Skipping comes after all six random draws, so a dead particle still uses up its share
        // and the later ones keep their values at any time.
        if (age > life || age < 0) {
            continue;
        }
        const double gx = num("gravityx"), gy = num("gravityy");
        const double cx = px + speed * std::cos(angle) * age + 0.5 * gx * age * age;
        const double cy = py + speed * std::sin(angle) * age + 0.5 * gy * age * age;
        cairo_surface_t* s = image(texture);
        if (s == nullptr) {
            return false;
        }
        // Makes the drawn width equal the particle's size: 34 over a 48 pixel texture is about
        // 0.71.
        const double scale = size / cairo_image_surface_get_width(s);
        // The group lets the start alpha apply to the finished sprite as a whole; size and alpha
        // stay at their start values whatever the age.
        cairo_push_group(cr);
        sprite(cr, texture, cx, cy, scale, scale, 0, squash);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, num("startColorAlpha"));
    }
    return true;
}

}  // namespace gk::assetgen
