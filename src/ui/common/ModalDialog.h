#pragma once

// Runs a dialog modally, then gives the keyboard back to the window that had it. Without a
// window manager nothing else does: the display leaves the keyboard on the root window when
// the dialog goes, and no key works until a click.

class QDialog;

namespace tandle {

int runModal(QDialog& dialog);

} // namespace tandle
