#!/usr/bin/env python3
"""Tells what a drawing lost on its way through our program, as ezdxf sees the two files.

    compare_drawings.py BEFORE AFTER

AFTER must need no repair. Every table record, entity, attribute, vertex, xdata and object of
BEFORE must be in AFTER under the same handle, with the same values: a float may differ in its
last digits, and a value that AFTER leaves out must be the default. Every record of BEFORE that
has a handle of its own, wherever it stands, must have it in AFTER, and no record two. What ezdxf
makes up for a file that lacks it is not compared. Where BEFORE has no handles, entities are
paired in their order; records that share a handle are passed over. Prints each difference and
exits with 1 when there is any.
"""

import math
import re
import sys
from collections import Counter

import ezdxf
from ezdxf import recover

TABLES = ('layers', 'linetypes', 'styles', 'dimstyles', 'ucs', 'views', 'viewports', 'appids',
          'block_records')
# Blocks whose names the format spells in one way.
SPACES = {'*MODEL_SPACE', '*PAPER_SPACE'}
# Names of records, which a file may spell in any case.
NAMES = {'layer', 'linetype', 'style', 'dimstyle'}
# Angles in radians, the same a turn apart.
ANGLES = {'start_param', 'end_param'}
# Written afresh by every program that saves a drawing.
FRESH = {'handle', 'owner'}
# Records whose groups 5 are their data, or who have none of their own.
DATA_HANDLES = {'SECTION', 'SORTENTSTABLE'}
# What changes when an old form is written as release 2010.
OLD_FORMS = {'POLYLINE': 'LWPOLYLINE'}


def same(a, b):
    if isinstance(a, float) or isinstance(b, float):
        return (isinstance(a, (int, float)) and isinstance(b, (int, float)) and
                math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-9))
    if isinstance(a, (tuple, list)) or hasattr(a, 'xyz'):
        a, b = tuple(a), tuple(b) if isinstance(b, (tuple, list)) or hasattr(b, 'xyz') else None
        return b is not None and len(a) == len(b) and all(map(same, a, b))
    return a == b


def alike(key, value, kept):
    """Whether `kept` says what `value` said: a name in any case, an angle a turn apart."""
    named = key in NAMES or (key == 'name' and str(value).upper() in SPACES)
    if named and isinstance(value, str) and isinstance(kept, str):
        return value.casefold() == kept.casefold()
    if key in ANGLES and isinstance(value, (int, float)) and isinstance(kept, (int, float)):
        turns = (value - kept) % math.tau
        return min(turns, math.tau - turns) < 1e-9
    return same(value, kept)


