#include "preview/Preview.h"

#include "preview/Compositor.h"
#include "preview/Rooms.h"

#include "core/FileIo.h"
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

bool save(const Canvas& canvas, const fs::path& path, std::string& error) {
    std::vector<std::uint8_t> png;
    return canvas.encodePng(png, error) && writeFileAtomically(path, png, error);
}

struct Spot {
    double x, y;
};
constexpr Spot kSparkles[] = {{398, 646}, {535, 837}, {651, 404}, {665, 667}, {462, 417}};

}  // namespace

bool writePreviews(const fs::path& assetDir, const fs::path& previewDir, std::string& error) {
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
        ok = ok && c.sprite(cr, page == 2 ? "soundoff.png" : "soundon.png", 700, 50, 1, 1, 0, kSquash) &&
             c.sprite(cr, "back-button.png", 55, 50, 1, 1, 0, kSquash);
        if (page < 4) {
            ok = ok && c.sprite(cr, "next-button.png", 700, 401, 1, 1, 0, kSquash);
        }
        if (page > 1) {
            ok = ok && c.sprite(cr, "prev-button.png", 65, 401, 1, 1, 0, kSquash);
        }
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
    return writeRoomPreviews(assetDir, previewDir, error);
}

}  // namespace gk::assetgen
