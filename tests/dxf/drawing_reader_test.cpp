// Entities read on several threads make the drawing that one thread makes of the same sections:
// every byte written of it is the same, and a damaged drawing gives the same first damage at the
// same line.

#include "host/dxf/drawing_reader.h"

#include <QBuffer>
#include <QDir>
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "host/drawing/block.h"
#include "host/drawing/entities/line.h"
#include "host/drawing/entities/polyline.h"
#include "host/dxf/drawing_writer.h"
#include "host/dxf/group_reader.h"
#include "host/solids/solid.h"
#include "tests/harness/files.h"

namespace {

using namespace host::dxf;

constexpr std::size_t kOneThread = std::numeric_limits<std::size_t>::max();
// From every entity on its own up to runs of a few.
constexpr std::size_t kSharedFrom[] = {1, 2, 7};

// What is written of the drawing, or the line and reason of its damage.
struct Reading {
    QByteArray written;
    std::optional<std::pair<qsizetype, QString>> damage;

    bool operator==(const Reading&) const = default;
};

QByteArray Written(const AcDbDatabase& drawing) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    AcDbSaveMemory memory;
    EXPECT_TRUE(DrawingWriter::Write(drawing, false, buffer, memory));
    return buffer.data();
}

Reading Read(const Sections& sections, std::size_t sharedFrom) {
    AcDbDatabase drawing(false);
    try {
        DrawingReader::Read(sections, drawing, sharedFrom);
    } catch (const Damage& damage) {
        return {{}, std::pair(damage.line, damage.reason)};
    }
    return {Written(drawing), {}};
}

// Whether the reader was reached and found damage; drawings that do not parse are left out.
bool ExpectSameShared(const QByteArray& bytes, const std::string& what) {
    Sections sections;
    try {
        sections = ParseSections(bytes);
    } catch (const Damage&) {
        return false;
    }
    const Reading alone = Read(sections, kOneThread);
    for (const std::size_t sharedFrom : kSharedFrom) {
        const Reading shared = Read(sections, sharedFrom);
        EXPECT_TRUE(shared == alone)
            << what << ", shared from runs of " << sharedFrom
            << (shared.damage ? ": " + shared.damage->second.toStdString() : std::string());
    }
    return alone.damage.has_value();
}

QStringList Fixtures() {
    return QDir(harness::SourcePath("tests/dxf/drawings")).entryList({"*.dxf"});
}

QByteArray Fixture(const QString& name) {
    return harness::ReadFile(harness::SourcePath("tests/dxf/drawings/" + name));
}

// Entities of the classes whose fields are read apart, among others whose fields are not, on
// layers and in a block that the entities bring, with xdata and attributes.
QByteArray Entities() {
    QByteArray entities;
    for (int i = 0; i < 40; ++i) {
        const QByteArray handle = QByteArray::number(0x100 + i, 16).toUpper();
        // Some with a line weight, which is kept apart from the fields.
        const QByteArray common = "5\n" + handle + "\n100\nAcDbEntity\n8\nL" +
                                  QByteArray::number(i % 6) + (i % 5 ? "\n" : "\n370\n25\n");
        const QByteArray xdata = i % 3 == 0 ? "1001\nACAD\n1000\nnote " + handle + "\n" : "";
        switch (i % 8) {
            case 0: entities += "0\nCIRCLE\n" + common + "10\n1\n20\n2\n40\n3\n" + xdata; break;
            case 1:
                entities += "0\nTEXT\n" + common + "10\n0\n20\n0\n40\n2\n1\nT\n7\nNone\n" + xdata;
                break;
            case 2:
                entities += "0\nINSERT\n" + common + "2\nB\n10\n4\n20\n5\n41\n2\n" + xdata;
                break;
            case 3:
                entities += "0\nLWPOLYLINE\n" + common + "90\n2\n10\n0\n20\n0\n10\n1\n20\n1\n";
                break;
            case 4: entities += "0\nMTEXT\n" + common + "10\n0\n20\n0\n1\nM\n" + xdata; break;
            case 5:
                entities += "0\nINSERT\n" + common + "66\n1\n2\nB\n10\n0\n20\n0\n0\nATTRIB\n5\n" +
                            QByteArray::number(0x300 + i, 16) +
                            "\n100\nAcDbEntity\n8\n0\n10\n0\n20\n0\n40\n1\n1\nA\n2\nTAG\n70\n0\n"
                            "0\nSEQEND\n5\n" +
                            QByteArray::number(0x400 + i, 16) + "\n8\n0\n";
                break;
            case 6: entities += "0\nARC\n" + common + "10\n0\n20\n0\n40\n1\n50\n0\n51\n90\n"; break;
            default:
                entities += "0\nPOINT\n" + common + "10\n7\n20\n8\n75\n1\n" + xdata;  // 75 unread
        }
    }
    return entities;
}

