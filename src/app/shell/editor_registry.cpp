/*
 * Holds the constant table of editors and answers from it: a scan by window name, a printed list,
 * or the whole table as a span. Window names are not stored in the rows; each is read through the
 * row's descriptor function when asked for.
 */
#include "shell/editor_registry.h"

#include <algorithm>
#include <array>

#include "editors/alignment/alignment_descriptor.h"
#include "editors/alignment/frm_Adj_test.h"
#include "editors/channels/channel_descriptor.h"
#include "editors/channels/frm_chann.h"
#include "editors/dtmf/dtmf_descriptor.h"
#include "editors/dtmf/frm_dtmf.h"
#include "editors/five_tone/five_tone_descriptor.h"
#include "editors/five_tone/frm_5tone.h"
#include "editors/fm/fm_descriptor.h"
#include "editors/fm/frm_FM.h"
#include "editors/settings/frm_option.h"
#include "editors/settings/settings_descriptor.h"
#include "editors/two_tone/frm_2tone.h"
#include "editors/two_tone/two_tone_descriptor.h"

namespace torven {

namespace {

// Wraps a constructor in a plain function, one per editor class, because the table can hold a
// function's address but not a constructor's.
template <typename W>
EditorWindow* make(AppContext& ctx) {
  return new W(ctx);
}

// Exit's order: the model dialog (5), the channel editor, the settings editor, the About
// box (25), the alignment editor.
constexpr std::array<EditorEntry, 7> kEditors{{
    {&channels::channel_descriptor, nullptr, &make<frm_chann>, 10, "channels"},
    {&settings::settings_descriptor, nullptr, &make<frm_option>, 20, "settings"},
    {&fm::fm_descriptor, &channels::channel_descriptor, &make<frm_FM>, 0, "fm"},
    {&dtmf::dtmf_descriptor, nullptr, &make<frm_dtmf>, 0, "dtmf"},
    {&two_tone::two_tone_descriptor, nullptr, &make<frm_2tone>, 0, "two-tone"},
    {&five_tone::five_tone_descriptor, nullptr, &make<frm_5tone>, 0, "five-tone"},
    {&alignment::alignment_descriptor, nullptr, &make<frm_Adj_test>, 30, "alignment"},
}};
// A row without a descriptor or a factory stops the build, since both pointers are called
// untested; closes_first may be null and is tested before use.
static_assert(std::ranges::all_of(kEditors, [](const EditorEntry& e) {
  return e.descriptor != nullptr && e.make != nullptr;
}));

}  // namespace

std::span<const EditorEntry> editor_registry() {
  return kEditors;
}

// The comparison is exact, case included, and an unknown name gives nullptr.
const EditorEntry* editor_by_window(std::string_view window) {
  for (const EditorEntry& e : kEditors) {
    if (window == e.window()) return &e;
  }
  return nullptr;
}

std::string editor_list() {
  std::string list;
  for (const EditorEntry& e : kEditors) {
    list += e.window() + " " + e.screenshot + "\n";
  }
  return list;
}

}  // namespace torven
