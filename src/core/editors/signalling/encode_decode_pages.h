// The encode and decode pages of the DTMF and two-tone editors: which of their two frames
// the tab strip shows.
#pragma once

namespace torven::signalling {

struct EncodeDecodePages {
  bool Frame_encode_Visible = true;
  bool Frame_decode_Visible = false;

  // Tab 1 shows the encode frame, tab 2 the decode frame; true when the decode page opened.
  bool show_tab(int index) {
    if (index != 1 && index != 2) return false;
    Frame_encode_Visible = index == 1;
    Frame_decode_Visible = index == 2;
    return index == 2;
  }
};

}  // namespace torven::signalling
