// The bytes of an ASCII DXF file as a stream of groups.

#pragma once

#include <QByteArrayView>

#include <exception>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/drawing/dxf_filer.h"
#include "host/dxf/text_coding.h"

namespace host::dxf {

// Thrown for a file that cannot be understood.
class Damage : public std::exception {
public:
    Damage(qsizetype atLine, const QString& why)
        : line(atLine), reason(why), m_what(why.toStdString()) {}

    const char* what() const noexcept override { return m_what.c_str(); }

    qsizetype line;
    QString reason;

private:
    std::string m_what;  // the reason, as the standard library's handlers show it
};

// "the file ends too early", for bytes that stop inside a group or before the end of a section.
Damage EndsTooEarly(qsizetype atLine);

class GroupReader {
public:
    // The bytes must outlive the reader.
    explicit GroupReader(QByteArrayView bytes);

    // None at the end of the bytes. Comments are passed over. The encoding of texts follows the
    // header's variables as they go by.
    std::optional<DxfGroup> Next();
    // The same, made at the end of `groups`; false at the end of the bytes.
    bool Next(DxfGroups& groups);

    qsizetype Line() const { return m_line; }  // the last one that was read
    // Where the next line begins, and the bytes from there.
    qsizetype Offset() const { return qsizetype(m_bytes.size() - m_rest.size()); }
    std::string_view Rest() const { return m_rest; }

    // Readers of about `count` stretches of about equal length of what is left to read, in file
    // order. Each begins with a group of code 0 and reads on to the end of the bytes, but its
    // stretch ends where the next one's begins. They decode texts as this one does now, but
    // do not share its names.
    std::vector<GroupReader> Split(qsizetype count) const;
    // Whether a reader that Split() made where this one stands would read on as this one does:
    // it decodes as `other` does, no header variable that says how texts are coded waits for its
    // value, and the cut end of no MTEXT is carried.
    bool ReadsOnLike(const GroupReader& other) const;

private:
    GroupReader From(std::size_t offset, qsizetype line) const;
    template <class Make>
    bool Read(Make make);
    std::string_view TakeLine();
    int ParseCode(std::string_view line) const;
    double ParseReal(std::string_view line) const;
    std::int64_t ParseInteger(std::string_view line) const;
    QString ParseText(int code, std::string_view line);
    const QString& SharedName(std::string_view line);
    bool Continues(int code, std::string_view line) const;
    std::string_view CarryCutEnd(int code, std::string_view line);
    void FollowHeader(int code, const QString& text);

    std::string_view m_bytes;
    std::string_view m_rest;
    qsizetype m_line = 0;
    TextEncoding m_encoding;
    QString m_variable;
    bool m_inMText = false;
    // The end of a chunk of an MTEXT that was cut inside a character, which the next text of the
    // MTEXT begins with.
    std::string m_carried;
    // Types, layers, applications and the handles that entities point at repeat by the thousand:
    // they share their texts.
    std::unordered_map<std::string_view, QString> m_names;
};

}  // namespace host::dxf
