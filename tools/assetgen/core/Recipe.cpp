/*
 * Builds the recipes that the runner later carries out: each factory pairs a closure producing an
 * asset's bytes with a digest of what those bytes depend on. Nothing is drawn, rendered or encoded
 * at registration; that waits until `make` is called. The digests mix a recipe's name and
 * parameters with build-time hashes of the generator's own sources, so editing a drawing file or a
 * shared folder changes the digest of the recipes that list it. The registry keeps recipes in
 * order and refuses repeated names.
 */
#include "core/Recipe.h"

#include "core/Hash.h"
#include "core/Mp3.h"
#include "core/Raster.h"

#include <cstdio>

namespace gk::assetgen {

namespace {

// Bump when the finishing steps change in a way the source digests cannot see.
constexpr std::string_view kGeneratorVersion = "glimmerkin-assetgen 1";

struct SourceHash {
    const char* path;
    const char* digest;
};

// Generated at build time from the generator's sources: {"front/Splash.cpp", "<digest>"}, ...
constexpr SourceHash kSourceHashes[] = {
#include "AssetgenSourceHashes.inc"
};

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Seeds the hash with the prefix, then chains the path and digest of each matching source in table
// order, so adding, renaming or editing a file under the prefix changes the result. A prefix that
// matches nothing still yields a hash, not an error.
std::string groupDigest(std::string_view prefix) {
    std::uint64_t h = hash64(prefix);
    for (const SourceHash& s : kSourceHashes) {
        if (std::string_view(s.path).substr(0, prefix.size()) == prefix) {
            h = hash64(s.digest, hash64(s.path, h));
        }
    }
    return hex64(h);
}

std::string allDigest() {
    std::uint64_t h = 0;
    for (const SourceHash& s : kSourceHashes) {
        h = hash64(s.digest, hash64(s.path, h));
    }
    return hex64(h);
}

// The "|" before each part keeps the boundaries in the hash: {"ab", "c"} feeds "|ab|c" while {"a",
// "bc"} feeds "|a|bc". The order of the parts counts as well.
std::string digestOf(std::initializer_list<std::string_view> parts) {
    std::uint64_t h = hash64(kGeneratorVersion);
    for (std::string_view p : parts) {
        h = hash64(p, hash64("|", h));
    }
    return hex64(h);
}

// "salon/Room.cpp" from a __FILE__ path.
std::string generatorPath(std::string_view file) {
    constexpr std::string_view kRoot = "tools/assetgen/";
    // Searching from the end still finds the right spot when a parent directory contains the same
    // text; a path without the marker is kept whole.
    const std::size_t at = file.rfind(kRoot);
    return std::string(at == std::string_view::npos ? file : file.substr(at + kRoot.size()));
}

std::string describeSource(const std::string& source) { return source.empty() ? "an unnamed source" : source; }

bool endsWithJpg(std::string_view name) { return endsWith(name, ".jpg") || endsWith(name, ".jpeg"); }

}  // namespace

const char* kindName(AssetKind kind) {
    // These words go into stamps as well as the manifest, so after changing one, unchanged assets
    // keep the old word until they are remade.
    switch (kind) {
    case AssetKind::Image:
        return "image";
    case AssetKind::Sound:
        return "sound";
    case AssetKind::Particles:
        return "particles";
    case AssetKind::Data:
        return "data";
    }
    return "?";
}

bool Registry::add(Recipe recipe) {
    // `first` points into m_recipes, so it must not be used after the push_back below, which may
    // move the elements.
    if (const Recipe* first = find(recipe.name)) {
        m_errors.push_back(recipe.name + ": registered twice, by " + describeSource(first->source) + " and by " +
                           describeSource(recipe.source));
        return false;
    }
    m_recipes.push_back(std::move(recipe));
    return true;
}

const Recipe* Registry::find(std::string_view name) const {
    for (const Recipe& r : m_recipes) {
        if (r.name == name) {
            return &r;
        }
    }
    return nullptr;
}

std::string sourceDigest(std::string_view file) {
    for (const SourceHash& s : kSourceHashes) {
        // The leading "/" makes the match start at a folder boundary: "front/Splash.cpp" matches
        // ".../front/Splash.cpp" but not ".../storefront/Splash.cpp".
        if (endsWith(file, std::string("/") + s.path) || file == s.path) {
            return s.digest;
        }
    }
    return allDigest();
}

Recipe dependingOnFolder(Recipe recipe, std::string_view folder) {
    // Hashes the old digest in with the folder's, so the earlier dependencies stay and calls can
    // be nested for several folders. The folder is a plain text prefix; its closing slash keeps
    // out siblings whose names merely begin alike.
    recipe.inputsDigest = digestOf({recipe.inputsDigest, "folder", folder, groupDigest(folder)});
    return recipe;
}

Recipe imageRecipe(std::string name, int width, int height, DrawFn draw, std::string_view source) {
    Recipe r;
    r.kind = AssetKind::Image;
    r.source = generatorPath(source);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // The game's data decides where a picture is shown, hence how it is drawn.
    r.inputsDigest = digestOf({name, "image", size, sourceDigest(source), groupDigest("core/"), groupDigest("art/"),
                               groupDigest("gamedata/")});
    // Integer division: 1024 x 1024 gives 1 + 1048576 / 200000 = 6, ahead of a sound's 4, while a
    // picture under 200000 pixels costs 1.
    r.cost = 1 + width * height / 200000;
    // Has to be read before `name` is moved from, as does the digest above.
    const bool jpeg = endsWithJpg(name);
    r.name = std::move(name);
    // The closure owns all it needs, because it runs after this function has returned and possibly
    // on a worker thread beside other recipes. A `draw` that shares mutable state with another
    // must therefore guard it.
    r.make = [width, height, draw = std::move(draw), jpeg](Product& out, std::string& error) {
        Canvas canvas(width, height);
        draw(canvas.cr(), width, height);
        // A cairo context keeps its first error and ignores later drawing, so one check after
        // `draw` covers all its calls.
        const cairo_status_t status = cairo_status(canvas.cr());
        if (status != CAIRO_STATUS_SUCCESS) {
            error = std::string("drawing failed: ") + cairo_status_to_string(status);
            return false;
        }
        out.width = width;
        out.height = height;
        return jpeg ? canvas.encodeJpeg(90, out.bytes, error) : canvas.encodePng(out.bytes, error);
    };
    return r;
}

Recipe soundRecipe(std::string name, SoundFn render, std::string_view source, SoundOptions options) {
    Recipe r;
    r.kind = AssetKind::Sound;
    r.source = generatorPath(source);
    char params[128];
    // Each option that shapes the sound has to be printed here, or changing it would leave the
    // digest, and so the old file, in place. The default options begin "96 0.0030 0.0200".
    std::snprintf(params, sizeof params, "%d %.4f %.4f %.2f %.2f %.2f", options.kbps, options.fadeInSeconds,
                  options.fadeOutSeconds, options.loudness.rmsDb, options.loudness.peakCeilingDb,
                  options.loudness.maxLimitingDb);
    r.inputsDigest = digestOf({name, "sound", params, sourceDigest(source), groupDigest("core/")});
    r.cost = 4;
    r.name = std::move(name);
    r.make = [render = std::move(render), options](Product& out, std::string& error) {
        Pcm pcm;
        if (!render(pcm, error)) {
            return false;
        }
        // A render can report success and still leave no samples; that counts as a failure, so no
        // silent file replaces a good one.
        if (pcm.samples.empty()) {
            error = "the sound came out empty";
            return false;
        }
        // Loudness is set first, so the fades shape the final level at both ends.
        normaliseLoudness(pcm, options.loudness);
        fadeEdges(pcm, options.fadeInSeconds, options.fadeOutSeconds);
        out.seconds = pcm.seconds();
        return encodeMp3(pcm, options.kbps, out.bytes, error);
    };
    return r;
}

Recipe voiceRecipe(std::string name, std::string_view source, VoiceStyle style) {
    const std::string words = wordsFromFileName(name);
    SoundOptions options;
    options.kbps = 64;
    options.fadeOutSeconds = 0.03;
    Recipe r = soundRecipe(
        name,
        [words, style](Pcm& out, std::string& error) {
            if (!speak(words, style, out, error)) {
                return false;
            }
            // Speech rumbles below 90 Hz carry nothing a phone speaker plays.
            highPass(out, 90.0);
            return true;
        },
        source, options);
    // soundRecipe sees only an opaque render function, so the words and the voice settings are
    // added to its digest here.
    r.inputsDigest = digestOf({r.inputsDigest, "voice", words, style.voice, std::to_string(style.wordsPerMinute),
                               std::to_string(style.pitch), std::to_string(style.range)});
    return r;
}

Recipe particleRecipe(std::string name, ParticleDesc desc, std::string_view source) {
    Recipe r;
    r.kind = AssetKind::Particles;
    r.source = generatorPath(source);
    // The text is made at registration because the digest covers it; `make` then only copies it
    // and cannot fail.
    const std::string text = particlePlist(desc);
    r.inputsDigest = digestOf({name, "particles", text, sourceDigest(source), groupDigest("core/")});
    r.name = std::move(name);
    r.make = [text](Product& out, std::string&) {
        out.bytes.assign(text.begin(), text.end());
        return true;
    };
    return r;
}

Recipe dataRecipe(std::string name, std::string text, std::string_view source) {
    Recipe r;
    r.kind = AssetKind::Data;
    r.inputsDigest = digestOf({name, "data", text, sourceDigest(source), groupDigest("gamedata/")});
    r.name = std::move(name);
    r.make = [text = std::move(text)](Product& out, std::string&) {
        out.bytes.assign(text.begin(), text.end());
        return true;
    };
    return r;
}

}  // namespace gk::assetgen
