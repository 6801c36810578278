#pragma once
// A scrolling page keeps the widget that has the focus in view: whenever
// the focus moves to a widget inside it (by Tab, Enter, a program move,
// a click), the page scrolls so that the widget shows whole, with a small
// margin where there is room (one larger than the visible part shows its
// start). Typing never goes into a field out of sight.

class QScrollArea;

namespace dorvala::platform {

void fokusImBlickHalten(QScrollArea* bereich);

}  // namespace dorvala::platform
