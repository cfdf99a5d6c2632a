# Writes the drawings of another program that the benchmark opens and saves:
#   foreign_drawings.py large ENTITIES PATH   a plan of many small entities of every common kind
#   foreign_drawings.py inserts ENTITIES PATH circles, texts and references to 100 blocks
#   foreign_drawings.py nested LEVELS PATH    few entities, and blocks that hold the next many times,
#                                             in all some 45 million copies of a line for 4 levels
import sys

import ezdxf

KINDS = 10
COLUMNS = 500
PITCH = 3.0
LAYERS = 20


def add_member(space, i):
    x, y = (i % COLUMNS) * PITCH, (i // COLUMNS) * PITCH
    looks = {"layer": f"L{i % LAYERS}"}
    kind = i % KINDS
    if kind == 0:
        space.add_line((x, y), (x + 2.5, y + 1.25), dxfattribs=looks)
    elif kind == 1:
        space.add_circle((x + 1, y + 1), 0.75, dxfattribs=looks)
    elif kind == 2:
        space.add_arc((x + 1, y + 1), 0.8, 10, 200, dxfattribs=looks)
    elif kind == 3:
        corners = [(x, y), (x + 2, y), (x + 2, y + 2, 0, 0, 0.5), (x, y + 2)]
        space.add_lwpolyline(corners, close=True, dxfattribs=looks)
    elif kind == 4:
        space.add_text(f"T{i}", dxfattribs={**looks, "height": 0.5, "insert": (x, y)})
    elif kind == 5:
        bolt = space.add_blockref("BOLT", (x + 1, y + 1), dxfattribs={**looks, "rotation": i % 360})
        bolt.add_auto_attribs({"N": str(i)})
    elif kind == 6:
        space.add_3dface([(x, y, 0), (x + 1, y, 0), (x + 1, y + 1, 1), (x, y + 1, 1)],
                         dxfattribs=looks)
    elif kind == 7:
        space.add_mtext(f"Note {i}\\Pon two lines", dxfattribs={**looks, "insert": (x, y)})
    elif kind == 8:
        hatch = space.add_hatch(color=i % 7 + 1, dxfattribs=looks)
        hatch.paths.add_polyline_path([(x, y), (x + 1, y), (x + 1, y + 1)], is_closed=True)
    else:
        space.add_point((x + 0.5, y + 0.5), dxfattribs=looks)


def large(entities, path):
    drawing = ezdxf.new("R2010")
    for i in range(LAYERS):
        drawing.layers.add(f"L{i}", color=i % 7 + 1)
    bolt = drawing.blocks.new("BOLT")
    bolt.add_circle((0, 0), 0.5)
    bolt.add_line((-1, 0), (1, 0))
    bolt.add_attdef("N", (0, 0.6), dxfattribs={"height": 0.2})
    space = drawing.modelspace()
    for i in range(entities):
        add_member(space, i)
    drawing.saveas(path)


BLOCKS = 100


def inserts(entities, path):
    drawing = ezdxf.new("R2010")
    for i in range(LAYERS):
        drawing.layers.add(f"L{i}", color=i % 7 + 1)
    for b in range(BLOCKS):
        block = drawing.blocks.new(f"PART{b}")
        block.add_circle((0, 0), 0.4 + b * 0.01)
        block.add_line((-0.5, 0), (0.5, 0))
        block.add_text(f"P{b}", dxfattribs={"height": 0.1, "insert": (0, 0.5)})
    space = drawing.modelspace()
    for i in range(entities):
        x, y = (i % COLUMNS) * PITCH, (i // COLUMNS) * PITCH
        looks = {"layer": f"L{i % LAYERS}"}
        kind = i % 3
        if kind == 0:
            space.add_circle((x + 1, y + 1), 0.5 + (i % 7) * 0.1, dxfattribs=looks)
        elif kind == 1:
            space.add_text(f"T{i}", dxfattribs={**looks, "height": 0.5, "insert": (x, y)})
        else:
            space.add_blockref(f"PART{i % BLOCKS}", (x + 1, y + 1),
                               dxfattribs={**looks, "rotation": i % 360})
    drawing.saveas(path)


def nested(levels, path):
    drawing = ezdxf.new("R2010")
    leaf = drawing.blocks.new("B0")
    for i in range(20):
        leaf.add_line((i * 0.1, 0), (i * 0.1, 1))
    for level in range(1, levels + 1):
        block = drawing.blocks.new(f"B{level}")
        for i in range(14):
            block.add_blockref(f"B{level - 1}", (i * 3.0**level, 0), dxfattribs={"rotation": i * 7})
    space = drawing.modelspace()
    for i in range(56):
        space.add_blockref(f"B{levels}", (0, i * 50.0))
    for i in range(3000):
        space.add_line((i, -5), (i + 1, -6))
    drawing.saveas(path)


if __name__ == "__main__":
    {"large": large, "inserts": inserts, "nested": nested}[sys.argv[1]](int(sys.argv[2]), sys.argv[3])
