/*
 * Converts between 16-bit text and the bytes of Windows-1252 or UTF-8, and cuts, searches and
 * changes such text. One constant table serves Asc, Chr and both Windows-1252 conversions; a pair
 * of letter strings serves upper, lower and isLetter. The functions keep no state and return new
 * values, so they can be called in any order.
 */
#include "platform/base/text.h"

#include <algorithm>

namespace platform {
namespace {

// Codes 128 to 159. The five that Windows leaves undefined stand for themselves.
constexpr TextView kHighCodes = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// Place and code differ by exactly 128, so one character too few would shift the codes after it
// and let Chr index past the end.
static_assert(kHighCodes.size() == 32);

// Case is changed by position: a letter's counterpart stands at the same index in the other
// string, so additions go into both at the same place.
constexpr TextView kSmall = u"abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïñòóôõöøùúûüýÿœ";
constexpr TextView kCapital = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝŸŒ";
static_assert(kSmall.size() == kCapital.size());

// Outside 128 to 159 the code equals the Unicode value. Within the table '€' is at place 0 and
// gives 128, 'Ÿ' at place 31 and gives 159.
std::optional<int> codeOf(char16_t character) {
  if (character < 128 || (character >= 160 && character < 256)) return character;
  const auto place = kHighCodes.find(character);
  if (place == TextView::npos) return std::nullopt;
  return 128 + static_cast<int>(place);
}

char16_t translated(char16_t character, TextView from, TextView to) {
  const auto place = from.find(character);
  return place == TextView::npos ? character : to[place];
}

}  // namespace

int Asc(char16_t character) {
  return codeOf(character).value_or('?');
}

char16_t Chr(int code) {
  code = std::clamp(code, 0, 255);
  return code >= 128 && code < 160 ? kHighCodes[code - 128] : static_cast<char16_t>(code);
}

Text fromWindows1252(std::string_view bytes) {
  Text text;
  text.reserve(bytes.size());
  // A plain char may be signed: without the cast, byte 0xE9 would arrive as -23 and be clamped to
  // 0.
  for (const char byte : bytes) text += Chr(static_cast<unsigned char>(byte));
  return text;
}

std::optional<std::string> toWindows1252(TextView text) {
  std::string bytes;
  for (const char16_t character : text) {
    const auto code = codeOf(character);
    if (!code) return std::nullopt;
    bytes += static_cast<char>(*code);
  }
  return bytes;
}

Text fromUtf8(std::string_view bytes) {
  // The bounds test comes first, so a sequence cut off at the end falls through to the single-byte
  // case.
  const auto continues = [&](size_t i) { return i < bytes.size() && (bytes[i] & 0xC0) == 0x80; };
  Text text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const int lead = static_cast<unsigned char>(bytes[i]);
    if ((lead & 0xE0) == 0xC0 && continues(i + 1)) {
      text += static_cast<char16_t>((lead & 0x1F) << 6 | (bytes[i + 1] & 0x3F));
      i += 1;
    } else if ((lead & 0xF0) == 0xE0 && continues(i + 1) && continues(i + 2)) {
      text += static_cast<char16_t>((lead & 0x0F) << 12 | (bytes[i + 1] & 0x3F) << 6 |
                                    (bytes[i + 2] & 0x3F));
      i += 2;
    } else {
      text += Chr(lead);  // ASCII, or a file name copied as it was from an older system.
    }
  }
  return text;
}

std::string toUtf8(TextView text) {
  std::string bytes;
  for (const char16_t character : text) {
    if (character < 0x80) {
      bytes += static_cast<char>(character);
      continue;
    }
    if (character < 0x800) {
      bytes += static_cast<char>(0xC0 | character >> 6);
    } else {
      bytes += static_cast<char>(0xE0 | character >> 12);
      bytes += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    }
    bytes += static_cast<char>(0x80 | (character & 0x3F));
  }
  return bytes;
}

Text slice(TextView text, int from, int count) {
  const long long size = length(text);
  const long long begin = std::clamp<long long>(from, 0, size);
  // Computed in 64 bits, since a large from plus the default count would overflow an int. From -2,
  // a count of 5 leaves the first 3 characters; a negative count leaves none.
  const long long end = std::clamp(static_cast<long long>(from) + count, begin, size);
  return Text(text.substr(begin, end - begin));
}

int length(TextView text) {
  return static_cast<int>(text.size());
}

bool contains(TextView text, TextView part) {
  return text.find(part) != TextView::npos;
}

Text repeated(char16_t character, int count) {
  return Text(std::max(count, 0), character);
}

Text padded(TextView text, int width, char16_t filler) {
  return slice(text, 0, width) + repeated(filler, width - length(text));
}

Text trimmed(TextView text) {
  const auto begin = text.find_first_not_of(u' ');
  if (begin == TextView::npos) return {};
  return Text(text.substr(begin, text.find_last_not_of(u' ') + 1 - begin));
}

Text replaced(TextView text, TextView part, TextView replacement) {
  Text result;
  // An empty part would be found at place 0 for ever, hence the test. Replacements are not
  // searched again: 'aa' to 'a' turns 'aaa' into 'aa'.
  for (size_t place = 0; !part.empty() && (place = text.find(part)) != TextView::npos;) {
    result.append(text.substr(0, place)).append(replacement);
    text.remove_prefix(place + part.size());
  }
  return result.append(text);
}

std::vector<Text> split(TextView text, char16_t separator) {
  std::vector<Text> parts(1);
  for (const char16_t character : text) {
    if (character == separator) {
      parts.emplace_back();
    } else {
      parts.back() += character;
    }
  }
  return parts;
}

std::vector<Text> splitLines(TextView text) {
  // CR LF must go first, or its CR would become a second line end and add an empty line.
  return split(replaced(replaced(text, u"\r\n", u"\n"), u"\r", u"\n"), u'\n');
}

Text join(std::span<const Text> parts, TextView separator) {
  Text text;
  for (const Text& part : parts) {
    if (&part != parts.data()) text += separator;
    text += part;
  }
  return text;
}

bool isDigit(char16_t character) {
  return character >= u'0' && character <= u'9';
}

bool isLetter(char16_t character) {
  return upper(character) != lower(character);
}

char16_t upper(char16_t character) {
  return translated(character, kSmall, kCapital);
}

char16_t lower(char16_t character) {
  return translated(character, kCapital, kSmall);
}

Text upper(TextView text) {
  Text result(text);
  for (char16_t& character : result) character = upper(character);
  return result;
}

Text lower(TextView text) {
  Text result(text);
  for (char16_t& character : result) character = lower(character);
  return result;
}

}  // namespace platform
