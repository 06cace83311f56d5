// The runner: regenerates only what changed, keeps good files when a recipe fails, lists everything.

#include "AssetgenTestSupport.h"

#include "core/FileIo.h"
#include "core/Runner.h"

#include <atomic>
#include <fstream>
#include <map>

namespace {

using namespace gk::assetgen;
using assetgentest::TempDir;

// A registry of small text recipes whose contents and digests the test controls, counting each make.
struct ToyCatalog {
    std::map<std::string, std::string> contents;  // name -> text; "FAIL" makes the recipe fail
    // A name with no entry here gets the digest "d1". The digest isn't derived from the text, so a
    // test that changes `contents` and wants the recipe made again must also set a new digest.
    std::map<std::string, std::string> digests;
    // Counts live here rather than in the registry, so they add up over every registry built from
    // the same toys and over every run.
    std::map<std::string, int> makes;

    // Each recipe captures `this` and reads its text when it is made, so the ToyCatalog must
    // outlive the registry and stay at the same address.
    Registry registry()
    {
        Registry r;
        for (const auto& [name, text] : contents) {
            // On a later call `emplace` leaves an existing count alone, and a new key in the map
            // can't appear while several workers are counting.
            makes.emplace(name, 0);  // made up front: workers then only look keys up
            Recipe recipe;
            recipe.name = name;
            recipe.kind = AssetKind::Particles;
            recipe.inputsDigest = digests.count(name) ? digests[name] : "d1";
            // `name = name` gives the lambda its own copy: the loop's reference to the map key is
            // gone from scope by the time a worker calls it.
            recipe.make = [this, name = name](Product& out, std::string& error) {
                // Counted before the text is looked at, so a failed try counts as a make too.
                ++makes[name];
                const std::string& t = contents[name];
                if (t == "FAIL") {
                    error = "could not draw";
                    return false;
                }
                out.bytes.assign(t.begin(), t.end());
                return true;
            };
            r.add(std::move(recipe));
        }
        return r;
    }
};

RunReport run(const Registry& r, const std::filesystem::path& dir, unsigned jobs = 1)
{
    RunOptions options;
    options.outDir = dir;
    options.jobs = jobs;
    return runRecipes(r, options);
}

TEST(AssetgenRunner, ASecondRunWithNothingChangedRegeneratesNothing)
{
    TempDir dir;
    ToyCatalog toys;
    toys.contents = {{"a.plist", "A"}, {"b.plist", "BB"}, {"c.plist", "CCC"}};
    const RunReport first = run(toys.registry(), dir.path(), 3);
    EXPECT_EQ(first.regenerated, 3u);
    EXPECT_TRUE(first.errors.empty());
    // A fresh registry with equal digests: the runner has only what the first run left in the
    // folder to tell it that nothing changed.
    const RunReport second = run(toys.registry(), dir.path(), 3);
    EXPECT_EQ(second.total, 3u);
    EXPECT_EQ(second.regenerated, 0u);
    EXPECT_EQ(toys.makes["a.plist"], 1);
}

TEST(AssetgenRunner, OnlyTheAssetWhoseInputsChangedOrWhoseFileWentIsMadeAgain)
{
    TempDir dir;
    ToyCatalog toys;
    toys.contents = {{"a.plist", "A"}, {"b.plist", "BB"}, {"c.plist", "CCC"}};
    run(toys.registry(), dir.path());
    // The text stays "BB"; a new digest alone must be enough to cause a remake.
    toys.digests["b.plist"] = "d2";  // its drawing code changed
    std::filesystem::remove(dir.path() / "c.plist");  // someone deleted it
    const RunReport report = run(toys.registry(), dir.path());
    EXPECT_EQ(report.regenerated, 2u);
    EXPECT_EQ(toys.makes["a.plist"], 1);
    EXPECT_EQ(toys.makes["b.plist"], 2);
    EXPECT_EQ(toys.makes["c.plist"], 2);
    // A file edited by hand to another size is not trusted either.
    std::ofstream(dir.path() / "a.plist") << "tampered";
    // The digest is still "d1", but "tampered" is 8 bytes where the manifest recorded 1 for "A".
    EXPECT_EQ(run(toys.registry(), dir.path()).regenerated, 1u);
    EXPECT_EQ(readFileText(dir.path() / "a.plist").value_or(""), "A");
}

TEST(AssetgenRunner, AFailingRecipeKeepsThePreviousGoodFileAndSaysWhichAssetFailed)
{
    TempDir dir;
    ToyCatalog toys;
    toys.contents = {{"good.plist", "fine"}, {"flaky.plist", "first version"}};
    run(toys.registry(), dir.path());
    // Two changes are needed: the new digest makes the runner try again, and the new text makes
    // that try fail.
    toys.contents["flaky.plist"] = "FAIL";
    toys.digests["flaky.plist"] = "d2";
    const RunReport report = run(toys.registry(), dir.path());
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0], "flaky.plist: could not draw");
    EXPECT_EQ(readFileText(dir.path() / "flaky.plist").value_or(""), "first version");
    // The manifest still lists it (with its old size), and the next run tries again.
    const auto rows = parseManifest(readFileText(dir.path() / kManifestName).value_or(""));
    ASSERT_EQ(rows.size(), 2u);
    // Rows are sorted by name, so "flaky.plist" comes before "good.plist".
    EXPECT_EQ(rows[0].name, "flaky.plist");
    EXPECT_EQ(rows[0].bytes, std::string("first version").size());
    run(toys.registry(), dir.path());
    // One good make, one failure, one retry. A failed try must not record "d2" as done, or the
    // third run would skip it.
    EXPECT_EQ(toys.makes["flaky.plist"], 3);
}

