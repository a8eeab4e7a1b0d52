// The save files: typed values, the settings file, atomic writes with their backup, damaged files,
// names that try to leave the save folder, CSV grids and one-line files.
#include "platform/storage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"
#include "storage_test_dir.h"

using namespace tovik;
using storage_test::listing;
using storage_test::ScratchDir;
using storage_test::slurp;
using storage_test::spit;

namespace {

// A manager's typed name with everything that tends to break a file form: quotes, a backslash,
// a line break, a tab, an equals sign, a semicolon and letters outside ASCII.
const std::string kTrickyName = "Zo\xC3\xAB \"Kid\" d'Or\\sa\nline=2;\t\xC3\xA9\xC3\x9F \xCE\x91\xCE\xBB\xCF\x86\xCE\xB1";

// Gives each test its own scratch folder with "save" and "data" side by side in it. storage_ is
// built in the initializer list, before the constructor body creates the two folders, so
// constructing a Storage has to work while they are still absent.
class StorageTest : public ::testing::Test {
protected:
  StorageTest() : save_(dir_.path() / "save"), data_(dir_.path() / "data"), storage_(save_, data_) {
    std::filesystem::create_directories(save_);
    std::filesystem::create_directories(data_);
  }
  // A second instance over the same folders, as after a restart.
  Storage reopened() const { return Storage(save_, data_); }

  // Members are initialised in the order they are declared, so dir_ has to stay first: save_ and
  // data_ are derived from its path, and storage_ from both of them.
  ScratchDir dir_;
  std::filesystem::path save_, data_;
  Storage storage_;
};

// The values are picked for what a text form could lose: the type of "0" against 0, the trailing
// zero of "52.50", fractions, very large and very small doubles, an empty text, and odd bytes in a
// key as well as in a value. The text with a zero byte needs its length of 3 spelled out, since a
// plain literal would end at "a".
TEST_F(StorageTest, MapValuesKeepTheirTypeAndText) {
  const ValueMap stored = {
      {"textzero", Value("0")},
      {"numberzero", Value(0)},
      {"decimaltext", Value("52.50")},
      {"negative", Value(-3.25)},
      {"duetime", Value(1394567890.25)},
      {"big", Value(9007199254740993.0)},
      {"tiny", Value(1e-300)},
      {"emptytext", Value("")},
      {"managername", Value(kTrickyName)},
      {"withnul", Value(std::string("a\0b", 3))},
      {kTrickyName, Value("key with odd letters")},
  };
  ASSERT_TRUE(storage_.saveMap("baseplayers.dat", stored));

  // Loading through a new instance makes the values come from the file and not from anything the
  // writing instance may still hold.
  auto loaded = reopened().loadMap("baseplayers.dat");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->size(), stored.size());
  for (const auto& [key, value] : stored) {
    auto it = loaded->find(key);
    ASSERT_NE(it, loaded->end()) << key;
    EXPECT_EQ(it->second, value) << key;
    // The type is compared on its own, so a "0" that came back as the number 0 fails here with a
    // clear message.
    EXPECT_EQ(it->second.isText(), value.isText()) << key;
  }
}

TEST_F(StorageTest, MissingMapAndMissingKeyAreToldApart) {
  EXPECT_FALSE(storage_.loadMap("es.dat").has_value());
  EXPECT_FALSE(storage_.exists("es.dat"));

  // The stored value is 0 on purpose: a key that holds zero is present, and only a key that was
  // never written counts as absent.
  ASSERT_TRUE(storage_.saveMap("es.dat", {{"won", Value(0)}}));
  auto map = storage_.loadMap("es.dat");
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(map->count("won"), 1u);
  EXPECT_EQ(map->count("lost"), 0u);

  // An empty map is a present file, not a missing one.
  ASSERT_TRUE(storage_.saveMap("tourney.dat", {}));
  // Callers can take nullopt as "never saved", so a saved map without entries has to come back as
  // an empty map instead.
  auto empty = storage_.loadMap("tourney.dat");
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
}

TEST_F(StorageTest, UpdateMapReplacesOnlyTheGivenKeys) {
  ASSERT_TRUE(storage_.saveMap("baseplayers.dat", {{"funds", Value("500")}, {"morale", Value(80)}}));
  // "funds" changes from the text "500" to the number 750, so an update replaces the type along
  // with the value. "morale" is not named and has to survive, and "tactic" is new and gets added.
  ASSERT_TRUE(storage_.updateMap("baseplayers.dat", {{"funds", Value(750)}, {"tactic", Value("2")}}));
  auto map = storage_.loadMap("baseplayers.dat");
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(*map, (ValueMap{{"funds", Value(750)}, {"morale", Value(80)}, {"tactic", Value("2")}}));

  // Updating a file that is not there starts it from nothing.
  ASSERT_TRUE(storage_.updateMap("claimplayers.dat", {{"1", Value(204)}}));
  EXPECT_EQ(storage_.loadMap("claimplayers.dat"), (ValueMap{{"1", Value(204)}}));
}

TEST_F(StorageTest, SettingsKeepTextAndNumbersApart) {
  struct Case {
    const char* section;
    const char* key;
    Value value;
  } cases[] = {
      {"profile data", "shirt", Value(3)},
      {"profile data", "textzero", Value("0")},
      {"profile data", "numberzero", Value(0)},
      {"profile data", "half", Value(-0.5)},
      {"profile data", "due", Value(1394567890.25)},
      {"profile data", "huge", Value(1e20)},
      {"profile data", "name", Value(kTrickyName)},
      {"profile data", "empty", Value("")},
      {"profile data", "padded", Value("  spaces kept  ")},
      {"profile data", "looksquoted", Value("\"x\"")},
      {"other", "shirt", Value("not the same key")},
  };
  for (const auto& c : cases) {
    // The type of the value picks the writer, so the text "0" and the number 0 reach the file by
    // different calls and have to stay distinct there.
    bool ok = c.value.isText() ? storage_.writeText(c.section, c.key, c.value.text())
                               : storage_.writeNumber(c.section, c.key, c.value.num());
    ASSERT_TRUE(ok) << c.key;
  }

  Storage again = reopened();
  // The file is also parsed directly, because readText and readNumber take a default and return a
  // fixed type, which could hide a value that was lost or changed its type. The parser gets the
  // raw bytes, check line included, and has to pass over that line as a comment.
  IniDoc onDisk = IniDoc::parse(slurp(save_ / "tempdat.ini"));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_TRUE(again.hasKey(c.section, c.key));
    const Value* v = onDisk.get(c.section, c.key);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(*v, c.value);
    // Neither default occurs among the values above, so a lost key cannot pass for a stored one.
    if (c.value.isText())
      EXPECT_EQ(again.readText(c.section, c.key, "default"), c.value.text());
    else
      EXPECT_EQ(again.readNumber(c.section, c.key, -99), c.value.num());
  }
}

