#include "platform/backup_names.h"

#include <string_view>

#include "platform/files.h"

namespace gamrec {

namespace {

// The number of a numbered backup of `file` (folded), without leading zeros;
// "" when `name` is none.
std::string backupNumber(std::string_view folded, const std::string& name) {
  const std::string key = foldCase(name);
  if (key.size() < folded.size() + 4 || !key.starts_with(folded) ||
      !key.substr(folded.size()).starts_with(".~") || !key.ends_with('~'))
    return "";
  const std::string digits = key.substr(folded.size() + 2, key.size() - folded.size() - 3);
  if (digits.find_first_not_of("0123456789") != std::string::npos) return "";
  const size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

// A decimal number one above `number`, in digits of any length.
std::string nextNumber(std::string number) {
  for (size_t i = number.size(); i-- > 0;) {
    if (number[i] != '9') {
      ++number[i];
      return number;
    }
    number[i] = '0';
  }
  return "1" + number;
}

}  // namespace

std::string backupName(const std::string& file, const BackupRule& rule,
                       const std::vector<std::string>& names) {
  if (rule.kind == BackupRule::Kind::kNone) return "";
  // The highest number there, compared by length first, then digit by digit.
  const std::string folded = foldCase(file);
  std::string highest;
  for (const std::string& name : names) {
    const std::string number = backupNumber(folded, name);
    if (number.empty()) continue;
    if (highest.empty() || number.size() > highest.size() ||
        (number.size() == highest.size() && number > highest))
      highest = number;
  }
  const bool numbered = rule.kind == BackupRule::Kind::kNumbered ||
                        (rule.kind == BackupRule::Kind::kExisting && !highest.empty());
  if (numbered) return file + ".~" + nextNumber(highest.empty() ? "0" : highest) + "~";
  return matchName(file + rule.suffix, names).value_or(file + rule.suffix);
}

}  // namespace gamrec
