// Turns part descriptions into regions and solids. The language is explained in shapes.txt.

#pragma once

#include <QString>

#include <map>
#include <memory>
#include <vector>

#include "data/parts/tool/t_slot_section.h"
#include "data/parts/tool/words.h"
#include "host/solids/region.h"

namespace parts {

struct Piece {
    std::shared_ptr<const AcDbEntity> entity;
    AcGeMatrix3d placement;
    int color = kColorByLayer;
};

using Pieces = std::vector<Piece>;

class DescriptionReader {
public:
    // The file's parts by id. Its styles and shapes, and its parts too, stay known for later files.
    // Throws std::runtime_error, which names the file and line.
    std::map<QString, Pieces> Read(const QString& path);

private:
    void ReadStyle(Words& words);
    Pieces ReadPieces(Words& words) const;
    Piece ReadPrism(Words& words) const;
    std::unique_ptr<AcDbRegion> ReadRegion(Words& words) const;
    std::vector<BulgeLoop> ReadOutlines(Words& words) const;

    std::map<QString, SectionStyle> m_styles;
    std::map<QString, Pieces> m_shapes;
};

}  // namespace parts
