#include "recordfile/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "recordfile/layout.h"
#include "textio/number_text.h"
#include "textio/text.h"

namespace gamrec {

namespace {

using Json = nlohmann::ordered_json;

// Each byte as the character of the same number, in UTF-8.
Json textOf(std::string_view bytes) {
  std::string utf8;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

// The value the printed number shows: whole values as integers, others as the
// decimal the number text writes.
Json numberOf(float x) {
  const std::string text = numberText(x);
  const double shownValue = std::stod(text);
  if (shownValue == std::floor(shownValue) && std::fabs(shownValue) < 1e15)
    return static_cast<long long>(shownValue);
  return shownValue;
}

// Builds the JSON object from the layout's values, each where the JSON keeps it.
class JsonWriter : public ShowingVisitor {
 public:
  explicit JsonWriter(const GameRecord& r) : r_(r) {}

  Json json;

  void list(std::string_view key) { json[std::string(key)] = Json::array(); }

  template <typename V>
  void text(const V& value, const LayoutItem& item) {
    put(item, textOf(valueOf(value)));
  }
  template <typename V>
  void shortText(const V& value, size_t, const LayoutItem& item) {
    text(value, item);
  }
  template <typename V>
  void number(const V& value, const LayoutItem& item) {
    put(item, numberOf(valueOf(value)));
  }
  // A flag is a value; a count is the length of its list, and each power's
  // count of players opens the list of its players.
  template <typename V>
  void count(const V& value, const LayoutItem& item, bool isCount) {
    if (!isCount) json[std::string(item.key)] = valueOf(value);
    if (item.of == LayoutItem::Of::kPower) json["players"].push_back(Json::array());
  }

  // Each field of the line by its key; a field padded to its columns without
  // the padding.
  void compoundLine(const CompoundLine& line, const GameRecord& r) {
    const bool alone = !line.alone.empty() && r.*line.parts.front().text == line.alone;
    for (const LinePart& part : line.parts) {
      if (part.form == LinePart::Form::kMark) continue;
      if (part.form == LinePart::Form::kNumber) {
        json[std::string(part.key)] = numberOf(r.*part.number);
      } else {
        const std::string& text = r.*part.text;
        json[std::string(part.key)] =
            textOf(part.form == LinePart::Form::kPadded ? trimRight(text) : text);
      }
      if (alone) break;
    }
  }
  // The number of powers, which the later lists run over, follows the settings.
  void learnPowerNames(const GameRecord& r) { json["powerCount"] = r.powerCount; }
  template <typename V>
  void outcomeLine(const V& outcome, const GameRecord&, const LayoutItem& item) {
    put(item, textOf(valueOf(outcome)));
  }

 private:
  // The object of entry i of a list, added when it is not there yet.
  static Json& entry(Json& list, long i) {
    while (static_cast<long>(list.size()) < i) list.push_back(Json::object());
    return list[static_cast<size_t>(i - 1)];
  }

  void put(const LayoutItem& item, Json value) {
    using Of = LayoutItem::Of;
    const std::string key(item.key);
    const auto k = static_cast<size_t>(item.k - 1);
    switch (item.of) {
      case Of::kRecord:
        json[key] = std::move(value);
        // The tag that ends every outcome line, the same on each, follows the
        // result line.
        if (key == "resultLine") {
          const LinePart& tag = kOutcomeLine.parts.back();
          json[std::string(tag.key)] = textOf(r_.*tag.text);
        }
        break;
      case Of::kPower:
        if (key == "powerPoints")
          json[key].push_back(std::move(value));
        else
          entry(json["powers"], item.p)[key] = std::move(value);
        break;
      case Of::kPosition:
        if (item.p == 1) json[key].push_back(Json::array());
        json[key][k].push_back(std::move(value));
        break;
      case Of::kMaster:
        entry(json["masters"], item.k)[key] = std::move(value);
        break;
      case Of::kPlayer:
        entry(json["players"][static_cast<size_t>(item.p - 1)], item.k)[key] = std::move(value);
        break;
      case Of::kChartRow:
        json["chart"].push_back({{key, std::move(value)}, {"centreCounts", Json::array()}});
        break;
      case Of::kRowPower:
        json["chart"][k][key].push_back(std::move(value));
        break;
    }
  }

  const GameRecord& r_;
};

}  // namespace

std::string recordJson(const GameRecord& r) {
  JsonWriter writer(r);
  walkRecordLayout(r, writer);
  return writer.json.dump(2, ' ', true) + "\n";
}

}  // namespace gamrec