TEST_F(StorageTest, SeveralSettingsGoToDiskInOneWriteOrNotAtAll) {
  int writes = 0;
  // The observer is called once per write to disk, which makes it a counter: one call for the
  // single upkeep and one for the batch of three give 2.
  storage_.setWriteObserver([&](const std::string&, bool) { ++writes; });
  ASSERT_TRUE(storage_.writeNumber("profile data", "upkeep", 2));
  EXPECT_TRUE(storage_.writeNumbers("profile data", {{"upkeep", 3}, {"gf", 7}, {"playing", 1}}));
  EXPECT_EQ(writes, 2);
  // Lets the next write put down 12 bytes and then fail, which cuts the batch inside the file.
  storage_.failNextWriteAfter(12);
  EXPECT_FALSE(storage_.writeNumbers("profile data", {{"upkeep", 4}, {"gf", 9}}));
  const Storage again = reopened();
  // The live instance is checked along with a new one, because it keeps settings in memory: after
  // the failed batch it must still answer 3 for upkeep, not the 4 that never reached the disk. The
  // cast gives both pointers the same type, which the braced list needs.
  for (const Storage* s : {static_cast<const Storage*>(&storage_), &again}) {
    EXPECT_EQ(s->readNumber("profile data", "upkeep", -1), 3);
    EXPECT_EQ(s->readNumber("profile data", "gf", -1), 7);
    EXPECT_EQ(s->readNumber("profile data", "playing", -1), 1);
  }
}

TEST_F(StorageTest, SettingsReadsGiveTheDefaultWhenAbsent) {
  // No file at all.
  EXPECT_EQ(storage_.readNumber("profile data", "sound", 7), 7);
  EXPECT_EQ(storage_.readText("profile data", "sound", "dflt"), "dflt");
  EXPECT_FALSE(storage_.hasKey("profile data", "sound"));
  EXPECT_FALSE(storage_.exists("tempdat.ini"));  // a read creates nothing

  ASSERT_TRUE(storage_.writeNumber("profile data", "sfx", 1));
  struct Case {
    const char* section;
    // Each row misses the stored "profile data/sfx" in one way: another key, another section, no
    // section, or other letter case. Names are therefore matched exactly, and an empty section
    // does not search the others.
    const char* key;
  } absent[] = {{"profile data", "sound"}, {"other", "sfx"}, {"", "sfx"}, {"profile data", "SFX"}};
  for (const auto& c : absent) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_FALSE(storage_.hasKey(c.section, c.key));
    EXPECT_EQ(storage_.readNumber(c.section, c.key, 42), 42);
    EXPECT_EQ(storage_.readText(c.section, c.key, "dflt"), "dflt");
  }
  // The default here differs from the stored 1, so this read proves that the key is found after
  // all the misses.
  EXPECT_EQ(storage_.readNumber("profile data", "sfx", 0), 1);
}

