#pragma once
// A contact sheet: pictures in the order given as thumbnails on a grid, each labelled with its file
// name (without ".png"), written as one PNG. The tour writes one of its screenshots (scripts/tour.sh), so
// every screen and state can be seen at a glance.

#include <filesystem>
#include <string>
#include <vector>

namespace gk::contactsheet {

struct Layout {
    int columns = 8;
    int thumbWidth = 192;  ///< pixels; a tour screenshot (768 x 1024) at a quarter
};

/// The pictures the arguments name, in their order: a PNG file as it is, a folder's PNG files in name
/// order (without ".png"). `out`
/// is left out (a sheet made again from its own folder). A name that is neither costs one line in
/// `errors`.
std::vector<std::filesystem::path> collectPictures(const std::vector<std::string>& arguments,
                                                   const std::filesystem::path& out, std::vector<std::string>& errors);

/// Lays `pictures` out and writes the sheet to `out` atomically (its folder made if needed). A
/// picture that cannot be read costs one line in `errors` and its place; nothing is written when none
/// can be read or the sheet would be too large for one picture. The number of pictures on the sheet.
int writeSheet(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& out,
               const Layout& layout, std::vector<std::string>& errors);

}  // namespace gk::contactsheet
