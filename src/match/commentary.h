#pragma once
// The match commentary: the lines that tell a half, picked from the commentary tables
// commentary/c1.csv to c9.csv (one per event kind: 1 goal, 2 yellow card, 3 red card, 4 missed
// chance, 5 penalty goal, 6 penalty miss, 7 second yellow, 8 kick-off, 9 filler).
//
// A table is read whole each time a line is wanted; only column 0 counts. Column 0 of a row is one
// entry, "build-up;outcome", split at its first ';'. Inside both parts "{X}" is the event's player,
// "{C}" a comma, "{A}" an apostrophe, "{P}" three dots, and every pound sign is dropped. The
// first three rows of an event table (the first two of the kick-off table) are its heading and
// are never told.
//
// A table that is missing, unreadable or holds no row to tell gives no new line, and then no box.
#include <optional>
#include <string>

namespace tovik {

class DataFiles;
class Random;
class World;

// The board's commentary fields: which side and event the current line tells, the lines loaded
// for it and which of them the next box shows.
struct CommentaryState {
  int teamkleur = 0;  // side of the current line: 0 kick-off, 1 the club, 2 the opponent
  int type1 = 8, type2 = 0;  // this minute's event kind of side 1 and side 2, 0 for none
  std::string playername, playername2;  // the event player of side 1 and side 2, put in for "{X}"
  int type = 0;          // the event kind of the line last loaded
  std::string comline4;  // the loaded build-up line
  std::string comline3;  // the loaded outcome line
  std::string comline;   // the half's kick-off text
  bool lineLoaded = false;  // comline4 and comline3 hold the line of the last load
  int text_current = 0;  // what a new box shows: 0 comline, 2 comline3, 3 comline4
  int interval = 200;    // the board's step: the life of a box, in frames
  int specialtype = 0;   // 9 while a filler is told (the box then takes the neutral colour)
  bool scene1 = false, scene2 = false;  // the manager's reaction picture: build-up, outcome
};

// What the text of a new box shows for text_current; nothing when that line is not there (no
// kick-off text, or the last load found no line).
std::optional<std::string> boxText(const CommentaryState& s);

inline constexpr int kKickOffKind = 8;
inline constexpr int kFillerKind = 9;

// The table of an event kind: "commentary/c<kind>.csv".
std::string commentaryTable(int kind);

// One told entry: its build-up and its outcome, cleaned and filled.
struct CommentaryLine {
  std::string buildup, outcome;
};

// The entry cleaned (its trailing ’ / % and U+0096 dropped), split at its first ';' and both parts
// filled with the player's name.
CommentaryLine tellEntry(const std::string& entry, const std::string& name);

// An entry of table `kind` drawn uniformly from row firstRow on, told with the name; nothing when
// the table is missing, unreadable or has no row from firstRow on.
std::optional<CommentaryLine> drawCommentary(const DataFiles* data, Random& random, int kind, int firstRow,
                                             const std::string& name);

// The board's event line: the side's kind and player (side 2 when teamkleur is 2, else side 1)
// give `type`, comline4 and comline3, and a box opens with the build-up. A kind of 0 loads and
// opens nothing; so does a table with no line. True when a line was loaded.
bool me_loadcommentary(World& w, CommentaryState& s);

// The first half's kick-off entry (table 8, from row 2 on) into comline4 and comline3; no box.
bool me_loadfirstcomment(World& w, CommentaryState& s);

// The half's kick-off text into comline: on the first half the build-up of a new kick-off entry,
// whose outcome is kept in the global kickoffcomment for the second half; on the second half that
// kept outcome. When the table has no line the first half's comline stays as it was.
void setKickOffText(World& w, CommentaryState& s, bool secondHalf);

// The text with line breaks put in, counting characters: each line ends at the last space within
// `range` characters before the linechars-th, else at the first space (or the text's end) within
// `range` after it, else after the linechars-th character. No character is dropped.
std::string string_wrap_char_based_soft(const std::string& text, int linechars, int range);

}  // namespace tovik
