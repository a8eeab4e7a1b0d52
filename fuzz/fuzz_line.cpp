// One-line files (due times, counters): the line and the number read from it, whatever the bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/storage.h"
#include "platform/value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string line = tovik::Storage::firstLine(bytes);
  if (line.find('\n') != std::string::npos) std::abort();
  if (bytes.compare(0, line.size(), line) != 0) std::abort();
  if (!std::isfinite(tovik::textToNumber(line))) std::abort();
  // What the writer puts down ("<line>\n") reads back as the line.
  const bool endsInCr = !line.empty() && line.back() == '\r';  // from "...\r\r\n"
  if (!endsInCr && tovik::Storage::firstLine(line + "\n") != line) std::abort();
  return 0;
}
