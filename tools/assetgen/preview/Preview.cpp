/*
 * Paints the splash, home, select and activity navigation screens from picture files and saves
 * each as a PNG. writePreviews passes its own error string to one Compositor, whose cache spans
 * all the screens, so a picture shown on several of them is decoded once. Sprites are painted at
 * once in call order, so a later call covers an earlier one. The chains of && stop at the first
 * picture that fails, which keeps its reason in the error string and ends the run with the files
 * already saved left in place.
 */
#include "preview/Preview.h"

#include "core/FileIo.h"
#include "core/Particles.h"
#include "core/Raster.h"

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <vector>

namespace gk::assetgen {

namespace fs = std::filesystem;

namespace {

// The design size equals the canvas size in pixels, so one unit is one pixel. sprite() uses it to
// flip y and to find the squash centre, (384, 512).
constexpr double kW = 768;
constexpr double kH = 1024;

// Owns the surfaces in its cache until it is destroyed. The error string is held by reference, so
// it must outlive the compositor.
class Compositor {
public:
    Compositor(fs::path assetDir, std::string& error) : m_dir(std::move(assetDir)), m_error(error) {}
    ~Compositor() {
        for (auto& [name, surface] : m_cache) {
            cairo_surface_destroy(surface);
        }
    }
    // A copy would hold the same surface pointers, and both destructors would then release them.
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Looks in the cache first and decodes on a miss. A failed decode is not cached, so a later
    // call for that name reads the file again.
    cairo_surface_t* image(const std::string& name) {
        auto it = m_cache.find(name);
        if (it != m_cache.end()) {
            return it->second;
        }
        DecodedImage decoded;
        std::string why;
        if (!decodeImageFile(m_dir / name, decoded, why)) {
            m_error = why;
            return nullptr;
        }
        cairo_surface_t* s = surfaceFromImage(decoded);
        m_cache.emplace(name, s);
        return s;
    }

    // Draws `name` centred at canvas point (x, y) (y up), scaled and turned clockwise by `degrees`, with
    // the layer squashed vertically by `squash` about the canvas centre.
    bool sprite(cairo_t* cr, const std::string& name, double x, double y, double sx, double sy, double degrees,
                double squash) {
        cairo_surface_t* s = image(name);
        if (s == nullptr) {
            return false;
        }
        const double w = cairo_image_surface_get_width(s);
        const double h = cairo_image_surface_get_height(s);
        cairo_save(cr);
        // Cairo applies the last transform to the picture first, so these calls read backwards:
        // centre the picture on the origin, scale, turn, move into place, then squash about the
        // canvas centre.
        cairo_translate(cr, kW / 2, kH / 2);
        cairo_scale(cr, 1, squash);
        cairo_translate(cr, -kW / 2, -kH / 2);
        // Turns y up into cairo's y down. With y 1000 the sprite lands 24 from the top, 488 above
        // the centre; a squash of 0.85 brings that to 414.8, or 97.2 from the top.
        cairo_translate(cr, x, kH - y);
        cairo_rotate(cr, degrees * std::numbers::pi / 180.0);
        cairo_scale(cr, sx, sy);
        cairo_translate(cr, -w / 2, -h / 2);
        cairo_set_source_surface(cr, s, 0, 0);
        // The filter belongs to the pattern that cairo_set_source_surface has just made, so it has
        // to be set after that call.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint(cr);
        cairo_restore(cr);
        return true;
    }

