#pragma once

// What screen readers see of the program's windows. The page, the Choices window, the
// settings window and the small dialogs show only the controls that are shown: the hidden
// slots of a page (lines and pictures a longer page used, rows a question doesn't need) are not
// there for them, nor is anything marked with the "accessibleHidden" property (drawings such as
// the margin band, and labels that a control speaks for). Pictures of the page are graphics.

namespace tandle {

// Once per process, before the first window shows; later calls do nothing.
void installAccessibility();

} // namespace tandle
