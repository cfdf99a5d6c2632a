// However many threads write the entities of a drawing, the file has the same bytes, and the save
// leaves the same handles and names for the next one to give again.

#include "host/dxf/drawing_writer.h"

#include <QBuffer>
#include <QDir>

#include "dxf_fixture.h"

namespace {

struct Written {
    QByteArray bytes;
    AcDbSaveMemory memory;
};

Written Write(const AcDbDatabase& drawing, bool release12, std::size_t entitiesPerThread) {
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    Written written;
    EXPECT_TRUE(host::dxf::DrawingWriter::Write(drawing, release12, device, written.memory, {},
                                                entitiesPerThread));
    written.bytes = device.data();
    return written;
}

// Shares so small that entities of every kind fall at the edges between them.
void ExpectSameOnAnyThreads(const AcDbDatabase& drawing, const QString& name,
                            std::initializer_list<std::size_t> entitiesPerThread) {
    for (const bool release12 : {false, true}) {
        const Written alone = Write(drawing, release12, SIZE_MAX);
        for (const std::size_t perThread : entitiesPerThread) {
            const Written shared = Write(drawing, release12, perThread);
            const std::string what = name.toStdString() + (release12 ? " in release 12" : "") +
                                     ", " + std::to_string(perThread) + " for each thread";
            EXPECT_TRUE(alone.bytes == shared.bytes) << what;
            EXPECT_TRUE(alone.memory.handles == shared.memory.handles) << what;
            EXPECT_TRUE(alone.memory.blockNames == shared.memory.blockNames) << what;
            EXPECT_TRUE(alone.memory.handseed == shared.memory.handseed) << what;
        }
    }
}

std::unique_ptr<AcDbDatabase> Read(const QString& path) {
    auto drawing = std::make_unique<AcDbDatabase>(false);
    QString error;
    EXPECT_EQ(host::dxf::ReadDxfFile(*drawing, path, &error), Acad::eOk) << error.toStdString();
    return drawing;
}

TEST_F(Dxf, EveryDrawingIsWrittenTheSameOnSeveralThreads) {
    const QDir drawings(harness::SourcePath("tests/dxf/drawings"));
    for (const QString& name : drawings.entryList({"*.dxf"}))
        ExpectSameOnAnyThreads(*Read(drawings.filePath(name)), name, {1, 2, 3});
}

// Among circles and texts, which threads write alone, are entities that need handles or blocks
// that exist only in the file, or that bring blocks into it: so many in places that a thread
// leaves the rest of its share.
TEST_F(Dxf, ManyEntitiesOfEveryKindAreWrittenTheSameOnSeveralThreads) {
    MakeWithEzdxf("R2010", R"(
tag = doc.blocks.new('TAG')
tag.add_attdef('NAME', (0, 0))
tag.add_circle((0, 0), 1)
for i in range(3000):
    x, y = i % 60, i // 60
    kind = i % 40 if i < 2000 else i % 3
    if kind == 0:
        msp.add_polyline2d([(x, y), (x + 0.5, y), (x + 0.5, y + 0.5)])
    elif kind == 1:
        # A block reference that shows the graphics of a dimension on the sheet brings them.
        space = doc.layout('Layout1') if i % 7 == 1 else msp
        dimension = space.add_linear_dim(base=(x, y + 0.8), p1=(x, y), p2=(x + 0.7, y))
        dimension.render()
        if i % 7 == 1:
            msp.add_blockref(dimension.dimension.dxf.geometry, (x, y + 2))
    elif kind == 2:
        msp.add_blockref('TAG', (x, y)).add_auto_attribs({'NAME': str(i)})
    elif kind == 3:
        msp.add_lwpolyline([(x, y), (x + 1, y + 1)])
    elif kind == 4:
        msp.add_mtext('one\\Ptwo', dxfattribs={'insert': (x, y)})
    elif kind == 5:
        msp.add_text(str(i), dxfattribs={'insert': (x, y)})
    else:
        msp.add_circle((x, y), 0.3)
)");
    ExpectSameOnAnyThreads(*Read(Path()), "a drawing of 3,000 entities", {100, 700});
}

}  // namespace