    // A still of the particle system `plist` emitting at (x, y) for `seconds`: a plain simulation of its
    // gravity mode with a fixed seed, enough to judge coverage and flake size.
    bool particles(cairo_t* cr, const std::string& plist, double x, double y, double seconds, double squash) {
        const auto text = readFileText(m_dir / plist);
        if (!text) {
            m_error = (m_dir / plist).string() + ": cannot read";
            return false;
        }
        const std::string texture = plistString(*text, "textureFileName");
        if (texture.empty()) {
            m_error = plist + ": no texture named";
            return false;
        }
        const auto num = [&](const char* key) { return plistNumber(*text, key); };
        std::uint32_t seed = 42u;
        const auto rnd = [&seed]() {
            seed = seed * 1664525u + 1013904223u;
            // Dropping the low 8 bits leaves 24, so the quotient runs from 0 to just under 2 and
            // the result from -1 to just under 1.
            return static_cast<double>(seed >> 8) / 8388608.0 - 1.0;  // -1..1
        };
        const double rate = num("emissionRate");
        // One particle is born every 1 / rate seconds from time 0. A rate of 0 gives no particles,
        // so the divisions by rate in the loop are never reached.
        const auto count = static_cast<int>(rate * seconds);
        for (int i = 0; i < count; ++i) {
            const double age = seconds - i / rate;
            // Each particle takes six random numbers, and takes them before the age test, so a
            // skipped particle does not shift the values of those after it.
            const double life = num("particleLifespan") + num("particleLifespanVariance") * rnd();
            const double angle = (num("angle") + num("angleVariance") * rnd()) * std::numbers::pi / 180.0;
            const double speed = num("speed") + num("speedVariance") * rnd();
            const double px = x + num("sourcePositionx") + num("sourcePositionVariancex") * rnd();
            const double py = y + num("sourcePositiony") + num("sourcePositionVariancey") * rnd();
            const double size = num("startParticleSize") + num("startParticleSizeVariance") * rnd();
            if (age > life || age < 0) {
                continue;
            }
            const double gx = num("gravityx"), gy = num("gravityy");
            // Start point plus speed times age plus half the gravity times age squared, with y
            // still up; sprite() does the flip.
            const double cx = px + speed * std::cos(angle) * age + 0.5 * gx * age * age;
            const double cy = py + speed * std::sin(angle) * age + 0.5 * gy * age * age;
            cairo_surface_t* s = image(texture);
            if (s == nullptr) {
                return false;
            }
            const double scale = size / cairo_image_surface_get_width(s);
            // sprite() has no opacity of its own, so the particle is painted into a group and the
            // group is then laid down with the start alpha, which stays the same for the
            // particle's whole life.
            cairo_push_group(cr);
            sprite(cr, texture, cx, cy, scale, scale, 0, squash);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, num("startColorAlpha"));
        }
        return true;
    }

private:
    fs::path m_dir;
    std::string& m_error;
    std::map<std::string, cairo_surface_t*> m_cache;
};

bool save(const Canvas& canvas, const fs::path& path, std::string& error) {
    std::vector<std::uint8_t> png;
    return canvas.encodePng(png, error) && writeFileAtomically(path, png, error);
}

struct Spot {
    double x, y;
};
// Shared by the home screen, which turns the sparks by 45 degrees, and the select pages, which
// turn them by 30.
constexpr Spot kSparkles[] = {{398, 646}, {535, 837}, {651, 404}, {665, 667}, {462, 417}};

}  // namespace

