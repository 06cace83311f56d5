// The spa composed from the generated assets at the scene's own positions, scales, z-orders and squash:
// the girl's face in its layers, the tool panel's pages, tools in use with their particles, and masks
// painted part of the way the way the scene paints them (a snapshot of the face wearing the mask, let
// through where the brush's stamps went, one stamp per point of the stroke).

#include "preview/Preview.h"
#include "preview/SceneCompositor.h"

#include "core/FileIo.h"
#include "spa/SpaLayout.h"

#include <cmath>
#include <string>
#include <vector>

namespace gk::assetgen {

namespace fs = std::filesystem;

namespace {

using spa::RoomPoint;
constexpr double kSquash = 0.85;

PreviewSprite sprite(const std::string& image, double x, double y, int z, double scale = 1) {
    PreviewSprite s;
    s.image = image;
    s.x = x;
    s.y = y;
    s.scaleX = s.scaleY = scale;
    s.z = z;
    return s;
}

PreviewSprite placed(const std::string& image, const art::Placement& p, int z) {
    PreviewSprite s = sprite(image, p.x, p.y, z);
    s.scaleX = p.scaleX;
    s.scaleY = p.scaleY;
    s.anchorX = p.anchorX;
    s.anchorY = p.anchorY;
    s.flipX = p.flipX;
    return s;
}

// What is still on the face, and what the preview shows over it.
struct SpaState {
    int page = 1;
    bool bubbleDirt = true, snowDirt = true, dotDirt = true, noseDirt = true, eyeDirt = true;
    double dotDirtOpacity = 1;
    std::vector<bool> pimpleHeads, pimpleBases, hairs;  // empty: all there
    bool eyesClosed = false;
    std::string mask;  // the mask being painted, or none
    std::vector<std::vector<RoomPoint>> strokes;  // where the brush's stamps went (layer units)
    bool fullMask = false;  // after the closing fill...
    std::vector<std::vector<RoomPoint>> rinses;  // ...and where the shower has rinsed since
};

bool present(const std::vector<bool>& flags, std::size_t i) { return flags.empty() || flags[i]; }

// The background and the face layers at z 3 in the order the scene adds them, with or without the mask.
void addFace(SceneCompositor& c, const SpaState& s, bool withMask) {
    using namespace spa;
    c.add(placed("SV_Background1.png", kBackgroundAt, 0));
    c.add(placed("SV_eye-back.png", kEyeWhitesAt, 3));
    c.add(placed("Character_Body.png", kCharacterBodyAt, 3));
    c.add(placed("SV_eye-colour.png", kLeftIrisAt, 3));
    c.add(placed("SV_eye-colour.png", kRightIrisAt, 3));
    c.add(placed("SV_towel.png", kTowelAt, 3));
    if (s.bubbleDirt) c.add(placed("SV_Bubble_DirtyMask.png", kFaceLayersAt, 3));
    if (s.snowDirt) c.add(placed("SV_Snow_DirtyMask.png", kFaceLayersAt, 3));
    if (s.dotDirt) {
        PreviewSprite dots = placed("SV_Mask_DotDirt.png", kFaceLayersAt, 3);
        dots.opacity = s.dotDirtOpacity;
        c.add(dots);
    }
    if (s.noseDirt) c.add(placed("SV_Mask_Nose.png", kNoseDirtAt, 3));
    if (s.eyeDirt) c.add(placed("SV_Mask_EyeDirt.png", kEyeDirtAt, 3));
    const auto& spots = pimples();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const RoomPoint at = roomFromPortrait(spots[i]);
        if (present(s.pimpleBases, i)) c.add(sprite("SV_Pimple1.png", at.x, at.y, 3));
        if (present(s.pimpleHeads, i)) c.add(sprite("SV_Pimple2.png", at.x, at.y, 3));
    }
    const auto& hairs = strayHairs();
    for (std::size_t i = 0; i < hairs.size(); ++i) {
        if (!present(s.hairs, i)) continue;
        const RoomPoint at = roomFromPortrait(hairs[i].at);
        PreviewSprite hair = sprite("SV_eyebrow" + std::to_string(i + 1) + ".png", at.x, at.y, 3);
        hair.flipX = i + 1 <= hairs.size() / 2;
        c.add(hair);
    }
    if (withMask && !s.mask.empty()) c.add(placed(s.mask, kFaceLayersAt, 3));
}

// "Strock_1.png" at 0.75, turned at random, at every point of each stroke.
void addStamps(SceneCompositor& c, const std::vector<std::vector<RoomPoint>>& strokes) {
    std::uint32_t seed = 5u;
    for (const auto& stroke : strokes) {
        for (std::size_t k = 1; k < stroke.size(); ++k) {
            const RoomPoint a = stroke[k - 1], b = stroke[k];
            const double d = std::hypot(b.x - a.x, b.y - a.y);
            for (int i = 0; i < static_cast<int>(d); ++i) {
                seed = seed * 1664525u + 1013904223u;
                PreviewSprite st =
                    sprite("Strock_1.png", a.x + (b.x - a.x) * i / d, a.y + (b.y - a.y) * i / d, 0, 0.75);
                st.rotation = static_cast<double>(seed >> 24) * 360.0 / 256.0;
                c.add(st);
            }
        }
    }
}

// The painted mask over the live face: the snapshot with the mask, where the stamps went.
bool paintMask(const fs::path& dir, Canvas& canvas, const SpaState& s, std::string& error) {
    if (s.mask.empty() || (s.strokes.empty() && !s.fullMask)) return true;
    Canvas snapshot(768, 1024), painted(768, 1024);
    SceneCompositor snap(dir, error);
    addFace(snap, s, true);
    SceneCompositor brush(dir, error);
    if (s.fullMask) {
        cairo_set_source_rgba(painted.cr(), 1, 1, 1, 1);
        cairo_paint(painted.cr());
        cairo_set_operator(painted.cr(), CAIRO_OPERATOR_DEST_OUT);
        addStamps(brush, s.rinses);
    } else {
        addStamps(brush, s.strokes);
    }
    if (!snap.render(snapshot, kSquash) || !brush.render(painted, kSquash)) return false;
    cairo_save(canvas.cr());
    cairo_set_source_surface(canvas.cr(), snapshot.surface(), 0, 0);
    cairo_mask_surface(canvas.cr(), painted.surface(), 0, 0);
    cairo_restore(canvas.cr());
    return true;
}

struct PanelItem {
    int page;
    const char* image;
    double x, y;
    double drop = 20;  // canvas points below its design position
    double rotation = 0;
    double anchorX = 0.5, anchorY = 0.5;
};

const std::vector<PanelItem>& panelItems() {
    static const std::vector<PanelItem> items = {
        {1, "SV_Panel_BubbleStand.png", 186, 132},
        {1, "SV_Panel_BubbleBrush.png", 305, 86},
        {1, "SV_Panel_Shower.png", 640, 70, 20, 0, 0.8, 0.1},
        {2, "SV_Panel_SnowMaskStand.png", 123, 131},
        {2, "SV_Panel_SnowMaskBrush.png", 241, 75},
        {2, "SV_Panel_SnowMaskCucumberPlate.png", 439, 82},
        {2, "SV_Panel_SnowMaskCucumber.png", 400, 86},
        {2, "SV_Panel_SnowMaskCucumber.png", 482, 86},
        {2, "SV_Panel_Shower.png", 670, 70, 20, 0, 0.8, 0.1},
        {3, "SV_Panel_PimpleRemover.png", 170, 85, 20, 20},
        {3, "SV_PimpleSmootherBottle.png", 611, 148},
        {3, "SV_PimpleSmoother.png", 561, 46},
        {4, "SV_Panel_SnowMaskCucumberPlate.png", 182, 97},
        {4, "SV_Panel_EyeMarkRemover_L.png", 150, 110},
        {4, "SV_Panel_EyeMarkRemover_R.png", 205, 89},
        {4, "SV_Panel_EyebrowRemover.png", 592, 81},
        {5, "SV_Panel_NoseMaskRemover.png", 144, 88},
        {5, "SV_Panel_Steamer.png", 410, 143, 50},
        {5, "SV_Panel_Spray.png", 645, 127, 50},
        {6, "SV_Panel_GlowBottle.png", 229, 152},
        {6, "SV_Panel_GlowBrush.png", 120, 75},
        {6, "SV_Panel_ShinerBottle.png", 528, 108},
        {6, "SV_Panel_ShinerBrush.png", 596, 122, 20, -24},
    };
    return items;
}

// A tool away from the panel, at its place by the finger, with what it gives off.
struct InUse {
    std::string image;
    double x, y;
    double rotation = 0;
    double anchorX = 0.5, anchorY = 0.5;
    std::string leavesPanel{};  // the panel item that is away meanwhile (none: stays)
    int leavesIndex = 0;  // which one of equal panel pictures (0: the first)
    std::string particles{};
    double px = 0, py = 0;
    int z = 8;
};

// The rest of the scene over the face layers: eye overlay, props, panel, pages, tools, arrows, buttons.
void addOverlay(SceneCompositor& c, const SpaState& s, const std::vector<InUse>& tools,
                const std::vector<PreviewSprite>& props) {
    c.add(placed(s.eyesClosed ? "Character_EyeAnimation.png" : "Character_EyeAnimation1.png", spa::kEyeOverlayAt, 5));
    for (const PreviewSprite& p : props) c.add(p);
    PreviewSprite panel = sprite("SV_BottomPanel.png", 384, 91 - 80, 6);
    panel.scaleY = 1.55;
    c.add(panel);
    int seen[8] = {};
    for (const PanelItem& item : panelItems()) {
        if (item.page != s.page) continue;
        bool away = false;
        for (const InUse& t : tools) {
            away = away || (t.leavesPanel == item.image && t.leavesIndex == 0);
        }
        const int n = seen[item.page]++;
        (void)n;
        if (away) continue;
        PreviewSprite p = sprite(item.image, item.x, item.y - item.drop, 8);
        p.rotation = item.rotation;
        p.anchorX = item.anchorX;
        p.anchorY = item.anchorY;
        c.add(p);
    }
    for (const InUse& t : tools) {
        PreviewSprite p = sprite(t.image, t.x, t.y, t.z);
        p.rotation = t.rotation;
        p.anchorX = t.anchorX;
        p.anchorY = t.anchorY;
        c.add(p);
        if (!t.particles.empty()) c.addParticles(t.particles, t.px, t.py, 1.5, 20);
    }
    if (s.page < 6) c.add(sprite("Button_Next.png", 721, 249 - 80, 12));
    if (s.page > 1) c.add(sprite("Button_Prev.png", 48, 249 - 80, 12));
    c.add(sprite("menubtn.png", 80, 1000, 2500, 0.65));
    c.add(sprite("next-button.png", 680, 1000, 2500, 0.65));
}

bool shoot(const fs::path& assetDir, const fs::path& file, const SpaState& s, const std::vector<InUse>& tools,
           const std::vector<PreviewSprite>& props, std::string& error) {
    Canvas canvas(768, 1024);
    SceneCompositor face(assetDir, error);
    addFace(face, s, false);
    SceneCompositor over(assetDir, error);
    addOverlay(over, s, tools, props);
    if (!face.render(canvas, kSquash) || !paintMask(assetDir, canvas, s, error) || !over.render(canvas, kSquash)) {
        return false;
    }
    std::vector<std::uint8_t> png;
    return canvas.encodePng(png, error) && writeFileAtomically(file, png, error);
}

// A finger's zigzag across the face between two heights (layer units of the stamps).
std::vector<RoomPoint> zigzag(double yTop, double yBottom, int rows) {
    std::vector<RoomPoint> out;
    for (int i = 0; i <= rows; ++i) {
        const double y = yTop + (yBottom - yTop) * i / rows;
        out.push_back({i % 2 == 0 ? 190.0 : 505.0, y});
        out.push_back({i % 2 == 0 ? 505.0 : 190.0, y + (yBottom - yTop) / rows * 0.5});
    }
    return out;
}

// The finger in layer units for a stamp at `stamp` with the tool's stamp offset (canvas points): the
// stamps fall where the finger's canvas point is, which the squash pulls toward the middle.
RoomPoint fingerFor(RoomPoint stamp, RoomPoint offset) {
    const double canvasY = stamp.y - offset.y;
    return {stamp.x - offset.x, 512 + (canvasY - 512) / kSquash};
}

}  // namespace

