// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_fault_text.h"

#include "texts.h"

// Maps a fault to its fixed Polish text; the views point at constants, so they stay valid for the
// whole run.
std::string_view FileFaultText(TFileFault fault) {
  switch (fault) {
    case TFileFault::None: return {};
    case TFileFault::Missing: return FileMissingText;
    case TFileFault::FolderUnreadable: return FolderUnreadableText;
    case TFileFault::Unreadable: return FileUnreadableText;
    case TFileFault::Folder: return IsAFolderText;
    case TFileFault::NotRegular: return NotARegularFileText;
  }
  // Any value without a case above reads as an unreadable file.
  return FileUnreadableText;
}
