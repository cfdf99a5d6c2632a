// How a record is taken apart. Whatever lies side by side in the record is pointed at, not
// copied; what the file scatters comes out gathered, in the order of the file.

#include "host/dxf/record_parts.h"

#include <gtest/gtest.h>

namespace {

using host::dxf::GroupRun;

// Only codes are compared, in their order, which is enough to tell which part a group went to.
std::vector<int> Codes(std::span<const DxfGroup> groups) {
    std::vector<int> codes;
    for (const DxfGroup& group : groups) codes.push_back(group.code);
    return codes;
}

// An empty part counts as not in place, since its pointer says nothing. The end may equal the end
// of the record, as for the extended data, which comes last.
bool PointsInto(std::span<const DxfGroup> part, std::span<const DxfGroup> record) {
    return !part.empty() && part.data() >= record.data() &&
           part.data() + part.size() <= record.data() + record.size();
}

TEST(RecordParts, PointIntoTheRecordWhereTheyLieSideBySide) {
    struct Case {
        const char* what;
        QByteArray groups;  // of a CIRCLE
        std::vector<int> properties, fields, kept;
        bool propertiesInPlace, fieldsInPlace;
    };
    const QByteArray circle = "100\nAcDbCircle\n10\n1.0\n20\n2.0\n30\n0.0\n40\n0.5\n";
    // A part lies in place if no group of another part interrupts it. Without markers, 62 comes
    // after the coordinates and so apart from 8, and the properties are gathered in a copy. Behind
    // the wrong marker, the 8 between 100 and 10 splits the fields instead.
    const Case cases[] = {
        {"the usual order",
         "5\n2A\n330\n1F\n100\nAcDbEntity\n8\nL0\n62\n1\n" + circle,
         {8, 62},
         {100, 10, 20, 30, 40},
         {},
         true,
         true},
        {"no markers",
         "8\nL0\n5\n2A\n330\n1F\n10\n1.0\n20\n2.0\n40\n0.5\n62\n1\n",
         {8, 62},
         {10, 20, 40},
         {},
         false,
         true},
        {"the handle behind the marker",
         "330\n1F\n100\nAcDbEntity\n5\n2A\n8\nL0\n" + circle,
         {8},
         {100, 10, 20, 30, 40},
         {},
         true,
         true},
        {"the layer behind the wrong marker",
         "5\n2A\n330\n1F\n100\nAcDbEntity\n100\nAcDbCircle\n8\nL0\n10\n1.0\n40\n0.5\n",
         {8},
         {100, 10, 40},
         {},
         true,
         false},
        {"brackets and a line weight",
         "5\n2A\n102\n{APP\n1\nx\n102\n}\n102\n{ACAD_REACTORS\n330\n1E\n102\n}\n330\n1F\n"
         "100\nAcDbEntity\n8\nL0\n370\n25\n62\n1\n" +
             circle,
         {8, 62},
         {100, 10, 20, 30, 40},
         {102, 1, 102, 100, 370},
         false,
         true},
    };
    // In the last case the owner is 1F, from the 330 behind the brackets, and not the 1E inside
    // them. The reactors are dropped, but the application's bracket is kept whole. The line weight
    // 370 is kept too, with the marker before it, and by leaving it parts 8 from 62. Where nothing
    // behind the AcDbEntity marker is kept, the marker is not kept either.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // `record` is a reference into `sections`, and the parts may point at its groups, so
        // `sections` has to live until the last check.
        const auto sections =
            host::dxf::ParseSections("0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n" + test.groups +
                                     "1001\nAPP\n1000\nx\n" + "0\nENDSEC\n0\nEOF\n");
        const host::dxf::Record& record = sections.at("ENTITIES").records.at(0);
        const host::dxf::RecordParts parts = host::dxf::SplitEntity(record);
        EXPECT_EQ(parts.handle, AcDbHandle(0x2A));
        EXPECT_EQ(parts.owner, AcDbHandle(0x1F));
        EXPECT_EQ(Codes(parts.properties), test.properties);
        EXPECT_EQ(Codes(parts.fields), test.fields);
        EXPECT_EQ(Codes(parts.kept), test.kept);
        EXPECT_EQ(Codes(parts.xdata), (std::vector{1001, 1000}));
        EXPECT_EQ(PointsInto(parts.properties, record.groups), test.propertiesInPlace);
        EXPECT_EQ(PointsInto(parts.fields, record.groups), test.fieldsInPlace);
        EXPECT_TRUE(PointsInto(parts.xdata, record.groups));
    }
}

// A change goes to a copy of its own, and leaves the record as the file had it.
TEST(RecordParts, ChangeACopyOfTheirOwn) {
    const auto sections = host::dxf::ParseSections(
        "0\nSECTION\n2\nENTITIES\n0\nPOINT\n5\n2A\n10\n1.0\n20\n2.0\n0\nENDSEC\n0\nEOF\n");
    const host::dxf::Record& record = sections.at("ENTITIES").records.at(0);
    host::dxf::RecordParts parts = host::dxf::SplitEntity(record);
    // Until here the fields point at codes 10 and 20 of the record. `Own` gives the run groups
    // that it may change, and the added 30 goes there.
    parts.fields.Own().push_back({30, 3.0});
    // The move has to take the changed groups along: a run that went back to the record's groups
    // would lack the 30 and lie in the record again.
    GroupRun moved = std::move(parts.fields);
    EXPECT_EQ(Codes(moved), (std::vector{10, 20, 30}));
    EXPECT_FALSE(PointsInto(moved, record.groups));
    // The record still has its three groups, with the handle that the split took out of the
    // fields.
    EXPECT_EQ(Codes(record.groups), (std::vector{5, 10, 20}));
}

}  // namespace
