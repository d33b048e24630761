#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One unit per character, so that lengths and positions are the pupil's.
using Text = std::u16string;
using TextView = std::u16string_view;

/// The Windows-1252 code of a character, or that of '?' if it has none.
int Asc(char16_t character);
/// The character of a Windows-1252 code. All 256 codes have one; others are clamped.
char16_t Chr(int code);

Text fromWindows1252(std::string_view bytes);
/// Empty if a character has no code.
std::optional<std::string> toWindows1252(TextView text);
Text fromUtf8(std::string_view bytes);
std::string toUtf8(TextView text);

/// Up to `count` characters from the 0-based position `from`; whatever is out of range is left out.
Text slice(TextView text, int from, int count = 1 << 30);
int length(TextView text);
bool contains(TextView text, TextView part);
/// A negative count gives the empty text.
Text repeated(char16_t character, int count);
/// Cut, or filled up on the right, to exactly `width` characters.
Text padded(TextView text, int width, char16_t filler = u' ');
/// Without its outer blanks (code 32 only: progress lines use the no-break space).
Text trimmed(TextView text);
Text replaced(TextView text, TextView part, TextView replacement);
std::vector<Text> split(TextView text, char16_t separator);
/// The lines of a text, whether CR LF, LF or CR ends them.
std::vector<Text> splitLines(TextView text);
Text join(std::span<const Text> parts, TextView separator);

bool isDigit(char16_t character);
/// Accented letters and ligatures included.
bool isLetter(char16_t character);
char16_t upper(char16_t character);
char16_t lower(char16_t character);
Text upper(TextView text);
Text lower(TextView text);

}  // namespace platform
