#!/usr/bin/env python3
"""scripts/check_layers.py on small made-up trees: a tree that keeps the layering passes, and
each way of breaking it, added to that tree, is named."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts',
                       'check_layers.py')

# One file or two per layer, each including what its layer may: the signalling kit from an
# editor, a header beside the file, a generated header, system and Qt headers where allowed.
CLEAN = {
    'src/core/shared/build_config.h.in': '',
    'src/core/shared/text.h': '#include <string>\n#include "build_config.h"\n',
    'src/core/link/protocol.h': '#include "shared/text.h"\n',
    'src/core/dialogs/names.h': '#include "link/protocol.h"\n',
    'src/core/kit/form.h': '#include "dialogs/names.h"\n',
    'src/core/editors/signalling/cells.h': '#include "kit/form.h"\n',
    'src/core/editors/dtmf/dtmf_codec.h': '#include <vector>\n',
    'src/core/editors/dtmf/dtmf_form.h':
        '#include "dtmf_codec.h"\n#include "editors/signalling/cells.h"\n',
    'src/sim/radio_sim.h': '#include "link/protocol.h"\n',
    'src/app/link/qt_port.h': '#include <QSerialPort>\n#include "editors/dtmf/dtmf_form.h"\n',
    'src/app/kit/window.h': '#include "link/qt_port.h"\n',
    'src/app/dialogs/about.h': '#include "kit/window.h"\n',
    'src/app/editors/signalling/signalling_window.h': '#include "kit/window.h"\n',
    'src/app/editors/dtmf/frm_dtmf.cpp':
        '#include "editors/dtmf/dtmf_form.h"\n#include "editors/signalling/signalling_window.h"\n',
    'src/app/shell/main.cpp': '#include "dialogs/about.h"\n#include "editors/dtmf/frm_dtmf.cpp"\n',
    'tools/radio-sim/main.cpp':
        '#include <poll.h>\n#include <sys/stat.h>\n#include "radio_sim.h"\n',
}

# (what breaks the layering, the file added to the clean tree, its text, what the check says)
BROKEN = [
    ('an include upward', 'src/core/shared/up.h', '  #  include "link/protocol.h"\n',
     'src/core/shared/up.h: includes "link/protocol.h" from src/core/link, which '
     'src/core/shared does not stand on'),
    ('one of ours in <> upward', 'src/core/shared/up.h', '#include <kit/form.h>\n',
     'from src/core/kit, which src/core/shared does not stand on'),
    ('the simulator on the core dialogs', 'src/sim/fault.h', '#include "dialogs/names.h"\n',
     'from src/core/dialogs, which src/sim does not stand on'),
    ('the core on the simulator', 'src/core/dialogs/port.h', '#include "radio_sim.h"\n',
     'from src/sim, which src/core/dialogs does not stand on'),
    ('a dialog on an editor window', 'src/app/dialogs/pick.h',
     '#include "editors/dtmf/frm_dtmf.cpp"\n',
     'from src/app/editors, which src/app/dialogs does not stand on'),
    ('an editor window on a dialog', 'src/app/editors/dtmf/frm_more.h',
     '#include "dialogs/about.h"\n', 'from src/app/dialogs, which src/app/editors does not'),
    ('a core editor on another', 'src/core/editors/fm/fm_rules.cpp',
     '#include "editors/dtmf/dtmf_codec.h"\n',
     'fm_rules.cpp: includes "editors/dtmf/dtmf_codec.h" from the dtmf editor'),
    ('an editor window on another editor\'s core', 'src/app/editors/fm/frm_fm.cpp',
     '#include "editors/dtmf/dtmf_form.h"\n', 'from the dtmf editor'),
    ('an editor window on another editor\'s window', 'src/app/editors/fm/frm_fm.cpp',
     '#include "editors/dtmf/frm_dtmf.cpp"\n', 'from the dtmf editor'),
    ('the signalling kit on one of its editors', 'src/core/editors/signalling/pages.h',
     '#include "editors/dtmf/dtmf_codec.h"\n', 'from the dtmf editor'),
    ('a quoted include that is no file', 'src/core/kit/frame.h', '#include "kit/fram.h"\n',
     'src/core/kit/frame.h: includes "kit/fram.h", which is no file of the tree'),
    ('one of ours in <> that is no file', 'src/core/kit/frame.h', '#include <kit/fram.h>\n',
     'src/core/kit/frame.h: includes <kit/fram.h>, which is no file of the tree'),
    ('one of the windows\' in <> that is no file', 'src/app/shell/menu.h',
     '#include <editors/fm/frm_fm.h>\n', 'includes <editors/fm/frm_fm.h>, which is no file'),
    ('a file among the core editors in none of them', 'src/core/editors/common.h',
     '#include "editors/dtmf/dtmf_codec.h"\n',
     'src/core/editors/common.h: in no editor (a file directly in src/core/editors may include'),
    ('a file among the editor windows in none of them', 'src/app/editors/common.cpp',
     '#include "kit/window.h"\n', 'src/app/editors/common.cpp: in no editor'),
    ('a Qt header in the simulator', 'src/sim/port.h', '#include <QString>\n',
     'src/sim/port.h: Qt header <QString> outside src/app'),
    ('the simulator program on a window', 'tools/radio-sim/view.h', '#include "kit/window.h"\n',
     'from src/app/kit, which tools/radio-sim does not stand on'),
    ('the simulator program on the core dialogs', 'tools/radio-sim/names.cpp',
     '#include "dialogs/names.h"\n', 'which tools/radio-sim does not stand on'),
    ('a Qt header in the simulator program', 'tools/radio-sim/gui.cpp', '#include <QTimer>\n',
     'Qt header <QTimer> outside src/app'),
    ('a folder in no layer', 'tools/flasher/main.cpp', '#include <cstdio>\n',
     'tools/flasher/main.cpp: in no layer'),
]


def check(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), 'w', encoding='utf-8') as f:
                f.write(text)
        run = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True,
                             check=False)
        return run.returncode, run.stdout + run.stderr


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_layering_passes(self):
        self.assertEqual(check(CLEAN), (0, ''))

    def test_each_break_is_named_on_its_file(self):
        for what, path, text, said in BROKEN:
            with self.subTest(what):
                code, out = check({**CLEAN, path: text})
                self.assertEqual(code, 1, out)
                self.assertIn(said, out)
                self.assertEqual(len(out.splitlines()), 1, out)  # only the fault added


if __name__ == '__main__':
    unittest.main()
