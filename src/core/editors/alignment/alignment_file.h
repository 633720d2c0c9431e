// The alignment file (".adj"): 33 lines of 22 numbers, alignment lines 1..33 in order, each
// line's 16 bytes and then its six file-only values. Line 0 is not in the file. A file is
// read whole and checked before anything changes; a save replaces the file atomically.
#pragma once

#include "editors/alignment/alignment_codec.h"
#include "shared/number_file.h"

namespace torven::alignment {

inline constexpr int kAdjFileFirstLine = 1;
inline constexpr int kAdjFileLines = 33;                           // lines 1..33
inline constexpr int kAdjFileValues = kAdjFileLines * kAdjValues;  // 726

// The file records of lines 1..33.
NumberFile adj_file_records(const AdjImage& image);
// Lines 1..33 from a parsed file, which then hold this editor's own data.
void apply_adj_file(AdjImage& image, const NumberFile& file);

// A save writes lines 1..33 of the image; an open gives the checked records of lines 1..33.
extern const EditorFile<AdjImage, NumberFile> kAdjFile;

}  // namespace torven::alignment
