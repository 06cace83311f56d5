/*
 * Collects sprites and particle emitters in one list, then sorts them by z and paints them with
 * cairo when render() is called. Both kinds end in draw(), which places one picture and then its
 * children; an emitter is first worked out into single particles, each drawn as a sprite. Pictures
 * come through image(), which decodes and tints a file once per name and colour and keeps the
 * surface until the compositor is destroyed. The first failure stops further drawing and leaves
 * its reason in the caller's error string.
 */
#include "preview/SceneCompositor.h"

#include "core/FileIo.h"
#include "core/Particles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace gk::assetgen {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
// Half of a 1024-row canvas; render() squashes about this row whatever the size of the canvas it
// is given.
constexpr double kHalfHeight = 512;

// Multiplies a premultiplied ARGB32 surface's colour channels by the tint.
void tintSurface(cairo_surface_t* s, Tint tint) {
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Colours are stored already multiplied by alpha. A tint only lowers them, so they
            // never exceed the alpha, which stays as it was: 200 tinted by 188 gives 147.
            const std::uint32_t r = ((p >> 16) & 0xff) * tint.r / 255;
            const std::uint32_t g = ((p >> 8) & 0xff) * tint.g / 255;
            const std::uint32_t b = (p & 0xff) * tint.b / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace

// The error string is kept by reference and must outlive the compositor.
SceneCompositor::SceneCompositor(std::filesystem::path assetDir, std::string& error)
    : m_dir(std::move(assetDir)), m_error(error) {}

SceneCompositor::~SceneCompositor() {
    for (auto& [key, surface] : m_cache) {
        cairo_surface_destroy(surface);
    }
}

void SceneCompositor::add(PreviewSprite sprite) {
    const int z = sprite.z;
    m_entries.push_back({z, m_entries.size(), std::move(sprite), false, {}});
}

void SceneCompositor::addParticles(std::string plist, double x, double y, double seconds, int z, double rotation) {
    m_entries.push_back({z, m_entries.size(), {}, true, {std::move(plist), x, y, seconds, rotation}});
}

cairo_surface_t* SceneCompositor::image(const std::string& name, Tint tint) {
    const auto key = std::make_tuple(name, int{tint.r}, int{tint.g}, int{tint.b});
    if (auto it = m_cache.find(key); it != m_cache.end()) {
        return it->second;
    }
    DecodedImage decoded;
    std::string why;
    // A failure is not cached, so asking again tries the file again.
    if (!decodeImageFile(m_dir / name, decoded, why)) {
        m_error = why;
        return nullptr;
    }
    cairo_surface_t* s = surfaceFromImage(decoded);
    if (tint.r != 255 || tint.g != 255 || tint.b != 255) {
        tintSurface(s, tint);
    }
    m_cache.emplace(key, s);
    return s;
}

bool SceneCompositor::draw(cairo_t* cr, const PreviewSprite& s) {
    cairo_surface_t* surface = image(s.image, s.tint);
    if (surface == nullptr) {
        return false;
    }
    const double w = cairo_image_surface_get_width(surface);
    const double h = cairo_image_surface_get_height(surface);
    cairo_save(cr);
    // Node space (y up): position, clockwise turn, scale and mirror, then the anchor.
    cairo_translate(cr, s.x, s.y);
    // With y pointing up, cairo's positive angles turn counterclockwise, hence the minus sign.
    cairo_rotate(cr, -s.rotation * kDegToRad);
    cairo_scale(cr, s.scaleX, s.scaleY);
    // Applied last, so turning and scaling pivot on the anchor: a picture 200 high with anchorY
    // 0.3 starts 60 below its position.
    cairo_translate(cr, -s.anchorX * w, -s.anchorY * h);
    cairo_save(cr);
    // Picture rows run downward while the layer's y runs up, so the picture is turned over here.
    // The inner save and restore keep this flip, the mirror and the crop away from the children.
    cairo_translate(cr, 0, h);
    cairo_scale(cr, 1, -1);
    if (s.flipX) {
        // The engine mirrors the picture within its own box; the box and the children stay put.
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    if (s.cropRight < 1) {
        cairo_rectangle(cr, 0, 0, w * s.cropRight, h);
        cairo_clip(cr);
    }
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, s.opacity);
    cairo_restore(cr);
    bool ok = true;
    for (const PreviewSprite& child : s.children) {
        ok = ok && draw(cr, child);
    }
    cairo_restore(cr);
    return ok;
}

bool SceneCompositor::drawParticles(cairo_t* cr, const Emitter& e) {
    const auto text = readFileText(m_dir / e.plist);
    if (!text) {
        m_error = (m_dir / e.plist).string() + ": cannot read";
        return false;
    }
    const std::string texture = plistString(*text, "textureFileName");
    const auto num = [&](const char* key) { return plistNumber(*text, key); };
    std::uint32_t seed = 42u;
    const auto rnd = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^23, less 1, so the result stays just below 1.
        return static_cast<double>(seed >> 8) / 8388608.0 - 1.0;  // -1..1
    };
    const double rate = num("emissionRate");
    const double duration = num("duration");
    // Particles born so far: at a rate of 50 with a duration of 0.2, one second gives 10. A
    // duration of zero or less means emission never stops. A zero rate gives no particles, so the
    // division by it below is not reached.
    const auto count = static_cast<int>(rate * (duration > 0 ? std::min(duration, e.seconds) : e.seconds));
    cairo_save(cr);
    cairo_translate(cr, e.x, e.y);
    cairo_rotate(cr, -e.rotation * kDegToRad);
    for (int i = 0; i < count; ++i) {
        // Particle i is born at i / rate, so at a rate of 50 number 10 is 0.8 old after one
        // second.
        const double age = e.seconds - i / rate;
        const double life = num("particleLifespan") + num("particleLifespanVariance") * rnd();
        const double angle = (num("angle") + num("angleVariance") * rnd()) * kDegToRad;
        const double speed = num("speed") + num("speedVariance") * rnd();
        const double px = num("sourcePositionVariancex") * rnd();
        const double py = num("sourcePositionVariancey") * rnd();
        const double size0 = num("startParticleSize") + num("startParticleSizeVariance") * rnd();
        const double finish = num("finishParticleSize");
        // A negative finish size means the particle keeps its starting size.
        const double size1 = finish < 0 ? size0 : finish + num("finishParticleSizeVariance") * rnd();
        // Tested only after the random draws, so a skipped particle uses up its numbers and does
        // not shift those of the next.
        if (age > life || age < 0 || life <= 0) {
            continue;
        }
        const double k = age / life;
        const double cx = px + speed * std::cos(angle) * age + 0.5 * num("gravityx") * age * age;
        const double cy = py + speed * std::sin(angle) * age + 0.5 * num("gravityy") * age * age;
        // Only the alpha fades with age. The colour stays at its start value, so one tinted
        // picture serves the whole emitter.
        const double alpha = num("startColorAlpha") + (num("finishColorAlpha") - num("startColorAlpha")) * k;
        const Tint tint{static_cast<std::uint8_t>(std::clamp(num("startColorRed"), 0.0, 1.0) * 255),
                        static_cast<std::uint8_t>(std::clamp(num("startColorGreen"), 0.0, 1.0) * 255),
                        static_cast<std::uint8_t>(std::clamp(num("startColorBlue"), 0.0, 1.0) * 255)};
        cairo_surface_t* s = image(texture, tint);
        if (s == nullptr) {
            cairo_restore(cr);
            return false;
        }
        const double size = std::max(0.0, size0 + (size1 - size0) * k);
        const double scale = size / cairo_image_surface_get_width(s);
        PreviewSprite p;
        p.image = texture;
        p.tint = tint;
        p.x = cx;
        p.y = cy;
        p.scaleX = p.scaleY = scale;
        p.opacity = std::clamp(alpha, 0.0, 1.0);
        if (!draw(cr, p)) {
            cairo_restore(cr);
            return false;
        }
    }
    cairo_restore(cr);
    return true;
}

bool SceneCompositor::render(Canvas& canvas, double squash) {
    // A stable sort, so sprites of equal z keep the order they were added in.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) { return a.z < b.z; });
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // Layer space (y up) to the screen (y down), squashed about the canvas centre.
    cairo_matrix_t layer;
    // Gives row = 512 x (1 + squash) - squash x y, which leaves y 512 on row 512 for any squash.
    cairo_matrix_init(&layer, 1, 0, 0, -squash, 0, kHalfHeight * (1 + squash));
    cairo_transform(cr, &layer);
    bool ok = true;
    for (const Entry& e : m_entries) {
        ok = ok && (e.isEmitter ? drawParticles(cr, e.emitter) : draw(cr, e.sprite));
    }
    cairo_restore(cr);
    return ok;
}

}  // namespace gk::assetgen