class Comparison:
    def __init__(self, before, after, handles, names):
        self.before, self.after = before, after
        self.faults = []
        # ezdxf makes up what a file lacks under handles of its own. Records that share a handle
        # cannot be told apart.
        self.stated = {handle for handle, count in handles.items() if count == 1}
        self.repeated = {handle for handle, count in handles.items() if count > 1}
        self.names = names

    def fault(self, where, text):
        self.faults.append(f'{where}: {text}')

    def values(self, old, new, where, repairs=None):
        for key, value in old.dxf.all_existing_dxf_attribs().items():
            if key in FRESH or self.invented(old, key, value):
                continue
            kept = new.dxf.get(key, new.dxf.get_default(key))
            if not alike(key, value, kept) and not (repairs and repairs(key, value) == kept):
                self.fault(where, f'{key} {value!r} became {kept!r}')

    def invented(self, entity, key, value):
        attribute = entity.DXFATTRIBS.get(key)
        code = attribute.code if attribute else 0
        pointer = 320 <= code <= 369 or 390 <= code <= 399 or code in (480, 481)
        return pointer and value not in self.stated

    def xdata(self, old, new, where):
        if not old.xdata:
            return
        for app, tags in old.xdata.data.items():
            kept = new.xdata.data.get(app) if new.xdata else None
            if kept is None:
                self.fault(where, f'the xdata of {app} is gone')
            elif not same([tuple(t) for t in tags], [tuple(t) for t in kept]):
                self.fault(where, f'the xdata of {app} changed')

    def extension(self, old, new, where):
        if old.has_extension_dict and not new.has_extension_dict:
            self.fault(where, 'the extension dictionary is gone')
        elif old.has_extension_dict:
            self.dictionary(old.get_extension_dict().dictionary, new.get_extension_dict().dictionary)

    def twin(self, old, among):
        """The entity of AFTER that stands for `old`: by handle, else by its place in `among`."""
        if old.dxf.handle in self.stated:
            return self.after.entitydb.get(old.dxf.handle)
        return among.get(id(old))

    def ambiguous(self, entities):
        return any(entity.dxf.handle in self.repeated for entity in entities)

    def entity(self, old, new, where, repairs=None):
        where = f'{where} {old.dxftype()} {old.dxf.get("handle", "")}'
        if new is None:
            return self.fault(where, 'is gone')
        if new.dxftype() != old.dxftype():
            if OLD_FORMS.get(old.dxftype()) != new.dxftype():
                return self.fault(where, f'became {new.dxftype()}')
            return self.points(old, new, where)
        self.values(old, new, where, repairs)
        self.xdata(old, new, where)
        self.extension(old, new, where)
        self.contents(old, new, where)
        # A vertex of a polyline in space is one, whatever its flags said.
        in_space = old.dxftype() == 'POLYLINE' and old.is_3d_polyline
        repairs = (lambda key, value: value | 32 if key == 'flags' else None) if in_space else None
        for part in ('attribs', 'vertices'):
            if old.dxftype() != {'attribs': 'INSERT', 'vertices': 'POLYLINE'}[part]:
                continue
            olds, news = list(getattr(old, part)), list(getattr(new, part))
            if len(olds) != len(news):
                self.fault(where, f'has {len(news)} {part}, not {len(olds)}')
            paired = {id(a): b for a, b in zip(olds, news)}
            for a in olds:
                self.entity(a, self.twin(a, paired), where, repairs)

    def contents(self, old, new, where):
        """What an entity holds beside its attributes: the text of an MTEXT, the seeds of a hatch."""
        if old.dxftype() == 'MTEXT' and unescaped(old.text) != unescaped(new.text):
            self.fault(where, f'its text {old.text!r} became {new.text!r}')
        if old.dxftype() == 'HATCH' and not same(list(old.seeds), list(new.seeds)):
            self.fault(where, f'its seeds {list(old.seeds)} became {list(new.seeds)}')

    def points(self, old, new, where):
        kept = [tuple(p) for p in new.get_points('xyb')]
        shown = [v for v in old.vertices if not v.dxf.flags & 16]
        if [tuple(v.dxf.location)[:2] + (v.dxf.bulge,) for v in shown] != kept:
            self.fault(where, 'its corners changed')

    @staticmethod
    def block_flags(block):
        """A block that holds attribute definitions says so in its flags."""
        if not any(entity.dxftype() == 'ATTDEF' for entity in block):
            return None
        return lambda key, value: value | 2 if key == 'flags' else None

    def blocks(self):
        for block in self.before.blocks:
            name = block.name
            # The spaces hold the entities of a file that has no blocks.
            if ('BLOCK', name.upper()) not in self.names and name.upper() not in SPACES:
                continue
            twin = self.after.blocks.get(name)
            if twin is None:
                self.fault(f'block {name}', 'is gone')
                continue
            self.values(block.block, twin.block, f'block {name} BLOCK', self.block_flags(block))
            olds, news = list(block), list(twin)
            paired = {id(a): b for a, b in zip(olds, news)}
            ambiguous = self.ambiguous(olds)
            if len(olds) != len(news) and not ambiguous:
                self.fault(f'block {name}', f'has {len(news)} entities, not {len(olds)}')
            for old in olds:
                if ambiguous and old.dxf.handle not in self.stated:
                    continue
                new = self.twin(old, paired)
                if new is not None and new.dxf.owner != twin.block_record_handle:
                    self.fault(f'block {name} {old.dxftype()} {old.dxf.handle}', 'moved')
                self.entity(old, new, f'block {name}')

    def tables(self):
        for table in TABLES:
            olds, news = getattr(self.before, table), getattr(self.after, table)
            self.extension(olds.head, news.head, f'table {table}')
            for old in olds:
                name = old.dxf.name
                if (old.dxftype(), name.upper()) not in self.names:
                    continue
                new = next((e for e in news if e.dxf.name.upper() == name.upper()), None)
                where = f'{table} "{name}"'
                if new is None:
                    self.fault(where, 'is gone')
                    continue
                if new.dxf.name != name and name.upper() not in SPACES:
                    self.fault(where, f'is called "{new.dxf.name}"')
                if old.dxf.handle not in self.stated:
                    continue
                if new.dxf.handle != old.dxf.handle:
                    self.fault(where, f'has handle {new.dxf.handle}, not {old.dxf.handle}')
                self.values(old, new, where)
                self.xdata(old, new, where)

    def dictionary(self, old, new):
        where = f'dictionary {old.dxf.handle}'
        for key, entry in old.items():
            handle = entry if isinstance(entry, str) else entry.dxf.handle
            if handle not in self.stated:
                continue
            kept = new.get(key) if new is not None else None
            if kept is None:
                self.fault(where, f'lost "{key}"')
            elif (kept if isinstance(kept, str) else kept.dxf.handle) != handle:
                self.fault(where, f'"{key}" points elsewhere')

    def objects(self):
        for old in self.before.objects:
            if old.dxf.handle not in self.stated:
                continue
            new = self.after.entitydb.get(old.dxf.handle)
            where = f'{old.dxftype()} {old.dxf.handle}'
            if new is None or new.dxftype() != old.dxftype():
                self.fault(where, 'is gone')
            elif old.dxftype() == 'XRECORD':
                if not same([tuple(t) for t in old.tags], [tuple(t) for t in new.tags]):
                    self.fault(where, 'its data changed')
            elif old.dxftype() == 'DICTIONARY':
                self.dictionary(old, new)
            else:
                self.values(old, new, where)