QByteArray Drawing() {
    return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1024\n9\n$HANDSEED\n5\n500\n0\nENDSEC\n"
           "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n5\n20\n8\n0\n2\nB\n70\n0\n10\n0\n20\n0\n3\nB\n"
           "0\nLINE\n5\n21\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDBLK\n5\n22\n8\n0\n"
           "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" +
           Entities() + "0\nENDSEC\n0\nEOF\n";
}

// Solids of ours, which are references to the blocks of their shapes, among lines.
QByteArray Solids() {
    AcDbDatabase drawing;
    const BulgeLoop slot{{{0, 0}, 0}, {{2, 0}, 1}, {{2, 1}, 0}, {{0, 1}, 1}};
    for (int i = 0; i < 6; ++i) {
        auto bar = std::make_unique<AcDb3dSolid>();
        bar->extrude(*AcDbRegion::createFromCurves(AcDbPolyline(slot, true)), 10 + i % 2);
        bar->transformBy(AcGeMatrix3d::translation({0, 3.0 * i, 0}));
        AppendEntity(drawing.modelSpaceId(), std::move(bar));
        AppendEntity(drawing.modelSpaceId(),
                     std::make_unique<AcDbLine>(AcGePoint3d(), AcGePoint3d(i, 1, 0)));
    }
    return Written(drawing);
}

TEST(DrawingReader, SharesOutEveryDrawingAsOneThreadReadsIt) {
    ASSERT_FALSE(Fixtures().empty());
    for (const QString& name : Fixtures()) ExpectSameShared(Fixture(name), name.toStdString());
    EXPECT_FALSE(ExpectSameShared(Drawing(), "entities of many classes"));
    EXPECT_FALSE(ExpectSameShared(Solids(), "solids"));
}

// The first of two references to no block is the damage, wherever the threads cut the run.
TEST(DrawingReader, SharesOutTheFirstDamage) {
    const auto namingNoBlock = [](QByteArray drawing, std::initializer_list<const char*> handles) {
        for (const char* handle : handles) {
            const QByteArray entity = "5\n" + QByteArray(handle) + "\n100\nAcDbEntity\n8\nL";
            const qsizetype name = drawing.indexOf("2\nB\n", drawing.indexOf(entity));
            drawing.replace(name, 4, "2\n\n");
        }
        return drawing;
    };
    const struct {
        const char* what;
        QByteArray drawing;
    } cases[] = {
        {"one reference", namingNoBlock(Drawing(), {"112"})},
        {"two references", namingNoBlock(Drawing(), {"112", "11A"})},
        {"a reference with attributes before one without",
         namingNoBlock(Drawing(), {"122", "11D"})},
    };
    for (const auto& [what, drawing] : cases) EXPECT_TRUE(ExpectSameShared(drawing, what)) << what;
}

// Values and codes that a reader refuses, or reads otherwise, put in at random.
TEST(DrawingReader, SharesOutDamageAtTheSameLine) {
    const QByteArrayList values{"{",  "}",  "x", "",     "1e300",
                                "ZZ", "-1", "B", "ACAD", "FFFFFFFFFFFF"};
    const QByteArrayList codes{"1002", "1001", "2", "5", "330", "8", "102", "66", "10", "1000"};
    std::mt19937 random(11);
    int damaged = 0;
    const auto garble = [&](const QByteArray& whole, const std::string& what, int rounds) {
        const QByteArrayList lines = whole.split('\n');
        for (int round = 0; round < rounds; ++round) {
            QByteArrayList garbled = lines;
            for (int i = 0; i < 2; ++i) {
                const auto line = random() % lines.size();
                const QByteArrayList& noise = line % 2 ? values : codes;
                garbled[line] = noise[random() % noise.size()];
            }
            damaged += ExpectSameShared(garbled.join('\n'), what + " garbled");
        }
    };
    garble(Drawing(), "entities of many classes", 300);
    for (const QString& name : Fixtures()) garble(Fixture(name), name.toStdString(), 6);
    EXPECT_GT(damaged, 5);  // so the reader's damage, and not only the parse's, was met
}

}  // namespace
