// Drawings that other programs made: what the host models is usable, and the rest is not lost.

#include "dxf_fixture.h"
#include "host/drawing/entities/block_reference.h"
#include "host/drawing/entities/text.h"
#include "host/drawing/id_mapping.h"
#include "host/solids/region.h"

namespace {

// The three lines leave the right side of a 4 by 4 square open, and their order in the file is not
// that of the outline. The extrusion along -z mirrors x, so the arc's centre (-4, 2) lies at (4,
// 2) and the arc closes the square with a half disc that bulges to x = 6.
TEST_F(Dxf, ProfilesOfEveryReleaseMakeRegions) {
    for (const QString release : {"R12", "R2000", "R2018"}) {
        MakeWithEzdxf(release, R"(
msp.add_line((0, 0), (4, 0)); msp.add_line((0, 4), (0, 0)); msp.add_line((4, 4), (0, 4))
msp.add_arc((-4, 2), 2, 90, 270, dxfattribs={'extrusion': (0, 0, -1)})
msp.add_circle((1, 1), 0.5)
msp.add_polyline2d([(2, 2, 1), (3, 2, 1)], format='xyb', close=True))");
        const auto drawing = Open();
        std::vector<const AcDbCurve*> curves;
        for (const AcDbObjectId id : EntityIds(drawing->modelSpaceId()))
            curves.push_back(&*OpenForRead<AcDbCurve>(id));
        const auto region = AcDbRegion::createFromCurves(curves);
        ASSERT_TRUE(region);
        // The square gives 16 and the half disc of radius 2 gives 2π. The circle and the polyline,
        // whose two bulges of 1 make a full circle, are holes of radius 0.5 that take π/4 each.
        EXPECT_NEAR(region->getArea(), 16 + 2 * kPi - kPi / 2, 1e-9);
    }
}

TEST_F(Dxf, WhatIsNotModelledIsWrittenBack) {
    // The order of the entities matters, as the test picks them by index: 0 is the line, 1 the
    // spline, 2 the polyface and 3 the ellipse. The ellipse has an extension dictionary and is in
    // the group, so erasing it touches more than the model space.
    MakeWithEzdxf("R2018", R"(
doc.layers.new('Thick', dxfattribs={'lineweight': 50, 'true_color': 255})
doc.linetypes.new('GAS', dxfattribs={'length': 1, 'pattern':
    'A,.5,-.2,["GAS",Standard,S=.1,U=0.0,X=-0.1,Y=-.05],-.25'})
doc.views.new('Front')
doc.header.custom_vars.append('Job', '17'); doc.header.custom_vars.append('Customer', 'Lee')
line = msp.add_line((0, 0), (1, 1), dxfattribs={'thickness': 2, 'lineweight': 35})
line.new_extension_dict().add_xrecord('NOTE').reset([(1, 'kept')])
spline = msp.add_spline([(0, 0), (1, 2), (3, 1)])
msp.add_polyface().append_face([(0, 0, 0), (1, 0, 0), (1, 1, 1)])
gone = msp.add_ellipse((0, 0), (2, 0), 0.5)
gone.new_extension_dict().add_xrecord('NOTE')
doc.groups.new('Pair').set_data([spline, gone]))");
    const auto drawing = Open();
    const AcDbObjectIdArray ids = EntityIds(drawing->modelSpaceId());
    const auto move = AcGeMatrix3d::translation({1, 0, 0});
    EXPECT_EQ(OpenForWrite<AcDbEntity>(ids[0])->transformBy(move), Acad::eOk);
    // An entity that is only carried along refuses the move, and so is written back where it stood
    // instead of half changed.
    EXPECT_EQ(OpenForWrite<AcDbEntity>(ids[1])->transformBy(move), Acad::eNotApplicable);
    OpenForWrite(ids[3])->erase();
    AcDbIdMapping mapping;
    drawing->deepCloneObjects({ids[0]}, drawing->modelSpaceId(), mapping);

    // The second round reads and writes what the host itself wrote, so a loss that shows only in
    // its own files is found too. Both rounds use the same path, and `Audit` looks at the last
    // file.
    Reopen(*Reopen(*drawing));
    // The copy comes last and has no extension dictionary, unlike the line it was made from. The
    // group is left with the spline alone, as its other member was erased.
    Audit(R"(
line, spline, face, copy = msp
assert (line.dxf.start.x, line.dxf.thickness, line.dxf.lineweight) == (1, 2, 35)
assert line.get_extension_dict()['NOTE'].tags[0].value == 'kept' and not copy.has_extension_dict
assert len(spline.fit_points) == 3 and len(list(face.faces())) == 1
assert list(doc.groups.get('Pair')) == [spline]
assert (doc.layers.get('Thick').dxf.lineweight, doc.layers.get('Thick').dxf.true_color) == (50, 255)
assert (9, 'GAS') in doc.linetypes.get('GAS').pattern_tags.tags and 'Front' in doc.views
assert doc.header.custom_vars.get('Customer') == 'Lee')");

    AcDbDatabase other;
    AcDbObjectId block;
    ASSERT_EQ(other.insert(block, "Part", *drawing), Acad::eOk);
    Reopen(other);
    // The four are the moved line, the spline, the polyface and the copy of the line; the erased
    // ellipse does not come along.
    Audit("assert len(doc.blocks['Part']) == 4");
}

TEST_F(Dxf, OldEntitiesAndDimensionsComeOutAsRelease2010) {
    MakeWithEzdxf("R12", R"(
msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 1)])
msp.add_polymesh((2, 2))
msp.add_linear_dim((0, 1), (0, 0), (3, 0), dimstyle='Standard').render()
doc.layout().add_text('on paper'))");
    Reopen(*Reopen(*Open()));
    // A single block with a name in *D, the one that the dimension names, shows that two rounds of
    // saving neither double its graphics nor leave an old block behind.
    Audit(R"(
face, mesh, dimension = msp
assert face.dxf.vtx2.z == 1 and len(mesh) == 4 and dimension.dxf.defpoint3.x == 3
assert [b.name for b in doc.blocks if b.name.startswith('*D')] == [dimension.dxf.geometry]
assert doc.layout().query('TEXT')[0].dxf.text == 'on paper')");
}

