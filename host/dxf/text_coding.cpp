/*
 * Converts between the bytes of a file's values and QString, in both directions. DecodeText first
 * turns bytes into characters and only then resolves escapes and caret codes; EncodeCharacter does
 * the reverse, one character a call, so that its caller can break lines between calls. The two
 * have to change together, or texts will not come back as they were written.
 */
#include "host/dxf/text_coding.h"

#include <QStringDecoder>

#include <cstdio>

#include "support/code_page.h"

namespace host::dxf {
namespace {

constexpr QStringView kEscape = u"\\U+";
constexpr qsizetype kEscapeDigits = 4;
constexpr char16_t kCaretOffset = '@';  // "^J" is the character 'J' - '@'

QString FromCodePage(QByteArrayView bytes, int codePage) {
    // The default page has its own converter; that also serves for pages that Qt has no decoder
    // for.
    if (codePage != TextEncoding().codePage) {
        QStringDecoder decoder(("cp" + QByteArray::number(codePage)).constData());
        if (decoder.isValid()) return decoder(bytes);
    }
    return support::FromCp1252(bytes);
}

std::optional<QChar> EscapeAt(QStringView text) {
    if (!text.startsWith(kEscape) || text.size() < kEscape.size() + kEscapeDigits) return {};
    const QStringView digits = text.sliced(kEscape.size(), kEscapeDigits);
    bool valid = false;
    const ushort code = digits.toUShort(&valid, 16);
    // The number parser also accepts a sign or leading spaces, so "+041" would pass without this
    // test.
    if (!valid || !std::ranges::all_of(digits, [](QChar c) { return c.isLetterOrNumber(); }))
        return {};
    return QChar(code);
}

std::optional<QChar> CaretCodeAt(QStringView text) {
    if (text.size() < 2 || text[0] != u'^') return {};
    const char16_t next = text[1].unicode();
    if (next == ' ') return text[0];
    // Only '@' to '_' stand for codes, 0 to 31. "^J" is 0x4A - 0x40 = 10, a line feed.
    if (next < kCaretOffset || next >= kCaretOffset + ' ') return {};
    return QChar(next - kCaretOffset);
}

// What was resolved is not looked at again: "^ J" becomes "^J", not a line feed. Marks that begin
// no valid code stay as they are.
QString Unescaped(QStringView text) {
    QString plain;
    while (!text.isEmpty()) {
        const auto escaped = EscapeAt(text);
        const auto control = CaretCodeAt(text);
        plain += escaped.value_or(control.value_or(text.front()));
        text = text.sliced(escaped ? kEscape.size() + kEscapeDigits : control ? 2 : 1);
    }
    return plain;
}

void AppendEscape(QChar character, std::string& bytes) {
    char escape[sizeof "\\U+0000"];
    std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(character.unicode()));
    bytes += escape;
}

}  // namespace

QString DecodeText(std::string_view bytes, const TextEncoding& encoding) {
    const QByteArrayView view(bytes.data(), bytes.size());
    bool ascii = true;
    bool escapes = false;
    for (const char byte : bytes) {
        ascii &= static_cast<unsigned char>(byte) < 0x80;
        // Only a hint that Unescaped may have work. In some code pages such a byte can be the
        // second half of a character, which is why the decoded text is searched and not the bytes.
        escapes |= byte == '^' || byte == '\\';
    }
    const QString text = ascii ? QString::fromLatin1(view)
                         : encoding.utf8 && view.isValidUtf8()
                             ? QString::fromUtf8(view)
                             : FromCodePage(view, encoding.codePage);
    return escapes ? Unescaped(text) : text;
}

// `text` must not be empty.
QStringView EncodeCharacter(QStringView text, bool utf8, std::string& bytes) {
    const QChar character = text.front();
    const char16_t code = character.unicode();
    if (code < ' ' || code == '^') {
        bytes += {'^', static_cast<char>(code == '^' ? ' ' : code + kCaretOffset)};
    } else if (code < 0x80 && !(code == '\\' && EscapeAt(text))) {
        bytes += static_cast<char>(code);
    } else if (utf8 && character.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate()) {
        bytes += text.first(2).toUtf8().toStdString();
        return text.sliced(2);
    } else if (!character.isPrint() || code == '\\') {
        AppendEscape(character, bytes);
    } else {
        const QByteArray encoded = utf8 ? text.first(1).toUtf8() : support::ToCp1252(text.first(1));
        // A real question mark was written above as ASCII, so here "?" means that the character
        // has no place in the encoding.
        if (encoded == "?") {
            AppendEscape(character, bytes);
        } else {
            bytes += encoded.toStdString();
        }
    }
    return text.sliced(1);
}

}  // namespace host::dxf
