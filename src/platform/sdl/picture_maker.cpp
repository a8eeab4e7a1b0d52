#include "platform/sdl/picture_maker.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace tovik::sdl {

namespace {

void whiten(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) row[x] |= 0x00FFFFFFu;  // ARGB8888: keep the alpha, colour white
  }
}

bool allOpaque(const SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

SDL_Surface* newSurface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

constexpr double kBucketStep = 1.189207115002721;  // 2^(1/4)

// The SVG at the wanted size. The rasteriser keeps the picture's proportions and rounds its size
// up, leaving a part of a pixel empty at an edge; so it is made at the size step above the scale
// wanted, as the pictures were when a frame scaled them while drawing, and that whole picture is
// then brought to exactly the pixels wanted, as the scaled copy drew it.
SDL_Surface* rasterise(const RasterRequest& req) {
  double m = bucketScale(scaleBucket(std::max(req.w / std::max(req.svgW, 1.0), req.h / std::max(req.svgH, 1.0))));
  int rw = std::max(1, static_cast<int>(std::ceil(req.svgW * m)));
  int rh = std::max(1, static_cast<int>(std::ceil(req.svgH * m)));
  SDL_RWops* rw_ops = SDL_RWFromConstMem(req.svg.data(), static_cast<int>(req.svg.size()));
  SDL_Surface* raw = rw_ops ? IMG_LoadSizedSVG_RW(rw_ops, rw, rh) : nullptr;
  if (rw_ops) SDL_RWclose(rw_ops);
  if (!raw) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s || (s->w == req.w && s->h == req.h)) return s;
  SDL_Surface* out = newSurface(req.w, req.h);
  if (out) {
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    if (SDL_SoftStretchLinear(s, nullptr, out, nullptr) != 0) SDL_BlitScaled(s, nullptr, out, nullptr);
  }
  SDL_FreeSurface(s);
  return out;
}

}  // namespace

int scaleBucket(double scale) {
  if (!(scale > 0)) return 0;
  return static_cast<int>(std::ceil(std::log(scale) / std::log(kBucketStep) - 1e-9));
}

double bucketScale(int bucket) { return std::pow(kBucketStep, bucket); }

RasterJob::~RasterJob() {
  if (result) SDL_FreeSurface(result);
}

std::uint64_t PictureMaker::keyOf(const RasterRequest& req) {
  // What made the picture is part of its key: another rasteriser may draw it otherwise.
  const SDL_version* v = IMG_Linked_Version();
  std::string made = "nanosvg at a size step, stretched; " + std::to_string(v->major) + "." + std::to_string(v->minor) + "." +
                     std::to_string(v->patch) + "\n" + req.svg;
  return artcache::key(made, req.w, req.h);
}

SDL_Surface* PictureMaker::make(const RasterRequest& req, const ArtCache& cache, bool& opaque) {
  std::uint64_t k = keyOf(req);
  SDL_Surface* s = nullptr;
  if (auto bytes = cache.readBytes(k)) {
    auto head = artcache::readHeader(*bytes, k);
    if (head && head->w == req.w && head->h == req.h && (s = newSurface(req.w, req.h))) {
      if (artcache::unpack(*bytes, static_cast<std::uint32_t*>(s->pixels), s->pitch / 4)) {
        opaque = head->opaque;
      } else {
        SDL_FreeSurface(s);
        s = nullptr;
      }
    }
  }
  if (!s) {
    s = rasterise(req);
    if (!s) return nullptr;
    opaque = allOpaque(s);
    if (cache.enabled())
      cache.write(k, artcache::encode(k, s->w, s->h, opaque, static_cast<const std::uint32_t*>(s->pixels), s->pitch / 4));
  }
  if (req.silhouette) whiten(s);
  return s;
}

int PictureMaker::defaultWorkers() {
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  // The sound is being made on other threads at the same time, and the game runs on one more.
  return std::clamp(cores - 2, 1, 3);
}

PictureMaker::PictureMaker(ArtCache cache, int workers) : cache_(std::move(cache)) {
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

PictureMaker::~PictureMaker() {
  {
    std::lock_guard<std::mutex> lock(mu_);
    quit_ = true;
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
}

std::shared_ptr<RasterJob> PictureMaker::submit(RasterRequest req, Priority p, bool keepResult) {
  auto job = std::make_shared<RasterJob>(std::move(req), keepResult);
  if (workers_.empty()) {
    // No workers: made when first waited for (or never, when only the disk wanted it).
    if (p == Priority::Warm) return job;
  }
  {
    std::lock_guard<std::mutex> lock(mu_);
    (p == Priority::Now ? now_ : p == Priority::Ahead ? ahead_ : warm_).push_back(job);
  }
  wake_.notify_one();
  return job;
}

std::shared_ptr<RasterJob> PictureMaker::next() {
  for (auto* q : {&now_, &ahead_, &warm_}) {
    if (q->empty()) continue;
    auto job = q->front();
    q->pop_front();
    return job;
  }
  return nullptr;
}

void PictureMaker::run(RasterJob& job) {
  bool opaque = false;
  // Filling the disk cache: nothing to do for a picture it has.
  SDL_Surface* s = !job.keep && cache_.has(keyOf(job.req)) ? nullptr : make(job.req, cache_, opaque);
  if (s && !job.keep) {
    SDL_FreeSurface(s);
    s = nullptr;
  }
  {
    std::lock_guard<std::mutex> lock(mu_);
    job.result = s;
    job.opaque = opaque;
    job.state = RasterJob::State::Done;
    --running_;
  }
  finished_.notify_all();
}

void PictureMaker::work() {
  std::unique_lock<std::mutex> lock(mu_);
  while (true) {
    wake_.wait(lock, [this] { return quit_ || !now_.empty() || !ahead_.empty() || !warm_.empty(); });
    if (quit_) return;
    auto job = next();
    job->state = RasterJob::State::Running;
    ++running_;
    lock.unlock();
    run(*job);
    lock.lock();
  }
}

bool PictureMaker::cancel(const std::shared_ptr<RasterJob>& job) {
  std::lock_guard<std::mutex> lock(mu_);
  if (job->state != RasterJob::State::Queued) return false;
  for (auto* q : {&now_, &ahead_, &warm_}) q->erase(std::remove(q->begin(), q->end(), job), q->end());
  job->state = RasterJob::State::Done;
  return true;
}

void PictureMaker::wait(const std::shared_ptr<RasterJob>& job) {
  std::unique_lock<std::mutex> lock(mu_);
  if (job->state == RasterJob::State::Queued) {
    for (auto* q : {&now_, &ahead_, &warm_}) q->erase(std::remove(q->begin(), q->end(), job), q->end());
    job->state = RasterJob::State::Running;
    ++running_;
    lock.unlock();
    run(*job);
    return;
  }
  finished_.wait(lock, [&] { return job->state == RasterJob::State::Done; });
}

bool PictureMaker::waitUntil(const std::shared_ptr<RasterJob>& job, std::chrono::steady_clock::time_point until) {
  std::unique_lock<std::mutex> lock(mu_);
  return finished_.wait_until(lock, until, [&] { return job->state == RasterJob::State::Done; });
}

bool PictureMaker::done(const std::shared_ptr<RasterJob>& job) const {
  std::lock_guard<std::mutex> lock(mu_);
  return job->state == RasterJob::State::Done;
}

bool PictureMaker::idle() const {
  std::lock_guard<std::mutex> lock(mu_);
  return running_ == 0 && now_.empty() && ahead_.empty() && warm_.empty();
}

}  // namespace tovik::sdl