TEST_F(Dxf, ADimensionKeepsTheGraphicsOfItsProgramUntilItIsEdited) {
    // The three dimensions take the blocks *D1 to *D3, and the block with the point, which no
    // dimension shows, takes *D4.
    MakeWithEzdxf("R2010", R"(
for y in 0, 5, 10:
    msp.add_linear_dim((0, y + 3), (0, y), (10, y), dimstyle='Standard').render()
doc.blocks.new_anonymous_block('D').add_point((7, 7)))");
    const auto drawing = Open();
    const AcDbObjectIdArray ids = EntityIds(drawing->modelSpaceId());
    OpenForWrite<AcDbEntity>(ids[1])->transformBy(AcGeMatrix3d::translation({1, 0, 0}));
    OpenForWrite(ids[2])->erase();
    Reopen(*drawing);
    // The move goes along x only, so a text midpoint that was merely carried along would still
    // have y = 8. *D3 goes with the erased dimension, while *D4 stays although nothing refers to
    // it.
    Audit(R"(
kept, moved = msp
assert kept.dxf.text_midpoint.y == 3 and kept.get_geometry_block().query('MTEXT')
assert not moved.get_geometry_block().query('MTEXT') and moved.dxf.text_midpoint.y != 8
assert [b.name for b in doc.blocks if b.name.startswith('*D')] == ['*D1', '*D2', '*D4'])");
}

