// Previews of the makeup table and the dress-up room, composed from the generated pictures at the rooms'
// own positions, scales, z orders, tints and layer squash: a made-up girl, every strip and list open, and
// several tinted outfits.

#include "art/Layout.h"
#include "core/FileIo.h"
#include "core/Raster.h"
#include "dressup/Layout.h"
#include "makeup/Layout.h"
#include "preview/Preview.h"
#include "preview/RoomColours.h"
#include "preview/SceneCompositor.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace gk::assetgen {

namespace fs = std::filesystem;

namespace {

// Used for every render here and also in the shift of the face close-up, which has to squash the
// eyes' height by the same amount to find them.
constexpr double kSquash = art::kLayerSquash;

// The pattern must take exactly one int. A name longer than 159 characters is cut short by
// snprintf, not overrun.
std::string numbered(const char* pattern, int n) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// The sprites of one screen, handed to the scene compositor with the rooms' placement rules.
class Stage {
public:
    // Keeps a reference only, so the compositor has to outlive the stage.
    explicit Stage(SceneCompositor& c) : m_c(c) {}

    // Fills in a PreviewSprite and queues it with the compositor. Nothing is painted until render
    // is called, so all adds must come before it.
    void add(const std::string& name, double x, double y, double sx, double sy, int z, Tint tint = {},
             int opacity = 255, double degrees = 0, double cropRight = 1) {
        PreviewSprite s;
        s.image = name;
        s.x = x;
        s.y = y;
        s.scaleX = sx;
        s.scaleY = sy;
        s.rotation = degrees;
        s.tint = tint;
        // The rooms give opacity as 0 to 255 and the compositor takes a fraction: 150 becomes
        // about 0.59.
        s.opacity = opacity / 255.0;
        s.z = z;
        s.cropRight = cropRight;
        m_c.add(std::move(s));
    }
    // For a position and scale taken from the layout tables; such sprites are neither turned nor
    // cropped.
    void add(const std::string& name, const art::Placement& at, int z, Tint tint = {}, int opacity = 255) {
        add(name, at.x, at.y, at.scaleX, at.scaleY, z, tint, opacity);
    }
    void particles(const std::string& plist, double x, double y, double seconds, int z) {
        m_c.addParticles(plist, x, y, seconds, z);
    }

    /// Width and height of a picture in pixels (0 when missing: the render then fails naming it).
    double width(const std::string& name) {
        cairo_surface_t* s = m_c.image(name);
        return s == nullptr ? 0 : cairo_image_surface_get_width(s);
    }
    double height(const std::string& name) {
        cairo_surface_t* s = m_c.image(name);
        return s == nullptr ? 0 : cairo_image_surface_get_height(s);
    }

private:
    SceneCompositor& m_c;
};

/// A row laid out like a menu: side by side with `gap` between items, centred on x.
std::vector<double> rowCentres(Stage& stage, const std::vector<std::string>& names, const std::vector<double>& scales,
                               double x, double gap) {
    // Starts one gap short because the loop adds a gap for every item, while n items have only n -
    // 1 gaps between them.
    double total = -gap;
    // Scales are read by the same index as names, so the two lists must be equally long.
    for (std::size_t i = 0; i < names.size(); ++i) {
        total += stage.width(names[i]) * scales[i] + gap;
    }
    std::vector<double> centres;
    // Widths 100 and 50 with a gap of 10 make 160 in all. Centred on 384, the row starts at 304
    // and the centres come out at 354 and 439.
    double left = x - total / 2;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const double w = stage.width(names[i]) * scales[i];
        centres.push_back(left + w / 2);
        left += w + gap;
    }
    return centres;
}

