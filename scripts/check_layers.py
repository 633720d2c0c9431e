#!/usr/bin/env python3
"""Lists every include in src/ that runs from a lower layer to a higher one, and any Qt
include in the core or the simulator; exits 1 when there is one."""
import os
import re
import sys

# Lowest first; a file may include its own layer and those below it.
RANK = {
    'core/shared': 0, 'core/link': 1, 'sim': 2, 'core/dialogs': 2, 'core/kit': 3,
    'core/editors': 4, 'app/link': 5, 'app/kit': 6, 'app/dialogs': 7, 'app/editors': 7,
    'app/shell': 8,
}
# Where a quoted include is looked for, by library.
ROOTS = {'core': ['src/core'], 'sim': ['src/sim', 'src/core'], 'app': ['src/app', 'src/core']}
INCLUDE = re.compile(r'#include ([<"])([^">]+)[">]')


def layer(path):
    rel = path[len('src/'):]
    for name in sorted(RANK, key=len, reverse=True):
        if rel.startswith(name + '/'):
            return name
    sys.exit(f'check_layers: {path} is in no layer')


def main():
    os.chdir(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))
    faults = []
    for folder, _, names in os.walk('src'):
        for name in sorted(names):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, name)
            mine = layer(path)
            library = mine.split('/')[0]
            for kind, target in INCLUDE.findall(open(path, encoding='utf-8').read()):
                if kind == '<':
                    if library != 'app' and target.startswith('Q'):
                        faults.append(f'{path}: Qt header <{target}> outside src/app')
                    continue
                found = next((os.path.join(r, target) for r in ROOTS[library]
                              if os.path.exists(os.path.join(r, target))), None)
                if found is None:
                    continue  # generated (build_config.h, moc) or beside the file
                if RANK[layer(found)] > RANK[mine]:
                    faults.append(f'{path}: includes "{target}" from the higher layer {layer(found)}')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
