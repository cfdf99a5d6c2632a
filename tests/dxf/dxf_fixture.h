// What the DXF tests share: a folder, saving and opening, and ezdxf as maker and judge of files.

#pragma once

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/drawing/drawing.h"
#include "host/dxf/dxf_file.h"
#include "tests/harness/files.h"
#include "tests/harness/geometry.h"

class Dxf : public testing::Test {
protected:
    using Drawing = std::unique_ptr<AcDbDatabase>;

    QString Path(const QString& name = "drawing.dxf") const { return m_folder.filePath(name); }

    Drawing Open() const {
        auto drawing = std::make_unique<AcDbDatabase>(false);
        QString error;
        if (host::dxf::ReadDxfFile(*drawing, Path(), &error) != Acad::eOk)
            throw std::runtime_error(error.toStdString());
        return drawing;
    }

    Drawing Reopen(const AcDbDatabase& drawing,
                   AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT) const {
        EXPECT_EQ(drawing.dxfOut(Path(), version), Acad::eOk);
        return Open();
    }

    // `body` fills the new ezdxf drawing `doc`, whose model space is `msp`.
    void MakeWithEzdxf(const QString& release, const QString& body) const {
        RunPython("doc = ezdxf.new('" + release + "')\nmsp = doc.modelspace()\n" + body +
                  "\ndoc.saveas(sys.argv[1])");
    }

    // The file must need no repair. `checks` then look at `doc` and `msp`.
    void Audit(const QString& checks = {}) const {
        RunPython(R"(
from ezdxf import recover
doc = ezdxf.readfile(sys.argv[1])
for auditor in doc.audit(), recover.readfile(sys.argv[1])[1]:
    assert not auditor.errors + auditor.fixes, [e.message for e in auditor.errors + auditor.fixes]
msp = doc.modelspace()
)" + checks);
    }

    template <class Entity>
    static AcDbObjectId Add(AcDbDatabase& drawing, Entity entity) {
        return AppendEntity(drawing.modelSpaceId(), std::make_unique<Entity>(std::move(entity)))
            ->objectId();
    }

    // The object that has the handle of `id` in another drawing.
    template <class Object>
    static AcDbObjectPointer<Object> Twin(const AcDbDatabase& drawing, AcDbObjectId id) {
        return OpenForRead<Object>(drawing.getAcDbObjectId(id.handle()));
    }

private:
    void RunPython(const QString& source) const {
        const auto result = harness::RunPython("import ezdxf, sys\n" + source, {Path()});
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
    }

    QTemporaryDir m_folder;
};