/// A column laid out like a menu: top to bottom with no gap, centred on y.
std::vector<double> columnCentres(Stage& stage, const std::vector<std::string>& names, double scale, double y) {
    double total = 0;
    for (const std::string& n : names) {
        total += stage.height(n) * scale;
    }
    std::vector<double> centres;
    // With y up the top edge is the larger value, and each item moves it down. Two items 50 high
    // around 500 start at 550 and are centred at 525 and 475.
    double top = y + total / 2;
    for (const std::string& n : names) {
        const double h = stage.height(n) * scale;
        centres.push_back(top - h / 2);
        top -= h;
    }
    return centres;
}

// Sits in the unnamed namespace, so it does not clash with the function of the same name in
// Preview.cpp. The write is tried only if the encoding worked.
bool save(const Canvas& canvas, const fs::path& path, std::string& error) {
    std::vector<std::uint8_t> png;
    return canvas.encodePng(png, error) && writeFileAtomically(path, png, error);
}

// ---- The makeup table ----

/// A look at the table: colours from the game's tables, items by number (0 none).
struct MakeupLook {
    // These defaults are the bare face of "makeup-plain.png"; madeUp() replaces all five.
    Tint lips{255, 160, 160}, iris{50, 240, 255}, brows{2, 2, 2}, lashes{2, 2, 2}, liner{1, 1, 1};
    // The shadow and blush pictures are left out unless their flag is set, so their colours have
    // no effect without it.
    bool shadow = false;
    Tint shadowColour{};
    bool blush = false;
    Tint blushColour{};
    // The number goes straight into the picture's file name. A 0 is not skipped: it asks for the
    // picture numbered (0).
    int dress = 1, hair = 1, earring = 0, necklace = 0, hat = 0, goggles = 0, scarf = 0;
    Tint dressTint{}, hairTint{}, hatTint{}, scarfTint{};
};

// Queues the whole table scene apart from the button row or strip, which the caller adds
// afterwards. The face layers share z 0, so z does not tell them apart: keep the calls in
// back-to-front order.
void makeupGirl(Stage& s, const MakeupLook& look) {
    using namespace makeup;
    s.add("makeover-&-mmakeup_theme_background_ipad.png", kBackground, 0);
    s.add("makeup_theme_character_ipad.png", kCharacter, 0);
    if (look.shadow) {
        s.add("makeup_eyeshadow_left_1.png", kShadowLeft, 0, look.shadowColour);
        s.add("makeup_eyeshadow_right_1.png", kShadowRight, 0, look.shadowColour);
    }
    s.add("makeup_back-eye.png", kEyes, 0);
    s.add("makeup_eye-colour.png", kEyes, 0, look.iris);
    s.add("makeup_eye-colour.png", kEyes, 0, look.iris);
    s.add("makeup_black-eye.png", kEyes, 0);
    s.add("eye-bro-left.png", kBrowLeft, 0, look.brows);
    s.add("eye-bro-right.png", kBrowRight, 0, look.brows);
    s.add("makeup_lips.png", kLips, 0, look.lips);
    if (look.blush) {
        s.add("makeup_left_blush.png", kBlushLeft, 0, look.blushColour, 150);
        s.add("makeup_right_blush.png", kBlushRight, 0, look.blushColour, 150);
    }
    s.add("makeup_new_left_eyelash.png", kLashesLeft, 0, look.lashes);
    s.add("makeupp_new_right_eyelash.png", kLashesRight, 0, look.lashes);
    s.add("makeup_eyeliner_left.png", kLinerLeft, 0, look.liner);
    s.add("makeup_eyeliner_right.png", kLinerRight, 0, look.liner);
    // Uses the lips' placement but takes no tint, so the teeth keep their own colour whatever the
    // lipstick.
    s.add("makeup_lips_teeth.png", kLips, 0);
    s.add(numbered("chirstmas_makeup_theme_character_dress_ipad (%d).png", look.dress), kDress, 0, look.dressTint);
    s.add(numbered("chirstmas_makeup_theme_character_hair_ipad (%d).png", look.hair), kHair, 5, look.hairTint);
    s.add(numbered("chirstmas_makeup_theme_character_ear ring_ipad (%d).png", look.earring), kEarring, 6);
    s.add(numbered("chirstmas_makeup_theme_character_neckleas_ipad (%d).png", look.necklace), kNecklace, 25);
    s.add(numbered("chirstmas_makeup_theme_character_hat_ipad (%d).png", look.hat), kHat, 45, look.hatTint);
    s.add(numbered("chirstmas_makeup_theme_character_goggles_ipad (%d).png", look.goggles), kGoggles, 45);
    s.add(numbered("chirstmas_makeup_theme_character_scarf_ipad (%d).png", look.scarf), kScarf, 45, look.scarfTint);
    // The shelf's 100 lies between the girl's highest z, 45, and the 150 and 200 of the items and
    // buttons that stand on it.
    s.add("makeupshelf.png", kShelf, 100);
    s.add("menubtn.png", 80, 1000, 0.65, 0.65, 200);
    s.add("next-button.png", 680, 1000, 0.65, 0.65, 200);
}

