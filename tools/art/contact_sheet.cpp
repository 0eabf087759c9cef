// Review tool: rasterises every SVG under a folder through SDL2_image (the same rasteriser the
// game uses) into one PNG grid, each cell labelled with the sprite's name.
//
//   contact_sheet ASSETS_DIR OUT.png [--cell PX] [--filter TEXT] [--columns N]
//
// Exits with 1 when any SVG fails to load, so a broken file cannot hide in a large sheet.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Filled by ParseOptions and only read afterwards; the defaults here apply to whatever flags are
// left out.
struct Options {
    fs::path assets;
    fs::path output;
    int cell = 160;
    // Zero means the flag was not given, and main then derives the count from the cell width.
    int columns = 0;
    // An empty filter matches every path, because find returns 0 for it.
    std::string filter;
};

// A zero width or height means no usable viewBox was read; main counts such a file as failed.
struct ViewBox {
    float width = 0;
    float height = 0;
};

// A flag without its value, or an unknown one, lands among the positionals, so two paths plus a
// stray flag make three and parsing fails.
bool ParseOptions(int argc, char** argv, Options& options) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--cell" && hasValue) {
            // atoi gives 0 for text that is not a number, so such input ends up at the minimum of
            // 32.
            options.cell = std::max(32, std::atoi(argv[++i]));
        } else if (arg == "--columns" && hasValue) {
            options.columns = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--filter" && hasValue) {
            options.filter = argv[++i];
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) {
        return false;
    }
    options.assets = positional[0];
    options.output = positional[1];
    return true;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The cell keeps each sprite's proportions, so the viewBox is read from the file itself.
ViewBox ReadViewBox(const std::string& text) {
    ViewBox box;
    auto at = text.find("viewBox=\"");
    if (at == std::string::npos) {
        return box;
    }
    // Skips the 9 characters of viewBox=" and takes a short slice; extraction stops by itself at
    // the closing quote.
    std::istringstream values(text.substr(at + 9, 80));
    float x = 0;
    float y = 0;
    values >> x >> y >> box.width >> box.height;
    // A failure partway could leave width set and height not, so both are reset together.
    if (!values) {
        box = ViewBox{};
    }
    return box;
}

std::string FindFont() {
    // fc-match answers with the nearest installed font when the named one is missing, so the
    // second query matters only if the first gives no existing file.
    const char* queries[] = {"fc-match -f '%{file}' Comfortaa:bold", "fc-match -f '%{file}' DejaVuSans"};
    for (const char* query : queries) {
        FILE* pipe = popen(query, "r");
        if (pipe == nullptr) {
            continue;
        }
        char buffer[512] = {};
        // The query format prints no newline, so the bytes read serve as the path unchanged.
        size_t length = fread(buffer, 1, sizeof(buffer) - 1, pipe);
        pclose(pipe);
        std::string file(buffer, length);
        if (!file.empty() && fs::exists(file)) {
            return file;
        }
    }
    return {};
}

// Transparent parts of a sprite show this pattern. Tiles at the right and bottom are trimmed to
// the area: with a 100 pixel cell the last column starts at 96 and is 4 wide.
void FillChecker(SDL_Surface* sheet, SDL_Rect area) {
    const int square = 16;
    Uint32 light = SDL_MapRGB(sheet->format, 236, 236, 228);
    Uint32 dark = SDL_MapRGB(sheet->format, 208, 212, 200);
    for (int y = 0; y < area.h; y += square) {
        for (int x = 0; x < area.w; x += square) {
            SDL_Rect tile{area.x + x, area.y + y, std::min(square, area.w - x),
                          std::min(square, area.h - y)};
            SDL_FillRect(sheet, &tile, ((x + y) / square) % 2 == 0 ? light : dark);
        }
    }
}