TEST_F(StorageTest, SettingsTextFormIsReadAsWritten) {
  struct Case {
    const char* text;
    // Decides what an unquoted number becomes: 0123 is read as the number 123 when false and as
    // the text "0123" when true. A quoted value is text either way.
    bool bareAsText;
    const char* section;
    const char* key;
    std::optional<Value> expected;  // nullopt: the key must be absent
  } cases[] = {
      {"[profile data]\nsound=1\n", false, "profile data", "sound", Value(1)},
      {"[profile data]\r\nsound = 1 \r\n", false, "profile data", "sound", Value(1)},
      {"[ profile data ]\nsound=1\n", false, "profile data", "sound", Value(1)},
      {"[a]\nk=\"0\"\n", false, "a", "k", Value("0")},
      {"[a]\nk=0123\n", false, "a", "k", Value(123)},
      {"[a]\nk=0123\n", true, "a", "k", Value("0123")},
      {"[a]\nk=abc def\n", false, "a", "k", Value("abc def")},
      {"[a]\nk=inf\n", false, "a", "k", Value("inf")},
      {"[a]\nk=\n", false, "a", "k", Value("")},
      {"[a]\nk=\"q\\\"uote\\\\ \\n \\x41\"\n", false, "a", "k", Value("q\"uote\\ \n A")},
      {"[a]\nk=\"unclosed\n", false, "a", "k", Value("unclosed")},
      {"[a]\nk=1\nk=2\n", false, "a", "k", Value(2)},
      {"[a]\nk=1\n[b]\nj=2\n[a]\nm=3\n", false, "a", "m", Value(3)},
      {"top=5\n[a]\n", false, "", "top", Value(5)},
      {"[a]\n; k=1\n# k=2\nnot a pair\n=3\n", false, "a", "k", std::nullopt},
      {"[a]\nk=1\n", false, "b", "k", std::nullopt},
      {"", false, "a", "k", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The rows fix the lenient side of the parser. Blanks around names and bare values are
    // dropped, the last of two equal keys wins, and a section that appears twice is merged. An
    // unclosed quote runs to the end of its line. Comment lines, lines without an equals sign and
    // lines with an empty key are skipped without spoiling the rest.
    IniDoc doc = IniDoc::parse(c.text, c.bareAsText);
    const Value* v = doc.get(c.section, c.key);
    if (!c.expected) {
      EXPECT_EQ(v, nullptr);
      continue;
    }
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(*v, *c.expected);
    // What is written back reads the same.
    EXPECT_EQ(IniDoc::parse(doc.serialize(), c.bareAsText), doc);
  }
}

// The writers of save files, each with what a reader sees of it.
struct Writer {
  // Plain file name inside the save folder. The tests build the names of the backup, the temp file
  // and the damaged copy from it by adding ".bak", ".tmp" and ".bad-1".
  const char* file;
  std::function<bool(Storage&, int)> write;                  // writes generation n
  std::function<std::optional<std::string>(Storage&)> read;  // what a reader sees
};

// One entry for each way of writing a save file: a map, the settings, a single line and raw bytes.
// Tests that loop over this list hold each of them to the same promises, so a new kind of save
// file belongs here too. Contents must differ from one generation to the next, because the tests
// tell old from new by comparing what is read.
const std::vector<Writer>& writers() {
  static const std::vector<Writer> all = {
      {"baseplayers.dat",
       [](Storage& s, int n) {
         // Both fields carry the generation, so a mixture of two versions would show. Generation 2
         // reads back as the tricky name followed by "2|2000".
         return s.saveMap("baseplayers.dat", {{"managername", Value(kTrickyName + std::to_string(n))},
                                              {"funds", Value(1000 * n)}});
       },
       [](Storage& s) -> std::optional<std::string> {
         auto m = s.loadMap("baseplayers.dat");
         if (!m) return std::nullopt;
         return m->at("managername").text() + "|" + m->at("funds").text();
       }},
      {"tempdat.ini",
       [](Storage& s, int n) { return s.writeText("profile data", "name", kTrickyName + std::to_string(n)); },
       [](Storage& s) -> std::optional<std::string> {
         // readText would answer a missing key with its default, so the key is looked up first to
         // report "nothing there" as nullopt and not as an empty name.
         if (!s.hasKey("profile data", "name")) return std::nullopt;
         return s.readText("profile data", "name", "");
       }},
      {"save_file1.txt", [](Storage& s, int n) { return s.writeLine("save_file1.txt", std::to_string(n) + ".25"); },
       [](Storage& s) { return s.readLine("save_file1.txt"); }},
      {"notes.json", [](Storage& s, int n) { return s.writeFileAtomic("notes.json", "{\"n\":" + std::to_string(n) + "}"); },
       [](Storage& s) { return s.readFileRaw("notes.json"); }},
  };
  return all;
}

// What a reader sees after a restart.
std::optional<std::string> readAfresh(const Writer& w, const std::filesystem::path& save,
                                      const std::filesystem::path& data) {
  // A new instance holds no settings in memory yet, so what it returns comes from the disk. This
  // matters for tempdat.ini, which a running instance reads once and then keeps.
  Storage s(save, data);
  return w.read(s);
}

// Every writer, cut half-way at many points: the reader sees the old contents, and the next whole
// write goes through.
TEST_F(StorageTest, AKilledWriteLeavesTheOldOrTheNewFile) {
  const auto& kinds = writers();
  // 0 cuts before the first byte. 10000 is longer than anything the writers put down here, so all
  // the bytes fit and the write must still count as failed, with the old file left in place.
  const std::size_t cuts[] = {0, 1, 7, 20, 40, 10000};

  for (const auto& kind : kinds) {
    for (bool hadOld : {false, true}) {
      for (std::size_t cut : cuts) {
        SCOPED_TRACE(std::string(kind.file) + (hadOld ? " over an old file" : " first write") +
                     ", cut after " + std::to_string(cut));
        std::filesystem::remove_all(save_);
        std::filesystem::create_directories(save_);
        Storage s(save_, data_);
        std::optional<std::string> old;
        // Two whole writes leave generation 2 in the file and generation 1 in the backup. Reading
        // generation 2 after the cut therefore shows that the file itself survived; falling back
        // to the backup would give generation 1 and fail.
        if (hadOld) {
          ASSERT_TRUE(kind.write(s, 1));
          ASSERT_TRUE(kind.write(s, 2));  // so there is a backup too
          old = kind.read(s);
          ASSERT_TRUE(old.has_value());
        }

        s.failNextWriteAfter(cut);
        // Without an old file, old is nullopt, and the cut first write has to leave nothing that a
        // reader would accept. With one, the reader still gets generation 2.
        EXPECT_FALSE(kind.write(s, 3));
        EXPECT_EQ(kind.read(s), old);
        EXPECT_EQ(reopened().exists(kind.file), hadOld);

        // The cut affects one write only; the next one is whole and leaves no temp file.
        ASSERT_TRUE(kind.write(s, 4));
        Storage fresh = reopened();
        ASSERT_TRUE(kind.read(fresh).has_value());
        // Generation 4 differs from old in both cases: from generation 2, or from nullopt after a
        // first write.
        EXPECT_NE(kind.read(fresh), old);
        for (const auto& name : listing(save_))
          EXPECT_TRUE(name == kind.file || name == std::string(kind.file) + ".bak") << name;
      }
    }
  }
}

// Damage done to a map file from outside (a bad sector, a tool, a full disk) is found by the
// header; the reader gets the previous good version.
struct Damage {
  // Name of the damage, used in the failure trace.
  const char* what;
  std::function<std::string(const std::string&)> apply;
};

// Ways to spoil a sealed map, which is one header line up to the first line break followed by a
// JSON body. The list covers a wrong length, a wrong body of the right length, a wrong header,
// either part alone, and bytes that are no map at all. The junk text is built with an explicit
// length because it starts with a zero byte, where a plain literal would end.
const std::vector<Damage>& damages() {
  static const std::vector<Damage> all = {
      {"emptied", [](const std::string&) { return std::string(); }},
      {"cut in half", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
      {"last byte lost", [](const std::string& b) { return b.substr(0, b.size() - 1); }},
      {"byte added", [](const std::string& b) { return b + " "; }},
      {"body byte changed",
       [](const std::string& b) {
         std::string d = b;
         // Flipping one bit keeps the length as it was, so a check of the size alone would not
         // notice it. The input must have at least three bytes, or the unsigned index wraps round.
         d[d.size() - 3] ^= 0x01;
         return d;
       }},
      {"magic changed",
       [](const std::string& b) {
         std::string d = b;
         d[0] = 'X';
         return d;
       }},
      {"header only", [](const std::string& b) { return b.substr(0, b.find('\n') + 1); }},
      {"plain json", [](const std::string& b) { return b.substr(b.find('\n') + 1); }},
      {"binary junk", [](const std::string&) { return std::string("\x00\xFF\x10TVKMAP\n{", 10); }},
  };
  return all;
}

TEST_F(StorageTest, DamagedMapFallsBackToItsBackup) {
  // Three versions that differ only in funds, so the value read tells which one it was: v1 becomes
  // the backup, v2 is damaged and v3 is the save that follows.
  const ValueMap v1 = {{"managername", Value(kTrickyName)}, {"funds", Value(100)}};
  const ValueMap v2 = {{"managername", Value(kTrickyName)}, {"funds", Value(200)}};
  const ValueMap v3 = {{"managername", Value(kTrickyName)}, {"funds", Value(300)}};
  for (const auto& damage : damages()) {
    SCOPED_TRACE(damage.what);
    // The folder is not created again here, so Storage has to make it before the first save can
    // succeed.
    std::filesystem::remove_all(save_);
    Storage s(save_, data_);
    ASSERT_TRUE(s.saveMap("baseplayers.dat", v1));
    ASSERT_TRUE(s.saveMap("baseplayers.dat", v2));
    const std::string bad = damage.apply(slurp(save_ / "baseplayers.dat"));
    spit(save_ / "baseplayers.dat", bad);

    // v2 was the newest save and is lost. The reader steps back one version to v1, which the
    // second save had put into the backup.
    EXPECT_EQ(s.loadMap("baseplayers.dat"), v1);
    EXPECT_TRUE(s.exists("baseplayers.dat"));

    // The next save keeps the damaged bytes aside and does not let them replace the backup.
    ASSERT_TRUE(s.saveMap("baseplayers.dat", v3));
    EXPECT_EQ(s.loadMap("baseplayers.dat"), v3);
    EXPECT_EQ(slurp(save_ / "baseplayers.dat.bad-1"), bad);
    // The backup is decoded from its bytes because loadMap would read the good main file first. It
    // must still be v1: had the save copied the current file over it, the damaged bytes would have
    // replaced the last good version.
    EXPECT_EQ(Storage::decodeMap(slurp(save_ / "baseplayers.dat.bak")), v1);
  }
}

TEST_F(StorageTest, DamagedMapWithoutGoodCopyReadsAsMissingAndIsKeptAside) {
  const std::string good = Storage::encodeMap({{"won", Value(3)}});
  for (const auto& damage : damages()) {
    for (bool badBackup : {false, true}) {
      SCOPED_TRACE(std::string(damage.what) + (badBackup ? ", backup damaged too" : ", no backup"));
      std::filesystem::remove_all(save_);
      std::filesystem::create_directories(save_);
      const std::string bad = damage.apply(good);
      // The extra "old" makes the backup's bytes differ from the main file's, so the two copies
      // that are kept aside cannot be mistaken for each other.
      const std::string badBak = damage.apply(good) + "old";
      spit(save_ / "es.dat", bad);
      if (badBackup) spit(save_ / "es.dat.bak", badBak);
      Storage s(save_, data_);

      // With no good copy left, loading alone moves the damaged file out of the way. That is why
      // exists() is false straight afterwards and the bytes are already under ".bad-1" before
      // anything is saved.
      EXPECT_FALSE(s.loadMap("es.dat").has_value());
      EXPECT_FALSE(s.exists("es.dat"));
      EXPECT_EQ(slurp(save_ / "es.dat.bad-1"), bad);
      if (badBackup) {
        EXPECT_EQ(slurp(save_ / "es.dat.bak.bad-1"), badBak);
      }

      // A second damaged copy goes under the next free name; the first one stays as it was.
      spit(save_ / "es.dat", "again");
      EXPECT_FALSE(s.loadMap("es.dat").has_value());
      EXPECT_EQ(slurp(save_ / "es.dat.bad-1"), bad);
      EXPECT_EQ(slurp(save_ / "es.dat.bad-2"), "again");

      // And the game can start the file anew.
      ASSERT_TRUE(s.saveMap("es.dat", {{"won", Value(0)}}));
      EXPECT_EQ(s.loadMap("es.dat"), (ValueMap{{"won", Value(0)}}));
    }
  }
}

TEST_F(StorageTest, MapBodyMustBeAFlatObjectOfTextsAndNumbers) {
  struct Case {
    const char* body;
    std::optional<ValueMap> expected;
  } cases[] = {
      {"{}", ValueMap{}},
      {"{\"a\":1,\"b\":\"1\"}", ValueMap{{"a", Value(1)}, {"b", Value("1")}}},
      {"{\"a\":1,\"a\":\"x\"}", ValueMap{{"a", Value("x")}}},
      {"{\"a\":-1.5e3}", ValueMap{{"a", Value(-1500)}}},
      {"{\"a\":\"\\u00e9\\n\"}", ValueMap{{"a", Value("\xC3\xA9\n")}}},
      {"{\"a\":{\"b\":1}}", std::nullopt},
      {"{\"a\":[1]}", std::nullopt},
      {"{\"a\":null}", std::nullopt},
      {"{\"a\":true}", std::nullopt},
      {"{\"a\":1e999}", std::nullopt},
      {"[1]", std::nullopt},
      {"\"text\"", std::nullopt},
      {"7", std::nullopt},
      {"{\"a\":1} {}", std::nullopt},
      {"{\"a\":1", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    // sealMapBody puts a matching header on any body, so the header check passes and only the
    // rules for the body decide. One bad value refuses the map as a whole: a nested list, null,
    // true, or a number such as 1e999 that overflows a double. Equal keys are allowed and the last
    // one wins.
    EXPECT_EQ(Storage::decodeMap(Storage::sealMapBody(c.body)), c.expected);
  }
}

TEST_F(StorageTest, NamesThatArePathsAreRefused) {
  // Something to aim at one level up, so a write that escaped would be seen.
  spit(dir_.path() / "x", "outside");
  // Backslash forms are refused on every platform, not only where they separate folders. The name
  // with a zero byte is built with its length of 3, since an interface that takes C strings would
  // see it as plain "x".
  const std::string names[] = {"",      ".",   "..",        "../x",  "a/b",          "/tmp/x",
                               "..\\x", "a\\b", "sub/../x", "x/",    std::string("x\0y", 3)};
  for (const auto& name : names) {
    SCOPED_TRACE("name \"" + name + "\"");
    EXPECT_FALSE(Storage::validName(name));
    EXPECT_FALSE(storage_.saveMap(name, {{"a", Value(1)}}));
    EXPECT_FALSE(storage_.updateMap(name, {{"a", Value(1)}}));
    EXPECT_FALSE(storage_.loadMap(name).has_value());
    EXPECT_FALSE(storage_.writeLine(name, "1"));
    EXPECT_FALSE(storage_.readLine(name).has_value());
    EXPECT_FALSE(storage_.writeFileAtomic(name, "1"));
    EXPECT_FALSE(storage_.readFileRaw(name).has_value());
    EXPECT_FALSE(storage_.exists(name));
    // For a bad name remove() reports failure, while removing a valid name that is already gone
    // counts as success. The two cases must not be merged.
    EXPECT_FALSE(storage_.remove(name));
    EXPECT_FALSE(storage_.readCsv(name).has_value());

    // A separate instance takes the bad settings name, so the fixture's own storage_ keeps its
    // usual settings file. The refusal shows in the calls below: writes fail and reads give the
    // default.
    Storage other(save_, data_);
    other.setSettingsFile(name);
    EXPECT_FALSE(other.writeNumber("profile data", "sound", 1));
    EXPECT_FALSE(other.writeText("profile data", "name", "x"));
    EXPECT_EQ(other.readNumber("profile data", "sound", 5), 5);
  }
  // The name "../x" taken from the save folder leads exactly to this file, so unchanged contents
  // show that neither a write nor a remove got out. The two listings then rule out stray files in
  // both folders.
  EXPECT_EQ(slurp(dir_.path() / "x"), "outside");
  EXPECT_EQ(listing(dir_.path()), (std::vector<std::string>{"data", "save", "x"}));
  EXPECT_TRUE(listing(save_).empty());

  // The game's own names are plain names.
  for (const char* ok : {"baseplayers.dat", "tempdat.ini", "save_file_bonus.txt", "c1.csv", "a.b.c"})
    EXPECT_TRUE(Storage::validName(ok)) << ok;
}

TEST_F(StorageTest, CsvGridsFromTheDataFolder) {
  using Grid = CsvGrid;
  struct Case {
    const char* what;
    std::string bytes;
    // Only the comma separates fields, so "a;M;10" stays one field. A quote has a meaning only at
    // the start of a field, line breaks inside quotes are kept as they are, and a blank line
    // becomes a row with one empty field so that later rows keep their index.
    Grid expected;
  } cases[] = {
      {"plain rows", "a;M;10\nb;G;8\n", {{"a;M;10"}, {"b;G;8"}}},
      {"no final line break", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"CRLF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"lone CR", "a\rb\r", {{"a"}, {"b"}}},
      {"empty fields", ",,\na,,b\n", {{"", "", ""}, {"a", "", "b"}}},
      {"trailing comma", "a,\n", {{"a", ""}}},
      {"quoted comma", "\"x, y\",z\n", {{"x, y", "z"}}},
      {"quoted quote", "\"say \"\"hi\"\"\",\"\"\n", {{"say \"hi\"", ""}}},
      {"quoted line break", "\"two\r\nlines\",b\nc\n", {{"two\r\nlines", "b"}, {"c"}}},
      {"unclosed quote", "\"open,\nrest", {{"open,\nrest"}}},
      {"quote inside a field", "ab\"c,d\n", {{"ab\"c", "d"}}},
      {"blank line keeps its row", "row0\n\nrow2\n", {{"row0"}, {""}, {"row2"}}},
      {"byte order mark", "\xEF\xBB\xBF" "a\n", {{"a"}}},
      {"not ASCII", "Nanne Sj\xC3\xB6vik;M;10\n", {{"Nanne Sj\xC3\xB6vik;M;10"}}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    spit(data_ / "t.csv", c.bytes);
    auto grid = storage_.readCsv("t.csv");
    // An empty file gives a grid without rows, while a missing one gives nullopt. The same name is
    // rewritten for each case, so each call has to read the file again.
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(*grid, c.expected);
  }
  EXPECT_FALSE(storage_.readCsv("missing.csv").has_value());
  // Data files are read from the data folder, never from the saves.
  spit(save_ / "only_in_save.csv", "a\n");
  EXPECT_FALSE(storage_.readCsv("only_in_save.csv").has_value());
}

TEST_F(StorageTest, OneLineFiles) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string line;
  } cases[] = {
      {"with line break", "1394567890.25\n", "1394567890.25"},
      {"without line break", "1394567890.25", "1394567890.25"},
      {"CRLF", "7\r\n", "7"},
      {"more lines", "first\nsecond\n", "first"},
      {"empty", "", ""},
      {"only a line break", "\n", ""},
      {"blanks kept", " 0 \n", " 0 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    spit(save_ / "save_file2.txt", c.bytes);
    // Comparing with a plain string also demands that a line was found: an empty file reads as ""
    // and not as missing.
    EXPECT_EQ(storage_.readLine("save_file2.txt"), c.line);
  }

  EXPECT_FALSE(storage_.readLine("save_file_bonus.txt").has_value());
  ASSERT_TRUE(storage_.writeLine("save_file_bonus.txt", "12.50"));
  // writeLine adds the line break and readLine takes it off again, so the text comes back exactly
  // as it was given.
  EXPECT_EQ(slurp(save_ / "save_file_bonus.txt"), "12.50\n");
  EXPECT_EQ(reopened().readLine("save_file_bonus.txt"), "12.50");
}

TEST_F(StorageTest, RemoveTakesTheBackupWithIt) {
  ASSERT_TRUE(storage_.writeLine("save_file1.txt", "1"));
  // The second write moves "1" into the backup and leaves "2" in the file. Reading "1" further
  // down therefore proves that the backup was used.
  ASSERT_TRUE(storage_.writeLine("save_file1.txt", "2"));
  ASSERT_TRUE(std::filesystem::exists(save_ / "save_file1.txt.bak"));

  // A file whose backup alone is left (a write cut between the two renames) still reads.
  std::filesystem::remove(save_ / "save_file1.txt");
  EXPECT_TRUE(storage_.exists("save_file1.txt"));
  EXPECT_EQ(storage_.readLine("save_file1.txt"), "1");

  // Readers fall back to the backup, so removing only the main file would let the old contents
  // come back at the next read. Here the backup is the only copy left, and it has to go as well.
  EXPECT_TRUE(storage_.remove("save_file1.txt"));
  EXPECT_FALSE(storage_.exists("save_file1.txt"));
  EXPECT_FALSE(storage_.readLine("save_file1.txt").has_value());
  EXPECT_TRUE(listing(save_).empty());
  EXPECT_TRUE(storage_.remove("save_file1.txt"));  // already gone is fine
}

TEST_F(StorageTest, NumbersReadFromTextAreTheNearestDouble) {
  // Stored decimal texts ("52.30", due times with two decimals) must read as the same double
  // the game computes with, or equal values compare unequal.
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"0.3", 0.3},
      {"52.30", 52.3},
      {"1394567890.25", 1394567890.25},
      {"1394567890.13", 1394567890.13},
      {"0.1", 0.1},
      {"  -7.5kg", -7.5},
      {"+4", 4},
      {".5", 0.5},
      {"5.", 5},
      {"1e5", 1},
      {"12;M;10", 12},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {".", 0},
      {"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
       0},
  };
  // The comparison is exact, with no tolerance, as the point is to get the very same double.
  // Unlike parseReal, this reader takes leading blanks and a plus sign, stops at the first
  // character that does not fit and gives 0 when no number was found. It knows no exponents: "1e5"
  // is read as 1.
  for (const auto& c : cases) EXPECT_EQ(textToNumber(c.text), c.value) << '"' << c.text << '"';

  // 400 nines are beyond the largest double, about 1.8e308. The result must stay finite, so that
  // no infinity gets into later arithmetic, and still be huge.
  std::string huge(400, '9');
  EXPECT_TRUE(std::isfinite(textToNumber(huge)));
  EXPECT_GT(textToNumber(huge), 1e300);
}

// --- the settings file's check line -------------------------------------------------------------

// Damage that the check line finds (a file from before it can only be taken as it is).
const std::vector<Damage>& settingsDamages() {
  // These expect a sealed settings file whose last line is "tutorial=1" with its line break.
  // Losing the check line as a whole is not listed, because what remains reads as a valid file
  // from before that line existed.
  static const std::vector<Damage> all = {
      {"emptied", [](const std::string&) { return std::string(); }},
      {"cut in half", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
      {"cut inside the check line", [](const std::string& b) { return b.substr(0, 5); }},
      {"last byte lost", [](const std::string& b) { return b.substr(0, b.size() - 1); }},
      {"byte added", [](const std::string& b) { return b + "\n"; }},
      {"value byte flipped",
       [](const std::string& b) {
         std::string d = b;
         // The last byte is the line break, so size() - 2 is the digit. '1' is 0x31, and flipping
         // 0x02 gives 0x33, which is '3'. The line still parses, so only the checksum can tell.
         d[d.size() - 2] ^= 0x02;  // "tutorial=1" becomes "tutorial=3"
         return d;
       }},
      {"checksum digit changed",
       [](const std::string& b) {
         std::string d = b;
         std::size_t nl = d.find('\n');
         // The last digit of the checksum stands right before the first line break. A '0' becomes
         // '1' and anything else becomes '0', so the digit changes whatever it was.
         d[nl - 1] = d[nl - 1] == '0' ? '1' : '0';
         return d;
       }},
  };
  return all;
}

TEST_F(StorageTest, DamagedSettingsFallBackToTheBackupAndNeverReplaceIt) {
  for (const auto& damage : settingsDamages()) {
    for (bool hadBackup : {true, false}) {
      SCOPED_TRACE(std::string(damage.what) + (hadBackup ? ", with a backup" : ", no backup"));
      std::filesystem::remove_all(save_);
      {
        // This instance ends with the block. The one that reads after the damage then starts with
        // nothing in memory and has to go to the disk.
        Storage s(save_, data_);
        // A backup arises only when a write finds an earlier file. Writing gdpr first leaves a
        // backup with gdpr alone; without that step tutorial is the first write and there is no
        // backup.
        if (hadBackup) {
          ASSERT_TRUE(s.writeNumber("profile data", "gdpr", 1));
        }
        ASSERT_TRUE(s.writeNumber("profile data", "tutorial", 1));
      }
      const std::string backup = hadBackup ? slurp(save_ / "tempdat.ini.bak") : "";
      const std::string bad = damage.apply(slurp(save_ / "tempdat.ini"));
      spit(save_ / "tempdat.ini", bad);

      Storage s(save_, data_);
      // The backup's version ("gdpr" only), or nothing at all: never the damaged choices.
      EXPECT_EQ(s.readNumber("profile data", "gdpr", 0), hadBackup ? 1 : 0);
      EXPECT_FALSE(s.hasKey("profile data", "tutorial"));

      // The next write keeps the damaged bytes aside; the good backup stays as it was.
      ASSERT_TRUE(s.writeNumber("profile data", "sound", 0));
      EXPECT_EQ(slurp(save_ / "tempdat.ini.bad-1"), bad);
      if (hadBackup) {
        EXPECT_EQ(slurp(save_ / "tempdat.ini.bak"), backup);
      }
      Storage again = reopened();
      // The new file was built on what was read from the backup, so gdpr comes through together
      // with the new key. sound was stored as 0, which is why the next check asks for the key and
      // not for its value.
      EXPECT_EQ(again.readNumber("profile data", "gdpr", 0), hadBackup ? 1 : 0);
      EXPECT_TRUE(again.hasKey("profile data", "sound"));
    }
  }
}

TEST_F(StorageTest, SettingsFromBeforeTheCheckLineAreReadAndGetItAtTheNextWrite) {
  const std::string old = "[profile data]\ngdpr=1\nmanagername=\"K7\"\n";
  spit(save_ / "tempdat.ini", old);
  EXPECT_EQ(storage_.readNumber("profile data", "gdpr", 0), 1);
  EXPECT_EQ(storage_.readText("profile data", "managername", ""), "K7");

  ASSERT_TRUE(storage_.writeNumber("profile data", "sound", 1));
  const std::string now = slurp(save_ / "tempdat.ini");
  // rfind with position 0 tests for a prefix: it can only match at the very start, where the check
  // line has to stand.
  EXPECT_EQ(now.rfind("; check ", 0), 0u) << now;
  // Still a plain INI file to anything that reads one.
  const IniDoc doc = IniDoc::parse(now);
  // The leading semicolon makes the check line a comment, so the parser passes over it and still
  // finds the old keys and the new one.
  ASSERT_NE(doc.get("profile data", "gdpr"), nullptr);
  EXPECT_EQ(*doc.get("profile data", "gdpr"), Value(1));
  EXPECT_EQ(*doc.get("profile data", "sound"), Value(1));
  // The old file was good, so it is the backup.
  EXPECT_EQ(slurp(save_ / "tempdat.ini.bak"), old);
}

TEST_F(StorageTest, SettingsCheckLine) {
  const std::string text = "[profile data]\ngdpr=1\n";
  const std::string sealed = Storage::sealSettings(text);
  std::string upper = sealed;
  // "; check " is eight characters long, so the loop starts at the first checksum digit and ends
  // at the line break, leaving the marker itself alone.
  for (std::size_t i = 8; upper[i] != '\n'; ++i) upper[i] = static_cast<char>(std::toupper(upper[i]));
  std::string otherSum = sealed;
  // The checksum is the 16 characters before the first line break. Swapping it for another one of
  // the same length keeps the form right and only the sum wrong.
  otherSum.replace(otherSum.find('\n') - 16, 16, "0123456789abcdef");
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<std::string> text;
  } cases[] = {
      {"sealed", sealed, text},
      {"sealed nothing", Storage::sealSettings(""), ""},
      {"from before the check line", text, text},
      {"another comment first", "; mine\n" + text, "; mine\n" + text},
      {"empty", "", std::nullopt},
      {"cut in the check word", "; che", std::nullopt},
      {"check word alone", "; check ", std::nullopt},
      {"check line alone", sealed.substr(0, sealed.find('\n') + 1), std::nullopt},
      {"another checksum", otherSum, std::nullopt},
      {"checksum in capitals", upper, upper == sealed ? std::optional<std::string>(text) : std::nullopt},
      {"CRLF after the check line", sealed.substr(0, sealed.find('\n')) + "\r" + sealed.substr(sealed.find('\n')), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A file that stops inside the marker is refused as cut, while one that begins with some other
    // comment is taken whole as an old file. Sealed empty settings are valid and give "", but a
    // file of zero bytes is damage. The row in capitals expects success only if the sum happens to
    // have no letters, as capitals then change nothing.
    EXPECT_EQ(Storage::unsealSettings(c.bytes), c.text);
  }
}

TEST_F(StorageTest, SettingsAreReadOnceAndEveryWriteIsOnDiskAtOnce) {
  ASSERT_TRUE(storage_.writeNumber("profile data", "sound", 1));
  EXPECT_EQ(reopened().readNumber("profile data", "sound", 0), 1);

  // What is read once is kept: a change behind its back is not seen, and the next write puts
  // down what it holds.
  spit(save_ / "tempdat.ini", Storage::sealSettings("[profile data]\nsound=5\n"));
  // The file now says 5, yet the instance still answers 1 from memory. The next write puts down
  // its whole document, so music is added and the 5 is overwritten with 1.
  EXPECT_EQ(storage_.readNumber("profile data", "sound", 0), 1);
  ASSERT_TRUE(storage_.writeNumber("profile data", "music", 1));
  EXPECT_EQ(reopened().readNumber("profile data", "sound", 0), 1);
  EXPECT_EQ(reopened().readNumber("profile data", "music", 0), 1);

  // Its own writes of the file by other means are not missed.
  ASSERT_TRUE(storage_.writeFileAtomic("tempdat.ini", Storage::sealSettings("[profile data]\nsound=7\n")));
  // Writing the settings file through the general call has to drop or refresh the settings held in
  // memory. Otherwise this read would still give 1, and the next setting written would undo the 7.
  EXPECT_EQ(storage_.readNumber("profile data", "sound", 0), 7);
  // Removing the file has to clear the settings held in memory too, or a deleted setting would
  // still be found.
  ASSERT_TRUE(storage_.remove("tempdat.ini"));
  EXPECT_FALSE(storage_.hasKey("profile data", "sound"));
}

// --- sizes, backups that cannot be kept, the write observer, stale temp files -----------------

TEST_F(StorageTest, AFileFarTooBigIsRefusedAndItsBackupRead) {
  // 100 * 2^20 = 104857600 bytes. The type is the one file_size() returns, so the comparison below
  // mixes no signs or widths.
  constexpr std::uintmax_t kHuge = std::uintmax_t{100} << 20;
  for (const auto& w : writers()) {
    for (bool hadBackup : {true, false}) {
      SCOPED_TRACE(std::string(w.file) + (hadBackup ? ", with a backup" : ", no backup"));
      std::filesystem::remove_all(save_);
      std::filesystem::create_directories(save_);
      std::optional<std::string> first;
      {
        Storage s(save_, data_);
        ASSERT_TRUE(w.write(s, 1));
        // Remembers generation 1 as a reader sees it. After the second write it exists only in the
        // backup, and that is what must come back once the main file has grown too big.
        first = readAfresh(w, save_, data_);
        if (hadBackup) {
          ASSERT_TRUE(w.write(s, 2));
        }
      }
      // Sparse: a hundred megabytes to anything that asks its size, and no time to make.
      std::filesystem::resize_file(save_ / w.file, kHuge);

      Storage s(save_, data_);
      EXPECT_EQ(w.read(s), hadBackup ? first : std::nullopt);
      ASSERT_TRUE(w.write(s, 3));
      // The size is compared and not the contents, which shows that the file was moved aside whole
      // without reading a hundred megabytes into memory.
      EXPECT_EQ(std::filesystem::file_size(save_ / (std::string(w.file) + ".bad-1")), kHuge);
      auto now = readAfresh(w, save_, data_);
      ASSERT_TRUE(now.has_value());
      EXPECT_NE(now, first);
    }
  }
}

// Each reader's limit: a file of exactly that size is read, one byte more is refused; a writer
// never puts down what its reader would refuse.
TEST_F(StorageTest, EachReaderTakesFilesUpToItsLimit) {
  struct Case {
    const char* what;
    std::filesystem::path file;
    std::size_t limit;
    // The size has to come out exact. For the settings, k="" and the line break take 5 bytes, so n
    // - 5 letters make a file of n bytes. It carries no check line and is read as an old file.
    std::function<std::string(std::size_t)> bytesOf;  // a good file of that size
    std::function<bool(Storage&)> read;               // accepted?
  } cases[] = {
      {"one-line file", save_ / "save_file1.txt", Storage::kMaxLine,
       [](std::size_t n) { return std::string(n, '7'); },
       [](Storage& s) { return s.readLine("save_file1.txt").has_value(); }},
      {"settings", save_ / "tempdat.ini", Storage::kMaxSaveFile,
       [](std::size_t n) { return "k=\"" + std::string(n - 5, 'x') + "\"\n"; },
       [](Storage& s) { return s.hasKey("", "k"); }},
      {"CSV", data_ / "t.csv", Storage::kMaxCsv,
       [](std::size_t n) { return std::string(n, 'a'); },
       [](Storage& s) { return s.readCsv("t.csv").has_value(); }},
  };
  for (const auto& c : cases) {
    for (std::size_t size : {c.limit, c.limit + 1}) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(size) + " bytes");
      std::filesystem::remove_all(save_);
      std::filesystem::create_directories(save_);
      spit(c.file, c.bytesOf(size));
      Storage s(save_, data_);
      // Both sizes hold equally well-formed contents, so the single extra byte is the only thing
      // that can turn the result.
      EXPECT_EQ(c.read(s), size == c.limit);
    }
  }
  // The line break counts towards the limit: kMaxLine - 1 characters plus the break fill it
  // exactly. One character more would make a file that readLine refuses, so the next write has to
  // fail and leave this line in place.
  EXPECT_TRUE(storage_.writeLine("save_file1.txt", std::string(Storage::kMaxLine - 1, '7')));
  EXPECT_FALSE(storage_.writeLine("save_file1.txt", std::string(Storage::kMaxLine, '7')));
  EXPECT_EQ(storage_.readLine("save_file1.txt"), std::string(Storage::kMaxLine - 1, '7'));
}

TEST_F(StorageTest, ABackupThatCannotBeWrittenDoesNotStopTheSave) {
  for (const auto& w : writers()) {
    SCOPED_TRACE(w.file);
    std::filesystem::remove_all(save_);
    Storage s(save_, data_);
    std::vector<std::string> logged;
    s.setLogger([&](const std::string& line) { logged.push_back(line); });
    ASSERT_TRUE(w.write(s, 1));
    // A folder standing where the backup goes.
    const auto bak = save_ / (std::string(w.file) + ".bak");
    // The folder is given contents so that it can be neither replaced by a rename nor removed as
    // an empty folder.
    std::filesystem::create_directories(bak / "inside");
    ASSERT_TRUE(w.write(s, 2));
    ASSERT_TRUE(w.write(s, 3));

    // An undisturbed folder supplies the expected result: generation 3 written there has to read
    // the same as generation 3 written beside the blocked backup.
    ScratchDir control;
    Storage c(control.path(), data_);
    ASSERT_TRUE(w.write(c, 3));
    EXPECT_EQ(readAfresh(w, save_, data_), w.read(c));
    EXPECT_TRUE(std::filesystem::is_directory(bak / "inside"));
    // Besides the file there is only the folder that blocks the backup, so the failed attempts
    // left no temp file behind.
    EXPECT_EQ(listing(save_), (std::vector<std::string>{w.file, std::string(w.file) + ".bak"}));
    // The first write logs nothing, as there was no earlier file to back up. Each later write logs
    // one line and still succeeds.
    ASSERT_EQ(logged.size(), 2u);  // the second and the third write
    EXPECT_NE(logged[0].find("backup"), std::string::npos) << logged[0];
  }
}

TEST_F(StorageTest, TheObserverHearsHowEveryWriteWent) {
  std::vector<std::pair<std::string, bool>> heard;
  auto listen = [&](Storage& s) {
    s.setWriteObserver([&](const std::string& file, bool ok) { heard.emplace_back(file, ok); });
  };
  for (const auto& w : writers()) {
    SCOPED_TRACE(w.file);
    heard.clear();
    Storage s(save_, data_);
    listen(s);
    ASSERT_TRUE(w.write(s, 1));
    // A folder where the temp file goes: the write cannot happen, as on a full disk.
    const auto tmp = save_ / (std::string(w.file) + ".tmp");
    // With contents inside, the folder cannot be swept aside, so the temp file cannot be opened
    // and the write fails before it touches the real file.
    std::filesystem::create_directories(tmp / "inside");
    EXPECT_FALSE(w.write(s, 2));
    std::filesystem::remove_all(tmp);
    EXPECT_TRUE(w.write(s, 3));
    // One report for each write, in order, with the plain file name and never the name of the temp
    // file or the backup.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{{w.file, true}, {w.file, false}, {w.file, true}}));
  }

  heard.clear();
  listen(storage_);
  EXPECT_TRUE(storage_.updateMap("es.dat", {{"won", Value(1)}}));
  // A refused name is reported as it was given, and the line that is too long below is reported as
  // well. A listener thus learns of writes that were turned down before they reached the disk, not
  // only of those that failed there.
  EXPECT_FALSE(storage_.updateMap("../es.dat", {{"won", Value(1)}}));
  EXPECT_FALSE(storage_.writeLine("save_file2.txt", std::string(Storage::kMaxLine, '7')));
  storage_.failNextWriteAfter(3);
  EXPECT_FALSE(storage_.writeNumber("profile data", "sound", 1));
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{
                       {"es.dat", true}, {"../es.dat", false}, {"save_file2.txt", false}, {"tempdat.ini", false}}));
}

