/*
 * Works on bare name lists that the caller supplies and opens no files itself. Names lose one
 * ".sum" ending before they are compared, and a name that is looked up is also cut to eight
 * characters. Pattern expansion tests those bases with a backtracking wildcard match, while the
 * hints for a missing summary rank them by edit distance from the cut name. Both compare letters
 * without regard to case but return names in the case the folder gives them.
 */
#include "driver/summary_lookup.h"

#include <algorithm>
#include <utility>

#include "record/ascii.h"
#include "textio/text.h"

namespace gamrec {

namespace {

constexpr long kNameLength = 8;
constexpr size_t kMostShown = 5;

std::string withoutSum(std::string text) {
  if (lower(right(text, 4)) == ".sum") text.resize(text.size() - 4);
  return text;
}

// Edits (a character typed, left out, changed, or two swapped) that turn a into b.
size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      // The least of leaving out a character of a, typing one of b, or changing one, which is free
      // when the two are equal.
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      // A swap of neighbours costs one edit rather than two changes, so "deom2" is 1 from "demo2".
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

// Whether `name` is matched by the wildcards of `pattern`, a-z in either case.
bool wildcardMatch(std::string_view pattern, std::string_view name) {
  // The last `*` met and where its run was last tried to end: a mismatch
  // lets that run take one more character.
  size_t p = 0, n = 0, star = std::string_view::npos, starEnd = 0;
  while (n < name.size()) {
    // Tested before the literal comparison, because a name may itself hold a `*`, which must not
    // use up the pattern's wildcard.
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      starEnd = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || asciiLower(pattern[p]) == asciiLower(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      // Only the latest `*` needs retrying. With "*1" on "game11", the first 1 ends the pattern
      // too early, so the run grows to "game1" and the last 1 then matches.
      p = star + 1;
      n = ++starEnd;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

std::vector<std::string> expandGamePatterns(const std::vector<std::string>& games,
                                            const std::vector<std::string>& names,
                                            std::string& unmatched) {
  std::vector<std::string> expanded;
  for (const std::string& game : games) {
    if (game.find_first_of("*?") == std::string::npos) {
      expanded.push_back(game);
      continue;
    }
    const std::string pattern = withoutSum(trimLeft(game));
    std::vector<std::string> matched;
    for (const std::string& name : names) {
      if (lower(right(name, 4)) != ".sum") continue;
      const std::string base = withoutSum(name);
      if (wildcardMatch(pattern, base)) matched.push_back(base);
    }
    // One failing pattern drops the games already gathered too. `unmatched` is written only here,
    // so the caller should pass it in empty.
    if (matched.empty()) {
      unmatched = game;
      return {};
    }
    // Sorted within one pattern only: the order of the arguments stays, and a game matched by two
    // patterns appears twice.
    std::sort(matched.begin(), matched.end());
    expanded.insert(expanded.end(), matched.begin(), matched.end());
  }
  return expanded;
}

std::string gameNameFrom(std::string text) {
  // The ending goes before the cut: cutting "abcdef.sum" first would leave "abcdef.s".
  return left(withoutSum(std::move(text)), kNameLength);
}

std::vector<std::string> missingSummaryNotes(const std::string& folder,
                                             const std::vector<std::string>& names,
                                             const std::string& given) {
  const std::string uncut = withoutSum(given);
  const std::string gameName = left(uncut, kNameLength);
  std::vector<std::string> notes{"no file in " + visibleBytes(folder) + " is named " +
                                 visibleBytes(gameName) + ".sum in any letter case"};
  if (static_cast<long>(uncut.size()) > kNameLength)
    notes.push_back("game names are cut to 8 characters: " + visibleBytes(uncut) + " became " +
                    visibleBytes(gameName));

  // The summaries there, the closest first.
  std::vector<std::pair<size_t, std::string>> close;
  std::vector<std::string> renames;
  bool anySummary = false;
  const std::string key = lower(gameName);
  for (const std::string& name : names) {
    if (lower(right(name, 4)) != ".sum") continue;
    anySummary = true;
    const std::string base = withoutSum(name);
    // An empty key would be within one edit of any one-letter name. `anySummary` is already set,
    // so the last note stays right.
    if (key.empty()) continue;
    if (static_cast<long>(base.size()) > kNameLength && lower(left(base, kNameLength)) == key) {
      close.emplace_back(0, name);
      renames.push_back(visibleBytes(name) + " is never found under its long name: rename it to " +
                        visibleBytes(left(base, kNameLength) + right(name, 4)));
      continue;
    }
    const size_t distance = editDistance(key, lower(base));
    // Keys of up to four characters allow one edit, longer ones two: "demo123" is still close to
    // "demo2".
    if (distance <= (key.size() <= 4 ? 1u : 2u)) close.emplace_back(distance, name);
  }
  // Pairs sort by distance, then by name in byte order, so long names entered with 0 come first.
  std::sort(close.begin(), close.end());
  std::sort(renames.begin(), renames.end());
  if (!close.empty()) {
    std::string line = "summaries there with a close name:";
    for (size_t i = 0; i < close.size() && i < kMostShown; ++i)
      line += (i == 0 ? " " : ", ") + visibleBytes(close[i].second);
    notes.push_back(line);
  } else if (!anySummary) {
    notes.push_back("no file there ends in .sum");
  }
  notes.insert(notes.end(), renames.begin(), renames.end());
  return notes;
}

}  // namespace gamrec
