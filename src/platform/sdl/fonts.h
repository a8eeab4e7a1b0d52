#pragma once
// The game's fonts over SDL2_ttf: finding the files, opening each at a pixel size, and laying a
// text out in lines (wrapping, line spacing, alignment) with a fallback font for the glyphs the
// main font lacks.
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/data_files.h"

namespace tovik::sdl {

// One font file: a font of the system by its path, or a file of the game's data held in memory
// (the data need not be a folder).
struct FontFile {
  std::string name;                          // the path, or the name inside the data
  std::shared_ptr<const std::string> bytes;  // the contents, for a file of the data
  bool empty() const { return name.empty(); }
};

struct FontFiles {
  FontFile game, commentary, score, fallback;
};

// Configured names first (an absolute path, or a file of the data), then the files of the Debian
// font packages, then whatever fontconfig offers. An empty one: that font was not found.
using ConfigLookup = std::function<std::string(const std::string& key)>;
FontFiles findFonts(const DataFiles* data, const ConfigLookup& config);

// The font's size at one pixel per unit.
int baseSize(Font f);

// Wraps paragraphs into lines no wider than maxWidth (<= 0: no wrapping); a word wider than the
// limit keeps a line of its own. measure gives a text's width.
std::vector<std::string> wrapLines(const std::string& text, double maxWidth,
                                   const std::function<double(const std::string&)>& measure);

class Fonts {
public:
  explicit Fonts(FontFiles files);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  bool usable(Font f) { return open(f, baseSize(f)) != nullptr; }

  struct Block {
    int w = 0, h = 0;
    std::vector<std::string> lines;
    std::vector<int> lineWidths;
    int lineStep = 0;    // distance of line tops
    int lineHeight = 0;  // height of one line
  };
  // Lays a text out at px pixels a size unit (wrap and lineSep in pixels, <= 0: none / the font's).
  Block layout(Font f, int px, const std::string& text, double wrapPx, double lineSepPx);
  // Renders a laid-out block in white on transparent (colour it with a colour mod). Null when
  // there is nothing to draw.
  SDL_Surface* render(Font f, int px, const Block& block, HAlign align);

  int lineWidth(Font f, int px, const std::string& line);

  // A line cut into runs for the main font and for the fallback font.
  struct Run {
    std::string text;
    bool fallback = false;
  };
  std::vector<Run> splitRuns(Font f, int px, const std::string& line);

private:
  TTF_Font* open(Font f, int px);
  TTF_Font* openFallback(int px);
  std::vector<Run> runs(TTF_Font* main, TTF_Font* fb, const std::string& line);

  FontFiles files_;
  std::map<std::pair<int, int>, TTF_Font*> open_;  // (font, px)
  std::map<int, TTF_Font*> fallback_;
  std::map<std::string, bool> failed_;
};

}  // namespace tovik::sdl
