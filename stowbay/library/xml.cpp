#include "stowbay/library/xml.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include "stowbay/library/library.h"

namespace stowbay {
namespace {

// Two elements for each level of libraries, and a few around and inside them.
constexpr int kMaxDepth = 2 * kMaxLibraryDepth + 3;

// Makes a name of a digit for the length of the parsing.
constexpr QStringView kDigitPrefix = u"_digit";

QString WithLegalAttributeNames(const QString& text) {
    static const QRegularExpression tagOpening(R"(<[\w.-]++)");
    static const QRegularExpression attribute(R"(\s++([\w.:-]++)\s*+=\s*+(?:"[^"<]*+"|'[^'<]*+'))");
    constexpr auto kHere = QRegularExpression::AnchorAtOffsetMatchOption |
                           QRegularExpression::DontCheckSubjectStringMatchOption;

    QString legal;
    qsizetype copied = 0;
    for (auto tags = tagOpening.globalMatch(text); tags.hasNext();) {
        for (qsizetype at = tags.next().capturedEnd();;) {
            const auto next = attribute.match(text, at, QRegularExpression::NormalMatch, kHere);
            if (!next.hasMatch()) break;
            if (const qsizetype name = next.capturedStart(1); text[name].isDigit()) {
                legal.append(QStringView(text).sliced(copied, name - copied)).append(kDigitPrefix);
                copied = name;
            }
            at = next.capturedEnd();
        }
    }
    return legal.append(QStringView(text).sliced(copied));
}

XmlElement ReadElement(QXmlStreamReader& reader, int depth) {
    XmlElement element{reader.qualifiedName().toString()};
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        QStringView name = attribute.qualifiedName();
        if (name.startsWith(kDigitPrefix)) name = name.sliced(kDigitPrefix.size());
        element.attributes.emplace_back(name.toString(), attribute.value().toString());
    }
    if (depth > kMaxDepth) reader.raiseError();
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(ReadElement(reader, depth + 1));
        else if (reader.isCharacters())
            element.text += reader.text();
    }
    return element;
}

// XML has no way to write most control characters, and a file that held one could not be read.
QString Escaped(const QString& text, bool inAttribute) {
    QString escaped;
    for (const char32_t code : text.toUcs4()) {
        const bool legal =
            code == '\t' || code == '\n' || (code >= ' ' && code != 0xfffe && code != 0xffff);
        if (code == '<')
            escaped += "&lt;";
        else if (code == '>')
            escaped += "&gt;";
        else if (code == '&')
            escaped += "&amp;";
        else if (code == '\r')
            escaped += "&#13;";
        else if (code == '"' && inAttribute)
            escaped += "&quot;";
        else
            escaped += QChar::fromUcs4(legal ? code : char32_t(QChar::ReplacementCharacter));
    }
    return escaped;
}

void Write(const XmlElement& element, QString& out) {
    out += '<' + element.name;
    for (const auto& [name, value] : element.attributes)
        out += ' ' + name + "=\"" + Escaped(value, true) + '"';
    if (element.children.empty() && element.text.isEmpty()) {
        out += "/>\r\n";
        return;
    }
    out += element.children.empty() ? '>' + Escaped(element.text, false) : QString(">\r\n");
    for (const XmlElement& child : element.children) Write(child, out);
    out += "</" + element.name + ">\r\n";
}

}  // namespace

bool XmlToBool(QStringView text) {
    return text != u"0" && text.compare(u"false", Qt::CaseInsensitive) != 0;
}

QString XmlElement::Attribute(const QString& attribute) const {
    for (const auto& [key, value] : attributes)
        if (key == attribute) return value;
    return {};
}

const XmlElement* XmlCursor::Find(const char* name) {
    for (std::size_t i = m_next; m_parent && i < m_parent->children.size(); ++i) {
        if (m_parent->children[i].name != QLatin1String(name)) continue;
        m_next = i + 1;
        return &m_parent->children[i];
    }
    return nullptr;
}

std::optional<XmlElement> ParseXml(const QByteArray& bytes) {
    QStringDecoder decode(
        QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    const QString text = decode(bytes);
    // None of our files has a document type, and one could define entities without end.
    if (text.contains(u"<!DOCTYPE") || !text.isValidUtf16()) return {};

    QXmlStreamReader reader(WithLegalAttributeNames(text));
    reader.setNamespaceProcessing(false);
    if (!reader.readNextStartElement()) return {};
    XmlElement root = ReadElement(reader, 1);
    while (!reader.atEnd()) reader.readNext();
    if (reader.hasError()) return {};
    return root;
}

QString XmlText(const XmlElement& root) {
    QString text;
    Write(root, text);
    return text;
}

}  // namespace stowbay
