#pragma once
// Recipes: one named asset each, with the digest of everything that decides its bytes, and the registry
// the catalogue fills.

#include "core/Loudness.h"
#include "core/Particles.h"
#include "core/Pcm.h"
#include "core/Voice.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gk::assetgen {

/// What a recipe makes; written into the manifest.
enum class AssetKind { Image, Sound, Particles, Data };

/// The manifest's word for a kind ("image", "sound", "particles", "data").
const char* kindName(AssetKind kind);

/// A finished asset in memory.
struct Product {
    std::vector<std::uint8_t> bytes;
    int width = 0;  ///< pixels (images)
    int height = 0;  ///< pixels (images)
    double seconds = 0;  ///< duration (sounds)
};

/// Makes one asset. Returns false with a reason in `error`; never throws.
using MakeFn = std::function<bool(Product& out, std::string& error)>;

/// One asset: its file name, kind, the digest of its inputs (generator version, its own source file,
/// the shared code it uses, its parameters) and how to make it.
struct Recipe {
    std::string name;
    AssetKind kind = AssetKind::Image;
    std::string source;  ///< the generator file that draws it ("salon/Room.cpp"), to name it in errors
    std::string inputsDigest;
    int cost = 1;  ///< rough relative work, so the runner starts the slow ones first
    MakeFn make;
};

/// Every recipe of the game, in registration order. Names are unique: two drawings of one file would
/// leave one of them silently unused, so a second registration of a name is an error of the catalogue.
class Registry {
public:
    /// Adds `recipe`; a second recipe with the same name is refused (returns false) and recorded as an
    /// error naming both registrations.
    bool add(Recipe recipe);
    [[nodiscard]] const std::vector<Recipe>& recipes() const { return m_recipes; }
    /// The recipe called `name`, or null.
    [[nodiscard]] const Recipe* find(std::string_view name) const;
    /// One line per refused registration; a catalogue with any is not to be run.
    [[nodiscard]] const std::vector<std::string>& errors() const { return m_errors; }

private:
    std::vector<Recipe> m_recipes;
    std::vector<std::string> m_errors;
};

/// Draws a picture into a cairo context whose origin is the top-left pixel, y down, in pixels.
using DrawFn = std::function<void(cairo_t* cr, double width, double height)>;

/// A picture of `width` x `height` pixels: PNG with alpha, or JPEG (quality 90) when the name ends in
/// ".jpg". `source` is the __FILE__ of the drawing code, for the digest.
Recipe imageRecipe(std::string name, int width, int height, DrawFn draw, std::string_view source);

/// Renders a sound into memory. Returns false with `error` on failure.
using SoundFn = std::function<bool(Pcm& out, std::string& error)>;

/// How a sound is finished before encoding.
struct SoundOptions {
    int kbps = 96;
    double fadeInSeconds = 0.003;
    double fadeOutSeconds = 0.02;
    LoudnessTarget loudness;
};

/// A sound rendered by `render`, normalised, faded at both ends and encoded to MP3.
Recipe soundRecipe(std::string name, SoundFn render, std::string_view source, SoundOptions options = {});

/// A voice line that says the words of its own file name (see wordsFromFileName).
Recipe voiceRecipe(std::string name, std::string_view source, VoiceStyle style = {});

/// A particle description; its texture is a separate image recipe.
Recipe particleRecipe(std::string name, ParticleDesc desc, std::string_view source);

/// `recipe` made to depend on every generator source under `folder` ("wardrobe/") as well, for assets
/// drawn by code spread over a folder.
Recipe dependingOnFolder(Recipe recipe, std::string_view folder);

/// A text file the game reads as it is (a layout property list, say); `text` is its whole content.
Recipe dataRecipe(std::string name, std::string text, std::string_view source);

/// Digest of one generator source file (by the path suffix after "tools/assetgen/"), taken when the
/// generator was built; an unknown file reads as the generator's own build digest, so it is never stale.
std::string sourceDigest(std::string_view file);

}  // namespace gk::assetgen
