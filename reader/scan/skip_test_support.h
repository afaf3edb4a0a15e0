// Test support for the skipping readers: what reading with skips may give,
// against reading one piece at a time.
#pragma once

#include <string>
#include <vector>

namespace gamrec {

// Whether `read` holds pieces of `all` in order, among them every piece for
// which `matters` holds: nothing that matters was passed over, nothing was
// made up.
template <typename Matters>
bool keepsWhatMatters(const std::vector<std::string>& all, const std::vector<std::string>& read,
                      Matters matters) {
  size_t next = 0;
  for (const std::string& piece : read) {
    for (; next < all.size() && all[next] != piece; ++next)
      if (matters(all[next])) return false;
    if (next == all.size()) return false;
    ++next;
  }
  for (; next < all.size(); ++next)
    if (matters(all[next])) return false;
  return true;
}

}  // namespace gamrec