// Such as a block reference followed by vertices: no other program reads it, but nothing is lost.
TEST_F(Dxf, AnEntityWhoseFollowersDoNotFitItIsKeptAsItStands) {
    harness::WriteFile(
        Path(),
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nPart\n0\nPOINT\n0\nENDBLK\n"
        "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n5\n20\n2\nPart\n66\n1\n"
        "0\nVERTEX\n5\n21\n10\n1\n20\n2\n30\n0\n0\nSEQEND\n5\n22\n0\nENDSEC\n0\nEOF\n");
    const auto drawing = Reopen(*Open());
    const auto reference = OpenForRead<AcDbEntity>(drawing->getAcDbObjectId(AcDbHandle(0x20)));
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->dxfName(), "INSERT");
    // The vertex is the one follower that counts here; the SEQEND that closes the sequence is not
    // among the subentities.
    ASSERT_EQ(reference->subEntities().size(), 1u);
    EXPECT_EQ(reference->subEntities().front()->handle(), AcDbHandle(0x21));
}

TEST_F(Dxf, SloppyFilesAreRepaired) {
    // Among the faults are mixed line ends, a layer, line type and text style without definitions,
    // a real as colour number, and handle 2A given twice. The largest handle of 64 bits leaves no
    // higher one to give next. The ellipse has a ratio of 2, the reference names no block, and a
    // Ctrl+Z follows the end.
    harness::WriteFile(Path(),
                       "999\r\nby hand\r\n0\r\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n"
                       "9\n$DWGCODEPAGE\n3\nANSI_1251\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                       "0\nTEXT\n5\n2A\n8\nUndefined\n6\nDots\n7\nNone\n62\n1.0\n1\n\xC6\\U+20AC\n"
                       "0\nPOINT\n5\n2A\n10\n+1e1\n0\nPOINT\n5\nFFFFFFFFFFFFFFFF\n"
                       "0\nELLIPSE\n11\n1\n21\n0\n31\n0\n40\n2\n"
                       "0\nINSERT\n2\nMissing\n0\nENDSEC\n0\nEOF\x1A");
    const auto drawing = Reopen(*Open());
    // All five entities stay, each with a handle of its own. The ellipse with the axis (1, 0, 0)
    // and the ratio 2 is turned so that its longer axis, of length 2 along y, is the major one.
    Audit("assert len({e.dxf.handle for e in msp}) == 5 and msp[3].dxf.major_axis.y == 2");
    // The first entity with handle 2A keeps it, so the text is found there and not the point.
    const auto text = OpenForRead<AcDbText>(drawing->getAcDbObjectId(AcDbHandle(0x2A)));
    // Byte C6 is Ж in the code page that the header names, and \U+20AC is the escape for the euro
    // sign.
    EXPECT_EQ(text->textString(), "Ж€");
    EXPECT_EQ(text->layer(), "Undefined");
    EXPECT_EQ(text->colorIndex(), 1);
}

// A name that the header gives before its code page is known, such as the current layer, is read
// again in that code page where an entity names it.
TEST_F(Dxf, NamesAreReadInTheCodePageOfTheHeaderWhereverTheyStand) {
    harness::WriteFile(Path(),
                       "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$CLAYER\n8\n\xC6\n"
                       "9\n$TEXTSTYLE\n7\n\xC6\n9\n$DWGCODEPAGE\n3\nANSI_1251\n0\nENDSEC\n"
                       "0\nSECTION\n2\nENTITIES\n0\nTEXT\n5\n2A\n8\n\xC6\n1\nT\n"
                       "0\nENDSEC\n0\nEOF\n");
    const auto drawing = Open();
    const auto text = OpenForRead<AcDbText>(drawing->getAcDbObjectId(AcDbHandle(0x2A)));
    // Byte C6 is Æ in ANSI_1252 and Ж in ANSI_1251, so a name remembered from $CLAYER, which
    // stands before the code page, would show here.
    EXPECT_EQ(text->layer(), "Ж");
}

}  // namespace
