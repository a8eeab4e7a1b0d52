#pragma once
// Pictures made from the art's SVG text at the exact pixel size they are drawn at, on a few worker
// threads: from the disk cache when it holds them, else rasterised (and then kept there). What a
// frame needs now goes before what is loaded ahead, and that before filling the disk cache.
#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/art_cache.h"

namespace tovik::sdl {

// The size bucket of a picture scale: scales are rounded up to steps of 2^(1/4). A sprite whose
// size changes from frame to frame is drawn scaled from one, and a picture is rasterised at one
// before it is brought to its pixel size.
int scaleBucket(double scale);
double bucketScale(int bucket);

struct RasterRequest {
  std::string svg;
  double svgW = 0, svgH = 0;  // the picture's own size (the SVG's width and height)
  int w = 1, h = 1;           // the pixel size wanted
  bool silhouette = false;    // the shape in white, its coverage kept
};

struct RasterJob {
  enum class State { Queued, Running, Done };
  explicit RasterJob(RasterRequest r, bool keepResult) : req(std::move(r)), keep(keepResult) {}
  ~RasterJob();
  RasterJob(const RasterJob&) = delete;
  RasterJob& operator=(const RasterJob&) = delete;

  RasterRequest req;
  bool keep;  // false: only the disk cache is filled
  // Set once the job is done (under the maker's lock, then read by the one thread that waited).
  SDL_Surface* result = nullptr;  // ARGB8888, w x h; null when the SVG could not be read
  bool opaque = false;
  State state = State::Queued;
};

class PictureMaker {
public:
  enum class Priority { Now, Ahead, Warm };

  // workers 0: everything is made on the calling thread.
  PictureMaker(ArtCache cache, int workers);
  ~PictureMaker();
  PictureMaker(const PictureMaker&) = delete;
  PictureMaker& operator=(const PictureMaker&) = delete;

  std::shared_ptr<RasterJob> submit(RasterRequest req, Priority p, bool keepResult = true);
  // Until the job is done; made on this thread when no worker has taken it yet.
  void wait(const std::shared_ptr<RasterJob>& job);
  // Until the job is done or the time has come (false then); made by the workers only.
  bool waitUntil(const std::shared_ptr<RasterJob>& job, std::chrono::steady_clock::time_point until);
  bool done(const std::shared_ptr<RasterJob>& job) const;
  // Drops a job no worker has taken; false when it is already being made or done.
  bool cancel(const std::shared_ptr<RasterJob>& job);
  // Nothing waiting and nothing being made.
  bool idle() const;
  int workers() const { return static_cast<int>(workers_.size()); }
  const ArtCache& cache() const { return cache_; }

  // The picture a request gives, made on this thread: from the cache, else rasterised (and kept
  // in the cache). Null when the SVG cannot be read.
  static SDL_Surface* make(const RasterRequest& req, const ArtCache& cache, bool& opaque);
  // The cache key of a request (its silhouette aside: that is made after).
  static std::uint64_t keyOf(const RasterRequest& req);
  static int defaultWorkers();

private:
  void work();
  void run(RasterJob& job);
  std::shared_ptr<RasterJob> next();

  ArtCache cache_;
  mutable std::mutex mu_;
  std::condition_variable wake_, finished_;
  std::deque<std::shared_ptr<RasterJob>> now_, ahead_, warm_;
  int running_ = 0;
  bool quit_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace tovik::sdl
