/*
 * Supplies the cairo building blocks for the art: path builders, gradients and glows, then scenery
 * and text composed from them. The path functions only append to the current path and leave
 * filling or stroking to the caller, whereas the painting functions set their own source and use
 * the path up, so they expect to start with an empty one. Scattered details draw their numbers
 * from random01 through a seed passed by value or fixed in the code, which makes a picture come
 * out the same on every run. Gradients from verticalGradient belong to whoever asked for them and
 * are destroyed once set as the source and used.
 */
#include "art/Draw.h"

#include <cmath>
#include <numbers>

namespace gk::assetgen::art {

namespace {
constexpr double kPi = std::numbers::pi;
// DejaVu Sans Bold is everywhere the game is built (fonts-dejavu-core) and rounds well with thick joins.
constexpr const char* kFace = "DejaVu Sans";
}  // namespace

// Replaces the whole source, including a gradient set earlier. Alpha is separate from the colour,
// which is not premultiplied.
void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The scale is undone before returning, while the path keeps its shape, so a caller's later
    // stroke has an even width all round. Both radii must be non-zero, since cairo puts the
    // context into a lasting error state on a zero scale.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // An oversized radius is a handy way to ask for a pill: w = 200, h = 40 and radius 40 give r =
    // 20.
    const double r = std::min(radius, std::min(w, h) / 2.0);
    cairo_new_sub_path(cr);
    // Only the corners are drawn, clockwise from the top right; cairo_arc adds the straight sides
    // by joining each arc to the current point.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

cairo_pattern_t* verticalGradient(double y0, double y1, std::initializer_list<std::pair<double, Rgb>> stops) {
    // Above y0 and below y1 cairo carries on with the end colours, so a shape may reach past the
    // gradient.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const auto& [offset, c] : stops) {
        cairo_pattern_add_color_stop_rgb(p, offset, c.r, c.g, c.b);
    }
    return p;
}

