"""Builds the product database from schema.sql and the tab-separated tables beside this file.

Usage: build_database.py OUTPUT

A table's first line names the columns that it fills; lines that begin with "#" are comments.
A mistake stops the build with its file and line, and leaves the old database in place.
"""

import math
import sqlite3
import sys
from pathlib import Path

SOURCES = Path(__file__).parent
TABLES = {
    "products": sorted(SOURCES.glob("products/*.tsv")),
    "PanelSwapFilter": [SOURCES / "panel_swap_filter.tsv"],
    "FastenerCrossTable": [SOURCES / "fastener_cross_table.tsv"],
}
FLAGS = {"yes": -1, "no": 0, "": 0}


def convert(cell, declared_type):
    if declared_type == "bool":
        if cell.lower() not in FLAGS:
            raise ValueError(f'"{cell}" is neither yes nor no')
        return FLAGS[cell.lower()]
    if declared_type == "text":
        return cell
    number = int(cell or 0) if declared_type == "integer" else float(cell or 0)
    if not math.isfinite(number):
        raise ValueError(f'"{cell}" is not a number')
    return number


def insert(database, table, header, cells):
    columns = database.execute("select name, type from pragma_table_info(?)", [table])
    types = {name.lower(): declared_type.lower() for name, declared_type in columns}
    if len(cells) > len(header):
        raise ValueError("more cells than column names")
    row = dict.fromkeys(types, "") | dict(zip(header, cells))
    if unknown := row.keys() - types.keys():
        raise ValueError(f"schema.sql has no column {', '.join(unknown)}")
    values = [convert(row[name], types[name]) for name in types]
    database.execute(f"insert into {table} values ({','.join('?' * len(values))})", values)


def load(database, table, path):
    header = None
    for number, line in enumerate(path.read_text(encoding="utf-8-sig").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = [cell.strip() for cell in line.rstrip().split("\t")]
        if header is None:
            header = [cell.lower() for cell in cells]
            continue
        try:
            insert(database, table, header, cells)
        except (ValueError, sqlite3.Error) as error:
            sys.exit(f"{path}:{number}: {error}")


def main(output):
    database = sqlite3.connect(":memory:")
    database.executescript((SOURCES / "schema.sql").read_text(encoding="utf-8"))
    for table, paths in TABLES.items():
        for path in paths:
            load(database, table, path)
    database.commit()

    output.parent.mkdir(parents=True, exist_ok=True)
    unfinished = output.with_suffix(".new")
    unfinished.unlink(missing_ok=True)
    database.execute("vacuum into ?", [str(unfinished)])
    unfinished.replace(output)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