// The colour the game gives item `tag` of strip `strip` (makeup::kStrips order), white for a "none" item.
Tint stripTint(int strip, int tag) {
    using namespace preview;
    // Takes the table as a reference to an array, since the size calculation would be wrong for a
    // pointer. `first` is the tag of the table's first colour: with 1, tag 1 reads entry 0 and tag
    // 0 falls outside and gives white.
    const auto pick = [tag](const auto& table, int first) {
        const int i = tag - first;
        const int n = static_cast<int>(sizeof table / sizeof table[0]);
        return i >= 0 && i < n ? table[i] : Tint{};
    };
    // Strips from 7 on have no colour table and stay white, which leaves a picture unchanged.
    switch (strip) {
    case 0:
        return pick(kEyeColour, 0);
    case 1:
        return pick(kEyebrows, 1);
    case 2:
        return pick(kEyelashes, 1);
    case 3:
        return pick(kEyeshadow, 1);
    case 4:
        return pick(kBlush, 1);
    case 5:
        return pick(kEyeliner, 1);
    case 6:
        return pick(kLipstick, 1);
    default:
        return {};
    }
}

// Lays out the buttons of all strips as one long row and slides it left by one step per page.
// Buttons beyond the canvas edge are added as well.
void makeupRow(Stage& s, int page) {
    using namespace makeup;
    std::vector<std::string> names;
    std::vector<double> scales;
    for (const Strip& strip : kStrips) {
        names.emplace_back(strip.button);
        // The name has just been added, so a size of 1 means the first button, the one with a
        // scale of its own.
        scales.push_back(names.size() == 1 ? kEyeButtonScale : 1.0);
    }
    const std::vector<double> xs = rowCentres(s, names, scales, kRowX - page * kRowStep, kRowGap);
    for (std::size_t i = 0; i < names.size(); ++i) {
        s.add(names[i], xs[i], kRowY, scales[i], scales[i], 200);
    }
    // An arrow appears only where there is a page to go to: no next arrow on the last page, no
    // previous arrow on page 0.
    if (page < kRowLastPage) {
        s.add("makeup_next_btn.png", kNextArrow, 150);
    }
    if (page > 0) {
        s.add("makeup_prev_btn.png", kPrevArrow, 150);
    }
}

