#!/usr/bin/env python3
"""A variant of a control list (ControlList.h) with one thing taken away, for
bisecting a form's start-up with RawForm.exe (bench/README.md).

    list_variant.py <list> <out> <operation>...

  dropclass=<class>         leave out the windows of a class (and what sits on them)
  keepfirst=<n>             keep the first n windows only (tool tips stay)
  clearstyle=<class|*>:<hex>  clear window style bits of a class (or of all)
  nofont                    no WM_SETFONT
  droplines=<kind>          leave out every line of a kind (menu, parts, part, scroll, tool, ...)
  showfirst                 show the form right after it is made, before its windows
  offscreen                 show the form once the windows of the scroll box's
                            first view are made; those below it follow
"""
import sys

REFS = {'parts': [1], 'part': [1], 'scroll': [1], 'icon': [1], 'item': [1], 'select': [1], 'check': [1],
        'range': [1], 'tool': [1, 2], 'lvstyle': [1]}


def windows(lines):
    return [l for l in lines if l[0] == 'window']


def renumber(lines, drop):
    """Leaves out the windows in drop (and their descendants) and every line
    about them; the rest are numbered in list order."""
    changed = True
    while changed:
        changed = False
        for l in windows(lines):
            if l[1] not in drop and l[2] in drop:
                drop.add(l[1])
                changed = True
    kept = [l for l in lines
            if not (l[0] == 'window' and l[1] in drop)
            and not any(l[j] in drop for j in REFS.get(l[0], []))]
    new = {l[1]: str(n) for n, l in enumerate(windows(kept))}
    for l in kept:
        if l[0] == 'window':
            l[1] = new[l[1]]
            if l[2] != '-1':
                l[2] = new[l[2]]
        for j in REFS.get(l[0], []):
            l[j] = new[l[j]]
    return kept


def offscreen(lines):
    box = next(l for l in windows(lines) if l[3] == 'Mirelka.ScrollBox')
    late = {l[1] for l in windows(lines) if l[2] == box[1] and int(l[7]) >= int(box[9])}
    early, later = [], []
    for l in lines:
        ids = [l[1]] if l[0] == 'window' else [l[j] for j in REFS.get(l[0], [])]
        (later if any(i in late for i in ids) else early).append(l)
    return renumber(early + [['show']] + later, set())


def main():
    src, dst, *ops = sys.argv[1:]
    lines = [l.rstrip('\n').split('\t') for l in open(src, encoding='utf-8') if l.strip()]
    drop = set()
    for op in ops:
        kind, _, value = op.partition('=')
        if kind == 'dropclass':
            drop |= {l[1] for l in windows(lines) if l[3].lower() == value.lower()}
        elif kind == 'keepfirst':
            drop |= {l[1] for l in windows(lines) if int(l[1]) >= int(value) and l[3] != 'tooltips_class32'}
    lines = renumber(lines, drop)
    for op in ops:
        kind, _, value = op.partition('=')
        if kind == 'clearstyle':
            cls, mask = value.split(':')
            for l in windows(lines):
                if cls == '*' or l[3].lower() == cls.lower():
                    l[4] = str(int(l[4]) & ~int(mask, 16))
        elif kind == 'nofont':
            for l in windows(lines):
                l[11] = '-1'
        elif kind == 'droplines':
            lines = [l for l in lines if l[0] != value]
        elif kind == 'showfirst':
            lines.insert(lines.index(windows(lines)[0]) + 1, ['show'])
        elif kind == 'offscreen':
            lines = offscreen(lines)
    with open(dst, 'w', encoding='utf-8') as f:
        f.writelines('\t'.join(l) + '\n' for l in lines)


main()