void paintVertical(cairo_t* cr, double y0, double y1, std::initializer_list<std::pair<double, Rgb>> stops) {
    cairo_pattern_t* p = verticalGradient(y0, y1, stops);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void softGlow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    // Falling to 45% of alpha at 45% of the radius, where a straight fade would still have 55%,
    // gives a brighter core and a longer, fainter tail.
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    // With a current point left over, cairo_arc would draw a line from it to the circle, so the
    // path must be empty here.
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void twinkle(cairo_t* cr, double cx, double cy, double size, Rgb core, double alpha) {
    softGlow(cr, cx, cy, size * 0.45, kGold, 0.55 * alpha);
    const double r = size / 2;
    // With size 100 the tips lie 50 from the centre and the waists 12, which keeps the rays thin.
    const double w = size * 0.12;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
        const double b = a + kPi / 4;
        if (i == 0) {
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        } else {
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        // The waist between tips curves inward, which reads as a glint rather than a diamond.
        cairo_curve_to(cr, w * std::cos(a), w * std::sin(a), w * std::cos(b), w * std::sin(b), w * std::cos(b),
                       w * std::sin(b));
        // Each pass ends on the next tip, a quarter turn on, so the line that opens the following
        // pass has no length and the fourth pass closes the outline.
        const double c = a + kPi / 2;
        cairo_curve_to(cr, w * std::cos(b), w * std::sin(b), w * std::cos(c), w * std::sin(c), r * std::cos(c),
                       r * std::sin(c));
    }
    cairo_close_path(cr);
    setColor(cr, core, alpha);
    cairo_fill(cr);
    // Short diagonal glints between the long rays.
    cairo_set_line_width(cr, size * 0.035);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {
        const double a = kPi / 4 + i * kPi / 2;
        cairo_move_to(cr, r * 0.12 * std::cos(a), r * 0.12 * std::sin(a));
        // For size 100 the glints run from 6 to 21 pixels out, so they start hidden inside the
        // waist at 12 and poke out beyond it.
        cairo_line_to(cr, r * 0.42 * std::cos(a), r * 0.42 * std::sin(a));
    }
    cairo_stroke(cr);
    // The centre is (0, 0) here, unlike in the first glow, because the translation is still in
    // force.
    softGlow(cr, 0, 0, size * 0.18, kSnow, alpha);
    cairo_restore(cr);
}

void snowflake(cairo_t* cr, double cx, double cy, double r, double lineWidth, Rgb c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, c, alpha);
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        // Every arm is drawn pointing up and turned into place by steps of 60 degrees; the inner
        // save and restore keep the turns from adding up.
        cairo_rotate(cr, i * kPi / 3);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -r);
        for (double t : {0.45, 0.72}) {
            // With r = 100 the side twigs start at 45 and 72 along the arm and end at about 67 and
            // 87, so they stay short of the tip. The factor 0.7 approximates the cosine of 45
            // degrees.
            const double len = r * (t < 0.5 ? 0.32 : 0.22);
            cairo_move_to(cr, 0, -r * t);
            cairo_line_to(cr, -len * 0.7, -r * t - len * 0.7);
            cairo_move_to(cr, 0, -r * t);
            cairo_line_to(cr, len * 0.7, -r * t - len * 0.7);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_arc(cr, 0, 0, lineWidth * 1.1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart alternate between tips and notches. Subtracting a quarter
        // turn puts the first tip straight up when rotation is 0; a positive rotation in radians
        // turns the star clockwise.
        const double a = rotation - kPi / 2 + i * kPi / 5;
        const double r = (i % 2 == 0) ? outer : inner;
        if (i == 0) {
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    // Starts at the bottom point, climbs the left lobe to the notch at cy - 0.35 s and comes back
    // down the right with mirrored control points, so a change on one side must be repeated on the
    // other.
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 1.0, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.0, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void paintTinted(cairo_t* cr, Rgb tint, const std::function<void()>& draw) {
    // The drawing is captured once and used twice: as the colour to multiply and as the mask that
    // restores its alpha. The callback must draw on this same context, since the group only
    // redirects cr.
    cairo_push_group(cr);
    draw();
    cairo_pattern_t* shape = cairo_pop_group(cr);
    cairo_push_group(cr);
    cairo_set_source(cr, shape);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    setColor(cr, tint);
    cairo_paint(cr);
    // Multiplying by an opaque tint also fills the empty parts of the group with that tint.
    // DEST_IN cuts the result back to the drawing's own alpha. An opaque grey of 0.5 under a tint
    // of 0.8 ends up as 0.4.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(cr, shape);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_paint(cr);
    cairo_pattern_destroy(shape);
}

double random01(std::uint32_t& state) {
    // Unsigned overflow wraps, which is the modulus this generator needs. Changing either constant
    // moves every scattered dot and glint.
    state = state * 1664525u + 1013904223u;
    // Drops the low 8 bits, which repeat soonest in such a generator, and divides the remaining 24
    // by 2 to the 24th, so the result can be 0 but stays below 1.
    return static_cast<double>(state >> 8) / 16777216.0;
}

void snowDots(cairo_t* cr, double x, double y, double w, double h, int count, std::uint32_t seed, double minR,
              double maxR, double alpha) {
    for (int i = 0; i < count; ++i) {
        // Each dot takes four numbers in a fixed order: x, y, radius, alpha. Adding or reordering
        // a draw changes all the dots after it. Centres stay inside the rectangle, but glows can
        // spill over its edge.
        const double px = x + random01(seed) * w;
        const double py = y + random01(seed) * h;
        const double r = minR + random01(seed) * (maxR - minR);
        const double a = alpha * (0.55 + 0.45 * random01(seed));
        softGlow(cr, px, py, r * 2.2, kSnow, a * 0.5);
        setColor(cr, kSnow, a);
        cairo_arc(cr, px, py, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void snowHills(cairo_t* cr, double width, double height, double top, std::uint32_t seed) {
    // One random phase shifts both ridges, so the seed alone decides the skyline.
    const double phase = random01(seed) * 2 * kPi;
    // Back ridge, in cool shade.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, height);
    // Going one step past the width ensures a point at or beyond the right edge even when the
    // width is not a multiple of 8. The width must not be zero, as it divides x.
    for (double x = 0; x <= width + 8; x += 8) {
        const double y = top + 26 * std::sin(x / width * 2.2 * kPi + phase) + 14 * std::sin(x / width * 5.1 * kPi);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
    // The two waves add up to at most 26 + 14 = 40, so the gradient starts at the highest point
    // the ridge can reach.
    cairo_pattern_t* back = verticalGradient(top - 40, height, {{0, kFrost}, {1, kIceBlue}});
    cairo_set_source(cr, back);
    cairo_fill(cr);
    cairo_pattern_destroy(back);
    // Front ridge, bright.
    const double front = top + (height - top) * 0.35;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, height);
    for (double x = 0; x <= width + 8; x += 8) {
        const double y = front + 22 * std::sin(x / width * 1.6 * kPi + phase + 1.7);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
    cairo_pattern_t* fore = verticalGradient(front - 30, height, {{0, kSnow}, {1, kFrost}});
    cairo_set_source(cr, fore);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fore);
    setColor(cr, kIceBlue, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void snowDrift(cairo_t* cr, double x0, double x1, double crest, double bottom) {
    const double w = x1 - x0;
    cairo_new_path(cr);
    // The ends slope down into the ground so the drift never shows a wall.
    cairo_move_to(cr, x0, bottom);
    // Both curves meet at the middle with level control points, so the crest is smooth there and
    // is the highest point.
    cairo_curve_to(cr, x0 + w * 0.04, crest + 40, x0 + w * 0.2, crest, x0 + w * 0.5, crest);
    cairo_curve_to(cr, x0 + w * 0.8, crest, x0 + w * 0.96, crest + 40, x1, bottom);
    cairo_close_path(cr);
    cairo_pattern_t* body = verticalGradient(crest, bottom, {{0, kSnow}, {0.6, kFrost}, {1, kIceBlue}});
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    setColor(cr, kIceBlue, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Glints on the crest.
    std::uint32_t seed = 77u;
    for (int i = 0; i < 7; ++i) {
        const double x = x0 + w * (0.1 + 0.8 * random01(seed));
        const double y = crest + 14 + 30 * random01(seed);
        twinkle(cr, x, y, 12 + 8 * random01(seed), kSnow, 0.8);
    }
}

void pineTree(cairo_t* cr, double x, double baseY, double height, Rgb body) {
    const double trunkH = height * 0.1;
    setColor(cr, kHairBrown);
    roundedRectPath(cr, x - height * 0.05, baseY - trunkH - 4, height * 0.1, trunkH + 6, 4);
    cairo_fill(cr);
    const int tiers = 3;
    for (int i = 0; i < tiers; ++i) {
        const double t = static_cast<double>(i) / tiers;
        // For height 400 the tiers start 400, 310 and 220 above baseY and are 162 tall each, so
        // neighbours overlap by 72. They are painted from the top down, and each lower tier covers
        // the hem of the one above.
        const double tierTop = baseY - trunkH - height * 0.9 + height * 0.9 * t * 0.75;
        const double tierBottom = tierTop + height * 0.9 * 0.45;
        const double halfW = height * (0.16 + 0.13 * t);
        cairo_new_path(cr);
        cairo_move_to(cr, x, tierTop);
        cairo_curve_to(cr, x + halfW * 0.3, tierTop + (tierBottom - tierTop) * 0.4, x + halfW, tierBottom - 12,
                       x + halfW, tierBottom - 4);
        cairo_curve_to(cr, x + halfW * 0.5, tierBottom + 6, x - halfW * 0.5, tierBottom + 6, x - halfW, tierBottom - 4);
        cairo_curve_to(cr, x - halfW, tierBottom - 12, x - halfW * 0.3, tierTop + (tierBottom - tierTop) * 0.4, x,
                       tierTop);
        cairo_close_path(cr);
        // The mix amount falls from 0.3 through 0.2 to 0.1, so the tiers differ in shade and stay
        // distinct where they overlap.
        setColor(cr, mix(body, kPineDark, 0.3 * (1 - t)));
        cairo_fill(cr);
        // A cap of snow on each tier.
        cairo_new_path(cr);
        const double capY = tierTop + (tierBottom - tierTop) * 0.35;
        // Starts 2 pixels above the tier so that no green shows over the snow at the tip.
        cairo_move_to(cr, x, tierTop - 2);
        cairo_curve_to(cr, x + halfW * 0.35, capY - 10, x + halfW * 0.5, capY, x + halfW * 0.45, capY + 4);
        cairo_curve_to(cr, x + halfW * 0.2, capY + 12, x + halfW * 0.05, capY - 2, x - halfW * 0.1, capY + 8);
        cairo_curve_to(cr, x - halfW * 0.3, capY + 14, x - halfW * 0.5, capY + 6, x - halfW * 0.45, capY + 2);
        cairo_curve_to(cr, x - halfW * 0.4, capY - 8, x - halfW * 0.2, tierTop + 4, x, tierTop - 2);
        cairo_close_path(cr);
        setColor(cr, kSnow, 0.95);
        cairo_fill(cr);
    }
}

namespace {

// Changes the font of the current graphics state, so the text functions call it between a save and
// a restore. Sharing it also keeps textWidth in step with what is drawn.
void selectFace(cairo_t* cr, double size) {
    cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}

}  // namespace

double textWidth(cairo_t* cr, const std::string& text, double size) {
    cairo_save(cr);
    selectFace(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_restore(cr);
    // This is the pen advance, the same measure titleText and labelText centre by; it leaves out
    // any outline.
    return ext.x_advance;
}

void titleText(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Rgb top, Rgb bottom,
               double outline) {
    cairo_save(cr);
    selectFace(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    const double x = cx - ext.x_advance / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Drop shadow, then plum rim, then white rim, then the fill.
    cairo_save(cr);
    cairo_translate(cr, 0, size * 0.06);
    setColor(cr, kPlumInk, 0.35);
    cairo_set_line_width(cr, size * outline * 2.2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // The fill above used up the path, so the letters have to be laid out again for the rims.
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text.c_str());
    setColor(cr, kPlumInk);
    // Strokes straddle the letter edge, so half of each width shows outside. With size 100 and
    // outline 0.16 the plum reaches 16 pixels out and the white 8.8, leaving a 7.2 pixel plum
    // band. The widths must shrink from layer to layer, and the fill comes last to cover the inner
    // halves.
    cairo_set_line_width(cr, size * outline * 2.0);
    cairo_stroke_preserve(cr);
    setColor(cr, kSnow);
    cairo_set_line_width(cr, size * outline * 1.1);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* fill = verticalGradient(baseline - ext.height * 1.05, baseline, {{0, top}, {1, bottom}});
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    // A glossy highlight across the upper half of the letters.
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text.c_str());
    // Clipping to the letters lets a plain paint lay the gloss on them alone; the final restore
    // lifts the clip.
    cairo_clip(cr);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, baseline - ext.height, 0, baseline - ext.height * 0.45);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
    cairo_set_source(cr, gloss);
    cairo_paint(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
}

void labelText(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Rgb fill, double outline,
               Rgb outlineColor) {
    cairo_save(cr);
    selectFace(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - ext.x_advance / 2, baseline);
    cairo_text_path(cr, text.c_str());
    if (outline > 0) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, outlineColor);
        // Doubled because the fill afterwards hides the inner half: size 40 with outline 0.1
        // strokes 8 pixels and shows 4.
        cairo_set_line_width(cr, size * outline * 2);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace gk::assetgen::art
