#pragma once
// The window a dialog belongs to. A dialog opened while a modal window is
// up (the print preview over its contract form, say) belongs to that modal
// window: the window manager then keeps the dialog above it, and closing the
// dialog gives the focus back to it, not to the window beneath.
//
//   FrmDrucken dialog(platform::dialogEltern(vorgabe));

class QWidget;

namespace dorvala::platform {

// The modal window that is open at the moment, or `vorgabe` (the window
// that asked) when none is.
QWidget* dialogEltern(QWidget* vorgabe);

}  // namespace dorvala::platform