// Shows one open strip on the given page. The index is not checked, so it must lie within kStrips.
void makeupStrip(Stage& s, int index, int page) {
    using namespace makeup;
    const Strip& strip = kStrips[index];
    // Tag 0 takes the strip's own "none" picture if it names one; otherwise 0 is put into the
    // pattern like any other number.
    const auto picture = [&strip](const char* pattern, int tag) {
        if (tag == 0 && strip.none != nullptr) {
            return std::string(strip.none);
        }
        return numbered(pattern, tag);
    };
    // A strip can have two layers of pictures per item, the second over the first. A null pattern
    // means the layer is absent.
    for (const char* pattern : {strip.first, strip.second}) {
        if (pattern == nullptr) {
            continue;
        }
        // Compares the pointers, not the text, which is enough because both come from the same
        // strip.
        const bool tinted = pattern == strip.first ? strip.firstTinted : strip.secondTinted;
        std::vector<std::string> names;
        std::vector<double> scales;
        // Both end tags are included, so tags 0 to 5 give six items.
        for (int tag = strip.firstTag; tag <= strip.lastTag; ++tag) {
            names.push_back(picture(pattern, tag));
            scales.push_back(strip.itemScale);
        }
        // Each layer is centred by the widths of its own pictures, so the two layers line up only
        // if their widths agree.
        const std::vector<double> xs = rowCentres(s, names, scales, strip.x - page * strip.step, strip.gap);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int tag = strip.firstTag + static_cast<int>(i);
            // In strip 0 tag 0 is a colour like the rest; in the others it is the "none" item and
            // is left untinted.
            s.add(names[i], xs[i], strip.y, strip.itemScale, strip.itemScale, 150,
                  tinted && (tag > 0 || index == 0) ? stripTint(index, tag) : Tint{});
        }
    }
    s.add("makeup_cancle-button.png", kCloseButton, 150);
    // A step of 0 means the strip does not move, so it gets no next arrow whatever its last page
    // says.
    if (strip.step > 0 && page < strip.lastPage) {
        s.add("makeup_next_btn.png", kNextArrow, 150);
    }
    if (page > 0) {
        s.add("makeup_prev_btn.png", kPrevArrow, 150);
    }
}

// The look shared by the made-up preview, all the strip previews and the strip sheets; the
// accessories preview starts from it and changes some items.
MakeupLook madeUp() {
    MakeupLook look;
    look.lips = {255, 62, 150};
    look.iris = {53, 111, 219};
    look.brows = {139, 101, 8};
    look.lashes = {95, 15, 144};
    look.liner = {142, 56, 142};
    look.shadow = true;
    look.shadowColour = {148, 1, 211};
    look.blush = true;
    look.blushColour = {252, 157, 183};
    look.dress = 1;
    look.dressTint = {220, 20, 60};
    look.hair = 1;
    look.hairTint = {215, 165, 32};
    look.earring = 3;
    look.necklace = 1;
    look.hat = 1;
    // White multiplies to no change, so the hat shows in its own colours.
    look.hatTint = {255, 255, 255};
    look.scarf = 0;
    return look;
}

// ---- The dress-up room ----

struct Outfit {
    // The outfits in writeRoomPreviews are filled in by position: nine item numbers, six item
    // tints, then lips, iris and brows. Moving or inserting a field here silently changes what
    // those lists mean.
    int dress = 1, hair = 1, earrings = 0, necklace = 0, hat = 0, scarf = 0, handbag = 0, goggles = 0, shoes = 1;
    Tint dressTint{}, hairTint{}, hatTint{}, scarfTint{}, handbagTint{}, shoesTint{};
    Tint lips{255, 160, 160}, iris{50, 240, 255}, brows{2, 2, 2};
};

