/*
 * Finds a font file for each role, opens it at the pixel sizes asked for, and turns text into
 * measured lines and then into a surface. Layout and drawing both cut a line into the same runs of
 * main and fallback glyphs, so the widths measured are the widths drawn. Opened fonts are cached
 * by size and stay open until the Fonts object goes. A block from layout should be rendered with
 * the same font and size, because its widths and steps are in those pixels.
 */
#include "platform/sdl/fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "platform/utf8.h"

namespace tovik::sdl {

namespace {

// The error_code overload turns an unreadable path into a plain false where the other would throw.
bool isFile(const std::filesystem::path& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

// fontconfig's best match for a pattern; only fixed patterns of ours are ever passed.
std::string fcMatch(const char* pattern) {
  std::string cmd = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {};
  char buf[1024];
  std::string out;
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  // Without fc-match the output is empty, and that ends here as an empty name, meaning not found.
  return isFile(out) ? out : std::string();
}

// Big enough for any font with a wide range of scripts.
constexpr std::size_t kMaxFontFile = std::size_t{64} << 20;

// A file found on the system leaves bytes null and is opened by path later; one from the data is
// read whole here. A configured name that cannot be found falls through to the known paths, so a
// bad setting does not leave the game without text.
FontFile pick(const DataFiles* data, const std::string& configured, std::initializer_list<const char*> known,
              const char* pattern) {
  if (!configured.empty()) {
    if (std::filesystem::path(configured).is_absolute()) {
      if (isFile(configured)) return {configured, nullptr};
    } else if (data) {
      if (auto bytes = data->read(configured, kMaxFontFile))
        return {configured, std::make_shared<const std::string>(std::move(*bytes))};
    }
  }
  for (const char* k : known)
    if (isFile(k)) return {k, nullptr};
  return {fcMatch(pattern), nullptr};
}

TTF_Font* openFile(const FontFile& file, int px) {
  if (file.empty()) return nullptr;
  TTF_Font* f = nullptr;
  if (file.bytes) {
    // The bytes stay with the Fonts for as long as the font is open.
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes->data(), static_cast<int>(file.bytes->size()));
    // The 1 hands rw to SDL_ttf, which closes it with the font or when opening fails, so it is not
    // closed here.
    f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
  } else {
    f = TTF_OpenFont(file.name.c_str(), px);
  }
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  return f;
}

}  // namespace

FontFiles findFonts(const DataFiles* data, const ConfigLookup& config) {
  auto cfg = [&](const char* key) { return config ? config(key) : std::string(); };
  FontFiles f;
  f.game = pick(data, cfg("game"),
                {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                 "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"},
                "Comfortaa:bold");
  f.commentary = pick(data, cfg("commentary"),
                      {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
                       "/usr/share/fonts/truetype/comic-neue/ComicNeue-Bold.ttf"},
                      "Comic Neue:bold");
  f.score = pick(data, cfg("score"),
                 {"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf",
                  "/usr/share/fonts/truetype/bebas-neue/BebasNeue-Regular.ttf"},
                 "Bebas Neue");
  f.fallback = pick(data, cfg("fallback"), {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
                    "DejaVu Sans:bold");
  // Any font is better than no text at all.
  if (f.commentary.empty()) f.commentary = f.game;
  // Commentary and score borrow the game font before the game font itself borrows the fallback. If
  // the game font was missing, they are still empty after this and take the fallback below.
  if (f.score.empty()) f.score = f.game;
  if (f.game.empty()) f.game = f.fallback;
  if (f.commentary.empty()) f.commentary = f.fallback;
  if (f.score.empty()) f.score = f.fallback;
  return f;
}

int baseSize(Font f) {
  switch (f) {
    case Font::Small14: return 14;
    case Font::Body19: return 19;
    case Font::Body24: return 24;
    case Font::Title32: return 32;
    case Font::Big40: return 40;
    case Font::Commentary24: return 24;
    case Font::Score100: return 100;
  }
  // Reached only by a value outside the enum.
  return 24;
}

// Each '\n' ends a paragraph, so empty text gives one empty line and a trailing newline adds one
// more. With one unit a character and a limit of 5, "aa bb cc" becomes "aa bb" and "cc".
std::vector<std::string> wrapLines(const std::string& text, double maxWidth,
                                   const std::function<double(const std::string&)>& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (maxWidth <= 0 || measure(para) <= maxWidth) {
      lines.push_back(para);
    } else {
      std::string line;
      std::size_t i = 0;
      // The <= lets a trailing space yield one last empty word, which keeps that space on the
      // line.
      while (i <= para.size()) {
        std::size_t sp = para.find(' ', i);
        if (sp == std::string::npos) sp = para.size();
        std::string word = para.substr(i, sp - i);
        std::string tryLine = line.empty() ? word : line + " " + word;
        // An empty line takes any word, however wide; otherwise an overlong first word would push
        // a blank line ahead of itself.
        if (!line.empty() && measure(tryLine) > maxWidth) {
          lines.push_back(line);
          line = word;
        } else {
          line = tryLine;
        }
        i = sp + 1;
      }
      lines.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

Fonts::Fonts(FontFiles files) : files_(std::move(files)) {}

// The files_ member is destroyed after this body, so fonts reading from memory are closed before
// their bytes are released. Null entries are sizes that failed to open.
Fonts::~Fonts() {
  for (auto& [k, f] : open_)
    if (f) TTF_CloseFont(f);
  for (auto& [k, f] : fallback_)
    if (f) TTF_CloseFont(f);
}

// A failure is cached as null too, so the file is not tried again at that size on every draw. The
// log is kept to one message per file name, whatever the size. The pointer belongs to the cache;
// callers must not close it.
TTF_Font* Fonts::open(Font f, int px) {
  px = std::clamp(px, 1, 1000);
  auto key = std::make_pair(static_cast<int>(f), px);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const FontFile& file =
      f == Font::Commentary24 ? files_.commentary : f == Font::Score100 ? files_.score : files_.game;
  TTF_Font* font = openFile(file, px);
  if (!font && !failed_[file.name]) {
    failed_[file.name] = true;
    SDL_Log("tovik: cannot open the font '%s': %s", file.name.c_str(), TTF_GetError());
  }
  open_[key] = font;
  return font;
}

// A null result is normal here: the callers then use the main font for every glyph.
TTF_Font* Fonts::openFallback(int px) {
  px = std::clamp(px, 1, 1000);
  if (auto it = fallback_.find(px); it != fallback_.end()) return it->second;
  TTF_Font* font = openFile(files_.fallback, px);
  fallback_[px] = font;
  return font;
}

// With a star only the fallback has, "ab★ c" gives "ab" (main), "★ " (fallback) and "c" (main). A
// glyph that neither font has stays with the main one.
std::vector<Fonts::Run> Fonts::runs(TTF_Font* main, TTF_Font* fb, const std::string& line) {
  std::vector<Run> out;
  std::vector<char32_t> cps = utf8Decode(line);
  std::size_t from = 0;
  bool cur = false;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    // Spaces stay in whatever run they are in.
    bool useFb = cps[i] != ' ' && fb && !TTF_GlyphIsProvided32(main, cps[i]) && TTF_GlyphIsProvided32(fb, cps[i]);
    if (cps[i] == ' ') useFb = cur;
    // Testing i > from avoids an empty run when the very first character needs the fallback.
    if (i > from && useFb != cur) {
      out.push_back({utf8Encode(cps, from, i), cur});
      from = i;
    }
    cur = useFb;
  }
  if (from < cps.size()) out.push_back({utf8Encode(cps, from, cps.size()), cur});
  return out;
}

std::vector<Fonts::Run> Fonts::splitRuns(Font f, int px, const std::string& line) {
  TTF_Font* main = open(f, px);
  if (!main) return {};
  return runs(main, openFallback(px), line);
}

// Adds up the runs' widths one by one, just as render advances x; measuring the whole line in one
// font would misplace centred and right-aligned text.
int Fonts::lineWidth(Font f, int px, const std::string& line) {
  TTF_Font* main = open(f, px);
  if (!main || line.empty()) return 0;
  TTF_Font* fb = openFallback(px);
  int total = 0;
  for (const Run& r : runs(main, fb, line)) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(r.fallback ? fb : main, r.text.c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

Fonts::Block Fonts::layout(Font f, int px, const std::string& text, double wrapPx, double lineSepPx) {
  Block b;
  TTF_Font* main = open(f, px);
  if (!main) return b;
  TTF_Font* fb = openFallback(px);
  b.lines = wrapLines(text, wrapPx, [&](const std::string& s) { return static_cast<double>(lineWidth(f, px, s)); });
  b.lineHeight = TTF_FontHeight(main);
  // Fallback glyphs sit on the main baseline and may reach lower. SDL_ttf descents are negative: a
  // main ascent of 20 and a fallback descent of -6 need 26 pixels.
  if (fb) b.lineHeight = std::max(b.lineHeight, TTF_FontAscent(main) - TTF_FontDescent(fb));
  b.lineStep = lineSepPx > 0 ? static_cast<int>(std::lround(lineSepPx)) : TTF_FontLineSkip(main);
  for (const auto& l : b.lines) {
    b.lineWidths.push_back(lineWidth(f, px, l));
    b.w = std::max(b.w, b.lineWidths.back());
  }
  int n = static_cast<int>(b.lines.size());
  // The last line counts its full height, not its step: three lines with step 30 and height 26
  // make 86.
  b.h = n == 0 ? 0 : (n - 1) * b.lineStep + b.lineHeight;
  return b;
}

// The caller owns the surface returned and must free it.
SDL_Surface* Fonts::render(Font f, int px, const Block& block, HAlign align) {
  TTF_Font* main = open(f, px);
  if (!main || block.w <= 0 || block.h <= 0) return nullptr;
  TTF_Font* fb = openFallback(px);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, block.w, block.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Transparent but white, so that smoothing at the glyph edges does not mix in black.
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  int ascent = TTF_FontAscent(main);
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    int lw = block.lineWidths[i];
    // In a block 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre or right.
    int x = align == HAlign::Left ? 0 : align == HAlign::Center ? (block.w - lw) / 2 : block.w - lw;
    int y = static_cast<int>(i) * block.lineStep;
    for (const Run& r : runs(main, fb, block.lines[i])) {
      TTF_Font* font = r.fallback ? fb : main;
      int w = 0, h = 0;
      TTF_SizeUTF8(font, r.text.c_str(), &w, &h);
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, r.text.c_str(), white)) {
        // Runs sit side by side; copying (not blending) keeps the white and its coverage intact.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        // Lines up the baselines: a fallback ascent of 18 against a main one of 20 starts 2 pixels
        // lower.
        SDL_Rect dst{x, y + ascent - TTF_FontAscent(font), s->w, s->h};
        SDL_BlitSurface(s, nullptr, out, &dst);
        SDL_FreeSurface(s);
      }
      // Moves on even if the run could not be rendered, so the later runs keep their places.
      x += w;
    }
  }
  return out;
}

}  // namespace tovik::sdl
