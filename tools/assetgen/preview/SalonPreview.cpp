// The hair salon composed from the generated assets at the scene's own positions, scales, z-orders and
// squash, with the default hairdo laid out strand by strand: what the player sees when the salon opens.

#include "preview/Preview.h"
#include "preview/SceneCompositor.h"

#include "core/FileIo.h"
#include "salon/HairSalonHairdo.h"
#include "art/Draw.h"
#include "salon/SalonLayout.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <functional>
#include <vector>

namespace gk::assetgen {

namespace fs = std::filesystem;

namespace {

// render() flips and squashes y about the middle row, 512: layer y 0 lands on canvas row 947.2 and
// y 1024 on row 76.8. A picture meant to reach an edge needs a position beyond the layer or a
// larger scaleY.
constexpr double kSquash = 0.85;
constexpr Tint kHoney{236, 188, 147};

// Styles other than 2 and 3 fall back to the straight picture, so an unknown number still gives a
// drawable strand.
const char* stylePicture(int style) {
    switch (style) {
    case 2:
        return "Curl_Hair_1.png";
    case 3:
        return "Soft_Curl_Hair_1.png";
    default:
        return "Straight_Hair_1.png";
    }
}

PreviewSprite at(const std::string& image, const art::Placement& p, int z) {
    PreviewSprite s;
    s.image = image;
    s.x = p.x;
    s.y = p.y;
    s.scaleX = p.scaleX;
    s.scaleY = p.scaleY;
    s.anchorX = p.anchorX;
    s.anchorY = p.anchorY;
    s.flipX = p.flipX;
    s.z = z;
    return s;
}

/// How a strand looks in a preview: its picture, colour and length.
struct StrandLook {
    const char* picture;
    Tint tint;
    double length = 1;
};

/// One strand of the default hairdo: its layer, number and row.
struct Strand {
    bool front;
    int index;
    // Held by reference, so a Strand must not outlive its row; addHair builds each one just for
    // the call that draws it.
    const HairdoRow& row;
};

using LookFn = std::function<StrandLook(const Strand&)>;

StrandLook defaultLook(const Strand& s) { return {stylePicture(s.row.style), kHoney, 1}; }

// Sprites with the same z are drawn in the order added, so the order of these calls matters: the
// lids must follow the eyeballs to cover them at z 7, and the nose, brows and lips must follow the
// face at z 5.
void addGirl(SceneCompositor& c, const char* brows, const char* lips, const char* lidsL, const char* lidsR) {
    c.add(at("hairsalon_eyewhite_L.png", salon::kEyeWhitesAt, 7));
    c.add(at("HV_eyeball_L.png", salon::kEyeballLeftAt, 7));
    c.add(at("HV_eyeball_R.png", salon::kEyeballRightAt, 7));
    c.add(at("Hairsalon_Body.png", salon::kBodyAt, 5));
    c.add(at("Hairsalon_face.png", salon::kFaceAt, 5));
    c.add(at("Hairsalon_Nose.png", salon::kNoseAt, 5));
    c.add(at(brows, salon::kBrowsAt, 5));
    c.add(at(lips, salon::kLipsAt, 5));
    c.add(at(lidsL, salon::kLidsLeftAt, 7));
    c.add(at(lidsR, salon::kLidsRightAt, 7));
}

void addStrand(SceneCompositor& c, const Strand& strand, const LookFn& look) {
    const StrandLook l = look(strand);
    PreviewSprite s;
    s.image = l.picture;
    s.x = strand.row.root.x;
    s.y = strand.row.root.y;
    // Scaling works about the anchor, which sits close to the picture's bottom edge, so a shorter
    // strand keeps its root in place and only its far end moves.
    s.scaleY = l.length;
    s.rotation = strand.row.rotation;
    s.anchorY = strand.front ? 0.05 : 0.04;
    s.tint = l.tint;
    // Front strands stand by their distance from the top of the screen (the dryer's depth for
    // (283, 1003)), back strands behind the girl.
    s.z = strand.front ? static_cast<int>(1800 - std::hypot(s.x - 283, s.y - 1003)) : 0;
    c.add(s);
}

// Back strands all tie at z 0, so their order in the table decides which one overlaps which.
void addHair(SceneCompositor& c, const LookFn& look) {
    for (int i = 0; i < kFrontStrandCount; ++i) {
        addStrand(c, {true, i, kDefaultFrontHair[i]}, look);
    }
    for (int i = 0; i < kBackStrandCount; ++i) {
        addStrand(c, {false, i, kDefaultBackHair[i]}, look);
    }
}

bool save(const Canvas& canvas, const fs::path& path, std::string& error) {
    std::vector<std::uint8_t> png;
    return canvas.encodePng(png, error) && writeFileAtomically(path, png, error);
}

// The shelf: every tool's picture and home slot (x, c - 100), and the pages.
struct ShelfItem {
    const char* image;
    // The drawn height is 100 less than c: the shampoo's 156 puts it at layer y 56.
    double x, c;
    double anchorX = 0.5, anchorY = 0.5;
};

// Indexed directly by tool number, 1 to 12, with entry 0 as a filler. kPageTools refers to these
// positions, so reordering the rows changes what each page shows.
constexpr ShelfItem kTools[13] = {
    {"", 0, 0},
    {"hairsalon_panel_shampoo.png", 113, 156},
    {"hairsalon_panel_towel.png", 360, 90},
    {"hairsalon_panel_shower.png", 683, 135, 0.7, 0.85},
    {"hairsalon_panel_hairgrow.png", 113, 120},
    {"hairsalon_panel_comb.png", 370, 115},
    {"hairsalon_panelHairDryer.png", 625, 100},
    {"hairsalon_panel_scissor.png", 150, 100},
    {"hairsalon_panel_rimmer.png", 390, 130},
    {"hairsalon_panel_hairtatner.png", 175, 125},
    {"hairsalon_panel_haircurler.png", 417, 125},
    {"hairsalon_panelhairollcurler.png", 627, 125},
    {"hairsalon_panel_lezar.png", 617, 120},
};
// Row 0 is a filler so that pages 1 to 4 index directly. Pages 5 and 6 hold colour bottles and
// have no row here.
constexpr int kPageTools[5][3] = {{}, {1, 2, 3}, {4, 5, 6}, {7, 8, 12}, {9, 10, 11}};
constexpr double kBottleX[6] = {93, 208, 323, 438, 553, 668};
// Bottle n has colour n: 1 to 6 stand on page 5 and 7 to 12 on page 6, with entry 0 as a filler.
// styledLook and inUse also pick dyes by these numbers.
constexpr Tint kBottleColours[13] = {
    {},           {26, 159, 202}, {6, 68, 185},  {65, 0, 112},   {76, 231, 41}, {255, 240, 205}, {255, 0, 0},
    {251, 81, 0}, {10, 10, 10},   {219, 0, 168}, {204, 253, 76}, {60, 14, 8},   {250, 222, 130}};

// The page's items in their slots, the first one picked up (lifted, anchor (0.5, 0.3), mid-wobble).
void addShelf(SceneCompositor& c, int page) {
    // The page must be 1 to 6, since it indexes the tables below. The board's centre, at y -110,
    // falls on canvas row 1040.7, just under the screen, so only its upper part shows. Its z keeps
    // it below the items (6010) and the arrows (6012).
    PreviewSprite board;
    board.image = "makeupshelf.png";
    board.x = 384;
    board.y = 90 - 200;
    board.scaleY = 1.45;
    board.z = 6009;
    c.add(board);
    // On entry both arrows show; the left one hides only after coming back to page 1.
    for (auto [image, x, visible] :
         {std::tuple{"hairsalon_Right_Arrow.png", 736.0, page <= 5}, {"hairsalon_Left_Arrow.png", 30.0, true}}) {
        // Only the right arrow is ever left out, and only on page 6, which has no page after it.
        if (visible) {
            PreviewSprite arrow;
            arrow.image = image;
            arrow.x = x;
            arrow.y = 100;
            arrow.z = 6012;
            c.add(arrow);
        }
    }
    if (page <= 4) {
        for (int k = 0; k < 3; ++k) {
            const int number = kPageTools[page][k];
            const ShelfItem& item = kTools[number];
            PreviewSprite tool;
            tool.image = item.image;
            tool.x = item.x;
            tool.y = item.c - 100;
            tool.anchorX = item.anchorX;
            tool.anchorY = item.anchorY;
            tool.z = 6010;
            // Lowering the anchor from 0.5 to 0.3 raises the picture by a fifth of its height and
            // makes it turn about a lower point. The negative angle leans it counterclockwise.
            if (k == 0) {
                tool.y += 1;
                tool.anchorY = 0.3;
                tool.rotation = -6;
            }
            if (number == 3 && k == 0) {
                tool.y += 34;
                tool.anchorY = 0.85;
            }
            // The stick is a child, so (100, 200) counts in the tool picture's own pixels from its
            // bottom-left corner, and the stick follows the tool's lift and tilt.
            if (number == 4) {
                PreviewSprite stick;
                stick.image = "hairsalon_hair_grow_stick.png";
                stick.x = 100;
                stick.y = 200;
                tool.children.push_back(stick);
            }
            c.add(tool);
        }
        return;
    }
    for (int k = 0; k < 6; ++k) {
        // Page 5 gives bottles 1 to 6 and page 6 gives 7 to 12.
        const int number = (page - 5) * 6 + k + 1;
        PreviewSprite bottle;
        bottle.image = "hairsalon_colourbottle.png";
        bottle.x = kBottleX[k];
        bottle.y = 120 - 100;
        bottle.scaleX = bottle.scaleY = 0.75;
        bottle.tint = kBottleColours[number];
        bottle.z = 6010;
        if (k == 0) {
            bottle.y += 1;
            bottle.anchorY = 0.3;
            bottle.rotation = 6;
        }
        // Copied after the lift, so cap and bottle share one position and tilt, but before the
        // ball is attached, or the ball would be drawn twice. The tint is reset because only the
        // bottle takes the dye's colour.
        PreviewSprite cap = bottle;
        cap.image = "hairsalon_colourbottlecap.png";
        cap.tint = {};
        PreviewSprite ball;
        ball.image = "hairsalon_chistmasball.png";
        // In the bottle's pixels, so the bottle's 0.75 scale applies here too: 59 becomes about 44
        // layer units. The ball keeps its own tint, since a parent's tint does not pass to its
        // children.
        ball.x = 59;
        ball.y = 122;
        bottle.children.push_back(ball);
        c.add(bottle);
        c.add(cap);
    }
}

// Must be added before the other sprites at z 0, or it would cover them. The vertical scale
// outweighs the squash: 1.25 x 0.85 leaves the picture 1.0625 times its own height on the canvas.
void addRoom(SceneCompositor& c) {
    PreviewSprite bg;
    bg.image = "Hairsalon_bg.png";
    bg.x = 384;
    bg.y = 512;
    bg.scaleY = 1.25;
    c.add(bg);
}

void addButtons(SceneCompositor& c) {
    for (auto [image, x] : {std::pair{"menubtn.png", 80.0}, {"next-button.png", 680.0}}) {
        PreviewSprite b;
        b.image = image;
        b.x = x;
        b.y = 1000;
        b.scaleX = b.scaleY = 0.65;
        // Above the front hair, whose z is at most 1800, and below the shelf.
        b.z = 5000;
        c.add(b);
    }
}

// The defaults are the calm face; a caller overrides just the parts that change, as the happy face
// does with brows and lips.
struct Face {
    const char* brows = "Hairalon_EyeBrow_normal.png";
    const char* lips = "Hairsalon_Lips_Normal.png";
    const char* lidsL = "hairsalon_eyeani_L1.png";
    const char* lidsR = "hairsalon_eyeani_R1.png";
};

// Builds one whole screen and writes it to `out`. `look` decides how each strand appears, and
// `extra` runs last, so its sprites lie over earlier ones of equal z.
bool renderSalon(const fs::path& assetDir, const fs::path& out, std::string& error, int page, const Face& face,
                 const LookFn& look, const std::function<void(SceneCompositor&)>& extra = {}) {
    SceneCompositor c(assetDir, error);
    addRoom(c);
    addShelf(c, page);
    addGirl(c, face.brows, face.lips, face.lidsL, face.lidsR);
    addHair(c, look);
    addButtons(c);
    // Calling an empty std::function throws, and the plain salon passes none.
    if (extra) {
        extra(c);
    }
    Canvas canvas(768, 1024);
    return c.render(canvas, kSquash) && save(canvas, out, error);
}

// The shelf of every page, one strip each: the bottom 240 rows of each page's screen.
bool shelfPages(const fs::path& assetDir, const fs::path& out, std::string& error) {
    constexpr int kStrip = 240;
    Canvas sheet(768, kStrip * 6);
    for (int page = 1; page <= 6; ++page) {
        // Each page needs its own compositor: added sprites stay in it, so a shared one would draw
        // the earlier pages' tools again.
        SceneCompositor c(assetDir, error);
        addRoom(c);
        addShelf(c, page);
        Canvas canvas(768, 1024);
        if (!c.render(canvas, kSquash)) {
            return false;
        }
        cairo_surface_flush(canvas.surface());
        // Shifts the screen so that its row 784 meets the top of the page's strip: by -784 for
        // page 1, by -544 for page 2. The rectangle then keeps the fill inside that strip, sparing
        // the neighbouring ones.
        cairo_set_source_surface(sheet.cr(), canvas.surface(), 0, kStrip * (page - 1) - (1024 - kStrip));
        cairo_rectangle(sheet.cr(), 0, kStrip * (page - 1), 768, kStrip);
        cairo_fill(sheet.cr());
    }
    return save(sheet, out, error);
}

// After a busy visit: the left side curled and dyed, the right side soft-curled and dyed, the crown
// cut shorter, a few strands shaved; the girl happy, the shower and bubbles in use.
StrandLook styledLook(const Strand& s) {
    StrandLook l = defaultLook(s);
    const double x = s.row.root.x;
    // Roots from 300 to 380, both included, keep the picture of their own style and change only in
    // colour.
    if (x < 300) {
        l.picture = "Curl_Hair_1.png";
        l.tint = kBottleColours[9];
    } else if (x > 380) {
        l.picture = "Soft_Curl_Hair_1.png";
        l.tint = kBottleColours[1];
    } else {
        l.tint = kBottleColours[7];
    }
    // Applies on top of the side's look, so a high front strand is shortened whether it is curled,
    // soft-curled or neither.
    if (s.front && s.row.root.y > 800) {
        l.length = 0.6;
    }
    return l;
}

void inUse(SceneCompositor& c) {
    const double px = 430, py = 700;  // the finger, dragging the shower
    PreviewSprite shower;
    shower.image = "hairsalon_moving_shower.png";
    shower.x = px + 110;
    shower.y = py + 1;
    shower.anchorX = 0.7;
    shower.anchorY = 0.85;
    // Over everything else in the scene; the oil particles below share this z and, being added
    // later, are drawn over the shower.
    shower.z = 10000;
    c.add(shower);
    c.addParticles("shower_view1_particle.plist", px + 44, py + 105, 1.0, 6008);
    // A constant start value, so the scatter of bubbles does not change from one run to the next.
    std::uint32_t seed = 5u;
    for (int i = 0; i < 14; ++i) {
        PreviewSprite b;
        // Pictures 0, 3, 6, 9 and 12 are water drops, the other nine are bubbles. At z 6008 they
        // cover the hair but stay behind the shelf board at 6009.
        b.image = i % 3 == 0 ? "sprywater.png" : "ShampooBubble.png";
        b.x = 200 + 120 * art::random01(seed);
        b.y = 560 + 200 * art::random01(seed);
        b.scaleX = b.scaleY = 0.7 + 0.2 * art::random01(seed);
        b.z = 6008;
        c.add(b);
    }
    // The seconds choose the moment the still is taken: 0.3 catches the tap just after it starts,
    // 1.5 shows the oil well under way. The dryer's stream is turned 141 degrees counterclockwise.
    c.addParticles("DrierNew.plist", 600, 860, 1.0, 6010, -141);
    c.addParticles("HairOilParticalNew.plist", 150, 520, 1.5, 10000);
    c.addParticles("TapParticalNew.plist", 560, 400, 0.3, 6011);
    PreviewSprite splash;
    splash.image = "HairParticleImage.png";
    splash.x = 250;
    splash.y = 480;
    splash.tint = kBottleColours[9];
    splash.z = 3000;
    c.add(splash);
    PreviewSprite hand;
    hand.image = "HairSalonHand.png";
    hand.x = 152;
    hand.y = 499;
    hand.scaleX = hand.scaleY = 0.7;
    hand.rotation = 20;
    hand.z = 6011;
    c.add(hand);
}

// Every salon picture on a checkerboard, to judge each on its own.
bool partsSheet(const fs::path& assetDir, const fs::path& out, std::string& error,
                const std::vector<std::string>& names) {
    // Used here only to load and keep the pictures; nothing is added or rendered. It owns the
    // surfaces, so it has to live until the last one is painted.
    SceneCompositor c(assetDir, error);
    // The size is fixed and the checkerboard loops repeat it, so a longer list of parts may need
    // both made taller.
    Canvas canvas(1400, 2300);
    cairo_t* cr = canvas.cr();
    for (int y = 0; y < 2300; y += 20) {
        for (int x = 0; x < 1400; x += 20) {
            cairo_set_source_rgb(cr, ((x + y) / 20) % 2 ? 0.8 : 0.7, 0.75, 0.85);
            cairo_rectangle(cr, x, y, 20, 20);
            cairo_fill(cr);
        }
    }
    double x = 10, y = 10, rowH = 0;
    for (const std::string& name : names) {
        cairo_surface_t* s = c.image(name);
        if (s == nullptr) {
            return false;
        }
        const double scale = name == "Hairsalon_bg.png" || name == "makeupshelf.png" ? 0.4 : 1.0;
        const double w = cairo_image_surface_get_width(s) * scale, h = cairo_image_surface_get_height(s) * scale;
        // Starts a new row when the picture would cross the 10-pixel right margin: at x 1000 a
        // width of 400 would end at 1400, past 1390. The step down is the tallest picture of the
        // finished row plus a gap of 10.
        if (x + w > 1390) {
            x = 10;
            y += rowH + 10;
            rowH = 0;
        }
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        x += w + 10;
        rowH = std::max(rowH, h);
    }
    return save(canvas, out, error);
}

}  // namespace

// Writes the four salon pictures in turn and stops at the first failure, leaving those already
// written in place and `error` telling why.
bool writeSalonPreviews(const fs::path& assetDir, const fs::path& previewDir, std::string& error) {
    Face happy;
    happy.brows = "Hairalon_EyeBrow_happy.png";
    happy.lips = "Hairsalon_Lips_happy.png";
    std::vector<std::string> parts;
    // The order here is the order on the parts sheet, and a name that cannot be loaded fails the
    // whole sheet.
    for (const char* name : {"Hairsalon_bg.png",
                             "makeupshelf.png",
                             "Hairsalon_face.png",
                             "Hairsalon_Body.png",
                             "Hairsalon_Nose.png",
                             "hairsalon_eyewhite_L.png",
                             "hairsalon_eyewhite_R.png",
                             "HV_eyeball_L.png",
                             "HV_eyeball_R.png",
                             "hairsalon_eyeani_L1.png",
                             "hairsalon_eyeani_L2.png",
                             "hairsalon_eyeani_L3.png",
                             "hairsalon_eyeani_L4.png",
                             "hairsalon_eyeani_R1.png",
                             "hairsalon_eyeani_R2.png",
                             "hairsalon_eyeani_R3.png",
                             "hairsalon_eyeani_R4.png",
                             "Hairalon_EyeBrow_normal.png",
                             "Hairalon_EyeBrow_happy.png",
                             "Hairalon_EyeBrow_angry.png",
                             "Hairalon_EyeBrow_sad.png",
                             "Hairalon_EyeBrow_blow1.png",
                             "Hairalon_EyeBrow_blow2.png",
                             "Hairsalon_Lips_Normal.png",
                             "Hairsalon_Lips_happy.png",
                             "Hairsalon_Lips_angry.png",
                             "Hairsalon_Lips_sad.png",
                             "Hairsalon_Lips_blow1.png",
                             "Straight_Hair_1.png",
                             "Straight_Hair_2.png",
                             "Curl_Hair_1.png",
                             "Curl_Hair_2.png",
                             "Soft_Curl_Hair_1.png",
                             "Soft_Curl_Hair_2.png",
                             "HairSalonHand.png",
                             "ShampooHand.png",
                             "hairsalon_moving_towel.png",
                             "hairsalon_moving_shower.png",
                             "ShampooBubble.png",
                             "sprywater.png",
                             "HairParticleImage.png",
                             "Black_Dot.png",
                             "salon_water_particle.png",
                             "salon_air_particle.png",
                             "salon_sparkle_particle.png"}) {
        parts.emplace_back(name);
    }
    // Starts at 1 to pass over the filler entry of kTools.
    for (int i = 1; i <= 12; ++i) {
        parts.emplace_back(kTools[i].image);
    }
    for (const char* name :
         {"hairsalon_hair_grow_stick.png", "hairsalon_colourbottle.png", "hairsalon_colourbottlecap.png",
          "hairsalon_chistmasball.png", "hairsalon_Right_Arrow.png", "hairsalon_Left_Arrow.png"}) {
        parts.emplace_back(name);
    }
    return renderSalon(assetDir, previewDir / "salon.png", error, 1, {}, defaultLook) &&
        renderSalon(assetDir, previewDir / "salon-styled.png", error, 5, happy, styledLook, inUse) &&
        shelfPages(assetDir, previewDir / "salon-shelf.png", error) &&
        partsSheet(assetDir, previewDir / "salon-parts.png", error, parts);
}

}  // namespace gk::assetgen