// `page` picks the category buttons and the page arrow, `list` the open list and its slider.
// Nothing here ties the two together, so the caller has to pass the page that goes with the list.
void dressupRoom(Stage& s, const Outfit& o, int list, int page) {
    using namespace dressup;
    s.add("background1_1.jpg", kBackground, 0);
    s.add("dressup_character.png", kBody, 0);
    s.add("dressup_back-eye.png", kEyes, 0);
    s.add("dressup_eye-colour.png", kEyes, 0, o.iris);
    s.add("dressup_black-eye.png", kEyes, 0);
    s.add("dressup_eyebrow_left.png", kBrowLeft, 0, o.brows);
    s.add("dressup_eyebrow_right.png", kBrowRight, 0, o.brows);
    s.add("dressup_lips.png", kLips, 10, o.lips);
    s.add("dressup_teeth.png", kLips, 10);
    s.add("dressup_eyelashnew_left.png", kLashesLeft, 13, {1, 1, 1});
    s.add("dressup_eyelashnew_right.png", kLashesRight, 13, {1, 1, 1});
    s.add("menubtn.png", 727, 1000, 0.6, 0.6, 200);
    // Only the buttons of the page on view are added; the others are left out, not moved away.
    for (const CategoryButton& b : kButtons) {
        if (b.page == page) {
            s.add(b.image, kButtonX, b.y, kButtonScale, kButtonScale, 0);
        }
    }
    s.add(numbered("chirstmas_dressup_theme_character_shoes_ipad (%d).png", o.shoes), kShoes, 0, o.shoesTint);
    s.add(numbered("chirstmas_dressup_theme_character_dress_ipad (%d).png", o.dress), kDress, 0, o.dressTint);
    s.add(numbered("chirstmas_dressup_theme_character_hair_ipad (%d).png", o.hair), kHair, 13, o.hairTint);
    s.add(numbered("chirstmas_dressup_theme_character_ear ring_ipad (%d).png", o.earrings), kEarrings, 14);
    s.add(numbered("chirstmas_dressup_theme_character_hand bag_ipad (%d).png", o.handbag), kHandbag, 0, o.handbagTint);
    s.add(numbered("chirstmas_dressup_theme_character_hat_ipad (%d).png", o.hat), kHat, 15, o.hatTint);
    s.add(numbered("chirstmas_dressup_theme_character_scarf_ipad (%d).png", o.scarf), kScarf, 0, o.scarfTint);
    s.add(numbered("chirstmas_dressup_theme_character_neckleas_ipad (%d).png", o.necklace), kNecklace, 0);
    s.add(numbered("chirstmas_dressup_theme_character_goggles_ipad (%d).png", o.goggles), kGoggles, 0);
    if (page == 1) {
        s.add("panel_down_button.png", kPageDown, 500);
    } else {
        s.add("panel_up_button.png", kPageUp, 500);
    }
    // The index is not checked; the callers pass 0 to 8.
    const List& l = kLists[list];
    if (l.scrolls) {
        s.add("panel_down_button.png", kListDown, 500);
    }
    s.add("dressuppanel.png", kBackdrop, 0);
    s.particles("snow_partical1.plist", kSnowX, kSnowY, 12, 0);
    std::vector<std::string> names;
    for (int n = l.first; n <= l.last; ++n) {
        names.push_back(numbered(l.pictures, n));
    }
    // The column is centred on the list's y whatever its length, so a long list runs past the
    // canvas at both ends.
    const std::vector<double> ys = columnCentres(s, names, l.itemScale, l.y);
    for (std::size_t i = 0; i < names.size(); ++i) {
        s.add(names[i], l.x, ys[i], l.itemScale, l.itemScale, 150);
    }
    // The slider of a tintable list, upright with its minimum at the bottom, part of the way up.
    if (list == 0 || list == 1 || list == 4 || list == 5 || list == 6 || list == 8) {
        // The slider is turned upright, so the track's width is its length on screen and serves to
        // measure the thumb's height.
        const double trackW = s.width("sliderTrack.png");
        s.add("sliderTrack.png", kSlider.x, kSlider.y, kSlider.scaleX, kSlider.scaleY, 50, {}, 255, -90);
        const double fraction = 0.35;
        // The progress picture is cut to the filled part, from the minimum (the bottom).
        s.add("sliderProgress.png", kSlider.x, kSlider.y, kSlider.scaleX, kSlider.scaleY, 50, {}, 255, -90, fraction);
        // The thumb sits at the end of the filled part. For a track 400 long at scale 1 it is 400
        // * 0.15 = 60 below the centre, which is 140, or 35 percent, above the bottom end.
        s.add("sliderThumb.png", kSlider.x, kSlider.y - trackW * kSlider.scaleX * (0.5 - fraction), kSlider.scaleX,
              kSlider.scaleY, 50, {}, 255, -90);
    }
}

}  // namespace