bool writeSpaPreviews(const fs::path& assetDir, const fs::path& previewDir, std::string& error) {
    const auto path = [&](const char* name) { return previewDir / name; };
    using spa::kCucumberSlots;
    using spa::kPadSlots;
    // Page 1 at the start: the dirty face, the bubble page.
    SpaState rest;
    if (!shoot(assetDir, path("spa-1-start.png"), rest, {}, {}, error)) return false;

    // The bubble mask half painted: the brush over the face, the mask where the stamps went.
    SpaState half;
    half.mask = "SV_Mask_Bubble.png";
    half.eyesClosed = true;
    half.strokes = {zigzag(650, 470, 3)};
    const RoomPoint brushFinger = fingerFor(half.strokes[0].back(), {0, -60});
    if (!shoot(
            assetDir, path("spa-1-bubble-half.png"), half,
            {{"SV_Panel_BubbleBrush.png", brushFinger.x, brushFinger.y + 60, 0, 0.5, 0.5, "SV_Panel_BubbleBrush.png"}},
            {}, error)) {
        return false;
    }

    // The bubble mask done and the face half rinsed under the shower.
    SpaState rinse = half;
    rinse.fullMask = true;
    rinse.bubbleDirt = false;
    rinse.rinses = {zigzag(660, 520, 2)};
    const RoomPoint showerFinger = fingerFor(rinse.rinses[0].back(), {-60, 0});
    if (!shoot(assetDir, path("spa-1-rinse-half.png"), rinse,
               {{"SV_Panel_Shower_Use.png", showerFinger.x, showerFinger.y, 0, 0.8, 0.1, "SV_Panel_Shower.png", 0,
                 "Z_waterShowerHead.plist", showerFinger.x - 60, showerFinger.y + 140}},
               {}, error)) {
        return false;
    }

    // Page 2: the snow mask on, cucumbers on both eyes.
    SpaState snow;
    snow.page = 2;
    snow.bubbleDirt = false;
    snow.mask = "SV_Mask_CreamSnow.png";
    snow.fullMask = true;
    snow.eyesClosed = true;
    std::vector<PreviewSprite> cucumbers;
    for (const RoomPoint& slot : kCucumberSlots) {
        cucumbers.push_back(sprite("SV_Panel_SnowMaskCucumberUse.png", slot.x, slot.y, 7));
    }
    if (!shoot(assetDir, path("spa-2-snow-cucumbers.png"), snow, {}, cucumbers, error)) return false;

    // Page 3: three pimples popped, the remover at work on the next one.
    SpaState pop;
    pop.page = 3;
    pop.bubbleDirt = false;
    pop.pimpleHeads = {false, false, true, true, false, true, true, true};
    const RoomPoint target = spa::roomFromPortrait(spa::pimples()[2]);
    if (!shoot(assetDir, path("spa-3-pimples.png"), pop,
               {{"SV_Panel_PimpleRemover_Use.png", target.x + 110 - 50, target.y - 185 + 100, 50, 0.5, 0.5,
                 "SV_Panel_PimpleRemover.png"}},
               {}, error)) {
        return false;
    }

    // Page 4: pads on both eyes, half the strays plucked, the tweezers at work.
    SpaState pads;
    pads.page = 4;
    pads.bubbleDirt = false;
    pads.pimpleHeads = std::vector<bool>(spa::pimples().size(), false);
    pads.pimpleBases = pads.pimpleHeads;
    pads.hairs = std::vector<bool>(spa::strayHairs().size(), true);
    for (std::size_t i = 0; i < pads.hairs.size(); i += 2) pads.hairs[i] = false;
    std::vector<PreviewSprite> padSprites = {
        sprite("SV_Panel_EyeMarkRemover_L_Use.png", kPadSlots[0].x, kPadSlots[0].y, 7),
        sprite("SV_Panel_EyeMarkRemover_R_Use.png", kPadSlots[1].x, kPadSlots[1].y, 7)};
    const RoomPoint hair = spa::roomFromPortrait(spa::strayHairs()[15].at);
    if (!shoot(assetDir, path("spa-4-pads-plucker.png"), pads,
               {{"SV_Panel_EyebrowRemover_Use.png", hair.x - 40 + 20, hair.y - 155 + 70, -50, 0.5, 0.5,
                 "SV_Panel_EyebrowRemover.png"}},
               padSprites, error)) {
        return false;
    }

    // Page 5: the spray half way, the strip's outline on the nose.
    SpaState spray;
    spray.page = 5;
    spray.bubbleDirt = false;
    spray.eyeDirt = false;
    spray.mask = "SV_Mask_Spray.png";
    spray.eyesClosed = true;
    spray.strokes = {zigzag(640, 500, 2)};
    const RoomPoint sprayFinger = fingerFor(spray.strokes[0].back(), {-30, 0});
    if (!shoot(assetDir, path("spa-5-spray-half.png"), spray,
               {{"SV_Panel_Spray.png", sprayFinger.x, sprayFinger.y, 0, 0.5, 0.5, "SV_Panel_Spray.png", 0,
                 "SV_SprayParticle.plist", sprayFinger.x - 20, sprayFinger.y + 80}},
               {sprite("SV_StaticNoseMask.png", 340.18, 438.17, 6)}, error)) {
        return false;
    }

    // Page 5 again: the steamer over the face.
    SpaState steam;
    steam.page = 5;
    steam.bubbleDirt = false;
    steam.snowDirt = false;
    steam.noseDirt = false;
    steam.eyeDirt = false;
    if (!shoot(assetDir, path("spa-5-steam.png"), steam,
               {{"SV_Panel_Steamer_Use.png", 470, 330 + 50, 0, 0.5, 0.5, "SV_Panel_Steamer.png", 0,
                 "zhenglianqi_android.plist", 470, 330 + 100}},
               {}, error)) {
        return false;
    }

    // Page 6: the glow brush polishing the specks away, and the shiner's dust.
    SpaState glow = steam;
    glow.page = 6;
    glow.dotDirtOpacity = 0.45;
    if (!shoot(assetDir, path("spa-6-glow.png"), glow,
               {{"SV_Panel_GlowBrush.png", 360, 470 + 20, 0, 0.5, 0.5, "SV_Panel_GlowBrush.png", 0,
                 "fenshua_android.plist", 360, 470 + 20},
                {"SV_Panel_ShinerBrush.png", 520 - 40, 300 + 40, -54, 0.5, 0.5, "SV_Panel_ShinerBrush.png", 0,
                 "fendi_android.plist", 520 - 80, 300 + 50}},
               {}, error)) {
        return false;
    }

    // A clean face with the completion sparkle.
    SpaState clean = glow;
    clean.dotDirt = false;
    clean.pimpleHeads = std::vector<bool>(spa::pimples().size(), false);
    clean.pimpleBases = clean.pimpleHeads;
    clean.hairs = std::vector<bool>(spa::strayHairs().size(), false);
    SceneCompositor sparkle(assetDir, error);
    (void)sparkle;
    Canvas canvas(768, 1024);
    SceneCompositor face(assetDir, error);
    addFace(face, clean, false);
    SceneCompositor over(assetDir, error);
    addOverlay(over, clean, {}, {});
    over.addParticles("clean.plist", 384, 512, 0.5, 50);
    if (!face.render(canvas, kSquash) || !over.render(canvas, kSquash)) return false;
    std::vector<std::uint8_t> png;
    return canvas.encodePng(png, error) && writeFileAtomically(path("spa-6-clean-sparkle.png"), png, error);
}

}  // namespace gk::assetgen
