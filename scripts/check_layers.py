#!/usr/bin/env python3
"""Lists every include in src/ and tools/ that runs against the layering (README, Layering):
to a layer the file does not stand on, from one editor into another (only the signalling
kit is shared), one of ours that resolves to no file (quoted, or in <> under one of our
folders), and a Qt include outside src/app; and every file directly in an editors' folder,
which belongs to no editor and so would be free to include them all. Exits 1 when there is
one. Argument: the tree's root (default: this script's repository)."""
import os
import re
import sys

# Each layer and the layers it stands on directly; a file may include its own layer and
# everything its layer stands on, directly or through another.
STANDS_ON = {
    'src/core/shared': [],
    'src/core/link': ['src/core/shared'],
    'src/core/dialogs': ['src/core/link'],
    'src/core/kit': ['src/core/dialogs'],
    'src/core/editors': ['src/core/kit'],
    'src/sim': ['src/core/link'],
    'src/app/link': ['src/core/editors'],
    'src/app/kit': ['src/app/link'],
    'src/app/dialogs': ['src/app/kit'],
    'src/app/editors': ['src/app/kit'],
    'src/app/shell': ['src/app/dialogs', 'src/app/editors'],
    'tools/radio-sim': ['src/sim'],
}
# Where an include is looked for, by the top folder of the including file (its build
# target's include path); a quoted include is first looked for beside the file.
INCLUDE_PATH = {
    'src/core': ['src/core'],
    'src/sim': ['src/sim', 'src/core'],
    'src/app': ['src/app', 'src/core'],
    'tools/radio-sim': ['src/sim', 'src/core'],
}
# Headers the build writes (configure_file), by the template they come from.
GENERATED = {'build_config.h': 'src/core/shared/build_config.h.in'}
# The editors' folders; an editor includes no other editor but this kit.
EDITORS = ('src/core/editors', 'src/app/editors')
SHARED_EDITOR_KIT = 'signalling'
SCANNED = ('src', 'tools')
SOURCE = ('.h', '.hpp', '.cpp', '.cc')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.MULTILINE)


def under(path, folder):
    return path == folder or path.startswith(folder + '/')


def layer(path):
    return next((name for name in sorted(STANDS_ON, key=len, reverse=True) if under(path, name)),
                None)


def reach(name):
    """The layers a file of layer `name` may include."""
    seen, todo = set(), [name]
    while todo:
        current = todo.pop()
        if current not in seen:
            seen.add(current)
            todo.extend(STANDS_ON[current])
    return seen


def editor(path):
    """The editor a path belongs to, or None outside the editors' folders."""
    for folder in EDITORS:
        if under(path, folder):
            rest = path[len(folder) + 1:].split('/')
            return rest[0] if len(rest) > 1 else None
    return None


def loose_in_editors(path):
    """The editors' folder `path` sits directly in, or None."""
    return next((folder for folder in EDITORS if os.path.dirname(path) == folder), None)


def our_folders():
    """The folders of our include roots (kit, link, editors, ...): an include in <> that
    starts with one of them names a header of ours, never a system one."""
    roots = {root for roots in INCLUDE_PATH.values() for root in roots}
    return {name for root in roots if os.path.isdir(root) for name in os.listdir(root)
            if os.path.isdir(os.path.join(root, name))}


def include_path(path):
    return next(roots for top, roots in INCLUDE_PATH.items() if under(path, top))


def resolve(path, kind, target):
    """Where our tree holds the included file: the including file's own search path first,
    then any of our include folders (a file outside its path still names the layer it
    reaches for); None when the tree has no such file."""
    beside = [os.path.dirname(path)] if kind == '"' else []
    everywhere = sorted({root for roots in INCLUDE_PATH.values() for root in roots})
    for root in beside + include_path(path) + everywhere:
        found = os.path.normpath(os.path.join(root, target))
        if os.path.isfile(found) and not found.startswith('..'):
            return found
    return GENERATED.get(target) if kind == '"' else None


def faults_in(path, ours):
    """`ours`: the folders of our include roots (our_folders)."""
    mine = layer(path)
    if mine is None:
        return [f'{path}: in no layer (state its layer in scripts/check_layers.py)']
    faults = []
    loose = loose_in_editors(path)
    if loose:
        faults.append(f'{path}: in no editor (a file directly in {loose} may include any '
                      f'editor: it belongs in an editor\'s folder or in {SHARED_EDITOR_KIT}/)')
    with open(path, encoding='utf-8') as source:
        text = source.read()
    for kind, target in INCLUDE.findall(text):
        found = resolve(path, kind, target)
        if found is None:
            if kind == '"':
                faults.append(f'{path}: includes "{target}", which is no file of the tree')
            elif '/' in target and target.split('/')[0] in ours:
                faults.append(f'{path}: includes <{target}>, which is no file of the tree')
            elif target.startswith('Q') and not under(path, 'src/app'):
                faults.append(f'{path}: Qt header <{target}> outside src/app')
            continue  # a system or library header
        theirs = layer(found)
        if theirs not in reach(mine):
            faults.append(f'{path}: includes "{target}" from {theirs or found}, '
                          f'which {mine} does not stand on')
        elif editor(path) and editor(found) not in (None, editor(path), SHARED_EDITOR_KIT):
            faults.append(f'{path}: includes "{target}" from the {editor(found)} editor')
    return faults


def main():
    os.chdir(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))
    ours = our_folders()
    faults = []
    for top in SCANNED:
        for folder, dirs, names in os.walk(top):
            dirs.sort()
            for name in sorted(names):
                if name.endswith(SOURCE):
                    faults += faults_in(os.path.join(folder, name), ours)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
