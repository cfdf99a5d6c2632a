// A large file is taken apart in chunks on several threads. Cut at any record, it gives the same
// sections, records, groups and lines as one thread reading it whole, and the same damage at the
// same line; whatever a chunk would read otherwise is read again by one thread.

#include "host/dxf/records.h"

#include <QDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "host/dxf/group_codes.h"
#include "host/dxf/group_reader.h"
#include "tests/harness/files.h"

namespace {

using namespace host::dxf;

constexpr qsizetype kOneThread = qsizetype(1) << 40;
// From a chunk at every record to one every few dozen.
constexpr qsizetype kChunkBytes[] = {1, 29, 300, 2000};

bool Same(const Section& one, const Section& other) {
    return one.groups == other.groups &&
           std::ranges::equal(one.records, other.records, [](const Record& a, const Record& b) {
               return a.type == b.type && a.line == b.line &&
                      std::ranges::equal(a.groups, b.groups);
           });
}

// The sections, or the line and reason of the damage.
struct Parse {
    Sections sections;
    std::optional<std::pair<qsizetype, QString>> damage;

    bool operator==(const Parse& other) const {
        return damage == other.damage &&
               std::ranges::equal(sections, other.sections, [](const auto& a, const auto& b) {
                   return a.first == b.first && Same(a.second, b.second);
               });
    }
};

Parse Parsed(const QByteArray& bytes, qsizetype chunkBytes) {
    try {
        return {ParseSections(bytes, chunkBytes), {}};
    } catch (const Damage& damage) {
        return {{}, std::pair(damage.line, damage.reason)};
    }
}

void ExpectSameInChunks(const QByteArray& bytes, const std::string& what) {
    const Parse whole = Parsed(bytes, kOneThread);
    for (const qsizetype chunkBytes : kChunkBytes)
        EXPECT_TRUE(Parsed(bytes, chunkBytes) == whole) << what << " in chunks of " << chunkBytes;
}

QByteArray Fixture(const QString& name) {
    return harness::ReadFile(harness::SourcePath("tests/dxf/drawings/" + name));
}

QStringList Fixtures() {
    return QDir(harness::SourcePath("tests/dxf/drawings")).entryList({"*.dxf"});
}

QByteArray Drawing(const QByteArray& header, const QByteArray& entities) {
    return "0\nSECTION\n2\nHEADER\n" + header + "0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\n" +
           "LAYER\n0\nLAYER\n2\n0\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities +
           "0\nENDSEC\n0\nEOF\n";
}

QByteArray Text(const QByteArray& value) {
    return "0\nTEXT\n5\n1F\n330\n1A\n8\n0\n10\n1.0\n20\n2.0\n30\n0.0\n40\n2.5\n1\n" + value + '\n';
}

TEST(Records, AreTheSameInChunksForEveryDrawing) {
    ASSERT_FALSE(Fixtures().empty());
    for (const QString& name : Fixtures()) ExpectSameInChunks(Fixture(name), name.toStdString());
}

// Cut at every byte, the rest after the header is cut at every record, each on the line that one
// reader counts for it.
TEST(Records, ChunksBeginAtARecordOnItsLine) {
    const QByteArray bytes = Fixture("unnumbered_viewports.dxf");
    GroupReader header(bytes);
    while (header.Next()->Text() != u"ENDSEC") {
    }
    std::map<qsizetype, qsizetype> typeLines;  // by offset
    GroupReader whole = header;
    for (qsizetype offset = whole.Offset(); const auto group = whole.Next();
         offset = whole.Offset()) {
        if (group->code == kTypeCode) typeLines[offset] = whole.Line();
    }
    std::map<qsizetype, qsizetype> chunkLines;
    for (GroupReader reader : header.Split(qsizetype(header.Rest().size()))) {
        const qsizetype offset = reader.Offset();
        EXPECT_EQ(reader.Next()->code, kTypeCode);
        chunkLines[offset] = reader.Line();
    }
    EXPECT_GT(chunkLines.size(), 20U);
    EXPECT_EQ(chunkLines, typeLines);
}

// What a chunk alone would read otherwise, and what one thread reads of it.
TEST(Records, AreTheSameInChunksWhereAChunkCannotTell) {
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a variable in the entities that changes the code page",
         Drawing("9\n$ACADVER\n1\nAC1015\n", Text("\xC0\xC1") +
                                                 "0\nPOINT\n9\n$DWGCODEPAGE\n3\nANSI_1251\n" +
                                                 Text("\xC0\xC1") + Text("\xC2"))},
        {"a variable of the header whose value is no text",
         Drawing("9\n$DWGCODEPAGE\n70\n1\n", Text("\xC0") + Text("\xC1"))},
        {"a text that goes on in the next line",
         Drawing("", Text(QByteArray(300, 'Y') + "^+") + "1\nrest\n0\nPOINT\n")},
        {"the entities in two sections",
         Drawing("", Text("A") + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n999\nagain\n" + Text("B"))},
        {"a section after the end", Drawing("", Text("A") + "0\nEOF\n0\nSECTION\n2\nX\n1\nY\n")},
        {"a section without an end", Drawing("", Text("A") + "0\nSECTION\n2\nX\n" + Text("B"))},
        {"a record without a type", Drawing("", Text("A") + "0\n\n" + Text("B"))},
        {"groups between sections", Drawing("", Text("A") + "0\nENDSEC\n1\nA\n0\nSECTION\n")},
        {"no end of the file", Drawing("", Text("A")).chopped(9)},
    };
    for (const auto& [what, bytes] : cases) ExpectSameInChunks(bytes, what);

    const Sections sections = ParseSections(cases[0].bytes, 1);
    const Section& entities = sections.at("ENTITIES");
    EXPECT_EQ(FindGroup(entities.records[0].groups, 1).Text(), u"\u00C0\u00C1");
    EXPECT_EQ(FindGroup(entities.records[2].groups, 1).Text(), u"\u0410\u0411");
    EXPECT_EQ(FindGroup(entities.records[3].groups, 1).Text(), u"\u0412");
}

TEST(Records, AreDamagedAtTheSameLineInChunks) {
    const QByteArrayList noise{"0",       "9",   "1",      "2",   "",  "x",
                               "SECTION", "EOF", "ENDSEC", "1e9", "^", "$DWGCODEPAGE"};
    std::mt19937 random(7);
    for (const QString& name : Fixtures()) {
        const QByteArray whole = Fixture(name);
        const QByteArrayList lines = whole.split('\n');
        for (int round = 0; round < 12; ++round) {
            QByteArrayList garbled = lines;
            for (int i = 0; i < 3; ++i)
                garbled[random() % lines.size()] = noise[random() % noise.size()];
            ExpectSameInChunks(garbled.join('\n'), name.toStdString() + " garbled");
            ExpectSameInChunks(whole.left(random() % whole.size()), name.toStdString() + " cut");
        }
    }
}

// A header that changes the encoding with a name forgets the names decoded before, that one among
// them.
TEST(Records, AHeaderNameThatChangesTheEncodingStays) {
    const Sections sections =
        ParseSections("0\nSECTION\n2\nHEADER\n9\n$DWGCODEPAGE\n2\nANSI_1251\n0\nENDSEC\n0\nEOF\n");
    EXPECT_EQ(VariableText(sections.at("HEADER").groups, u"$DWGCODEPAGE"), u"ANSI_1251");
}

}  // namespace