TEST_F(StorageTest, TempFilesOfKilledWritesAreClearedAtStart) {
  ASSERT_TRUE(storage_.saveMap("baseplayers.dat", {{"funds", Value(1)}}));
  storage_.failNextWriteAfter(5);
  EXPECT_FALSE(storage_.saveMap("baseplayers.dat", {{"funds", Value(2)}}));
  // A cut after 0 bytes still leaves a temp file, as the listing below shows, so the clearing has
  // to deal with empty ones too.
  storage_.failNextWriteAfter(0);
  EXPECT_FALSE(storage_.writeLine("save_file1.txt", "1"));
  spit(save_ / "tempdat.ini.bak.tmp", "half a backup");
  std::filesystem::create_directories(save_ / "kept.tmp");  // not a file of ours
  // Makes sure the leftovers really exist first. Without this, the check after the restart could
  // pass because there was nothing to clear.
  EXPECT_EQ(listing(save_), (std::vector<std::string>{"baseplayers.dat", "baseplayers.dat.tmp", "kept.tmp",
                                                      "save_file1.txt.tmp", "tempdat.ini.bak.tmp"}));

  Storage next = reopened();
  // Constructing the new instance is enough to clear the temp files; no read or write has happened
  // yet. The folder named "kept.tmp" stays, so the name alone does not decide. The real file keeps
  // funds at 1, the last value whose write was completed.
  EXPECT_EQ(listing(save_), (std::vector<std::string>{"baseplayers.dat", "kept.tmp"}));
  EXPECT_EQ(next.loadMap("baseplayers.dat"), (ValueMap{{"funds", Value(1)}}));
}

}  // namespace