// Goes on after a failure, so one missing picture does not hold back the other previews. `ok` also
// guards `error`, which therefore keeps the first reason.
bool writeRoomPreviews(const fs::path& assetDir, const fs::path& previewDir, std::string& error) {
    bool ok = true;
    // Builds, renders and saves one preview with a compositor of its own, so no sprites carry over
    // from one file to the next.
    const auto write = [&](const std::string& file, auto&& build) {
        std::string why;
        SceneCompositor c(assetDir, why);
        Stage stage(c);
        build(stage);
        Canvas canvas(768, 1024);
        const bool drawn = c.render(canvas, kSquash);
        std::string saveError;
        // The save comes first in the test so that it runs even after a failed render, leaving
        // whatever was drawn to look at.
        if (!save(canvas, previewDir / file, saveError) || !drawn) {
            // When both went wrong, the render's reason is the one reported.
            why = drawn ? saveError : why;
            if (ok) {
                error = file + ": " + why;
            }
            ok = false;
        }
    };
    write("makeup-plain.png", [](Stage& s) {
        makeupGirl(s, MakeupLook{});
        makeupRow(s, 0);
    });
    write("makeup-made-up.png", [](Stage& s) {
        makeupGirl(s, madeUp());
        makeupRow(s, 3);
    });
    // Goggles, a hat, a scarf and other hair, as the dress-up room leaves them tinted.
    write("makeup-accessories.png", [](Stage& s) {
        MakeupLook look = madeUp();
        look.hair = 4;
        look.hairTint = {236, 188, 147};
        look.goggles = 1;
        look.hat = 3;
        look.hatTint = {255, 62, 150};
        look.scarf = 2;
        look.scarfTint = {202, 225, 255};
        look.necklace = 0;
        look.earring = 5;
        look.dress = 4;
        look.dressTint = {0, 191, 255};
        makeupGirl(s, look);
        makeupRow(s, 8);
        // The sparkle of the hat just put on, a third of a second in.
        s.particles("hair_star.plist", 328, 794, 0.3, 50000);
    });
    // Takes the count from the table itself, so a new strip gets its preview here without a
    // change. File numbers start at 2: strip 0 becomes "makeup-strip-2.png".
    for (std::size_t i = 0; i < sizeof makeup::kStrips / sizeof makeup::kStrips[0]; ++i) {
        write("makeup-strip-" + std::to_string(i + 2) + ".png", [i](Stage& s) {
            makeupGirl(s, madeUp());
            makeupStrip(s, static_cast<int>(i), 0);
        });
    }
    // Every strip on its first and its last page, one band of the shelf under the other.
    const auto sheet = [&](const std::string& file, int firstStrip, int lastStrip) {
        // A band is the lowest 324 pixels of a screen. Each strip takes two, so strips 0 to 6 make
        // a sheet 14 bands or 4536 pixels high.
        constexpr int kBandTop = 700, kBand = 1024 - kBandTop;
        Canvas all(768, kBand * 2 * (lastStrip - firstStrip + 1));
        int row = 0;
        for (int i = firstStrip; i <= lastStrip; ++i) {
            // A strip with a single page has last page 0 and so fills both of its bands with the
            // same view.
            for (int page : {0, makeup::kStrips[i].lastPage}) {
                std::string why;
                SceneCompositor c(assetDir, why);
                Stage stage(c);
                makeupGirl(stage, madeUp());
                makeupStrip(stage, i, page);
                Canvas canvas(768, 1024);
                // The render stands before `ok` in the test, so later bands are still drawn after
                // an earlier failure.
                if (!c.render(canvas, kSquash) && ok) {
                    error = file + ": " + why;
                    ok = false;
                }
                // Shifts the screen so that its pixel row 700 meets the top of the band: by -700
                // for row 0 and by 648 - 700 = -52 for row 2. The rectangle then keeps the rest of
                // the screen off the neighbouring bands.
                cairo_set_source_surface(all.cr(), canvas.surface(), 0, kBand * row - kBandTop);
                cairo_rectangle(all.cr(), 0, kBand * row, 768, kBand);
                cairo_fill(all.cr());
                ++row;
            }
        }
        std::string saveError;
        if (!save(all, previewDir / file, saveError) && ok) {
            error = file + ": " + saveError;
            ok = false;
        }
    };
    // Both ends are included. The ranges are written out by hand, so a strip added after number 12
    // would not appear on a sheet until they are changed.
    sheet("makeup-strips-cosmetics.png", 0, 6);
    sheet("makeup-strips-accessories.png", 7, 12);
    // The empty first entry takes all the defaults of Outfit, so it shows the pictures in their
    // own colours.
    const Outfit outfits[] = {
        {},
        {2,
         2,
         2,
         3,
         4,
         0,
         1,
         0,
         2,
         {202, 225, 255},
         {139, 90, 200},
         {255, 255, 255},
         {},
         {255, 62, 150},
         {180, 82, 205},
         {220, 20, 60},
         {53, 111, 219},
         {139, 101, 8}},
        {3,
         3,
         4,
         5,
         1,
         1,
         3,
         1,
         1,
         {220, 20, 60},
         {10, 10, 10},
         {255, 255, 255},
         {60, 134, 54},
         {238, 180, 34},
         {176, 176, 176},
         {205, 79, 57},
         {1, 157, 111},
         {48, 128, 20}},
        {4,
         4,
         1,
         2,
         2,
         4,
         5,
         5,
         5,
         {0, 191, 255},
         {255, 165, 10},
         {255, 131, 250},
         {255, 255, 10},
         {60, 80, 255},
         {200, 255, 150},
         {255, 99, 71},
         {146, 100, 1},
         {2, 2, 2}},
        {5,
         5,
         3,
         4,
         3,
         2,
         2,
         3,
         4,
         {122, 55, 139},
         {236, 188, 147},
         {50, 117, 150},
         {139, 255, 20},
         {219, 112, 147},
         {185, 211, 238},
         {135, 38, 37},
         {255, 20, 147},
         {197, 97, 20}},
    };
    for (std::size_t o = 0; o < sizeof outfits / sizeof outfits[0]; ++o) {
        write("dressup-outfit-" + std::to_string(o + 1) + ".png",
              [&outfits, o](Stage& s) { dressupRoom(s, outfits[o], 0, 1); });
    }
    // Her face in the dress-up room three times as large, to judge the small face layers.
    {
        std::string why;
        SceneCompositor c(assetDir, why);
        Stage stage(c);
        dressupRoom(stage, outfits[2], 0, 1);
        Canvas canvas(768, 1024);
        // Enlarging by 3 leaves a window 256 units wide. The shift puts the eyes at 128 across and
        // 150 down inside it, which is pixel (384, 450). Both calls must come before the render,
        // as they set the transform it draws under.
        cairo_scale(canvas.cr(), 3, 3);
        cairo_translate(canvas.cr(), -(dressup::kEyes.x - 128),
                        -(1024 - 512 - (dressup::kEyes.y - 512) * kSquash - 150));
        const bool drawn = c.render(canvas, kSquash);
        std::string saveError;
        if ((!save(canvas, previewDir / "dressup-face.png", saveError) || !drawn) && ok) {
            error = "dressup-face.png: " + (drawn ? saveError : why);
            ok = false;
        }
    }
    // The first five lists belong to the buttons' page 1 and the last four to page 2. All show the
    // second outfit, so the previews differ only in the panel.
    for (int list = 0; list < 9; ++list) {
        write("dressup-list-" + std::to_string(list + 1) + ".png",
              [&outfits, list](Stage& s) { dressupRoom(s, outfits[1], list, list < 5 ? 1 : 2); });
    }
    return ok;
}

}  // namespace gk::assetgen