def unescaped(text):
    """A text with each "\\U+XXXX" as the character that it stands for, and its line breaks
    written one way."""
    text = re.sub(r'\\U\+([0-9A-Fa-f]{4})', lambda match: chr(int(match[1], 16)), text)
    return text.replace('^J', '\\P').replace('\n', '\\P')


def read_strictly(path):
    doc = ezdxf.readfile(path)
    problems = []
    for auditor in doc.audit(), recover.readfile(path)[1]:
        problems += [e.message for e in auditor.errors + auditor.fixes]
    return doc, problems


def raw_records(path):
    """The type, handle, count of handles and name of each record of a file."""
    with open(path, encoding='cp1252', errors='replace') as file:
        lines = [line.strip() for line in file]
    found = []
    for code, value in zip(lines[::2], lines[1::2]):
        if code == '0':
            found.append([value, None, 0, None])
        elif found and code in ('5', '105') and found[-1][0] not in DATA_HANDLES:
            found[-1][1] = found[-1][1] or value
            found[-1][2] += 1
        elif found and code == '2' and found[-1][3] is None:
            found[-1][3] = value
    return found


def records(path):
    """The type and handle of each record of a file, wherever the handle stands in it."""
    return [record[:3] for record in raw_records(path) if record[1]]


def record_names(path):
    """The names of the records of the tables of a file, in upper case."""
    return {(kind, name.upper()) for kind, _, _, name in raw_records(path) if name}


def compare_records(before_path, after_path, comparison):
    after = {}
    for kind, handle, count in records(after_path):
        if count > 1:
            comparison.fault(f'{kind} {handle}', f'has {count} handles')
        after.setdefault(handle, kind)
    before = records(before_path)
    # Of two records with one handle, either may keep it.
    repeated = {handle for handle, count in Counter(r[1] for r in before).items() if count > 1}
    dropped = False
    for kind, handle, _ in before:
        if handle in repeated:
            continue
        kept = after.get(handle)
        if kind in ('VERTEX', 'SEQEND') and dropped:
            continue
        dropped = kind == 'POLYLINE' and kept == OLD_FORMS[kind]
        if kept != kind and not dropped:
            comparison.fault(f'{kind} {handle}', f'became {kept}' if kept else 'is gone')


def main(before_path, after_path):
    before = recover.readfile(before_path)[0]
    after, problems = read_strictly(after_path)
    handles = Counter(record[1] for record in records(before_path))
    comparison = Comparison(before, after, handles, record_names(before_path))
    compare_records(before_path, after_path, comparison)
    for problem in problems:
        comparison.fault('audit', problem)
    comparison.tables()
    comparison.blocks()
    comparison.objects()
    for fault in comparison.faults:
        print(fault)
    return 1 if comparison.faults else 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