void DrawLabel(SDL_Surface* sheet, TTF_Font* font, const std::string& text, SDL_Rect area) {
    if (font == nullptr) {
        return;
    }
    SDL_Surface* label = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{40, 40, 48, 255});
    if (label == nullptr) {
        return;
    }
    // Text wider than the area loses its right end instead of running into the next cell; narrower
    // text is centred, so 100 pixels in 160 start at 30.
    SDL_Rect source{0, 0, std::min(label->w, area.w), label->h};
    SDL_Rect target{area.x + (area.w - source.w) / 2, area.y, source.w, source.h};
    SDL_BlitSurface(label, &source, sheet, &target);
    SDL_FreeSurface(label);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: contact_sheet ASSETS_DIR OUT.png [--cell PX] [--filter TEXT] "
                     "[--columns N]\n";
        return 2;
    }

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(options.assets)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg" &&
            entry.path().string().find(options.filter) != std::string::npos) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no guaranteed order; sorting keeps the layout the same from run to
    // run.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::cerr << "contact_sheet: no SVG files under " << options.assets << "\n";
        return 1;
    }

    // No subsystem is needed, since all drawing goes to surfaces in memory and no window is
    // opened.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::cerr << "contact_sheet: SDL init failed: " << SDL_GetError() << "\n";
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    std::string fontFile = FindFont();
    // A cell of 160 gives 14; a cell of 32 would give 2 and is raised to 9.
    int labelSize = std::clamp(options.cell / 11, 9, 16);
    TTF_Font* font = fontFile.empty() ? nullptr : TTF_OpenFont(fontFile.c_str(), labelSize);
    if (font == nullptr) {
        std::cerr << "contact_sheet: no font found, names are left out\n";
    }

    const int gap = 6;
    // Room for two lines of text, the sprite name and its folder.
    const int labelHeight = labelSize * 2 + 4;
    const int cellWidth = options.cell + gap;
    const int cellHeight = options.cell + labelHeight + gap;
    int columns = options.columns > 0 ? options.columns : std::max(1, 2400 / cellWidth);
    // No more columns than files, so a small set leaves no blank space on the right. The list is
    // not empty here, which keeps the divisor below above zero.
    columns = std::min<int>(columns, static_cast<int>(files.size()));
    // Rounds up: 30 files in 14 columns need 43 / 14 = 3 rows.
    int rows = (static_cast<int>(files.size()) + columns - 1) / columns;

    // Each cell carries the gap on its right and bottom; the extra gap supplies the left and top
    // margin.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * cellWidth + gap,
                                                        rows * cellHeight + gap, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 250, 250, 246));

    int failures = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        int column = static_cast<int>(i) % columns;
        int row = static_cast<int>(i) / columns;
        SDL_Rect cell{gap + column * cellWidth, gap + row * cellHeight, options.cell, options.cell};
        FillChecker(sheet, cell);

        std::string text = ReadText(files[i]);
        ViewBox box = ReadViewBox(text);
        SDL_Surface* sprite = nullptr;
        if (box.width > 0 && box.height > 0) {
            // The smaller ratio makes both sides fit: a 64 by 32 viewBox in a 160 cell scales by
            // 2.5 to 160 by 80. Very thin sides are kept at one pixel or more.
            float scale = std::min(options.cell / box.width, options.cell / box.height);
            int width = std::max(1, static_cast<int>(box.width * scale));
            int height = std::max(1, static_cast<int>(box.height * scale));
            // The stream reads straight from text without copying, so text must stay alive and
            // unchanged until the stream is closed.
            SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
            sprite = IMG_LoadSizedSVG_RW(rw, width, height);
            SDL_RWclose(rw);
        }
        if (sprite == nullptr) {
            // Covers both a missing viewBox and a failed load. The red cell marks the spot and the
            // loop goes on, so one run reports every bad file.
            ++failures;
            std::cerr << "contact_sheet: cannot rasterise " << files[i] << "\n";
            SDL_FillRect(sheet, &cell, SDL_MapRGB(sheet->format, 230, 40, 40));
        } else {
            SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_BLEND);
            SDL_Rect target{cell.x + (cell.w - sprite->w) / 2, cell.y + (cell.h - sprite->h) / 2,
                            sprite->w, sprite->h};
            SDL_BlitSurface(sprite, nullptr, sheet, &target);
            SDL_FreeSurface(sprite);
        }

        fs::path relative = fs::relative(files[i], options.assets);
        // Only the nearest folder is shown: ui/icons/a.svg gives icons, and a file directly in the
        // assets folder gives an empty group.
        std::string group = relative.has_parent_path() ? relative.parent_path().filename().string()
                                                       : std::string{};
        SDL_Rect labelArea{cell.x, cell.y + cell.h + 2, cell.w, labelHeight};
        DrawLabel(sheet, font, files[i].stem().string(), labelArea);
        labelArea.y += labelSize + 2;
        DrawLabel(sheet, font, group, labelArea);
    }

    // The result is kept until after the cleanup, so a failed write releases the same resources as
    // a good one.
    int saved = IMG_SavePNG(sheet, options.output.string().c_str());
    SDL_FreeSurface(sheet);
    if (font != nullptr) {
        // The font has to be closed before TTF_Quit shuts the library down.
        TTF_CloseFont(font);
    }
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    if (saved != 0) {
        std::cerr << "contact_sheet: cannot write " << options.output << "\n";
        return 1;
    }
    std::cout << "contact_sheet: " << files.size() << " sprites, " << failures << " failed -> "
              << options.output.string() << "\n";
    // The sheet has been written even when sprites failed; the exit code alone tells a calling
    // script about them.
    return failures == 0 ? 0 : 1;
}
