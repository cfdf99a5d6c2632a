"""Writes drawings of another program into the folder named: whole, and an entity at a time."""
import io
import re
import sys
from pathlib import Path

import ezdxf

folder = Path(sys.argv[1])
for release in "R12", "R2010":
    doc = ezdxf.new(release)
    msp = doc.modelspace()
    doc.blocks.new("Part").add_attdef("TAG")
    msp.add_blockref("Part", (1, 2)).add_attrib("TAG", "x")
    msp.add_line((0, 0), (1, 1)).set_xdata("ACAD", [(1000, "a"), (1005, "1F"), (1011, (1, 2, 3))])
    msp.add_polyline2d([(0, 0, 1), (1, 0, 0)], format="xyb")
    msp.add_polyline3d([(0, 0), (1, 1, 1)])
    msp.add_polyface().append_face([(0, 0, 0), (1, 0, 0), (1, 1, 1)])
    msp.add_polymesh((2, 2))
    msp.add_solid([(0, 0), (1, 0), (1, 1)])
    msp.add_arc((0, 0), 1, 0, 90)
    msp.add_circle((0, 0), 1)
    msp.add_text("%%c1 \\U+00E4")
    msp.add_linear_dim((0, 1), (0, 0), (3, 0), dimstyle="Standard").render()
    if release != "R12":
        msp.add_lwpolyline([(0, 0, 1), (1, 0, 0)], format="xyb")
        msp.add_ellipse((0, 0), ratio=0.5)
        msp.add_spline([(0, 0), (1, 1), (2, 0)])
        msp.add_leader([(0, 0), (1, 1)])
        msp.add_mtext("a\\P{\\H2x;b}\\S1/2;")
        hatch = msp.add_hatch()
        hatch.set_pattern_fill("ANSI31")
        hatch.paths.add_polyline_path([(0, 0), (9, 0), (9, 9)])
        hatch.paths.add_edge_path().add_arc((6, 2))
        doc.layout().add_viewport((1, 1), (1, 1), (0, 0), 1)

    stream = io.StringIO()
    doc.write(stream)
    whole = stream.getvalue()
    (folder / release).write_text(whole)
    entities = whole.split("ENTITIES\n")[1].split("  0\nENDSEC")[0]
    for number, entity in enumerate(re.split(r"(?m)^(?=  0\n(?!VERTEX|ATTRIB|SEQEND))", entities)):
        (folder / f"{release}-{number}").write_text(
            f"0\nSECTION\n2\nENTITIES\n{entity}0\nENDSEC\n0\nEOF\n")
