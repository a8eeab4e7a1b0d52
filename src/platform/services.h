#pragma once
// The services the game talks to the world through.
namespace tovik {

class Canvas;
class Audio;
class Storage;
class Clock;
class Random;
class Device;
class Analytics;
class Notifications;
class Log;
class ArtLibrary;
class DataFiles;

struct Services {
  Canvas* canvas = nullptr;
  Audio* audio = nullptr;
  Storage* storage = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
  Device* device = nullptr;
  Analytics* analytics = nullptr;
  Notifications* notifications = nullptr;
  Log* log = nullptr;
  ArtLibrary* art = nullptr;
  DataFiles* data = nullptr;  // the read-only data (players.csv, tables, art)
};

}  // namespace tovik