bool writePreviews(const fs::path& assetDir, const fs::path& previewDir, std::string& error) {
    // With an error code the call reports failure instead of throwing, and a directory that
    // already exists is no failure.
    std::error_code ec;
    fs::create_directories(previewDir, ec);
    if (ec) {
        error = previewDir.string() + ": cannot create: " + ec.message();
        return false;
    }
    Compositor c(assetDir, error);
    {
        Canvas canvas(768, 1024);
        cairo_t* cr = canvas.cr();
        const bool ok = c.sprite(cr, "splash_nimbletoe_portarit.png", 384, 512, 1, 1, 0, 1) &&
            c.sprite(cr, "play_portrait.png", 398, 177, 1, 1, 0, 1);
        if (!ok || !save(canvas, previewDir / "splash.png", error)) {
            return false;
        }
    }
    {
        Canvas canvas(768, 1024);
        cairo_t* cr = canvas.cr();
        bool ok = c.sprite(cr, "mainbg.jpg", 384, 512, 1, 1, 0, 1) &&
            c.sprite(cr, "startbtn.png", 554, 545, 1.05, 1.05, 0, 1);
        for (const Spot& s : kSparkles) {
            ok = ok && c.sprite(cr, "spark.png", s.x, s.y, 1, 1, 45, 1);
        }
        // The share button comes after the snow, so the flakes fall behind it.
        ok = ok && c.sprite(cr, "soundon.png", 540, 88, 1, 1, 0, 1) &&
            c.particles(cr, "snow_particle.plist", 384, 1050, 20, 1) &&
            c.sprite(cr, "sharebtn.png", 540, 210, 1, 1, 0, 1);
        if (!ok || !save(canvas, previewDir / "home.png", error)) {
            return false;
        }
    }
    const char* pictures[] = {"makeover.png", "level_hairsalon.png", "makeup.png", "dressup.png"};
    for (int page = 1; page <= 4; ++page) {
        Canvas canvas(768, 1024);
        cairo_t* cr = canvas.cr();
        constexpr double kSquash = 0.85;
        bool ok = c.sprite(cr, "levelbg.png", 384, 512, 1, 2.3, 0, kSquash) &&
            c.sprite(cr, pictures[page - 1], 384, 390, 0.95, 0.95, 0, kSquash);
        for (const Spot& s : kSparkles) {
            ok = ok && c.sprite(cr, "spark.png", s.x, s.y, 1, 1, 30, kSquash);
        }
        // Page 2 shows the sound switched off, so that both button pictures appear in the set.
        ok = ok && c.sprite(cr, page == 2 ? "soundoff.png" : "soundon.png", 700, 50, 1, 1, 0, kSquash) &&
            c.sprite(cr, "back-button.png", 55, 50, 1, 1, 0, kSquash);
        if (page < 4) {
            ok = ok && c.sprite(cr, "next-button.png", 700, 401, 1, 1, 0, kSquash);
        }
        if (page > 1) {
            ok = ok && c.sprite(cr, "prev-button.png", 65, 401, 1, 1, 0, kSquash);
        }
        // Painted last here, so the snow falls in front of the buttons too.
        ok = ok && c.particles(cr, "snow_particle.plist", 384, 1050, 20, kSquash);
        if (!ok || !save(canvas, previewDir / ("select-" + std::to_string(page) + ".png"), error)) {
            return false;
        }
    }
    {
        // The activity scenes' corner buttons at 0.65 in a squashed layer, over the select background
        // as a stand-in for a scene.
        Canvas canvas(768, 1024);
        cairo_t* cr = canvas.cr();
        const bool ok = c.sprite(cr, "levelbg.png", 384, 512, 1, 2.3, 0, 0.85) &&
            c.sprite(cr, "menubtn.png", 80, 1000, 0.65, 0.65, 0, 0.85) &&
            c.sprite(cr, "next-button.png", 680, 1000, 0.65, 0.65, 0, 0.85) &&
            c.sprite(cr, "menubtn.png", 80, 920, 0.65, 0.65, 0, 0.85) &&
            c.sprite(cr, "next-button.png", 680, 920, 0.65, 0.65, 0, 0.85) &&
            c.sprite(cr, "menubtn.png", 727, 800, 0.6, 0.6, 0, 0.85);
        if (!ok || !save(canvas, previewDir / "activity-nav.png", error)) {
            return false;
        }
    }
    // Each step runs only if the one before it succeeded, so a missing salon picture also leaves
    // the room and spa previews unwritten.
    return writeSalonPreviews(assetDir, previewDir, error) && writeRoomPreviews(assetDir, previewDir, error) &&
        writeSpaPreviews(assetDir, previewDir, error);
}

}  // namespace gk::assetgen
