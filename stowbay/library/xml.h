// The XML of the settings and set files as a small tree. They have no declaration and no
// indentation, and may name an attribute by a digit, which XML itself does not allow.

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/number_text.h"

namespace stowbay {

// Only "0" and "false", in any letter case, are false.
bool XmlToBool(QStringView text);

template <typename T>
QString ToXmlText(const T& value) {
    constexpr int kDecimals = 6;
    if constexpr (std::is_floating_point_v<T>) {
        return support::FixedText(value, kDecimals);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return QString::number(int(value));
    } else {
        return value;
    }
}

template <typename T>
void FromXmlText(const QString& text, T& value) {
    if constexpr (std::is_same_v<T, QString>) {
        value = text;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = XmlToBool(text);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = support::LeadingReal(text);
    } else {
        value = T(support::LeadingInt(text));
    }
}

struct XmlElement {
    QString name;
    QString text;
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<XmlElement> children;

    // The new child, which stays where it is until the next one is added.
    template <typename T = QString>
    XmlElement& Add(const char* childName, const T& value = {}) {
        return children.emplace_back(XmlElement{childName, ToXmlText(value)});
    }

    QString Attribute(const QString& attribute) const;  // empty when it is missing
};

// Finds an element's children, each behind the one found before it.
class XmlCursor {
public:
    explicit XmlCursor(const XmlElement* parent) : m_parent(parent) {}  // null has no children

    const XmlElement* Find(const char* name);

    // Leaves `value` alone when the child is not found.
    template <typename T>
    bool Read(const char* name, T& value) {
        const XmlElement* child = Find(name);
        if (child) FromXmlText(child->text, value);
        return child != nullptr;
    }

private:
    const XmlElement* m_parent;
    std::size_t m_next = 0;
};

// The root element; nothing when the text is not well-formed or nests absurdly deep.
std::optional<XmlElement> ParseXml(const QByteArray& bytes);

QString XmlText(const XmlElement& root);

}  // namespace stowbay
