#include "platform/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace tovik {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMagic = "TVKMAP";
constexpr int kVersion = 1;
// The settings file's first line; a comment to anything reading it as INI.
constexpr const char* kCheckPrefix = "; check";

// --- raw file access. POSIX calls so that a missing file, an unreadable one and a short write
// are told apart, and so that fsync is at hand.

constexpr const char* kTempSuffix = ".tmp";

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Writes `limit` bytes (all of them when unset) and fsyncs. A limited write is a simulated kill:
// the file is left as it is and the call reports failure.
bool writeSynced(const fs::path& p, const std::string& bytes, std::optional<std::size_t> limit = {}) {
  int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t size = limit ? std::min(*limit, bytes.size()) : bytes.size();
  bool ok = writeAll(fd, bytes.data(), size);
  if (limit) {
    ::close(fd);
    return false;
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok;
}

void syncDir(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems refuse it on folders; the rename has happened either way
  ::close(fd);
}

bool renameOver(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

fs::path withSuffix(const fs::path& p, const std::string& suffix) {
  return p.parent_path() / (p.filename().string() + suffix);
}

fs::path backupOf(const fs::path& p) { return withSuffix(p, ".bak"); }

// One fixed temp name per file: what a killed write leaves behind is overwritten by the next
// write instead of piling up, and cleared when the next run starts.
fs::path tempOf(const fs::path& p) { return withSuffix(p, kTempSuffix); }

bool present(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// Moves a file that cannot be used out of the way under the first free "<name>.bad-N", so that
// nothing stored is ever dropped.
bool moveAside(const fs::path& p) {
  for (int n = 1; n < 100000; ++n) {
    fs::path bad = withSuffix(p, ".bad-" + std::to_string(n));
    if (present(bad)) continue;
    return renameOver(p, bad);
  }
  return false;
}

bool anyBytes(const std::string&) { return true; }

bool settingsIntact(const std::string& bytes) { return Storage::unsealSettings(bytes).has_value(); }

bool decodesAsMap(const std::string& bytes) { return Storage::decodeMap(bytes).has_value(); }

std::uint64_t fnv1a64(const std::string& s) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : s) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  return h;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One number of a header at bytes[i]: a blank, then 1..maxDigits digits of the base (exactly
// maxDigits when exact; hex in lower case, as we write it). Moves i past it.
bool headerField(const std::string& bytes, std::size_t& i, int base, std::size_t maxDigits, bool exact,
                 std::uint64_t& out) {
  if (i >= bytes.size() || bytes[i] != ' ') return false;
  std::size_t start = ++i;
  while (i < bytes.size() && i - start < maxDigits) {
    int d = hexDigit(bytes[i]);
    if (d < 0 || d >= base || (bytes[i] >= 'A' && bytes[i] <= 'F')) break;
    ++i;
  }
  std::size_t len = i - start;
  if (len == 0 || (exact && len != maxDigits)) return false;
  return std::from_chars(bytes.data() + start, bytes.data() + i, out, base).ec == std::errc();
}

// "<prefix> <length> <checksum>\n<body>" with the prefix already matched up to i: the body when
// the length and the checksum are right.
std::optional<std::string> checkedBody(const std::string& bytes, std::size_t i) {
  std::uint64_t length = 0, sum = 0;
  if (!headerField(bytes, i, 10, 12, false, length)) return std::nullopt;
  if (!headerField(bytes, i, 16, 16, true, sum)) return std::nullopt;
  if (i >= bytes.size() || bytes[i] != '\n') return std::nullopt;
  ++i;
  if (bytes.size() - i != length) return std::nullopt;
  std::string body = bytes.substr(i);
  if (fnv1a64(body) != sum) return std::nullopt;
  return body;
}

std::string checkLine(const char* prefix, const std::string& body) {
  char head[96];
  std::snprintf(head, sizeof head, "%s %zu %016llx\n", prefix, body.size(),
                static_cast<unsigned long long>(fnv1a64(body)));
  return head;
}

// --- map body: a flat JSON object of texts and numbers, read through SAX so that nothing deeper
// than that is ever built.

class MapReader : public nlohmann::json_sax<nlohmann::json> {
public:
  ValueMap map;

  bool null() override { return false; }
  bool boolean(bool) override { return false; }
  bool number_integer(number_integer_t v) override { return put(static_cast<double>(v)); }
  bool number_unsigned(number_unsigned_t v) override { return put(static_cast<double>(v)); }
  bool number_float(number_float_t v, const string_t&) override {
    return std::isfinite(v) && put(v);
  }
  bool string(string_t& v) override { return put(Value(std::move(v))); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return depth_++ == 0; }
  bool key(string_t& k) override {
    key_ = std::move(k);
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override { return false; }
  bool end_array() override { return false; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

private:
  bool put(Value v) {
    if (depth_ != 1) return false;  // a bare value where the object should be
    map[key_] = std::move(v);
    return true;
  }
  int depth_ = 0;
  std::string key_;
};

// --- settings text form.

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// A bare value that is wholly a finite number ("12", "-0.5", "1e+20"); anything else is text.
std::optional<double> bareNumber(const std::string& s) {
  if (s.empty()) return std::nullopt;
  double v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Shortest form that reads back to the same double; whole numbers without decimals.
std::string numberForm(double v) {
  if (!std::isfinite(v)) return "0";
  if (v == std::trunc(v) && std::fabs(v) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    return buf;
  }
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string quoteText(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "\"";
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\\x";
          out += hex[c >> 4];
          out += hex[c & 0xF];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
  return out;
}

// The quoted text starting at s[0] == '"'. An unclosed quote keeps what came before the end.
std::string unquoteText(const std::string& s) {
  std::string out;
  for (std::size_t i = 1; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') break;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= s.size()) break;
    switch (s[i]) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'x': {
        int hi = i + 1 < s.size() ? hexDigit(s[i + 1]) : -1;
        int lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
        if (hi >= 0 && lo >= 0) {
          out += static_cast<char>(hi * 16 + lo);
          i += 2;
        } else {
          out += 'x';
        }
        break;
      }
      default: out += s[i];  // \" \\ and anything unknown stand for themselves
    }
  }
  return out;
}

}  // namespace

// ------------------------------------------------------------------------------------------------

Storage::Storage(fs::path saveDir, const DataFiles* data) : saveDir_(std::move(saveDir)), data_(data) {
  clearStaleTemps();
}

Storage::Storage(fs::path saveDir, fs::path dataDir)
    : saveDir_(std::move(saveDir)), ownData_(std::make_unique<FolderDataFiles>(std::move(dataDir))) {
  data_ = ownData_.get();
  clearStaleTemps();
}

Storage::~Storage() = default;

// Only writes make temp files, and a Storage is the one writer of its folder: whatever temp file
// is there when it starts was left by a write that was killed.
void Storage::clearStaleTemps() {
  std::error_code ec;
  const std::string suffix = kTempSuffix;
  for (fs::directory_iterator it(saveDir_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() > suffix.size() && name.ends_with(suffix) &&
        it->symlink_status(ec).type() == fs::file_type::regular) {
      std::error_code rm;
      fs::remove(it->path(), rm);
    }
  }
}

void Storage::log(const std::string& line) const {
  if (logger_) logger_("storage: " + line);
}

bool Storage::validName(const std::string& file) {
  if (file.empty() || file == ".") return false;
  if (file.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
  return file.find("..") == std::string::npos;
}

fs::path Storage::savePath(const std::string& file) const { return saveDir_ / file; }

std::optional<std::string> Storage::readFileChecked(const std::string& file, Check good,
                                                    std::size_t maxBytes) const {
  if (!validName(file)) return std::nullopt;
  fs::path p = savePath(file);
  std::string bytes;
  FileRead st = readLocalFile(p, maxBytes, bytes);
  if (st == FileRead::Ok && good(bytes)) return bytes;

  // Missing (a write was cut between moving a bad file aside and the rename) or bad: the
  // previous good version may still be there.
  std::string old;
  FileRead bst = readLocalFile(backupOf(p), maxBytes, old);
  if (bst == FileRead::Ok && good(old)) {
    if (st != FileRead::Missing) log(file + " is damaged; reading its backup");
    return old;
  }

  // No good copy: both go aside, so that the file reads as missing everywhere (exists() too)
  // while its bytes stay on disk.
  if (st != FileRead::Missing && moveAside(p)) log(file + " is damaged and has no good backup; put aside");
  if (bst != FileRead::Missing) moveAside(backupOf(p));
  return std::nullopt;
}

bool Storage::writeFileChecked(const std::string& file, const std::string& bytes, Check good,
                               std::size_t maxBytes) {
  // Written past the settings kept in memory: they are read again when next needed.
  if (file == settingsFile_) settings_.reset();
  return writeChecked(file, bytes, good, maxBytes);
}

bool Storage::writeChecked(const std::string& file, const std::string& bytes, Check good,
                           std::size_t maxBytes) {
  auto done = [&](bool ok) {
    if (writeObserver_) writeObserver_(file, ok);
    return ok;
  };
  if (!validName(file)) return done(false);
  std::optional<std::size_t> limit = failAfter_;
  failAfter_.reset();
  std::error_code ec;
  if (bytes.size() > maxBytes) {
    // It could never be read back.
    log(file + ": " + std::to_string(bytes.size()) + " bytes is too big to save");
    return done(false);
  }
  fs::create_directories(saveDir_, ec);
  fs::path p = savePath(file);
  fs::path tmp = tempOf(p);

  if (!writeSynced(tmp, bytes, limit)) {
    if (!limit) fs::remove(tmp, ec);  // a cut write leaves its temp file, as a kill does
    return done(false);
  }

  // Keep the version being replaced as the backup, but only if it is good: a bad one must not
  // push out a good backup. The backup goes through its own temp file so that it, too, is
  // always whole. A backup that cannot be written must not stop the save itself.
  std::string current;
  FileRead st = readLocalFile(p, maxBytes, current);
  if (st == FileRead::Ok && good(current)) {
    fs::path bak = backupOf(p);
    fs::path bakTmp = tempOf(bak);
    if (!writeSynced(bakTmp, current) || !renameOver(bakTmp, bak)) {
      fs::remove(bakTmp, ec);
      log(file + ": cannot keep the backup; saved without it");
    }
  } else if (st != FileRead::Missing) {
    if (!moveAside(p)) {
      fs::remove(tmp, ec);
      return done(false);
    }
    log(file + " was damaged; put aside before saving");
  }

  if (!renameOver(tmp, p)) {
    fs::remove(tmp, ec);
    return done(false);
  }
  syncDir(saveDir_);
  return done(true);
}

bool Storage::writeFileAtomic(const std::string& file, const std::string& bytes) {
  return writeFileChecked(file, bytes, anyBytes);
}

std::optional<std::string> Storage::readFileRaw(const std::string& file) const {
  return readFileChecked(file, anyBytes);
}

// --- maps ----------------------------------------------------------------------------------------

std::string Storage::sealMapBody(const std::string& jsonBody) {
  return checkLine((std::string(kMagic) + " " + std::to_string(kVersion)).c_str(), jsonBody) + jsonBody;
}

std::string Storage::encodeMap(const ValueMap& map) {
  nlohmann::json body = nlohmann::json::object();
  for (const auto& [k, v] : map) {
    if (v.isText()) {
      body[k] = v.text();
    } else {
      double d = v.num();
      body[k] = std::isfinite(d) ? d : 0.0;
    }
  }
  // Invalid UTF-8 (a typed name cut mid-character) is replaced, never allowed to fail the save.
  return sealMapBody(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::optional<ValueMap> Storage::decodeMap(const std::string& bytes) {
  try {
    // "TVKMAP <version> <length> <checksum: 16 hex digits>\n<body>"
    std::size_t i = std::char_traits<char>::length(kMagic);
    if (bytes.compare(0, i, kMagic) != 0) return std::nullopt;
    std::uint64_t version = 0;
    if (!headerField(bytes, i, 10, 4, false, version) || version != kVersion) return std::nullopt;
    std::optional<std::string> body = checkedBody(bytes, i);
    if (!body) return std::nullopt;

    MapReader reader;
    if (!nlohmann::json::sax_parse(*body, &reader)) return std::nullopt;
    return std::move(reader.map);
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<ValueMap> Storage::loadMap(const std::string& file) const {
  auto bytes = readFileChecked(file, decodesAsMap);
  if (!bytes) return std::nullopt;
  return decodeMap(*bytes);
}

bool Storage::saveMap(const std::string& file, const ValueMap& map) {
  return writeFileChecked(file, encodeMap(map), decodesAsMap);
}

bool Storage::updateMap(const std::string& file, const ValueMap& changes) {
  ValueMap map = loadMap(file).value_or(ValueMap{});
  for (const auto& [k, v] : changes) map[k] = v;
  return saveMap(file, map);
}

// --- settings text form --------------------------------------------------------------------------

IniDoc IniDoc::parse(const std::string& text) { return parse(text, false); }

IniDoc IniDoc::parse(const std::string& text, bool bareAsText) {
  IniDoc doc;
  std::string section;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) nl = text.size();
    std::string line = trim(text.substr(pos, nl - pos));
    pos = nl + 1;

    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      section = trim(line.substr(1, line.size() - 2));
      continue;
    }
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;  // junk
    std::string key = trim(line.substr(0, eq));
    if (key.empty()) continue;
    std::string raw = trim(line.substr(eq + 1));
    if (!raw.empty() && raw[0] == '"') {
      doc.set(section, key, unquoteText(raw));
    } else if (auto n = bareAsText ? std::nullopt : bareNumber(raw)) {
      doc.set(section, key, *n);
    } else {
      doc.set(section, key, raw);
    }
  }
  return doc;
}

std::string IniDoc::serialize() const {
  std::string out;
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    const Section& sec = sections_[s];
    // Keys before any header belong to the unnamed section; elsewhere it needs its "[]".
    if (!(s == 0 && sec.name.empty())) {
      if (!out.empty()) out += '\n';
      out += "[" + sec.name + "]\n";
    }
    for (const auto& [key, v] : sec.keys) {
      out += key;
      out += '=';
      out += v.isText() ? quoteText(v.text()) : numberForm(v.num());
      out += '\n';
    }
  }
  return out;
}

bool IniDoc::operator==(const IniDoc& o) const {
  if (sections_.size() != o.sections_.size()) return false;
  for (std::size_t s = 0; s < sections_.size(); ++s)
    if (sections_[s].name != o.sections_[s].name || sections_[s].keys != o.sections_[s].keys) return false;
  return true;
}

const Value* IniDoc::get(const std::string& section, const std::string& key) const {
  auto s = at_.find(section);
  if (s == at_.end()) return nullptr;
  const Section& sec = sections_[s->second];
  auto k = sec.at.find(key);
  return k == sec.at.end() ? nullptr : &sec.keys[k->second].second;
}

void IniDoc::set(const std::string& section, const std::string& key, Value v) {
  auto [s, newSection] = at_.try_emplace(section, sections_.size());
  if (newSection) sections_.push_back(Section{section, {}, {}});
  Section& sec = sections_[s->second];
  auto [k, newKey] = sec.at.try_emplace(key, sec.keys.size());
  if (newKey)
    sec.keys.emplace_back(key, std::move(v));
  else
    sec.keys[k->second].second = std::move(v);
}

// --- settings ------------------------------------------------------------------------------------

std::string Storage::sealSettings(const std::string& iniText) { return checkLine(kCheckPrefix, iniText) + iniText; }

std::optional<std::string> Storage::unsealSettings(const std::string& bytes) {
  const std::string prefix = std::string(kCheckPrefix) + " ";
  // Nothing we write is empty, and a file cut inside its check line has lost everything.
  if (bytes.size() < prefix.size() && prefix.compare(0, bytes.size(), bytes) == 0) return std::nullopt;
  if (bytes.compare(0, prefix.size(), prefix) != 0) return bytes;  // written before the check line
  return checkedBody(bytes, prefix.size() - 1);
}

void Storage::setSettingsFile(std::string name) {
  settingsFile_ = std::move(name);
  settings_.reset();
}

IniDoc& Storage::settings() const {
  if (!settings_) {
    auto bytes = readFileChecked(settingsFile_, settingsIntact);
    settings_ = std::make_unique<IniDoc>(IniDoc::parse(bytes ? *unsealSettings(*bytes) : std::string()));
  }
  return *settings_;
}

const Value* Storage::setting(const std::string& section, const std::string& key) const {
  return settings().get(section, key);
}

double Storage::readNumber(const std::string& section, const std::string& key, double def) const {
  const Value* v = setting(section, key);
  return v ? v->num() : def;
}

std::string Storage::readText(const std::string& section, const std::string& key,
                              const std::string& def) const {
  const Value* v = setting(section, key);
  return v ? v->text() : def;
}

bool Storage::hasKey(const std::string& section, const std::string& key) const {
  return setting(section, key) != nullptr;
}

bool Storage::writeSetting(const std::string& section, const std::string& key, Value v) {
  return writeSettings(section, {{key, std::move(v)}});
}

bool Storage::writeSettings(const std::string& section, const std::vector<std::pair<std::string, Value>>& values) {
  IniDoc& doc = settings();
  for (const auto& [key, v] : values) doc.set(section, key, v);
  bool ok = writeChecked(settingsFile_, sealSettings(doc.serialize()), settingsIntact, kMaxSaveFile);
  if (!ok) settings_.reset();  // what is kept stays what is on disk
  return ok;
}

bool Storage::writeNumber(const std::string& section, const std::string& key, double value) {
  return writeNumbers(section, {{key, value}});
}

bool Storage::writeNumbers(const std::string& section,
                           const std::vector<std::pair<std::string, double>>& values) {
  std::vector<std::pair<std::string, Value>> finite;
  for (const auto& [key, value] : values) finite.emplace_back(key, std::isfinite(value) ? value : 0.0);
  return writeSettings(section, finite);
}

bool Storage::writeText(const std::string& section, const std::string& key, const std::string& value) {
  return writeSetting(section, key, value);
}

// --- CSV -----------------------------------------------------------------------------------------

CsvGrid Storage::parseCsv(const std::string& bytes) {
  CsvGrid grid;
  std::size_t i = 0, n = bytes.size();
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;

  // Every line break ends a row, a blank line included (a row of one empty field): rows are
  // addressed by number, so a blank line must not shift the ones after it. What follows the last
  // line break is a row only when there is something there.
  std::vector<std::string> row;
  std::string field;
  bool rowHasData = false;
  auto endRow = [&](bool atEnd) {
    if (!atEnd || rowHasData) {
      row.push_back(std::move(field));
      grid.push_back(std::move(row));
    }
    row.clear();
    field.clear();
    rowHasData = false;
  };

  while (i < n) {
    char c = bytes[i];
    if (c == '"' && field.empty()) {
      // Quoted field: "" is a quote; commas and line breaks inside are data.
      rowHasData = true;
      ++i;
      while (i < n) {
        if (bytes[i] == '"') {
          if (i + 1 < n && bytes[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += bytes[i++];
      }
      continue;  // anything after the closing quote up to the comma is kept as data
    }
    if (c == ',') {
      rowHasData = true;
      row.push_back(std::move(field));
      field.clear();
      ++i;
    } else if (c == '\n' || c == '\r') {
      ++i;
      if (c == '\r' && i < n && bytes[i] == '\n') ++i;
      endRow(false);
    } else {
      rowHasData = true;
      field += c;
      ++i;
    }
  }
  endRow(true);
  return grid;
}

std::optional<CsvGrid> Storage::readCsv(const std::string& dataFile) const {
  if (!validName(dataFile) || !data_) return std::nullopt;
  auto bytes = data_->read(dataFile, kMaxCsv);
  if (!bytes) return std::nullopt;
  return parseCsv(*bytes);
}

// --- one-line text files -------------------------------------------------------------------------

std::string Storage::firstLine(const std::string& bytes) {
  std::string line = bytes.substr(0, bytes.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::optional<std::string> Storage::readLine(const std::string& file) const {
  auto bytes = readFileChecked(file, anyBytes, kMaxLine);
  if (!bytes) return std::nullopt;
  return firstLine(*bytes);
}

bool Storage::writeLine(const std::string& file, const std::string& line) {
  return writeFileChecked(file, line + "\n", anyBytes, kMaxLine);
}

// --- plain files ---------------------------------------------------------------------------------

bool Storage::exists(const std::string& file) const {
  if (!validName(file)) return false;
  // A file whose backup alone is left is still there for the readers.
  return present(savePath(file)) || present(backupOf(savePath(file)));
}

bool Storage::remove(const std::string& file) {
  if (!validName(file)) return false;
  if (file == settingsFile_) settings_.reset();
  fs::path p = savePath(file);
  std::error_code ec;
  fs::remove(p, ec);
  fs::remove(backupOf(p), ec);
  bool gone = !present(p) && !present(backupOf(p));
  if (gone) syncDir(saveDir_);
  return gone;
}

}  // namespace tovik