TEST(AssetgenRunner, AFailureWithNoEarlierFileLeavesNothingBehind)
{
    TempDir dir;
    ToyCatalog toys;
    toys.contents = {{"never.plist", "FAIL"}};
    const RunReport report = run(toys.registry(), dir.path());
    EXPECT_EQ(report.errors.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "never.plist"));
    // With no file on disk there is no row either, unlike a failure that has an earlier good file
    // to keep.
    EXPECT_TRUE(parseManifest(readFileText(dir.path() / kManifestName).value_or("")).empty());
}

TEST(AssetgenRunner, APartialRunKeepsTheRestOfTheManifest)
{
    TempDir dir;
    ToyCatalog toys;
    toys.contents = {{"a.plist", "A"}, {"b.plist", "BB"}};
    run(toys.registry(), dir.path());
    RunOptions options;
    options.outDir = dir.path();
    // One known and one unknown name: the unknown one is reported without stopping the other from
    // being made.
    options.only = {"b.plist", "nope.plist"};
    // "b.plist" is already up to date after the first run, so without force nothing would be
    // regenerated.
    options.force = true;
    const Registry registry = toys.registry();
    const RunReport report = runRecipes(registry, options);
    EXPECT_EQ(report.regenerated, 1u);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0], "nope.plist: no such asset");
    // "a.plist" wasn't asked for, yet its row must survive the rewrite of the manifest.
    EXPECT_EQ(parseManifest(readFileText(dir.path() / kManifestName).value_or("")).size(), 2u);
}

TEST(AssetgenRunner, ManifestRowsSurviveTheirTextForm)
{
    // Given out of name order, and with a space in one name, so that both the sorting and the
    // splitting of a row are tried.
    const std::vector<ManifestRow> rows = {{"b g.mp3", "sound", 0, 0, 30.476, 427519},
                                           {"a.png", "image", 768, 1024, 0, 12}};
    const auto back = parseManifest(formatManifest(rows));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].name, "a.png");  // sorted by name
    EXPECT_EQ(back[0].width, 768);
    EXPECT_EQ(back[1].name, "b g.mp3");
    EXPECT_NEAR(back[1].seconds, 30.476, 1e-9);
    EXPECT_EQ(back[1].bytes, 427519u);
}

TEST(AssetgenRegistry, ASecondRecipeWithTheSameNameIsRefused)
{
    Registry r;
    Recipe a;
    a.name = "x.png";
    EXPECT_TRUE(r.add(a));
    EXPECT_FALSE(r.add(a));
    EXPECT_EQ(r.recipes().size(), 1u);
}

// Two folders drawing one file: the first drawing stays, and the run names both and makes nothing, so
// the build stops instead of shipping one of them unnoticed.
TEST(AssetgenRegistry, ANameDrawnTwiceIsAnErrorNamingBothDrawingsAndTheRunMakesNothing)
{
    const DrawFn blank = [](cairo_t*, double, double) {};
    Registry r;
    EXPECT_TRUE(r.add(imageRecipe("shelf.png", 8, 8, blank, "/src/tools/assetgen/salon/Room.cpp")));
    EXPECT_TRUE(r.add(imageRecipe("mirror.png", 8, 8, blank, "/src/tools/assetgen/salon/Room.cpp")));
    EXPECT_FALSE(r.add(imageRecipe("shelf.png", 8, 8, blank, "/src/tools/assetgen/makeup/Room.cpp")));
    ASSERT_EQ(r.recipes().size(), 2u);
    // The source is cut down to its folder and file; both drawings are in a "Room.cpp", so only
    // the folder tells them apart.
    EXPECT_EQ(r.find("shelf.png")->source, "salon/Room.cpp");
    ASSERT_EQ(r.errors().size(), 1u);
    EXPECT_EQ(r.errors()[0], "shelf.png: registered twice, by salon/Room.cpp and by makeup/Room.cpp");

    TempDir dir;
    // A subfolder that doesn't exist yet, so its absence afterwards shows the run stopped before
    // creating even its output folder.
    const RunReport report = run(r, dir.path() / "assets");
    EXPECT_EQ(report.errors, r.errors());
    EXPECT_EQ(report.regenerated, 0u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "assets"));
}

TEST(AssetgenRegistry, TheGameCatalogueDrawsEveryFileOnce)
{
    // ADD_FAILURE doesn't end the test, so one run lists every clash in the catalogue.
    for (const std::string& e : assetgentest::catalog().errors()) {
        ADD_FAILURE() << e;
    }
}

}  // namespace
