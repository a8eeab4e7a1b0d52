/*
 * Edits the typed text and passes only accepted addresses to launchBrowser; a refused one leaves
 * lastUrl_ unchanged.
 */
#include "platform/device.h"

#include "platform/utf8.h"

namespace tovik {

void Device::backspace() {
  typed_ = utf8DropLast(typed_);
}

bool Device::isWebAddress(const std::string& url) {
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  if (!(starts("http://") || starts("https://"))) return false;
  // Read as unsigned, bytes from 0x80 up do not compare as negative and pass the control-character
  // test.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
  }
  return url.size() > 8;
}

bool Device::openUrl(const std::string& url, bool newWindow) {
  if (!isWebAddress(url)) return false;
  lastUrl_ = url;
  launchBrowser(url, newWindow);
  return true;
}

}  // namespace tovik
