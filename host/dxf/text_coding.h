// Texts as they stand in a file. A value is one line, so control characters are written as "^J"
// and the like, and a caret as "^ ". What the encoding lacks is written as "\U+20AC".

#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

namespace host::dxf {

// A text that is too long for a line goes on in another group of the same code. Each piece but
// the last nearly fills its line and ends in this mark, which no encoded text holds.
inline constexpr std::string_view kContinuationMark = "^+";
inline constexpr std::size_t kShortestContinuedLine = 240;

struct TextEncoding {
    bool utf8 = true;  // bytes that are not valid UTF-8 are still taken by the code page
    int codePage = 1252;
};

QString DecodeText(std::string_view bytes, const TextEncoding& encoding);

// Appends one character, or surrogate pair, from the start of `text` and answers what remains.
// Without `utf8` the code page is Windows-1252.
QStringView EncodeCharacter(QStringView text, bool utf8, std::string& bytes);

}  // namespace host::dxf
